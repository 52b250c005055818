// The page's side of the game (linked in front of the game's own script). Module.daubPage holds
// what the game's C++ calls (web/game/PageBridge and friends): the viewport, the sound
// fetching, the host page's messages and the bot's workers; and the page's own set-up: sound
// unlocked by the first touch, window.daubDrive for automation. The stored files have a file of
// their own, storage.js. The runtime's functions (ccall, FS) are reached here in scope, not
// through exports.
var daubPage = (Module['daubPage'] = Module['daubPage'] || {});
var isPage = typeof window !== 'undefined' && typeof document !== 'undefined';
// The game's exports stand in the module before the wasm is ready, and calling one then throws:
// everything the page calls into the game waits for this.
daubPage.runtimeReady = false;
Module['onRuntimeInitialized'] = (function (previous) {
  return function () {
    daubPage.runtimeReady = true;
    if (previous) previous();
  };
})(Module['onRuntimeInitialized']);

// ---- Stored files: web/page/storage.js (linked after this file). ----

// ---- A hidden tab: muted, and its clock runs on. ----
// Silent while hidden or muted by the host, whatever resumes the audio (a touch, SDL itself).
daubPage.isSilenced = function () { return document.visibilityState === 'hidden' || daubPage.hostMuted === true; };
daubPage.guardAudio = function () {
  const context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (!context || context.daubGuarded) return;
  context.daubGuarded = true;
  context.addEventListener('statechange', function () {
    if (context.state === 'running' && daubPage.isSilenced()) context.suspend();
  });
};
// Animation frames stop while the tab is hidden; the match's time must not. A timer (which the
// browser runs about once a second in a hidden tab) steps the game undrawn, so a match left
// alone still runs out and hands in its score; the game catches up whatever the timer missed.
daubPage.hiddenFrames = 0;
daubPage.onVisibility = function () {
  const context = Module['SDL2'] && Module['SDL2'].audioContext;
  daubPage.guardAudio();
  if (document.visibilityState === 'hidden') {
    if (context && context.state === 'running') {
      context.suspend();
      daubPage.isSuspendedWhileHidden = true;
    }
    if (!daubPage.hiddenTicker) {
      daubPage.hiddenTicker = setInterval(function () {
        if (!daubPage.runtimeReady) return;
        daubPage.hiddenFrames++;
        Module['_daub_hidden_frame']();
      }, 1000);
    }
  } else {
    clearInterval(daubPage.hiddenTicker);
    daubPage.hiddenTicker = null;
    if (context && daubPage.isSuspendedWhileHidden && !daubPage.hostMuted) context.resume();
    daubPage.isSuspendedWhileHidden = false;
  }
};
if (isPage) document.addEventListener('visibilitychange', daubPage.onVisibility);

// ---- The viewport, in CSS pixels, with the safe-area insets. ----
daubPage.viewport = function () {
  const probe = document.getElementById('safe-area');
  const style = probe ? getComputedStyle(probe) : null;
  const px = function (v) { return style ? Math.round(parseFloat(style[v]) || 0) : 0; };
  return {
    width: Math.round(window.innerWidth), height: Math.round(window.innerHeight),
    top: px('paddingTop'), bottom: px('paddingBottom'), left: px('paddingLeft'), right: px('paddingRight'),
  };
};

// ---- Sound: fetched after the first frame, effects and music first, then the caller. ----
daubPage.soundsFetched = 0;
daubPage.fetchSounds = function (folder) {
  const put = function (file, bytes) {
    const path = folder + '/' + file;
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(bytes));
    daubPage.soundsFetched++;
  };
  const fetchAll = function (files) {
    return Promise.all(files.map(function (file) {
      return fetch('assets/' + file)
        .then(function (r) { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
        .then(function (bytes) { put(file, bytes); })
        .catch(function (e) { console.warn('Daub: no sound ' + file + ' (' + e + ')'); });
    }));
  };
  fetch('assets/sounds.json')
    .then(function (r) { return r.json(); })
    .then(function (list) {
      return fetchAll(list.early || []).then(function () {
        Module['_daub_sounds_ready']();
        return fetchAll(list.late || []);
      });
    })
    .then(function () { daubPage.soundsDone = true; })
    .catch(function (e) {
      console.warn('Daub: the sounds could not be fetched (' + e + '); the game plays silently');
      Module['_daub_sounds_ready']();
    });
};
// Browsers start sound only inside a touch, click or key press; SDL's audio context is resumed
// from each until it runs.
if (isPage) {
  const unlock = function () {
    const context = Module['SDL2'] && Module['SDL2'].audioContext;
    daubPage.guardAudio();
    if (context && context.state !== 'running' && !daubPage.isSilenced()) context.resume();
  };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, { capture: true, passive: true });
  });
}

