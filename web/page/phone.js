// The page's phone features, linked in front of the game's script after pre.js: the screen kept
// on during a match (web/game/ScreenWakeLock asks for it).
var daubPage = (Module['daubPage'] = Module['daubPage'] || {});

// ---- The screen wake lock: held while the game wants it. ----
// A browser lets a wake lock go whenever the page is hidden; it is taken again when the page is
// shown while the game still wants it. Browsers without navigator.wakeLock, or that refuse it
// (no permission, low battery), simply let the screen dim as before.
daubPage.wakeLock = { wanted: false, sentinel: null, taken: 0, released: 0 };
daubPage.takeWakeLock = function () {
  const lock = daubPage.wakeLock;
  if (!lock.wanted || lock.sentinel || lock.asking) return;
  if (typeof navigator === 'undefined' || !navigator.wakeLock || document.visibilityState !== 'visible') return;
  lock.asking = true;
  navigator.wakeLock.request('screen').then(function (sentinel) {
    lock.asking = false;
    lock.taken++;
    lock.sentinel = sentinel;
    sentinel.addEventListener('release', function () {
      if (lock.sentinel === sentinel) lock.sentinel = null;
      lock.released++;
    });
    // The match ended while the browser was answering.
    if (!lock.wanted) daubPage.keepAwake(false);
  }, function (error) {
    lock.asking = false;
    console.warn('Daub: the screen may dim (' + error + ')');
  });
};
daubPage.keepAwake = function (on) {
  const lock = daubPage.wakeLock;
  lock.wanted = on;
  if (on) {
    daubPage.takeWakeLock();
  } else if (lock.sentinel) {
    const sentinel = lock.sentinel;
    lock.sentinel = null;
    sentinel.release();
  }
};
if (typeof document !== 'undefined') {
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') daubPage.takeWakeLock();
  });
}
