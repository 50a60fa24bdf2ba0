// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page working offline once it has been loaded: every file is
// fetched from the network while there is one (so a new build is picked up)
// and kept; without a network the kept copy is served.
const kCache = 'settlement-web';
const kFiles = [
  './', 'index.html', 'style.css', 'app.js', 'form.js', 'results.js', 'diagram.js', 'report.js', 'sketch.js',
  'sticky.js', 'settlement.js', 'settlement.wasm',
  'sections.css', 'section_views.js', 'sections.js', 'bearing.js', 'consolidation.js', 'plan.js',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(kCache).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })),
  );
});
