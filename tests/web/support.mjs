// Shared helpers of the browser tests: the programs of the build, keys written in code, the
// web key made by kivokey, and a headless chromium page on it.
import { execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const require = createRequire(join(process.env.KIVO_NODE_MODULES, "playwright-core", "package.json"));
export const { chromium } = require("playwright-core");
export const axeSource = require("fs").readFileSync(
    join(process.env.KIVO_NODE_MODULES, "axe-core", "axe.min.js"), "utf8");

export const kivokey = process.env.KIVO_KIVOKEY;
export const keygen = process.env.KIVO_KEYGEN;
export const samples = process.env.KIVO_SAMPLES;
export const shots = process.env.KIVO_WEB_SHOTS;

export function tempFolder() {
  const dir = mkdtempSync(join(tmpdir(), "kivo-web-"));
  return { path: dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

function record(text, size) {
  const bytes = Buffer.alloc(size, 0x20);
  Buffer.from(text, "latin1").copy(bytes, 0, 0, size);
  return bytes;
}

// Writes a key of the given texts (Windows-1252 as latin1 strings) and rows of code bytes per
// state; returns the path of its title file.
export function writeKey(folder, name, { title = ["A key"], taxa, states, rows, index }) {
  mkdirSync(folder, { recursive: true });
  const base = join(folder, name);
  writeFileSync(base + ".des", Buffer.from(title.map((l) => l + "\r\n").join(""), "latin1"));
  writeFileSync(base + ".tax", Buffer.concat([...taxa.map((t) => record(t, 80)), Buffer.alloc(80, 0x24)]));
  writeFileSync(base + ".chr", Buffer.concat(states.map((s) => record(s, 80))));
  const perState = Math.floor((taxa.length - 1) / 40) + 1;
  const data = Buffer.alloc(40 * perState * states.length, 0x20);
  rows.forEach((row, s) => Buffer.from(row, "latin1").copy(data, 40 * perState * s));
  writeFileSync(base + ".dat", data);
  if (index) writeFileSync(base + ".ind", Buffer.from(index, "latin1"));
  return base + ".des";
}

// Writes the key's numeric file beside its other files: characters as [name, unit, kind], values
// per taxon one text per character (as written: "" unknown, "-" inapplicable).
export function writeNumeric(folder, name, { characters, values }) {
  const lines = ["KIVO numeric characters 1", `characters\t${characters.length}\ttaxa\t${values.length}`,
                 ...characters.map((c) => c.join("\t")), ...values.map((v) => v.join("\t"))];
  writeFileSync(join(folder, name + ".num"), Buffer.from(lines.map((l) => l + "\r\n").join(""), "latin1"));
}

export function generateKey(folder, name, taxa, states, seed, extra = []) {
  execFileSync(keygen, [folder, name, String(taxa), String(states), "--seed", String(seed), ...extra]);
  return join(folder, name + ".des");
}

export function makeWebKey(key, out) {
  execFileSync(kivokey, ["web", key, "--out", out]);
  return "file://" + join(out, "index.html");
}

// kivokey identify over the script lines: one parsed JSON object per line.
export function identify(key, lines) {
  const out = execFileSync(kivokey, ["identify", key], { input: lines.join("\n") + "\n",
                                                          maxBuffer: 256 * 1024 * 1024 });
  return out.toString().trim().split("\n").slice(0, lines.length).map((l) => JSON.parse(l));
}

// The key's index as `kivokey index KEY --json` gives it.
export function keyIndex(key) {
  return JSON.parse(execFileSync(kivokey, ["index", key, "--json"]).toString());
}

export function supportsTolerance(key) {
  try {
    identify(key, ["tolerance 1"]);
    return true;
  } catch {
    return false;
  }
}

// The pages are the tests' own files; without the sandbox chromium also runs in containers
// that give it no user namespaces, and as root.
export async function launch() {
  return chromium.launch({ executablePath: process.env.KIVO_CHROMIUM, args: ["--no-sandbox"] });
}

// A page on the web key that fails the test on any script error or dialog.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && page.errors.push(message.text()));
  page.on("dialog", (dialog) => {
    page.errors.push("dialog: " + dialog.message());
    dialog.dismiss();
  });
  await page.goto(url);
  await page.waitForFunction(() => window.kivoKey !== undefined);
  return page;
}

// Every row of one of the long lists (matching, ranked, best), read by scrolling it from top to
// bottom: the page holds only the rows near the view. Each row as { place, size, taxon, state,
// character, text, outcome, misses } (taxa, states and index buttons from 1); fails when a place is never shown or a row
// says another size.
export async function listed(page, id) {
  const rows = await page.evaluate(async (id) => {
    const list = document.getElementById(id);
    const body = list.closest(".panel-body");
    const own = getComputedStyle(body).overflowY === "auto" && body.scrollHeight > body.clientHeight;
    const scroller = own ? body : document.scrollingElement;
    const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const seen = new Map();
    const text = (row, selector) => row.querySelector(selector)?.textContent;
    const read = () => {
      for (const row of list.children) {
        const place = Number(row.getAttribute("aria-posinset"));
        const button = row.querySelector("button[data-taxon]");
        seen.set(place, { place, size: Number(row.getAttribute("aria-setsize")),
                          taxon: button ? Number(button.dataset.taxon) + 1 : undefined,
                          state: row.dataset.state === undefined ? undefined : Number(row.dataset.state) + 1,
                          character: row.dataset.character === undefined ? undefined : Number(row.dataset.character) + 1,
                          text: text(row, ".text") ?? text(row, ".name"), outcome: text(row, ".outcome"),
                          misses: text(row, ".misses") });
      }
    };
    const start = own ? 0 : Math.max(0, list.getBoundingClientRect().top + scroller.scrollTop - 200);
    const step = Math.max(100, (own ? body.clientHeight : window.innerHeight) / 2);
    for (let y = start; ; y += step) {
      scroller.scrollTop = y;
      await frame();
      read();
      const end = own ? scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1
                      : list.getBoundingClientRect().bottom < 0 || scroller.scrollTop < y - 1;
      if (end) break;
    }
    scroller.scrollTop = 0;
    await frame();
    return [...seen.values()].sort((a, b) => a.place - b.place);
  }, id);
  rows.forEach((row, i) => {
    if (row.place !== i + 1 || row.size !== rows.length) throw new Error(`${id}: place ${i + 1} of ${rows.length} shows ${row.place} of ${row.size}`);
  });
  return rows;
}

// A static web server on the folder at 127.0.0.1 (a new port, or the given one). stop() closes
// it and every connection it holds, as a network that goes away.
export async function serve(root, port = 0) {
  const { createServer } = await import("node:http");
  const { readFileSync } = await import("node:fs");
  const types = { html: "text/html", js: "text/javascript", css: "text/css", png: "image/png", JPG: "image/jpeg",
                  GIF: "image/gif", TXT: "text/plain", webmanifest: "application/manifest+json" };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    try {
      const body = readFileSync(join(root, path.includes("..") ? "none" : path.endsWith("/") ? path + "index.html" : path));
      response.writeHead(200, { "Content-Type": types[path.split(".").pop()] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(port, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    stop: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

// The Best list as the page should show it after one line of `kivokey identify`: its states
// and its index buttons asked as characters, in one order by the taxa expected to be left
// (values closer than 1e-9 M equal, states first), each as [id, text, outcome] with id the
// state's number or "c" and the button's. `index` is `kivokey index KEY --json`, `states` the
// state texts; at tolerance 0 a state's P, A and U follow from its Y and N.
export function bestShown(line, index, states) {
  const m = line.match_count;
  const rows = line.best.map(([s, y, n]) => {
    const u = y + n - m, p = y - u, a = n - u;
    return { expected: ((2 * p + u) * y + (2 * a + u) * n) / (2 * m), row: [s, states[s - 1], `yes ${y} \u00b7 no ${n}`] };
  });
  const buttons = index.groups.flatMap((group) => group.buttons);
  const scored = new Set(Object.keys(line.scores).map(Number));
  const characters = line.best_characters.map(([b, expected]) => {
    const own = new Set();
    for (const [first, last] of buttons[b - 1].ranges) {
      for (let s = first; s <= last && s <= states.length; s++) if (!scored.has(s)) own.add(s);
    }
    return { expected, row: ["c" + b, `${buttons[b - 1].text} (${own.size} states)`, `about ${expected.toFixed(1)} left`] };
  });
  const shown = [];
  let c = 0;
  for (const state of rows) {
    while (c < characters.length && characters[c].expected < state.expected - 1e-9 * m) shown.push(characters[c++].row);
    shown.push(state.row);
  }
  while (c < characters.length) shown.push(characters[c++].row);
  return shown;
}

// A row of `listed` as bestShown gives it.
export const bestRowShown = (r) => [r.state ?? "c" + r.character, r.text, r.outcome];
