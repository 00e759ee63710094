// A key beyond the 1200 taxa and states of old: the page loads it in slices, showing its
// progress and handling other work between them, and scores it as kivokey identify does.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { generateKey, identify, launch, makeWebKey, openPage, tempFolder } from "./support.mjs";

// The same small generator with a seed as the cross-checks'.
function random(seed) {
  let x = seed >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

const TAXA = 2100, STATES = 1900;   // past 2048 taxa: words of 32 bits and bytes of 8 end unevenly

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
    const seen = await page.evaluate(() => window.seen);
    assert.equal(seen.shownAtStart, true);
    assert.equal(seen.hiddenWhenReady, true);
    const between = seen.values.filter((v) => v > 0 && v < 1);
    assert.ok(between.length >= 2, "progress values " + JSON.stringify(seen.values));
    assert.deepEqual(between, [...between].sort((a, b) => a - b), "the progress only grows");
    assert.ok(seen.readyAt >= 2, "a timer ran " + seen.readyAt + " times while the key loaded");
    // Built in slices, the states list still has every state.
    const states = await page.evaluate(() => new Set([...document.querySelectorAll("#states .state")].map((r) => r.dataset.state)).size);
    assert.equal(states, STATES);
    await context.close();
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
