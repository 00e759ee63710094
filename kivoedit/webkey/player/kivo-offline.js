// KIVO's web key offline: served over http(s), this worker keeps the page, the player, the key's
// data, notes and pictures in the browser's cache, so that the key opens and works with no
// network. Each export writes kivo-offline-list.js, its files and a version made from their
// bytes; the browser fetches it again when the page opens, and a new version's cache, filled
// whole, replaces the old one.
importScripts("kivo-offline-list.js");

const { version, files } = self.kivoOffline;
const PREFIX = "kivo-key " + self.registration.scope + " ";   // two keys on one site keep apart
const CACHE = PREFIX + version;
const PAGE = new URL("index.html", self.registration.scope).href;

self.addEventListener("install", (event) => {
  // Past the browser's own cache: a file it kept from the last version must not join this one.
  const requests = files.map((name) => new Request(name, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy first, the network for anything else; the key's folder itself is its page.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  const asked = url.href.split("#")[0] === self.registration.scope ? PAGE : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(asked, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
