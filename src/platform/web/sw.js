// Wendral's service worker: keeps the files of one build of the page so that, after one visit, the game
// loads and plays with the network off. The page comes from the network whenever it can (never a stale
// page after an update); a new build has another version, so its files replace the old ones.
"use strict";
var VERSION = "@WENDRAL_SITE_VERSION@";
var CACHE = "wendral-" + VERSION;
var FILES = [@WENDRAL_SITE_FILES@];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf("wendral-") === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).catch(function () {
    return caches.open(CACHE).then(function (cache) {
      return cache.match(request, { ignoreSearch: true }).then(function (kept) {
        if (kept) return kept;
        if (request.mode === "navigate") return cache.match("./");
        return Response.error();
      });
    }).then(function (response) { return response || Response.error(); });
  }));
});
