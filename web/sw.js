// SPDX-License-Identifier: MIT
// The page's service worker: keeps the site's files so that the page also
// reloads and starts without a connection. The build writes the release and
// a digest of the files into the cache's name, so that a new release fills a
// new cache and the old one is dropped.
const CACHE = 'zpti-@ZPTI_SITE_VERSION@';
// What every visit needs; the terminal's files are kept when first fetched,
// so that a phone that never shows the terminal never downloads it.
const FILES = [@ZPTI_SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => names.filter((name) => name.startsWith('zpti-') && name !== CACHE))
      .then((old) => Promise.all(old.map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The page asks for files it has used to be kept as well.
self.addEventListener('message', (event) => {
  const names = Array.isArray(event.data?.keep) ? event.data.keep : [];
  const wanted = names.filter((name) => typeof name === 'string' && /^[\w.-]+$/.test(name));
  event.waitUntil(
    caches.open(CACHE).then(async (cache) => {
      for (const name of wanted) if (!(await cache.match(name))) await cache.add(name).catch(() => {});
    }),
  );
});

// The page's own files come from the cache, and from the network only when
// the cache does not have them yet; the page itself is the cached
// index.html under any query.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const key = request.mode === 'navigate' && url.pathname === scope.pathname ? 'index.html' : request;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
      if (kept) return kept;
      const response = await fetch(request);
      if (response.ok && response.type === 'basic') cache.put(request, response.clone());
      return response;
    }),
  );
});
