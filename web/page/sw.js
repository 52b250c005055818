// The page's service worker: keeps every file of one build in a cache named after the build, so
// that the game starts with no network after one visit. A new build is a new worker (its build
// and file list differ), which fills its own cache, takes over, and drops the older builds'.
// Requests are answered from the cache, and go to the network only for what it does not hold.
var BUILD = '%DAUB_BUILD%';
var FILES = %DAUB_SITE_FILES%;
var CACHE = 'daub-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('daub-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries its options (?drive, ?host): every one is the same page.
  var options = { ignoreSearch: request.mode === 'navigate' };
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, options).then(function (kept) { return kept || fetch(request); });
  }));
});
