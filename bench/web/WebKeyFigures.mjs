// Figures of the web key in headless chromium, printed as "bench: NAME MEDIAN UNIT":
// page load (an address with a session) to the key shown, and one answer to the next frame (the start of the frame
// that shows it, and the end of that frame's style, layout and paint), with every list shown; and a real tap, from its
// input event to the end of the painting of the frame that shows its answer. Each figure comes on a
// desktop window and again on a phone: its viewport, touch, and the processor slowed four times;
// at the sample, at 1200 x 1200, 5,000 x 5,000 and 10,000 x 10,000 (fewer loads at the last two), and the taps on a
// plain page beside them.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const modules = process.env.KIVO_NODE_MODULES;
const require = createRequire(join(modules, "playwright-core", "package.json"));
const { chromium } = require("playwright-core");

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const print = (name, value, unit) => console.log(`bench: ${name} ${value.toPrecision(4)} ${unit}`);

const desktop = { name: "", viewport: { width: 1600, height: 1200 } };
const phone = { name: "phone4x_", viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true,
                deviceScaleFactor: 3, slowdown: 4 };

async function newPage(browser, device) {
  const { viewport, isMobile, hasTouch, deviceScaleFactor } = device;
  const page = await browser.newPage({ viewport, isMobile, hasTouch, deviceScaleFactor });
  if (device.slowdown) {
    const session = await page.context().newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: device.slowdown });
  }
  return page;
}

async function figures(browser, device, key, folder, loadCount = 7) {
  const tag = device.name + key;
  const url = "file://" + join(folder, "index.html");
  const fingerprint = /"fingerprint": "([0-9a-f]+)"/.exec(readFileSync(join(folder, "key-data.js"), "utf8"))[1];
  const loads = [];
  for (let i = 0; i < loadCount; i++) {
    const page = await newPage(browser, device);
    // From the start of the navigation to the first frame painted with the key's lists.
    await page.addInitScript(() => document.addEventListener("kivokeyready", () =>
        requestAnimationFrame(() => setTimeout(() => (window.kivoShownAt = performance.now()), 0))));
    await page.goto(url + "#key=" + fingerprint + "&tol=0&a=1y");  // a session: the key at once
    await page.waitForFunction(() => window.kivoShownAt !== undefined, null, { timeout: 300000 });
    loads.push(await page.evaluate(() => window.kivoShownAt));
    await page.close();
  }
  print(`webkey_load_${tag}`, median(loads), "ms");
  const page = await newPage(browser, device);
  await page.goto(url);
  await page.waitForFunction(() => window.kivoKey, null, { timeout: 300000 });
  await page.click("#start");
  await page.evaluate(() => document.querySelectorAll("#states details").forEach((d) => (d.open = true)));
  const times = await page.evaluate(async () => {
    let frameTime = 0;   // the time stamp of the frame before the click
    const frame = () => new Promise((done) => requestAnimationFrame((t) => {
      frameTime = t;
      setTimeout(done, 0);
    }));
    // The rows in the page: every state up to 1200 states, beyond that those near the view.
    const rows = document.querySelectorAll("#states .state");
    const S = rows.length;
    const answers = ["yes", "no", "clear"];
    const times = [];
    for (let i = 0; i < 60; i++) {
      const s = (i * 7919) % S;
      const button = rows[s].querySelector(`[data-answer="${answers[i % 3]}"]`);
      await frame();
      const start = performance.now();
      button.click();
      const handled = performance.now();
      const nextFrameTime = await new Promise((done) => requestAnimationFrame(done));
      const frameBegun = performance.now();
      await new Promise((done) => setTimeout(done, 0));  // after the frame's style, layout and paint
      times.push([frameBegun - start, handled - start, performance.now() - start, nextFrameTime - frameTime]);
      if (i % 10 === 9) kivoKey.reset();
    }
    return times;
  });
  print(`webkey_answer_to_frame_${tag}`, median(times.map((t) => t[0])), "ms");
  // Up to the end of that frame's work on the page's thread: its style, layout and paint included.
  print(`webkey_answer_to_painted_${tag}`, median(times.map((t) => t[2])), "ms");
  // The browser's frame interval around those clicks: clicked just after a frame, an answer
  // waits about that long for the next one whatever its own work.
  print(`webkey_frame_interval_${tag}`, median(times.map((t) => t[3])), "ms");
  // The script's own work for one answer, without the wait for the frame.
  print(`webkey_answer_script_${tag}`, median(times.map((t) => t[1])), "ms");
  const taps = await tapTimes(page);
  print(`webkey_tap_to_painted_${tag}`, median(taps), "ms");
  await page.close();
}

