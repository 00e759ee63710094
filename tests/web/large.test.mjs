// A key beyond the 1200 taxa and states of old: the page loads it in slices, showing its
// progress and handling other work between them, and scores it as kivokey identify does.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { generateKey, identify, keyIndex, launch, makeWebKey, openPage, tempFolder } from "./support.mjs";

const sizes = [
  { name: "desktop", viewport: { width: 1366, height: 900 } },
  { name: "phone", viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true },
];

// The same small generator with a seed as the cross-checks'.
function random(seed) {
  let x = seed >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

// Past 2048 taxa and 4096 states: words of 32 bits and bytes of 8 end unevenly.
const TAXA = 2100, STATES = 4100;

describe("a key past the old limits", () => {
  let browser, folder, key, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    key = generateKey(folder.path, "wide", TAXA, STATES, 41, ["--index"]);
    url = makeWebKey(key, folder.path + "/wide-web");
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("loads in slices with its progress shown", async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    // Before the player runs: the progress bar's values, and a timer's turns while the key loads.
    await page.addInitScript(() => {
      // A slow device's reading of a state's cells, a tenth of a millisecond each whatever this
      // machine's speed: reading the key's cells takes several slices.
      const slowly = (read) => function (...args) {
        const end = performance.now() + 0.1;
        while (performance.now() < end);
        return read.apply(this, args);
      };
      if (Uint8Array.prototype.setFromBase64) Uint8Array.prototype.setFromBase64 = slowly(Uint8Array.prototype.setFromBase64);
      window.atob = slowly(window.atob);
      window.seen = { values: [], ticks: 0, shownAtStart: null, readyAt: -1 };
      const tick = () => {
        if (window.seen.readyAt >= 0) return;
        window.seen.ticks++;
        setTimeout(tick, 0);
      };
      document.addEventListener("DOMContentLoaded", () => {
        const bar = document.getElementById("loading-progress");
        window.seen.shownAtStart = bar.checkVisibility();
        new MutationObserver(() => window.seen.values.push(bar.value)).observe(bar, { attributes: true });
        tick();
      });
      document.addEventListener("kivokeyready", () => {
        window.seen.readyAt = window.seen.ticks;
        window.seen.hiddenWhenReady = !document.getElementById("loading").checkVisibility();
      });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.kivoKey !== undefined, null, { timeout: 60000 });
    await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    const seen = await page.evaluate(() => window.seen);
    assert.equal(seen.shownAtStart, true);
    assert.equal(seen.hiddenWhenReady, true);
    const between = seen.values.filter((v) => v > 0 && v < 1);
    assert.ok(between.length >= 2, "progress values " + JSON.stringify(seen.values));
    assert.deepEqual(between, [...between].sort((a, b) => a - b), "the progress only grows");
    assert.ok(seen.readyAt >= 2, "a timer ran " + seen.readyAt + " times while the key loaded");
    // An index button's rows are built when it opens; opened, the buttons hold every state once,
    // the states a button names in the index's order and the others last. A button of many states
    // (here the other states) has only the rows near the view in the page.
    await page.click("#start");
    const named = keyIndex(key).groups.flatMap((g) => g.buttons).flatMap((b) => b.ranges)
      .flatMap(([first, last]) => Array.from({ length: last - first + 1 }, (_, k) => first - 1 + k));
    const others = Array.from({ length: STATES }, (_, s) => s).filter((s) => !named.includes(s));
    const shown = await page.evaluate(async () => {
      const states = (rows) => [...rows].map((r) => Number(r.dataset.state));
      const before = document.querySelectorAll("#states .state").length;
      for (const details of document.querySelectorAll("#states details")) details.open = true;
      await new Promise((done) => setTimeout(done, 100));   // the toggle events
      const plain = states(document.querySelectorAll("#states .state:not(.button-states > .state)"));
      const body = document.querySelector(".states-panel .panel-body");
      const windowed = [];
      const place = (row) => Number(row.getAttribute("aria-posinset"));
      const frames = async () => {
        for (let i = 0; i < 4; i++) await new Promise((done) => requestAnimationFrame(done));
      };
      for (const list of document.querySelectorAll("#states .button-states")) {
        const top = [...list.querySelectorAll(".state")].reduce((a, b) => (place(a) < place(b) ? a : b));
        const first = [Number(top.dataset.state), place(top)];   // read now: the row is taken by another state below
        list.scrollIntoView({ block: "end" });
        body.scrollTop += 10;
        await frames();
        const rows = [...list.querySelectorAll(".state")];
        const last = rows.reduce((a, b) => (place(a) > place(b) ? a : b));
        windowed.push({ first, last: Number(last.dataset.state), inPage: rows.length,
                        size: Number(last.getAttribute("aria-setsize")), place: place(last) });
      }
      return { before, plain, windowed };
    });
    assert.equal(shown.before, 0, "rows before any button opened");
    assert.deepEqual(shown.plain, named);
    assert.deepEqual(shown.windowed.map((w) => [w.first, w.last, w.size, w.place]),
                     [[[others[0], 1], others.at(-1), others.length, others.length]]);
    assert.ok(shown.windowed[0].inPage < 80, JSON.stringify(shown.windowed));
    // The arrows go through its rows left out of the page, and on past its first row to the
    // button before it, with one tab stop in the states list.
    const focused = () => page.evaluate(() => {
      const row = document.activeElement.closest(".state");
      return [Number(row.dataset.state), document.querySelectorAll("#states [tabindex='0']").length];
    });
    await page.focus(`#states .button-states .state[aria-posinset="${others.length}"] button[data-answer="no"]`);
    for (let i = 0; i < 40; i++) await page.keyboard.press("ArrowUp");
    assert.deepEqual(await focused(), [others.at(-41), 1]);
    await page.evaluate(() => document.querySelector("#states .button-states").scrollIntoView({ block: "start" }));
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.focus(`#states .button-states .state[aria-posinset="2"] button[data-answer="no"]`);
    await page.keyboard.press("ArrowUp");
    assert.deepEqual(await focused(), [others[0], 1]);
    await page.keyboard.press("ArrowUp");
    assert.deepEqual(await focused(), [named.at(-1), 1]);
    await context.close();
  });

  // Found among thousands, the taxa too have only the rows near the view in the page, and show
  // the mismatches of answers given since.
  it("finds taxa among thousands with only the rows near the view in the page", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.fill("#find", "taxon");
    assert.match(await page.textContent("#found-summary"), new RegExp(`and ${TAXA} taxa`));
    await page.evaluate(() => kivoKey.answer(1, "yes"));
    const misses = await page.evaluate(() => kivoKey.mismatches());
    const views = await page.evaluate(async () => {
      const list = document.getElementById("found-taxa");
      const panel = list.closest(".panel");
      const own = getComputedStyle(panel).overflowY === "auto";
      const scroller = own ? panel : document.scrollingElement;
      const views = [];
      for (const end of [false, true]) {
        list.lastElementChild.scrollIntoView({ block: "end" });
        if (end) scroller.scrollTop = scroller.scrollHeight;
        else list.firstElementChild.scrollIntoView({ block: "start" });
        for (let i = 0; i < 4; i++) await new Promise((done) => requestAnimationFrame(done));
        views.push([...list.children].map((row) => ({ taxon: Number(row.querySelector("button").dataset.taxon),
                                                      place: Number(row.getAttribute("aria-posinset")),
                                                      size: Number(row.getAttribute("aria-setsize")),
                                                      misses: row.querySelector(".misses").textContent })));
      }
      return views;
    });
    for (const rows of views) {
      assert.ok(rows.length > 0 && rows.length < 80, rows.length + " rows in the page");
      for (const row of rows) {
        assert.deepEqual([row.place, row.size], [row.taxon + 1, TAXA]);
        const m = misses[row.taxon];
        assert.equal(row.misses, m === 0 ? "" : m === 1 ? "1 mismatch" : m + " mismatches", "taxon " + row.taxon);
      }
    }
    assert.equal(views[0][0].taxon, 0);
    assert.equal(views[1].at(-1).taxon, TAXA - 1);
    assert.ok(misses.some((m) => m > 0));
    assert.deepEqual(page.errors, []);
  });

  it("scores as kivokey identify does", async () => {
    const page = await openPage(browser, url);
    const next = random(4100);
    const steps = [];
    for (let i = 0; i < 40; i++) {
      if (next(8) === 0) steps.push({ tolerance: next(3) });
      else steps.push({ state: 1 + next(STATES), answer: ["yes", "no", "clear"][next(3)] });
    }
    const verbs = { yes: "present", no: "absent", clear: "clear" };
    const lines = steps.map((s) => (s.tolerance !== undefined ? "tolerance " + s.tolerance : verbs[s.answer] + " " + s.state));
    const expected = identify(key, lines);
    const got = await page.evaluate((steps) => steps.map((s) => {
      if (s.tolerance !== undefined) kivoKey.tolerance(s.tolerance);
      else kivoKey.answer(s.state, s.answer);
      return { matching: kivoKey.matching(), mismatches: kivoKey.mismatches(), best: kivoKey.best(),
               characters: kivoKey.bestCharacters() };
    }), steps);
    steps.forEach((step, i) => {
      const where = `step ${i} (${lines[i]})`;
      assert.deepEqual(got[i].mismatches, expected[i].mismatches, where);
      assert.deepEqual(got[i].matching, expected[i].matching, where);
      assert.deepEqual(got[i].best, expected[i].best, where);
      assert.deepEqual(got[i].characters.map((c) => c[0]), expected[i].best_characters.map((c) => c[0]), where);
      got[i].characters.forEach((c, j) => assert.ok(Math.abs(c[1] - expected[i].best_characters[j][1]) < 1e-6, where));
    });
    assert.ok(got.some((g) => g.characters.length > 0), "characters asked");
    assert.ok(got.at(-1).matching.length < TAXA, "the answers narrowed the taxa");
    assert.deepEqual(page.errors, []);
  });
});