// ---- The host page (a tournament platform framing the game; see host/README.md). ----
// The origin of the host the address asks for, when this build lets it play the platform: its
// own origin, or one listed when it was built (Module.daubHostOrigins, from index.html).
daubPage.hostOrigin = function () {
  const asked = new URLSearchParams(window.location.search).get('host');
  if (asked === null) return null;
  const origin = asked === '' || asked === '1' ? window.location.origin : asked;
  const allowed = [window.location.origin].concat(Module['daubHostOrigins'] || []);
  if (allowed.indexOf(origin) < 0) {
    console.warn('Daub: host ' + origin + ' is not one this build serves; the local platform plays');
    return null;
  }
  return origin;
};
daubPage.hostProtocol = 2;
// Longest message a host may send: a match record and an answer are far smaller.
daubPage.kMaxHostMessage = 64 * 1024;
daubPage.postToHost = function (text) {
  const origin = daubPage.hostOrigin();
  if (origin !== null && window.parent && window.parent !== window) window.parent.postMessage(JSON.parse(text), origin);
};
daubPage.tellHost = function (message) {
  message.daub = daubPage.hostProtocol;
  daubPage.postToHost(JSON.stringify(message));
};
// Text goes to C++ through the heap, never the stack: a long one must not take the game down.
daubPage.callWithText = function (name, text) {
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  if (!buffer) throw new Error('no memory for a text of ' + size + ' bytes');
  try {
    stringToUTF8(text, buffer, size);
    return Module['_' + name](buffer);
  } finally {
    _free(buffer);
  }
};
// The page's own say in what reaches the game: a host's message is checked here, before C++.
daubPage.hostMuted = false;
daubPage.setHostMuted = function (muted) {
  daubPage.hostMuted = muted;
  const context = Module['SDL2'] && Module['SDL2'].audioContext;
  daubPage.guardAudio();
  if (!context) return;
  if (muted && context.state === 'running') context.suspend();
  if (!muted && context.state === 'suspended' && document.visibilityState !== 'hidden') context.resume();
};
daubPage.onHostMessage = function (event) {
  // Only the framing page, and only from the origin the address names, plays the platform.
  if (event.source !== window.parent || event.origin !== daubPage.hostOrigin()) return;
  let text;
  let type = '';
  try {
    const data = event.data;
    if (data === null || typeof data !== 'object' || Array.isArray(data)) throw new Error('a message must be an object');
    type = typeof data.type === 'string' ? data.type : '';
    text = JSON.stringify(data);  // a cyclic message or a BigInt throws here, not in the game
  } catch (e) {
    daubPage.tellHost({ type: 'refused', about: type, reason: 'not a message: ' + e.message });
    return;
  }
  if (text.length > daubPage.kMaxHostMessage) {
    daubPage.tellHost({ type: 'refused', about: type,
      reason: 'a message of ' + text.length + ' characters is over the limit of ' + daubPage.kMaxHostMessage });
    return;
  }
  const refuse = function (reason) { daubPage.tellHost({ type: 'refused', about: type, reason: reason }); };
  if (event.data.daub !== daubPage.hostProtocol) {
    refuse('protocol ' + JSON.stringify(event.data.daub) + ' is not one this game speaks (it speaks ' +
      daubPage.hostProtocol + ')');
    return;
  }
  if (type === 'hello') {
    // The host names its protocol; one the game does not speak is refused, and nothing else changes.
    if (event.data.protocol !== daubPage.hostProtocol) {
      refuse('the host speaks protocol ' + JSON.stringify(event.data.protocol) + '; this game speaks ' +
        daubPage.hostProtocol);
    }
    return;
  }
  if (type === 'mute' || type === 'unmute') {
    daubPage.setHostMuted(type === 'mute');
    return;
  }
  if (!daubPage.runtimeReady) {
    daubPage.tellHost({ type: 'refused', about: type, reason: 'the game is still loading; send it after "ready"' });
    return;
  }
  daubPage.callWithText('daub_host_message', text);
};
if (isPage && daubPage.hostOrigin() !== null) {
  window.addEventListener('message', daubPage.onHostMessage);
  // The host hears what the page is doing from the start: its protocol, loading, ready (from
  // the game, once its menu is up) or an error with its reason.
  daubPage.tellHost({ type: 'hello', protocol: daubPage.hostProtocol });
  daubPage.tellHost({ type: 'loading', progress: 0 });
  let mostDependencies = 0;
  Module['monitorRunDependencies'] = (function (previous) {
    return function (left) {
      if (previous) previous(left);
      mostDependencies = Math.max(mostDependencies, left);
      const progress = mostDependencies === 0 ? 1 : 1 - left / mostDependencies;
      daubPage.tellHost({ type: 'loading', progress: Math.round(progress * 100) / 100 });
    };
  })(Module['monitorRunDependencies']);
  const broken = function (reason) { daubPage.tellHost({ type: 'error', reason: String(reason) }); };
  window.addEventListener('error', function (e) { broken(e.message || 'a script error'); });
  window.addEventListener('unhandledrejection', function (e) { broken(e.reason && e.reason.message || e.reason); });
  Module['onAbort'] = (function (previous) {
    return function (what) {
      if (previous) previous(what);
      broken('the game stopped: ' + what);
    };
  })(Module['onAbort']);
}