// A tap as a user makes it: real mouse input through the browser at any moment of a frame, timed
// from the input event's own time stamp to the end of the style, layout and paint of the frame
// that shows its answer (on the phone too, so that its figures compare with the desktop's). The figures above click from a script just after a frame instead, which
// always waits a whole frame interval first. The move, press and release come at once and share
// one time stamp, so the figure holds the handling of all three (the focus moved by the press
// too), as on a phone, where a tap's mouse events all come when the finger lifts; a desktop user
// holding the button down meanwhile waits somewhat less.
async function tapTimes(page) {
  await page.evaluate(() => {
    kivoKey.reset();
    window.kivoTaps = [];
    document.addEventListener("click", (event) => {
      if (!event.target.closest("[data-answer]")) return;
      const input = event.timeStamp;
      requestAnimationFrame(() => setTimeout(() => window.kivoTaps.push(performance.now() - input), 0));
    }, true);
  });
  // Every tap answers a state not answered since the last reset, so that each one changes the lists.
  const answers = ["yes", "no"];
  const S = await page.evaluate(() => document.querySelectorAll("#states .state").length);
  for (let i = 0; i < 60; i++) {
    const s = (i * 7919) % S;
    const button = await page.evaluateHandle(([s, answer]) =>
        document.querySelectorAll("#states .state")[s].querySelector(`[data-answer="${answer}"]`),
        [s, answers[i % 2]]);
    // In the middle of the view: not under a bar at the top or the bottom of a phone's page.
    await button.evaluate((b) => b.scrollIntoView({ block: "center" }));
    // Settle the scroll, then start at a random moment of a frame.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(
        () => setTimeout(done, Math.random() * 16)))));
    const box = await button.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction((n) => window.kivoTaps.length > n, i);
    if (i % 10 === 9) await page.evaluate(() => kivoKey.reset());
  }
  return page.evaluate(() => window.kivoTaps);
}

// The same taps on a page of 50 rows whose click changes one text: what the browser, the
// processor slowdown and this machine cost whatever the page does (the floor of the tap figures).
async function floorFigure(browser, device, folder) {
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, "index.html"), `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Floor</title></head><body>
<div id="states"></div><script src="floor.js"></script></body></html>`);
  writeFileSync(join(folder, "floor.js"), `const list = document.getElementById("states");
for (let s = 0; s < 50; s++) {
  const row = document.createElement("div");
  row.className = "state";
  row.innerHTML = "<span></span> State " + s + " <button data-answer=yes>Yes</button> <button data-answer=no>No</button>";
  list.append(row);
}
list.addEventListener("click", (event) => {
  const button = event.target.closest("button");
  if (button) button.parentElement.firstChild.textContent = button.textContent;
});
window.kivoKey = { reset() {} };`);
  const page = await newPage(browser, device);
  await page.goto("file://" + join(folder, "index.html"));
  print(`webkey_tap_to_painted_floor_${device.name}page`, median(await tapTimes(page)), "ms");
  await page.close();
}

const browser = await chromium.launch({ executablePath: process.env.KIVO_CHROMIUM,
                                        args: ["--no-sandbox"] });  // our own pages
const folder = mkdtempSync(join(tmpdir(), "kivo-webbench-"));
try {
  const kivokey = process.env.KIVO_KIVOKEY;
  // KIVO_WEBKEY_SETS (say "1200,10000") takes the figures of some sets only; all by default.
  const sets = (process.env.KIVO_WEBKEY_SETS || "sample,1200,floor,5000,10000").split(",");
  if (sets.includes("sample")) {
    execFileSync(kivokey, ["web", join(process.env.KIVO_SAMPLES, "TREES.DES"), "--out", join(folder, "trees")]);
    for (const device of [desktop, phone]) await figures(browser, device, "sample", join(folder, "trees"));
  }
  const generated = async (size, loads) => {
    const name = "key" + size;
    execFileSync(process.env.KIVO_KEYGEN, [folder, name, String(size), String(size), "--seed", "7"]);
    execFileSync(kivokey, ["web", join(folder, name + ".des"), "--out", join(folder, name)]);
    for (const device of [desktop, phone]) await figures(browser, device, `${size}x${size}`, join(folder, name), loads);
  };
  if (sets.includes("1200")) await generated(1200, 7);
  if (sets.includes("floor")) for (const device of [desktop, phone]) await floorFigure(browser, device, join(folder, "floor"));
  if (sets.includes("5000")) await generated(5000, 3);
  if (sets.includes("10000")) await generated(10000, 3);
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
