// Keeps the program's files for use offline, in a cache named for this build's content, and
// answers each of the page's requests from it at once; what it does not hold goes to the
// network. A new build on the server brings a new worker, which takes its files afresh, past
// the browser's HTTP cache and any cache on the way, then removes the old build's. The page
// keeps nothing of the user's, and neither does the worker.
'use strict';

// Filled in as the page is built (make_server.mjs).
var build = '@BUILD@';
var files = ['@FILES@'];

// One name a build and a folder: other folders of the same server keep their own.
var prefix = 'zantovel ' + self.registration.scope + ' ';
var cacheName = prefix + build;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches
      .open(cacheName)
      .then(function (cache) {
        return cache.addAll(
          files.map(function (file) {
            return new Request(file, {cache: 'reload'});
          })
        );
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (name) {
              return name.indexOf(prefix) === 0 && name !== cacheName;
            })
            .map(function (name) {
              return caches.delete(name);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.open(cacheName).then(function (cache) {
      return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
        return kept || fetch(event.request);
      });
    })
  );
});
