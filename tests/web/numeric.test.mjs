// Numeric characters in the web key: measured answers on a small key worked out by hand, typed
// in the boxes and refused where they cannot be read, listed, undone and kept in the address;
// Best's cut rule; random measures cross-checked against kivokey identify (with tolerances and
// unknowns as mismatches, which concern the states' cells only); a damaged numeric
// file leaves the yes/no key.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { axeSource, generateKey, identify, kivokey, launch, listed, makeWebKey, openPage, tempFolder, writeKey,
         writeNumeric } from "./support.mjs";

// Four taxa; full ranges of Leaf length 2-5, 1-6, inapplicable, 7.5; of Stamens 10, unknown,
// 8-12, 4.
const small = {
  taxa: ["Alpha", "Beta", "Gamma", "Delta"], states: ["Red", "Blue"], rows: ["++--", "+-?*"],
  numeric: { characters: [["Leaf length", "mm", "real"], ["Stamens", "", "integer"]],
             values: [["2-5", "10"], ["(1-)3-4(-6)", ""], ["-", "8/12"], ["7.5", "4"]] },
};

function makeKey(folder, name, key) {
  const path = writeKey(folder, name, key);
  writeNumeric(folder, name, key.numeric);
  return path;
}

async function violations(page) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).slice(0, 3).join(", ")})`);
}

function supportsMeasures(key) {
  try {
    return identify(key, ["measure 1 1"])[0].measures !== undefined;
  } catch {
    return false;
  }
}

describe("numeric characters in the web key", () => {
  let browser, folder, key, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    key = makeKey(folder.path, "NUMK", small);
    url = makeWebKey(key, join(folder.path, "numk-web"));
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("an answer contradicts the taxa whose full range does not overlap it, one mismatch each", async () => {
    const page = await openPage(browser, url);
    const cases = [
      // answers (numeric character from 1, as typed), then each taxon's mismatches
      [[[1, "4,5"]], [0, 0, 0, 1]],
      [[[1, "7-8"]], [1, 1, 0, 0]],
      [[[1, "-1-0"]], [1, 1, 0, 1]],
      [[[1, "5"]], [0, 0, 0, 1]],                      // a point at the high end overlaps
      [[[2, "9"]], [1, 0, 0, 1]],                      // unknown and a value 8/12 never contradict 9
      [[[1, "7-8"], [2, "9"]], [2, 1, 0, 1]],
      [[[1, "7-8"], [1, "2"]], [0, 0, 0, 1]],          // a second answer replaces the first
      [[[1, "7-8"], [1, ""]], [0, 0, 0, 0]],           // an empty answer takes it back
    ];
    for (const [answers, mismatches] of cases) {
      const got = await page.evaluate((answers) => {
        kivoKey.reset();
        for (const [c, text] of answers) kivoKey.measure(c, text);
        return [kivoKey.mismatches(), kivoKey.matching()];
      }, answers);
      const where = JSON.stringify(answers);
      assert.deepEqual(got[0], mismatches, where);
      assert.deepEqual(got[1], mismatches.flatMap((m, t) => (m === 0 ? [t + 1] : [])), where);
    }
    assert.deepEqual(page.errors, []);
  });

  it("Best asks a numeric character at its best cut, ranked among the states, ties in key order", async () => {
    const page = await openPage(browser, url);
    // Leaf length: at 6 P = 2, A = 1, U = 1 gives (4 + 1) 3 + (2 + 1) 2 = 21, the lowest; Stamens
    // at 4 (its lowest end) gives the same 21: 21 / 8 each, Leaf length first. With tolerance 1
    // every taxon stays whatever the answer, and no question is worth asking.
    const got = await page.evaluate(() => {
      kivoKey.reset();
      const first = kivoKey.bestMeasures();
      kivoKey.answer(1, "yes");            // Red: Alpha and Beta are left
      const afterRed = kivoKey.bestMeasures();
      kivoKey.reset();
      kivoKey.tolerance(1);
      const tolerant = kivoKey.bestMeasures();
      kivoKey.tolerance(0);
      return { first, afterRed, tolerant };
    });
    assert.deepEqual(got.first, [[1, 2.625, 6], [2, 2.625, 4]]);
    // Alpha 2-5 and Beta 1-6 left: Leaf length at 1 has Alpha above and Beta spanning,
    // (0 + 1) 1 + (2 + 1) 2 = 7; Stamens at 10 Alpha below and Beta unknown, (2 + 1) 2 + (0 + 1) 1
    // = 7 too: 7 / 4 each, in key order.
    assert.deepEqual(got.afterRed, [[1, 1.75, 1], [2, 1.75, 10]]);
    assert.deepEqual(got.tolerant, []);
    await page.click("#start");
    const rows = await listed(page, "best");
    // Red leaves 2 either way (16 / 8), Blue 3 (24 / 8).
    assert.deepEqual(rows.map((r) => [r.text, r.outcome]), [
      ["Red", "yes 2 \u00b7 no 2"], ["Leaf length (measure; cut at 6 mm)", "about 2.6 left"],
      ["Stamens (measure; cut at 4)", "about 2.6 left"], ["Blue", "yes 3 \u00b7 no 3"]]);
    await page.click("#best .row[data-measure='1'] button[data-measure-open]");
    assert.equal(await page.evaluate(() => document.activeElement.id), "measure-1");
    assert.equal(await page.getAttribute("#measure-1", "inputmode"), "decimal");
    assert.deepEqual(page.errors, []);
  });

  it("takes typed answers, refuses what it cannot read, lists them, undoes and keeps them in the address", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const type = async (c, text) => {
      await page.fill(`#measure-${c}`, text);
      await page.press(`#measure-${c}`, "Enter");
    };
    const refusals = [["4.5.6", 0], ["6-4", 0], ["four", 0], ["2.5", 1], ["(1-)2", 0]];
    for (const [text, c] of refusals) {
      await type(c, text);
      assert.equal(await page.getAttribute(`#measure-${c}`, "aria-invalid"), "true", text);
      assert.equal(await page.isVisible(`#measures .row[data-measure='${c}'] .refusal`), true, text);
      assert.deepEqual(await page.evaluate(() => kivoKey.measures()), {}, text);
    }
    assert.equal(await page.textContent("#measures .row[data-measure='1'] .refusal"), "Stamens is counted in whole numbers.");
    await type(0, " 4,5 ");
    await type(1, "9-11");
    assert.equal(await page.getAttribute("#measure-1", "aria-invalid"), "false");
    assert.deepEqual(await page.evaluate(() => kivoKey.measures()), { 1: [4.5, 4.5], 2: [9, 11] });
    assert.deepEqual(await page.$$eval("#answers .text", (t) => t.map((x) => x.textContent)),
                     ["Leaf length = 4.5 mm", "Stamens = 9-11"]);
    // Delta goes (7.5 and 4): Alpha, Beta and Gamma are left, two of them with a leaf length.
    assert.equal(await page.textContent("#count"), "3 Taxa Match");
    assert.equal(await page.textContent("#measures .row[data-measure='0'] .known"), "2 known");
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 300))));
    assert.match(page.url(), /&a=&m=1_4\.5_4\.5~2_9_11$/);
    const again = await openPage(browser, page.url());
    assert.deepEqual(await again.evaluate(() => [kivoKey.measures(), kivoKey.mismatches()]),
                     [{ 1: [4.5, 4.5], 2: [9, 11] }, [0, 0, 0, 2]]);
    assert.equal(await again.inputValue("#measure-0"), "4.5");
    // Remove the first, undo it, reset and undo the reset.
    await page.click("#answers .row[data-measure='0'] button[data-remove]");
    assert.deepEqual(await page.evaluate(() => kivoKey.measures()), { 2: [9, 11] });
    assert.equal(await page.inputValue("#measure-0"), "");
    await page.click("#undo");
    assert.deepEqual(await page.evaluate(() => kivoKey.measures()), { 1: [4.5, 4.5], 2: [9, 11] });
    assert.equal(await page.inputValue("#measure-0"), "4.5");
    await page.click("#reset");
    assert.deepEqual(await page.evaluate(() => [kivoKey.measures(), kivoKey.mismatches()]), [{}, [0, 0, 0, 0]]);
    await page.click("#undo");
    assert.deepEqual(await page.evaluate(() => kivoKey.mismatches()), [0, 0, 0, 2]);
    assert.deepEqual(await page.$$eval("#answers .text", (t) => t.map((x) => x.textContent)),
                     ["Leaf length = 4.5 mm", "Stamens = 9-11"]);
    assert.deepEqual(page.errors.concat(again.errors), []);
  });

  it("shows a taxon's values as written, and passes the accessibility audit", async () => {
    const page = await openPage(browser, url, { bypassCSP: true });  // axe runs inline
    await page.click("#start");
    assert.deepEqual(await violations(page), [], "the key with its measurements");
    await page.fill("#measure-0", "x");
    await page.press("#measure-0", "Enter");
    assert.deepEqual(await violations(page), [], "a refused answer");
    await page.locator("#matching button[data-taxon='1']").click();
    const lines = await page.$$eval("#taxon-description li", (l) => l.map((x) => x.textContent));
    assert.deepEqual(lines.slice(-1), ["Leaf length: (1-)3-4(-6) mm"]);
    assert.deepEqual(await violations(page), [], "a taxon's page");
    await page.locator("#back").click();
    await page.locator("#matching button[data-taxon='2']").click();
    const gamma = await page.$$eval("#taxon-description li", (l) => l.map((x) => x.textContent));
    assert.deepEqual(gamma.slice(-2), ["Leaf length: does not apply", "Stamens: 8/12"]);
  });

  it("a damaged numeric file is named and leaves the yes/no key, whose data is that of the key without it", () => {
    const plain = writeKey(join(folder.path, "plain"), "PLAIN", small);
    execFileSync(kivokey, ["web", plain, "--out", join(folder.path, "plain-web")]);
    const yesNo = readFileSync(join(folder.path, "plain-web", "key-data.js"), "utf8");
    assert.ok(!yesNo.includes("\"numeric\""));
    const damaged = writeKey(join(folder.path, "damaged"), "PLAIN", small);
    writeNumeric(join(folder.path, "damaged"), "PLAIN", { characters: small.numeric.characters,
                                                         values: [["2-5", "10"], ["5-2", ""], ["", ""], ["", ""]] });
    const run = spawnSync(kivokey, ["web", damaged, "--out", join(folder.path, "damaged-web")], { encoding: "utf8" });
    assert.equal(run.status, 0, run.stderr);
    assert.match(run.stderr, /numeric file "PLAIN\.num": line 6: .*left out/);
    assert.equal(readFileSync(join(folder.path, "damaged-web", "key-data.js"), "utf8"), yesNo);
    // With its numeric file the yes/no part is the same, the numbers a part of their own after it.
    const withNumbers = readFileSync(join(folder.path, "numk-web", "key-data.js"), "utf8");
    const cut = (text) => text.slice(0, text.indexOf("\n\"pictures\""));
    assert.equal(cut(withNumbers).replace(/"name": "NUMK"/, "").replace(/"fingerprint": "\w+"/, ""),
                 cut(yesNo).replace(/"name": "PLAIN"/, "").replace(/"fingerprint": "\w+"/, ""));
  });

  it("random measures and answers give what kivokey identify gives", async (t) => {
    let x = 7107;
    const next = (n) => {
      x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
      return x % n;
    };
    // 150 taxa, 40 states and six numeric characters, a few values of each form.
    const characters = [["Length", "mm", "real"], ["Width", "cm", "real"], ["Stamens", "", "integer"],
                        ["Petals", "", "integer"], ["Height", "m", "real"], ["Seeds", "", "integer"]];
    const value = (integer) => {
      const roll = next(20);
      if (roll < 3) return "";
      if (roll < 4) return "-";
      const n = () => (integer ? next(30) : next(300) / 10);
      const [a, b, c, d] = [n(), n(), n(), n()].sort((p, q) => p - q);
      const forms = [`${b}`, `${b}-${c}`, `(${a}-)${b}-${c}`, `${b}-${c}(-${d + 1})`, `${a}/${c}-${d}`];
      const text = forms[roll % forms.length];
      return text.startsWith("(") && a === b ? `${b}-${c}` : text;
    };
    const big = generateKey(folder.path, "gen", 150, 40, 71);
    writeNumeric(folder.path, "gen", { characters,
                                       values: Array.from({ length: 150 }, () => characters.map((c) => value(c[2] === "integer"))) });
    if (!supportsMeasures(big)) {
      t.skip("kivokey identify has no measure line yet");
      return;
    }
    const page = await openPage(browser, makeWebKey(big, join(folder.path, "gen-web")));
    const info = JSON.parse(execFileSync(kivokey, ["info", big, "--json"]).toString());
    assert.equal(info.numeric.length, characters.length, "kivokey reads the numeric characters");
    for (let run = 0; run < 3; run++) {
      const steps = [];
      for (let i = 0; i < 40; i++) {
        const kind = next(8);
        const c = 1 + next(info.numeric.length);
        const integer = info.numeric[c - 1].kind === "integer";
        const number = () => (integer ? next(30) : next(300) / 10);
        if (kind < 3) {
          const [a, b] = [number(), number()].sort((p, q) => p - q);
          steps.push(["measure", c, a === b || next(2) === 0 ? String(a) : a + "-" + b]);
        } else if (kind === 3) steps.push(["unmeasure", c]);
        else if (kind === 4) steps.push(next(2) === 0 ? ["tolerance", next(3)] : ["unknowns-mismatch", next(2) === 0 ? "on" : "off"]);
        else steps.push([["present", "absent", "clear"][next(3)], 1 + next(40)]);
      }
      const expected = identify(big, ["reset", ...steps.map((s) => s.join(" "))]).slice(1);
      const got = await page.evaluate((steps) => {
        kivoKey.reset();
        kivoKey.tolerance(0);
        kivoKey.unknownsMismatch(false);
        const verbs = { present: "yes", absent: "no", clear: "clear" };
        return steps.map(([verb, n, value]) => {
          if (verb === "measure") kivoKey.measure(n, value);
          else if (verb === "unmeasure") kivoKey.measure(n, null);
          else if (verb === "tolerance") kivoKey.tolerance(n);
          else if (verb === "unknowns-mismatch") kivoKey.unknownsMismatch(n === "on");
          else kivoKey.answer(n, verbs[verb]);
          return { mismatches: kivoKey.mismatches(), matching: kivoKey.matching(), measures: kivoKey.measures(),
                   best: kivoKey.best(), measured: kivoKey.bestMeasures() };
        });
      }, steps);
      steps.forEach((step, i) => {
        const where = `run ${run} step ${i} (${step.join(" ")})`;
        assert.deepEqual(got[i].mismatches, expected[i].mismatches, where);
        assert.deepEqual(got[i].matching, expected[i].matching, where);
        assert.deepEqual(got[i].measures, expected[i].measures, where);
        assert.deepEqual(got[i].best, expected[i].best, where);
        assert.deepEqual(got[i].measured.map((m) => [m[0], m[2]]), expected[i].best_measures.map((m) => [m[0], m[2]]), where);
        got[i].measured.forEach((m, j) => assert.ok(Math.abs(m[1] - expected[i].best_measures[j][1]) < 1e-6, where));
      });
      assert.ok(got.some((g) => g.measured.length > 0) && got.some((g) => Object.keys(g.measures).length > 0), "measures asked and given");
    }
    assert.deepEqual(page.errors, []);
  });
});
