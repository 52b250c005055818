// The page's stored files (linked in front of the game's script, after pre.js). The game keeps
// its settings and match history in /data, a folder in memory; this file fills it from
// IndexedDB before main runs and hands every file the game commits back to IndexedDB, one file
// at a time, so a write-back never deletes or reverts a file this page did not write.
//
// One tab plays: a second tab of the game (same browser, same address) waits and says so, and
// starts with the first one's data once it closes. Each tab holds its whole settings and
// history in memory and rewrites whole files, so two live tabs would undo each other's changes
// however their writes were merged. The Web Locks API decides who plays; where it is missing
// (a page served over plain http to a phone on the LAN is not a secure context) the tabs ask
// each other over a BroadcastChannel.
//
// The storage keeps its word: pending settings are saved and written back before the page is
// hidden or unloaded; without IndexedDB, or while the browser refuses a write-back, the game
// plays on from memory, its stores report that nothing is kept (`settings` says saved: false)
// and the player sees a notice. Only entries inside /data that are plain files or folders are
// loaded; anything else found there is left alone and listed in store.skipped.
(function () {
  var page = Module['daubPage'] = Module['daubPage'] || {};
  if (typeof window === 'undefined' || typeof document === 'undefined') return;  // the bot's worker keeps nothing

  var kFolder = '/data';
  // IndexedDB names as emscripten's IDBFS used them, so that earlier players keep their data.
  var kDatabase = '/data';
  var kVersion = 21;
  var kFiles = 'FILE_DATA';
  var kRetryMs = 10000;

  var store = page.store = {
    state: 'starting',  // 'waiting' (another tab plays), 'ok', 'none' (no storage), 'failing'
    skipped: [],        // stored entries that were not loaded, with why
    pending: {},        // paths to write back, by path
    db: null,
    isWriting: false,
    isScheduled: false,
  };
  page.writeBacks = 0;  // write-backs finished
  page.writeBackFailures = 0;

  // ---- What the player is told. ----
  var noticeTimer = null;
  page.notice = function (text, lastsMs) {
    var box = document.getElementById('daub-notice');
    if (!box) {
      box = document.createElement('div');
      box.id = 'daub-notice';
      box.setAttribute('role', 'status');
      box.style.cssText = 'position:fixed;left:8px;right:8px;bottom:calc(8px + env(safe-area-inset-bottom, 0px));' +
        'padding:10px 12px;border-radius:8px;background:rgba(20,20,32,0.92);color:#e8e8f0;' +
        'font:14px sans-serif;text-align:center;pointer-events:none;z-index:10';
      document.body.appendChild(box);
    }
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noticeTimer);
    if (lastsMs) noticeTimer = setTimeout(function () { box.hidden = true; }, lastsMs);
  };
  var noStorageText = 'Settings and match history cannot be kept in this browser (private browsing, or storage ' +
    'turned off); they last until the page closes.';
  var failingText = 'The browser refused to store your settings and match history (storage full?); they are kept ' +
    'until the page closes, and stored again once the browser takes them.';

  // ---- Writing back, one transaction for the files committed meanwhile. ----
  page.storeFile = function (path) {
    if (store.state !== 'ok' && store.state !== 'failing') return;
    store.pending[path] = true;
    if (!store.isScheduled) {
      store.isScheduled = true;
      setTimeout(function () { store.isScheduled = false; writeBack(); }, 0);
    }
  };
  // The stores ask this after each save: false while nothing written is kept.
  page.storeKeeps = function () { return store.state === 'ok'; };
  // True once nothing is waiting to be stored.
  page.isStored = function () {
    return store.state === 'ok' && !store.isWriting && !store.isScheduled && Object.keys(store.pending).length === 0;
  };

  function entryOf(path) {
    try {
      var stat = FS.stat(path);
      if (!FS.isFile(stat.mode)) return null;
      return { timestamp: new Date(stat.mtime), mode: stat.mode, contents: FS.readFile(path) };
    } catch (e) {
      return null;  // gone since it was committed
    }
  }

  function writeBack() {
    if (store.isWriting || !store.db) return;
    var paths = Object.keys(store.pending);
    if (paths.length === 0) return;
    store.pending = {};
    store.isWriting = true;
    var done = function (error) {
      store.isWriting = false;
      if (error) {
        paths.forEach(function (p) { store.pending[p] = true; });  // the next write-back carries them
        page.writeBackFailures++;
        if (store.state !== 'failing') {
          console.warn('Daub: the browser did not store the game\'s files:', error);
          page.notice(failingText, 15000);
        }
        store.state = 'failing';
        setTimeout(writeBack, kRetryMs);
        return;
      }
      page.writeBacks++;
      if (store.state === 'failing') {
        console.warn('Daub: the game\'s files are stored again');
        page.notice('Your settings and match history are stored again.', 5000);
      }
      store.state = 'ok';
      writeBack();
    };
    try {
      var transaction = store.db.transaction(kFiles, 'readwrite');
      var files = transaction.objectStore(kFiles);
      paths.forEach(function (path) {
        var entry = entryOf(path);
        if (entry) files.put(entry, path);
        else files.delete(path);
      });
      transaction.oncomplete = function () { done(null); };
      transaction.onabort = function () { done(transaction.error || new Error('the write was aborted')); };
      // Asks for the commit now rather than when the event loop comes back here: a write-back
      // made as the tab closes may get no next turn.
      if (typeof transaction.commit === 'function') transaction.commit();
    } catch (e) {
      if (transaction) {
        try { transaction.abort(); } catch (ignored) { /* already over */ }
      }
      done(e);
    }
  }

  // Before the page is hidden or goes away: what the game has not saved yet (a slider let go in
  // this very frame) is saved, and everything goes to IndexedDB at once, not on a timer.
  page.flushStore = function () {
    if (page.runtimeReady && Module['_daub_save_now']) Module['_daub_save_now']();
    store.isScheduled = false;
    writeBack();
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') page.flushStore();
  });
  window.addEventListener('pagehide', page.flushStore);

  // ---- Loading: only plain files and folders inside /data. ----
  function isOurs(path) {
    if (typeof path !== 'string' || path.indexOf(kFolder + '/') !== 0 || path.indexOf('\0') >= 0) return false;
    return path.substring(kFolder.length + 1).split('/').every(function (part) {
      return part !== '' && part !== '.' && part !== '..';
    });
  }

  function loadEntry(path, entry) {
    if (path === kFolder) return;  // the folder itself
    if (!isOurs(path)) return 'outside ' + kFolder;
    if (!entry || typeof entry.mode !== 'number') return 'not a file entry';
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
      return;
    }
    if (!FS.isFile(entry.mode) || !(entry.contents instanceof Uint8Array)) return 'not a plain file';
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, entry.contents);
  }

  function loadAll(db, finish) {
    var keys = null;
    var values = null;
    var read = db.transaction(kFiles, 'readonly').objectStore(kFiles);
    var both = function () {
      if (keys === null || values === null) return;
      keys.forEach(function (key, i) {
        var why;
        try {
          why = loadEntry(key, values[i]);
        } catch (e) {
          why = 'cannot be placed (' + e + ')';
        }
        if (why) store.skipped.push({ path: String(key), why: why });
      });
      if (store.skipped.length > 0) {
        console.warn('Daub: stored entries left aside: ' + store.skipped.map(function (s) {
          return s.path + ' (' + s.why + ')';
        }).join(', '));
      }
      finish(null);
    };
    var keyRequest = read.getAllKeys();
    keyRequest.onsuccess = function () { keys = keyRequest.result; both(); };
    var valueRequest = read.getAll();
    valueRequest.onsuccess = function () { values = valueRequest.result; both(); };
    read.transaction.onabort = function () { finish(read.transaction.error || new Error('reading was aborted')); };
  }

  function openStore(finish) {
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB in this browser');
      request = indexedDB.open(kDatabase, kVersion);
    } catch (e) {
      finish(e);
      return;
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      if (!db.objectStoreNames.contains(kFiles)) db.createObjectStore(kFiles).createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onerror = function () { finish(request.error || new Error('IndexedDB refused')); };
    request.onsuccess = function () {
      var db = request.result;
      try {
        loadAll(db, function (error) {
          if (!error) store.db = db;
          finish(error);
        });
      } catch (e) {
        finish(e);
      }
    };
  }

  function startStore(started) {
    FS.mkdirTree(kFolder);
    openStore(function (error) {
      if (error) {
        // Whatever was placed before the failure stays: the game starts from what could be read.
        store.state = 'none';
        console.warn('Daub: no stored files could be read; the game keeps nothing:', error);
        page.notice(noStorageText, 15000);
      } else {
        store.state = 'ok';
      }
      started();
    });
  }

  // ---- One tab plays. ----
  var waitingText = 'Daub is open in another tab or window. Close it, and the game starts here.';
  function whenPlayer(play) {
    var locks = navigator.locks;
    if (!locks || typeof locks.request !== 'function') {
      askOtherTabs(play);
      return;
    }
    // A page framed by another site may be refused the locks (SecurityError): it asks instead.
    var refused = function () { askOtherTabs(play); };
    var hold = function () { play(); return new Promise(function () {}); };  // held while the page lives
    try {
      locks.request('daub-player', { ifAvailable: true }, function (lock) {
        if (lock) return hold();
        store.state = 'waiting';
        page.notice(waitingText);
        locks.request('daub-player', hold).catch(refused);
        return null;
      }).catch(refused);
    } catch (e) {
      refused();
    }
  }

  function askOtherTabs(play) {
    if (typeof BroadcastChannel === 'undefined') {
      play();
      return;
    }
    // Without locks: a playing tab answers every tab that asks; a tab that hears an answer asks
    // again every second (a closed or crashed player answers no more), and at once when the
    // player says it is closing.
    var channel;
    try {
      channel = new BroadcastChannel('daub-player');
    } catch (e) {
      play();
      return;
    }
    var playing = false;
    var answered = false;
    var ask = function () {
      answered = false;
      channel.postMessage('ask');
      setTimeout(function () {
        if (playing) return;
        if (answered) {
          setTimeout(ask, 1000);
          return;
        }
        playing = true;
        window.addEventListener('pagehide', function () { channel.postMessage('closed'); });
        play();
      }, 250 + Math.random() * 100);
    };
    channel.onmessage = function (event) {
      if (event.data === 'ask' && playing) channel.postMessage('playing');
      if (event.data === 'playing' && !playing) {
        answered = true;
        store.state = 'waiting';
        page.notice(waitingText);
      }
      if (event.data === 'closed' && !playing && answered) ask();
    };
    ask();
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
    addRunDependency('daub-store');
    whenPlayer(function () {
      var box = document.getElementById('daub-notice');
      if (box && store.state === 'waiting') box.hidden = true;
      startStore(function () { removeRunDependency('daub-store'); });
    });
  }]);
})();