// A long states list without an index has only the rows near the view in the page, as the other
// long lists: each row tells the list's length and its place, rows fill the view wherever it is
// scrolled, a row taken by another state shows that state's answer, and the arrows, the list's
// one tab stop and the answer keys work across the rows left out.
describe("a long states list", () => {
  const LONG = 3000;
  let browser, folder, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    url = makeWebKey(generateKey(folder.path, "long", 120, LONG, 43, []), folder.path + "/long-web");
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  for (const size of sizes) {
    it(`${size.name}: shows every state with only the rows near the view in the page`, async () => {
      const { name, ...options } = size;
      const page = await openPage(browser, url, options);
      await page.click("#start");
      const views = await page.evaluate(async () => {
        const list = document.getElementById("states");
        const body = list.closest(".panel-body");
        const own = getComputedStyle(body).overflowY === "auto";
        const scroller = own ? body : document.scrollingElement;
        const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        const top = own ? 0 : list.getBoundingClientRect().top + scroller.scrollTop;
        const range = own ? scroller.scrollHeight - scroller.clientHeight : list.offsetHeight - innerHeight;
        const box = own ? body.getBoundingClientRect() : { left: 0, right: innerWidth, top: 0, bottom: innerHeight };
        const rowAt = (f) => document.elementFromPoint((box.left + box.right) / 2, box.top + f * (box.bottom - box.top))
          ?.closest(".state");
        const views = [];
        let answered = [];   // the states of the middle rows at the first view, answered once it has moved away
        for (const fraction of [0.5, 0, 1, 0.25, 0.5]) {
          if (views.length === 2) {
            answered = views[0].shown.slice(0, 2).map((r) => r.state);
            kivoKey.answer(answered[0] + 1, "yes");
            kivoKey.answer(answered[1] + 1, "no");
          }
          scroller.scrollTop = top + fraction * range;
          let shown = [];
          for (let i = 0; i < 10 && !(shown.length && shown.every(Boolean)); i++) {
            await frame();
            shown = [0.3, 0.5, 0.7].map(rowAt);
          }
          const rows = [...list.querySelectorAll(".state")];
          const marks = answered.map((a) => list.querySelector(`.state[data-state="${a}"]`)?.className.match(/scored-\w+/g));
          views.push({ fraction, answered, marks, inPage: rows.length, roles: [...new Set(rows.map((r) => r.getAttribute("role")))],
                       listRole: list.getAttribute("role"),
                       sizes: [...new Set(rows.map((r) => r.getAttribute("aria-setsize")))],
                       shown: shown.map((r) => r && { state: Number(r.dataset.state), place: Number(r.getAttribute("aria-posinset")),
                                                      scored: r.className.match(/scored-\w+/g) || [],
                                                      text: r.querySelector(".text").textContent,
                                                      yes: r.querySelector("[data-answer=yes]").getAttribute("aria-label") }) });
        }
        return views;
      });
      for (const view of views) {
        const where = `${name} at ${view.fraction}: ${JSON.stringify(view)}`;
        assert.ok(view.shown.every(Boolean), where);
        assert.ok(view.inPage < 80, where);
        assert.deepEqual([view.listRole, view.roles, view.sizes], ["list", ["listitem"], [String(LONG)]], where);
        const [a, b, c] = view.shown;
        assert.ok(a.state < b.state && b.state < c.state, where);
        for (const row of view.shown) {
          assert.equal(row.place, row.state + 1, where);
          assert.equal(row.text, "State " + (row.state + 1), where);
          assert.equal(row.yes, "Yes: State " + (row.state + 1), where);
          const scored = row.state === view.answered[0] ? ["scored-yes"] : row.state === view.answered[1] ? ["scored-no"] : [];
          assert.deepEqual(row.scored, scored, where);
        }
      }
      assert.ok(views[2].shown[2].state > LONG - 30, "the end of the list: " + JSON.stringify(views[2].shown));
      // Back near the rows answered while they were out of the page: their new rows show the answers.
      assert.deepEqual(views[4].marks, [["scored-yes"], ["scored-no"]], JSON.stringify(views[4]));
      assert.deepEqual(page.errors, []);
    });
  }

  it("phone: a row reached by the arrows stands clear of the bars at the top and the bottom", async () => {
    const { name, ...options } = sizes[1];
    const page = await openPage(browser, url, options);
    await page.click("#start");
    await page.focus(`#states .state[data-state="3"] button[data-answer="no"]`);
    for (let i = 0; i < 15; i++) await page.keyboard.press("ArrowDown");
    const place = await page.evaluate(() => {
      const row = document.activeElement.closest(".state").getBoundingClientRect();
      return { state: document.activeElement.closest(".state").dataset.state, top: row.top, bottom: row.bottom,
               bar: document.querySelector(".bar").getBoundingClientRect().bottom,
               jump: document.getElementById("jump").getBoundingClientRect().top };
    });
    assert.equal(place.state, "18");
    assert.ok(place.top >= place.bar && place.bottom <= place.jump, JSON.stringify(place));
    assert.deepEqual(page.errors, []);
  });

  it("moves by the arrows past the rows in the page, keeps its one tab stop and answers by key", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.focus(`#states .state[data-state="3"] button[data-answer="no"]`);
    for (let i = 0; i < 60; i++) await page.keyboard.press("ArrowDown");
    const focused = () => page.evaluate(() => {
      const row = document.activeElement.closest("#states .state");
      const body = document.querySelector(".states-panel .panel-body").getBoundingClientRect();
      const box = row && row.getBoundingClientRect();
      return row && { state: Number(row.dataset.state), answer: document.activeElement.dataset.answer,
                      inView: box.top >= body.top - 1 && box.bottom <= body.bottom + 1,
                      stops: document.querySelectorAll("#states [tabindex='0']").length };
    });
    assert.deepEqual(await focused(), { state: 63, answer: "no", inView: true, stops: 1 });
    // Scrolled far away, the focused row stays the list's stop: Tab from Find comes back to it,
    // in view again.
    await page.evaluate(() => (document.querySelector(".states-panel .panel-body").scrollTop = 1e6));
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.focus("#find");
    await page.keyboard.press("Tab");
    assert.deepEqual(await focused(), { state: 63, answer: "no", inView: true, stops: 1 });
    for (let i = 0; i < 3; i++) await page.keyboard.press("ArrowUp");
    assert.deepEqual(await focused(), { state: 60, answer: "no", inView: true, stops: 1 });
    await page.keyboard.press("y");
    assert.equal(await page.textContent("#answers .row .text"), "State 61");
    assert.equal(await page.getAttribute(`#states .state[data-state="60"]`, "class"), "row state scored-yes");
    // Find still finds a state far down, in a list of its own.
    await page.fill("#find", "state 2999");
    assert.equal(await page.textContent("#found-states .state .text"), "State 2999");
    assert.deepEqual(page.errors, []);
  });
});
