// The page's start: the loading screen's progress over everything the first frame needs (the
// wasm and the fonts' data file, fetched here side by side and handed to the game's script), then
// the game's script itself; the screen goes when the game draws its first frame. Once a visit
// has everything, a service worker keeps the page's files so that the next one starts offline.
(function () {
  var page = (Module.daubPage = Module.daubPage || {});
  var screen = document.getElementById('loading');
  var files = Module.daubFirstFrameFiles;
  var names = Object.keys(files);
  var total = names.reduce(function (sum, name) { return sum + files[name]; }, 0);
  var loaded = {};
  page.loading = { loaded: 0, total: total, shown: [] };

  function show(fraction, caption) {
    var percent = Math.round(Math.min(1, fraction) * 100);
    screen.querySelector('.fill').style.width = percent + '%';
    screen.setAttribute('aria-valuenow', String(percent));
    var balls = screen.querySelectorAll('.ball');
    for (var i = 0; i < balls.length; i++) balls[i].classList.toggle('lit', fraction >= (i + 1) / (balls.length + 1));
    screen.querySelector('.caption').textContent = caption;
    page.loading.shown.push(percent);
  }

  // A file's bytes as they come; the sizes are the files' own, so a compressed transfer counts
  // what it unpacks to.
  function fetchCounted(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      function read() {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          size += step.value.length;
          loaded[name] = size;
          var sum = names.reduce(function (s, n) { return s + (loaded[n] || 0); }, 0);
          page.loading.loaded = sum;
          show(sum / total, 'Loading… ' + Math.round((100 * sum) / total) + '%');
          return read();
        });
      }
      return read().then(function () {
        var bytes = new Uint8Array(size);
        var at = 0;
        parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
        return bytes.buffer;
      });
    });
  }

  function fail(error) {
    console.error('Daub: the game could not load:', error);
    show(0, 'Daub could not load. Check the connection and reload.');
  }
  window.addEventListener('error', function () { show(0, 'Daub could not start in this browser.'); });

  // The game's marks: the loading screen goes with the first frame.
  page.onMark = function (name) {
    if (name !== 'firstFrame') return;
    screen.classList.add('done');
    setTimeout(function () { screen.remove(); }, 300);
    keepForOffline();
  };

  show(0, 'Loading…');
  Promise.all(names.map(fetchCounted)).then(function (buffers) {
    var byName = {};
    names.forEach(function (name, i) { byName[name] = buffers[i]; });
    show(1, 'Starting…');
    // Compiled from the bytes in hand, which are let go once it is (the page's heap keeps no
    // copy of the wasm).
    Module.instantiateWasm = function (imports, done) {
      var bytes = byName['daub.wasm'];
      byName['daub.wasm'] = null;
      WebAssembly.instantiate(bytes, imports).then(function (result) {
        done(result.instance, result.module);
      }, fail);
      return {};
    };
    // The data file's loader asks for its package by name before fetching it itself.
    Module.getPreloadedPackage = function (name) {
      var key = name.replace(/^.*\//, '');
      var buffer = byName[key] || null;
      byName[key] = null;
      return buffer;
    };
    var script = document.createElement('script');
    script.src = 'daub.js';
    script.onerror = function () { fail('daub.js'); };
    document.body.appendChild(script);
  }, fail);

  // ---- Offline: the service worker, registered once the sounds are in too. ----
  // Registering only then lets its copies come from the browser's cache, instead of a second
  // download competing with the first one on a slow link.
  // A page driven by automation (?drive) keeps nothing: each run starts from the network.
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    if (new URLSearchParams(window.location.search).has('drive')) return;
    var tries = 0;
    var wait = setInterval(function () {
      if (!page.soundsDone && ++tries < 120) return;
      clearInterval(wait);
      navigator.serviceWorker.register('sw.js').then(function () {
        return navigator.serviceWorker.ready;
      }).then(function () {
        page.offlineReady = true;  // this build's files are kept
      }, function (error) {
        console.warn('Daub: no offline start (' + error + ')');
      });
    }, 500);
  }
})();
