// For random sequences of Yes, No and clear answers (and tolerances), the page's matching
// taxa, mismatch counts and Best list equal kivokey identify's on the same key.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { generateKey, identify, launch, listed, makeWebKey, openPage, supportsTolerance, tempFolder } from "./support.mjs";

// A small generator with a seed, so that a failing sequence can be run again.
function random(seed) {
  let x = seed >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

const VERBS = { yes: "present", no: "absent", clear: "clear" };

function sequence(seed, states, length, withTolerance, withUnknowns = false) {
  const next = random(seed);
  const steps = [];
  for (let i = 0; i < length; i++) {
    if (withUnknowns && next(5) === 0) steps.push({ unknowns: next(2) === 0 });
    else if (withTolerance && next(6) === 0) steps.push({ tolerance: next(4) });
    else steps.push({ state: 1 + next(states), answer: ["yes", "no", "clear"][next(3)] });
  }
  return steps;
}

const line = (step) => step.unknowns !== undefined ? "unknowns-mismatch " + (step.unknowns ? "on" : "off")
                       : step.tolerance !== undefined ? "tolerance " + step.tolerance
                       : VERBS[step.answer] + " " + step.state;

// The page's lists after each step, by its script interface.
function pageSteps(page, steps) {
  return page.evaluate((steps) => {
    kivoKey.reset();
    kivoKey.tolerance(0);
    kivoKey.unknownsMismatch(false);
    return steps.map((s) => {
      if (s.unknowns !== undefined) kivoKey.unknownsMismatch(s.unknowns);
      else if (s.tolerance !== undefined) kivoKey.tolerance(s.tolerance);
      else kivoKey.answer(s.state, s.answer);
      return { matching: kivoKey.matching(), mismatches: kivoKey.mismatches(), best: kivoKey.best(),
               characters: kivoKey.bestCharacters() };
    });
  }, steps);
}

function assertSameLists(got, expected, where) {
  assert.deepEqual(got.mismatches, expected.mismatches, where);
  assert.deepEqual(got.matching, expected.matching, where);
  assert.deepEqual(got.best, expected.best, where);
  const characters = expected.best_characters;
  assert.deepEqual(got.characters.map((c) => c[0]), characters.map((c) => c[0]), where);
  got.characters.forEach((c, j) => assert.ok(Math.abs(c[1] - characters[j][1]) < 1e-6, where));
}

const keys = [
  { name: "k41x30", taxa: 41, states: 30, seed: 11, extra: [] },
  { name: "k120x80", taxa: 120, states: 80, seed: 12, extra: ["--index"] },
  { name: "k400x300", taxa: 400, states: 300, seed: 13, extra: ["--short"] },
  { name: "k1x7", taxa: 1, states: 7, seed: 14, extra: [] },
];

// KIVO_WEB_LARGE=1 adds keys of 5,000 x 5,000 (with an index) and 10,000 x 10,000 to the random
// answers: a run by hand of some minutes, not one of every test run.
const largeKeys = process.env.KIVO_WEB_LARGE ? [
  { name: "k5000x5000", taxa: 5000, states: 5000, seed: 15, extra: ["--index"] },
  { name: "k10000x10000", taxa: 10000, states: 10000, seed: 16, extra: [] },
] : [];

describe("the page scores as kivokey identify does", () => {
  let browser, folder;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  for (const k of [...keys, ...largeKeys]) {
    it(`random answers on ${k.name}`, async () => {
      const key = generateKey(folder.path, k.name, k.taxa, k.states, k.seed, k.extra);
      const page = await openPage(browser, makeWebKey(key, folder.path + "/" + k.name + "-web"));
      const tolerance = supportsTolerance(key);
      for (let run = 0; run < 3; run++) {
        const steps = sequence(k.seed * 100 + run, k.states, 60, tolerance);
        const expected = identify(key, ["reset", ...steps.map(line)]).slice(1);
        const got = await pageSteps(page, steps);
        steps.forEach((step, i) => assertSameLists(got[i], expected[i], `${k.name} run ${run} step ${i} (${line(step)})`));
        if (k.extra.includes("--index")) assert.ok(got.some((g) => g.characters.length > 0), "characters asked");
      }
      assert.deepEqual(page.errors, []);
    });
  }

  // Unknowns as mismatches turned on and off between answers (each toggle counts every answer
  // again), under tolerances up to 3 so that taxa are left to rank.
  for (const k of keys) {
    it(`random answers with unknowns as mismatches on ${k.name}`, async () => {
      const key = generateKey(folder.path, k.name, k.taxa, k.states, k.seed, k.extra);
      const page = await openPage(browser, makeWebKey(key, folder.path + "/" + k.name + "-unknowns-web"));
      let recounted = 0;   // toggles that changed some taxon's mismatches
      for (let run = 0; run < 3; run++) {
        const steps = sequence(k.seed * 100 + 50 + run, k.states, 40, true, true);
        const expected = identify(key, ["reset", ...steps.map(line)]).slice(1);
        const got = await pageSteps(page, steps);
        steps.forEach((step, i) => assertSameLists(got[i], expected[i], `${k.name} run ${run} step ${i} (${line(step)})`));
        recounted += steps.filter((s, i) => s.unknowns !== undefined && i > 0 &&
                                        expected[i].mismatches.join() !== expected[i - 1].mismatches.join()).length;
      }
      // The one taxon of k1x7 has a single unknown cell: the lists are compared, the change may show nowhere.
      if (k.taxa > 1) assert.ok(recounted > 0, "a change of the rule changed the mismatches");
      assert.deepEqual(page.errors, []);
    });
  }

  it("tolerance admits the taxa with at most that many mismatches", async (t) => {
    const key = generateKey(folder.path, "tol", 200, 60, 21, []);
    const page = await openPage(browser, makeWebKey(key, folder.path + "/tol-web"));
    const steps = sequence(2100, 60, 25, false);
    const expected = identify(key, steps.map(line)).at(-1);
    for (let n = 0; n <= 9; n++) {
      const got = await page.evaluate(([steps, n]) => {
        kivoKey.reset();
        steps.forEach((s) => kivoKey.answer(s.state, s.answer));
        kivoKey.tolerance(n);
        return kivoKey.matching();
      }, [steps, n]);
      const want = expected.mismatches.flatMap((m, t) => (m <= n ? [t + 1] : []));
      assert.deepEqual(got, want, "tolerance " + n);
    }
    if (!supportsTolerance(key)) t.diagnostic("kivokey identify has no tolerance line yet: the Best list under a tolerance is not compared");
  });

  it("answers given by clicks show what kivokey identify gives", async () => {
    const key = generateKey(folder.path, "clicks", 60, 25, 31, []);
    const page = await openPage(browser, makeWebKey(key, folder.path + "/clicks-web"));
    await page.click("#start");
    const steps = sequence(3100, 25, 12, false);
    const expected = identify(key, steps.map(line));
    const label = { yes: "Yes", no: "No", clear: "Clear" };
    for (const [i, step] of steps.entries()) {
      await page.click(`#states .state[data-state="${step.state - 1}"] button[data-answer="${step.answer}"]`);
      const shown = {
        matching: (await listed(page, "matching")).map((r) => r.taxon),
        best: (await listed(page, "best")).map((r) => [r.state, ...r.outcome.match(/\d+/g).map(Number)]),
        count: await page.textContent("#count"),
      };
      const where = `step ${i} (${line(step)}, ${label[step.answer]})`;
      assert.deepEqual(shown.matching, expected[i].matching, where);
      assert.deepEqual(shown.best, expected[i].best, where);
      const n = expected[i].match_count;
      assert.equal(shown.count, n + (n === 1 ? " Taxon Matches" : " Taxa Match"), where);
    }
  });
});