// ---- The challenge bot: `daub sim` in a worker of its own, one per challenge. ----
daubPage.bots = {};
daubPage.nextBot = 1;
daubPage.startBot = function (args) {
  if (typeof Worker === 'undefined') return 0;
  const job = daubPage.nextBot++;
  const entry = { state: 0, output: '' };
  try {
    entry.worker = new Worker('bot-worker.js');
  } catch (e) {
    return 0;
  }
  entry.worker.onmessage = function (event) {
    entry.state = event.data.status === 0 ? 1 : -1;
    entry.output = event.data.output || '';
    entry.worker.terminate();
  };
  entry.worker.onerror = function () {
    entry.state = -1;
    entry.worker.terminate();
  };
  entry.worker.postMessage({ args: args });
  daubPage.bots[job] = entry;
  return job;
};
daubPage.pollBot = function (job) {
  const entry = daubPage.bots[job];
  if (!entry) return { state: -1 };
  if (entry.state !== 0) delete daubPage.bots[job];
  return entry;
};
daubPage.stopBot = function (job) {
  const entry = daubPage.bots[job];
  if (!entry) return;
  entry.worker.terminate();
  delete daubPage.bots[job];
};
// A build without the bot's entry point (the tournament edition) offers none of this.
Module['onRuntimeInitialized'] = (function (previous) {
  return function () {
    if (previous) previous();
    if (Module['_daub_run_challenge']) return;
    ['bots', 'nextBot', 'startBot', 'pollBot', 'stopBot'].forEach(function (name) { delete daubPage[name]; });
  };
})(Module['onRuntimeInitialized']);

// ---- Automation: window.daubDrive(request) -> reply, as `daub drive` (not in tournament builds). ----
Module['onRuntimeInitialized'] = (function (previous) {
  return function () {
    if (previous) previous();
    if (!isPage || !Module['_daub_drive']) return;
    const refused = function (message) { return { ok: false, error: { type: 'badRequest', message: message } }; };
    window.daubDrive = function (request) {
      let text;
      try {
        text = typeof request === 'string' ? request : JSON.stringify(request);
      } catch (e) {
        return refused('not a request: ' + e.message);
      }
      if (typeof text !== 'string') return refused('a request must be an object or its JSON text');
      // The driver refuses a line over its limit itself; the text reaches it through the heap.
      return JSON.parse(UTF8ToString(daubPage.callWithText('daub_drive', text)));
    };
  };
})(Module['onRuntimeInitialized']);
