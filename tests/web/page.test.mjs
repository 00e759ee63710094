// The page on the sample key: title page, scoring by pointer and keyboard, the taxon page,
// Best, tolerance, find, and the session kept in the address.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { bestRowShown, bestShown, identify, keyIndex, launch, listed, makeWebKey, openPage, samples, tempFolder,
         writeKey } from "./support.mjs";

const sample = join(samples, "TREES.DES");
const shownMatching = async (page) => (await listed(page, "matching")).map((r) => r.taxon);
const row = (s) => `#states .state[data-state="${s - 1}"]`;

describe("the web key of the sample key", () => {
  let browser, folder, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    url = makeWebKey(sample, join(folder.path, "trees"));
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("shows the title page first, then the key", async () => {
    const page = await openPage(browser, url);
    assert.equal(await page.textContent("#title-heading"), "TREES OF CENTRAL EUROPE");
    assert.equal(await page.title(), "TREES OF CENTRAL EUROPE");
    const lines = await page.$$eval("#title-lines p", (ps) => ps.map((p) => p.textContent));
    assert.ok(lines.includes("\u00a9 2026 The KIVO developers"), lines.join("|"));
    assert.equal(await page.isVisible("#key"), false);
    await page.click("#start");
    assert.equal(await page.isVisible("#title-page"), false);
    assert.equal(await page.isVisible("#states"), true);
    assert.equal(await page.textContent("#count"), "38 Taxa Match");
    assert.deepEqual(page.errors, []);
  });

  it("groups the states under the index and marks scored ones in their column", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const groups = await page.$$eval("#states > details.group > summary", (s) => s.map((x) => x.textContent));
    assert.deepEqual(groups.slice(0, 2), ["Habit and bark", "Needles and cones"]);
    assert.equal(await page.isVisible(row(7)), false);  // collapsed
    await page.click("#states > details.group:first-child > summary");
    await page.click("#states > details.group:first-child details.button:nth-of-type(2) > summary");
    const evergreen = page.locator(row(7)).first();
    assert.equal(await evergreen.locator(".text").textContent(), "Evergreen");
    await evergreen.locator("button[data-answer=yes]").click();
    const expected = identify(sample, ["present 7"])[0];
    assert.deepEqual(await shownMatching(page), expected.matching);
    assert.equal(await page.textContent("#count"), expected.match_count + " Taxa Match");
    // Every row of the state (it stands under two buttons) shows its score.
    const marks = await page.$$eval(row(7), (rows) => rows.map((r) => [r.querySelector(".mark").textContent,
        r.querySelector("[data-answer=yes]").getAttribute("aria-pressed")]));
    assert.deepEqual(marks, [["yes", "true"], ["yes", "true"]]);
  });

  it("answers from the keyboard: arrows, Y, N and Delete", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.click("#states > details.group:first-child > summary");
    await page.click("#states > details.group:first-child details.button:first-of-type > summary");
    await page.focus(row(1) + " button[data-answer=yes]");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("n");                       // state 2 answered No
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("y");                       // state 3 answered Yes
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Delete");                  // state 2 cleared
    const expected = identify(sample, ["absent 2", "present 3", "clear 2"]);
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), expected[2].matching);
    assert.deepEqual(await shownMatching(page), expected[2].matching);
    const focused = await page.evaluate(() => document.activeElement.closest(".state").dataset.state);
    assert.equal(focused, "1");
  });

  it("opens a taxon's page with its picture, notes and description", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.click('#matching button[data-taxon="0"]');
    assert.equal(await page.isVisible("#taxon-page"), true);
    assert.equal(await page.textContent("#taxon-heading"), "Abies alba");
    assert.equal(await page.textContent("#taxon-common"), "silver fir");
    assert.equal(await page.evaluate(() => document.activeElement.id), "taxon-heading");
    const picture = page.locator("#taxon-pictures img").first();
    await picture.evaluate((img) => img.decode());
    assert.ok(await picture.evaluate((img) => img.naturalWidth > 0));
    assert.equal(await picture.getAttribute("alt"), "Abies alba");
    const notes = readFileSync(join(samples, "ABAL.TXT"), "latin1").trim().split(/\s+/).join(" ");
    assert.deepEqual(await page.$$eval("#taxon-notes p", (p) => p.map((x) => x.textContent)), [notes]);
    const described = await page.$$eval("#taxon-description li", (li) => li.map((x) => x.textContent));
    assert.ok(described.includes("Evergreen"), described.join("|"));
    assert.ok(!described.includes("Deciduous"));
    await page.keyboard.press("Escape");
    assert.equal(await page.isVisible("#taxon-page"), false);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.taxon), "0");
  });

  it("shows the Best list and the ranking as kivokey identify does", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(18, "no"); });
    const expected = identify(sample, ["present 7", "absent 18"])[1];
    const bestRows = async () => (await listed(page, "best")).map(bestRowShown);
    const states = readFileSync(join(samples, "TREES.CHR"), "latin1").match(/.{80}/gs).map((s) => s.trimEnd());
    const index = keyIndex(sample);
    assert.ok(expected.best_characters.length > 0, "the sample key's index buttons are asked too");
    assert.deepEqual(await bestRows(), bestShown(expected, index, states));
    // Before any answer every state is in the list: only the rows near the view are in the
    // page, the others are reached by scrolling.
    const reset = identify(sample, ["reset"])[0];
    const all = reset.best;
    await page.evaluate(() => kivoKey.reset());
    const inPage = await page.$$eval("#best .row", (r) => r.length);
    assert.ok(inPage > 0 && inPage < all.length / 2, `${inPage} of ${all.length} rows in the page`);
    assert.deepEqual(await bestRows(), bestShown(reset, index, states));
    await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(18, "no"); });
    // A Best row answers its state.
    await page.click(`#best .row[data-state="${expected.best[0][0] - 1}"] button[data-answer=no]`);
    const next = identify(sample, ["present 7", "absent 18", "absent " + expected.best[0][0]])[2];
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), next.matching);
    const ranked = (await listed(page, "ranked")).map((r) => r.taxon - 1);
    const byMismatches = next.mismatches.map((m, t) => [m, t]).sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    assert.deepEqual(ranked, byMismatches.map(([, t]) => t));
  });

  it("opens a character's states in the index from its Best row, by click or Enter", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const index = keyIndex(sample).groups.flatMap((group) => group.buttons);
    const opened = () => page.evaluate(() => {
      const summary = document.activeElement;
      return { text: summary.textContent, open: summary.parentElement.open, groupOpen: summary.parentElement.parentElement.closest("details").open };
    });
    const row = page.locator("#best .row[data-character]").first();
    const b = Number(await row.getAttribute("data-character"));
    assert.equal(await row.locator("[data-answer]:visible").count(), 0, "no Yes or No on a character's row");
    await row.locator("button[data-character]").click();
    assert.deepEqual(await opened(), { text: index[b].text, open: true, groupOpen: true });
    await page.evaluate(() => document.querySelectorAll("#states details").forEach((d) => (d.open = false)));
    await row.locator("button[data-character]").focus();
    await page.keyboard.press("Enter");
    assert.deepEqual(await opened(), { text: index[b].text, open: true, groupOpen: true });
    assert.deepEqual(await page.evaluate(() => kivoKey.matching().length), 38, "opening answers nothing");
    assert.deepEqual(page.errors, []);
  });

  it("moves through a long list from the keyboard beyond the rows in the page", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const focused = () => page.evaluate(() => {
      const button = document.activeElement;
      const row = button.closest(".row"), view = button.closest(".panel-body").getBoundingClientRect();
      const box = row.getBoundingClientRect();
      return { list: row.parentElement.id, taxon: Number(button.dataset.taxon), place: Number(row.getAttribute("aria-posinset")),
               inView: box.top >= view.top - 1 && box.bottom <= view.bottom + 1 };
    });
    const inPage = await page.$$eval("#matching .row", (r) => r.length);
    assert.ok(inPage < 30, inPage + " rows in the page");
    await page.focus('#matching button[data-taxon="0"]');
    // Thirty presses faster than the frames: no scroll has moved the window in between.
    await page.evaluate(() => {
      for (let i = 0; i < 30; i++) {
        document.activeElement.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true, cancelable: true }));
      }
    });
    assert.deepEqual(await focused(), { list: "matching", taxon: 30, place: 31, inView: true });
    await page.keyboard.press("Enter");
    const names = readFileSync(join(samples, "TREES.TAX"), "latin1").match(/.{80}/gs).map((r) => r.split(/[/|>]/)[0].trim());
    assert.equal(await page.textContent("#taxon-heading"), names[30]);
    await page.keyboard.press("Escape");
    assert.deepEqual(await focused(), { list: "matching", taxon: 30, place: 31, inView: true });
    for (let i = 0; i < 40; i++) await page.keyboard.press("ArrowDown");   // stops at the last row
    assert.deepEqual(await focused(), { list: "matching", taxon: 37, place: 38, inView: true });
    for (let i = 0; i < 37; i++) await page.keyboard.press("ArrowUp");
    assert.deepEqual(await focused(), { list: "matching", taxon: 0, place: 1, inView: true });
    // Best: the same through its states and characters, and Y answers the state of the focused
    // row.
    const states = readFileSync(join(samples, "TREES.CHR"), "latin1").match(/.{80}/gs).map((s) => s.trimEnd());
    const shown = bestShown(identify(sample, ["reset"])[0], keyIndex(sample), states);
    let to = 25;
    while (typeof shown[to][0] !== "number") to++;
    await page.focus("#best .row:first-child button:not([hidden])");
    for (let i = 0; i < to; i++) await page.keyboard.press("ArrowDown");
    const state = await page.evaluate(() => [Number(document.activeElement.closest(".row").dataset.state) + 1,
        document.activeElement.closest(".row").getAttribute("aria-posinset")]);
    assert.deepEqual(state, [shown[to][0], String(to + 1)]);
    await page.keyboard.press("y");
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), identify(sample, ["present " + shown[to][0]])[0].matching);
    assert.deepEqual(page.errors, []);
  });

  it("keeps the focus on a row that is scrolled far out of view, at its place", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await listed(page, "ranked");   // every row seen once: their heights are known
    const state = () => page.evaluate(() => {
      const list = document.getElementById("ranked"), active = document.activeElement;
      const row = active.closest("#ranked .row");
      return { height: list.getBoundingClientRect().height,
               focused: row ? [Number(active.dataset.taxon), Number(row.getAttribute("aria-posinset"))] : null,
               last: Number(list.lastElementChild.getAttribute("aria-posinset")) };
    });
    const before = await state();
    await page.focus('#ranked button[data-taxon="1"]');
    await page.evaluate(async () => {
      const body = document.getElementById("ranked").closest(".panel-body");
      body.scrollTop = body.scrollHeight;
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    });
    const away = await state();
    assert.deepEqual(away.focused, [1, 2]);
    assert.equal(away.last, 38);
    assert.ok(Math.abs(away.height - before.height) < 1, `the list is ${away.height} px high, was ${before.height}`);
    await page.keyboard.press("ArrowDown");   // from the held row: the window comes back to it
    const back = await state();
    assert.deepEqual(back.focused, [2, 3]);
    assert.ok(Math.abs(back.height - before.height) < 1);
    await page.evaluate(() => document.getElementById("find").focus());
    await page.evaluate(async () => {
      const body = document.getElementById("ranked").closest(".panel-body");
      body.scrollTop = body.scrollHeight;
      await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    });
    assert.equal(await page.$$eval("#ranked .row", (rows) => rows.some((r) => r.getAttribute("aria-posinset") === "3")), false);
    assert.deepEqual((await listed(page, "ranked")).length, 38);
  });

  // The row that opened the page now shows another taxon, or is gone from a shorter list.
  for (const [name, fits] of [["another taxon in its row", (m) => m.length > 31], ["its row gone", (m) => m.length < 31]]) {
    it(`back from a taxon's page to its row moved by an answer meanwhile: ${name}`, async () => {
      const page = await openPage(browser, url);
      await page.click("#start");
      // A state that leaves taxon 31 matching but fewer taxa before it.
      const lines = Array.from({ length: 135 }, (_, i) => "present " + (i + 1));
      const results = identify(sample, lines.flatMap((l) => [l, "reset"]));
      const s = lines.findIndex((_, i) => {
        const m = results[2 * i].matching;
        return m.includes(31) && m.indexOf(31) < 30 && fits(m);
      }) + 1;
      assert.ok(s > 0);
      const expectedPlace = results[2 * (s - 1)].matching.indexOf(31) + 1;
      await page.focus('#matching button[data-taxon="0"]');
      await page.evaluate(() => {
        for (let i = 0; i < 30; i++) {
          document.activeElement.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true, cancelable: true }));
        }
      });
      await page.keyboard.press("Enter");
      await page.evaluate((s) => kivoKey.answer(s, "yes"), s);
      await page.click("#back");
      const focused = await page.evaluate(() => {
        const row = document.activeElement.closest(".row");
        const box = row.getBoundingClientRect(), view = row.closest(".panel-body").getBoundingClientRect();
        return [Number(document.activeElement.dataset.taxon) + 1, Number(row.getAttribute("aria-posinset")),
                box.top >= view.top - 1 && box.bottom <= view.bottom + 1];
      });
      assert.deepEqual(focused, [31, expectedPlace, true]);
    });
  }

  it("tolerance lets taxa with that many mismatches match and says so", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(1, "yes"); });
    const expected = identify(sample, ["present 7", "present 1"])[1];
    await page.selectOption("#tolerance", "1");
    const within = expected.mismatches.flatMap((m, t) => (m <= 1 ? [t + 1] : []));
    assert.deepEqual(await shownMatching(page), within);
    assert.equal(await page.textContent("#count"), `${within.length} Taxa Match (1 error allowed)`);
    const badges = (await listed(page, "matching")).map((r) => r.misses);
    assert.deepEqual(badges, within.map((t) => (expected.mismatches[t - 1] === 1 ? "1 mismatch" : "")));
    assert.ok(badges.includes("1 mismatch"));
  });

  it("counts unknown cells as mismatches when asked, says so and keeps it in the address", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    assert.equal(await page.isChecked("#unknowns"), false);
    await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(1, "yes"); });
    const lines = identify(sample, ["present 7", "present 1", "unknowns-mismatch on", "tolerance 1"]);
    assert.deepEqual(await shownMatching(page), lines[1].matching);
    await page.check("#unknowns");
    assert.deepEqual(await shownMatching(page), lines[2].matching);
    assert.equal(await page.textContent("#count"), `${lines[2].match_count} Taxa Match (unknown = mismatch)`);
    await page.selectOption("#tolerance", "1");
    assert.equal(await page.textContent("#count"),
                 `${lines[3].match_count} Taxa Match (1 error allowed, unknown = mismatch)`);
    assert.deepEqual(await page.evaluate(() => kivoKey.mismatches()), lines[3].mismatches);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 300))));
    assert.match(page.url(), /&tol=1&unk=1&a=1y\.7y$/);
    const again = await openPage(browser, page.url());
    assert.equal(await again.isChecked("#unknowns"), true);
    assert.deepEqual(await again.evaluate(() => kivoKey.mismatches()), lines[3].mismatches);
    await again.uncheck("#unknowns");
    assert.deepEqual(await again.evaluate(() => kivoKey.unknownsMismatch()), false);
    assert.equal(await again.textContent("#count"), `${lines[1].mismatches.filter((m) => m <= 1).length} Taxa Match (1 error allowed)`);
    assert.deepEqual(page.errors.concat(again.errors), []);
  });

  it("finds states and taxa by words, whatever their case", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.fill("#find", "BARK  smooth");
    const found = await page.$$eval("#found-states .text", (t) => t.map((x) => x.textContent));
    assert.deepEqual(found, ["Bark smooth and grey on mature trunks"]);
    await page.click("#found-states button[data-answer=yes]");
    assert.equal(await page.evaluate(() => kivoKey.best().length > 0), true);
    assert.equal(await page.locator(row(10)).first().locator(".mark").textContent(), "yes");
    await page.fill("#find", "fir");
    const taxa = await page.$$eval("#found-taxa .name", (t) => t.map((x) => x.textContent));
    assert.deepEqual(taxa, ["Abies alba", "Pseudotsuga menziesii"]);
    await page.fill("#find", "");
    assert.equal(await page.isVisible("#found"), false);
  });

  it("keeps the session in the address and refuses one made for another key", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(12, "no"); kivoKey.tolerance(2); });
    const address = page.url();
    assert.match(address, /#key=[0-9a-f]{16}&tol=2&a=7y\.12n$/);
    const matching = await page.evaluate(() => kivoKey.matching());
    const again = await openPage(browser, address);
    assert.equal(await again.isVisible("#key"), true);   // straight to the key
    assert.deepEqual(await again.evaluate(() => kivoKey.matching()), matching);
    assert.equal(await again.evaluate(() => kivoKey.tolerance()), 2);
    assert.equal(await again.inputValue("#tolerance"), "2");
    const other = await openPage(browser, url + "#key=0123456789abcdef&tol=1&a=7y");
    assert.equal(await other.textContent("#notice"), "This link was made for another key. The identification starts afresh.");
    assert.equal(await other.evaluate(() => kivoKey.matching().length), 38);
    assert.equal(await other.evaluate(() => location.hash), "");
    await again.evaluate(() => kivoKey.reset());
    assert.equal(await again.evaluate(() => location.hash), "#key=" + (await again.evaluate(() => kivoKey.fingerprint())) + "&tol=2&a=");
  });

  it("writes tapped answers into the address once their frame is shown", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    // Two taps in one go: the address ends with both, and a link made from it restores them.
    await page.evaluate(() => {
      const tap = (s, answer) => document.querySelector(`#states .state[data-state="${s - 1}"] button[data-answer=${answer}]`).click();
      tap(7, "yes");
      tap(12, "no");
    });
    await page.waitForFunction(() => /&tol=0&a=7y\.12n$/.test(location.hash), null, { timeout: 5000 });
    const again = await openPage(browser, page.url());
    assert.deepEqual(await again.evaluate(() => kivoKey.matching()), identify(sample, ["present 7", "absent 12"])[1].matching);
    assert.deepEqual(page.errors, []);
  });

  it("lists the answers given, removes one, and undoes answers and a reset one step at a time", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const given = () => page.$$eval("#answers .row", (rows) =>
        rows.map((r) => [Number(r.dataset.state) + 1, r.querySelector(".given").textContent]));
    const matching = () => page.evaluate(() => kivoKey.matching());
    assert.equal(await page.isDisabled("#undo"), true);
    await page.evaluate(() => ["7y", "12n", "2y", "7n"].forEach((a) => kivoKey.answer(Number(a.slice(0, -1)), a.endsWith("y") ? "yes" : "no")));
    assert.deepEqual(await given(), [[7, "no"], [12, "no"], [2, "yes"]]);   // a changed answer keeps its place
    await page.click("#undo");
    assert.deepEqual(await given(), [[7, "yes"], [12, "no"], [2, "yes"]]);
    await page.click('#answers .row[data-state="11"] button[data-remove]');
    assert.deepEqual(await given(), [[7, "yes"], [2, "yes"]]);
    const two = identify(sample, ["present 7", "present 2"])[1].matching;
    assert.deepEqual(await matching(), two);
    await page.click("#reset");
    assert.deepEqual(await given(), []);
    assert.equal((await matching()).length, 38);
    await page.keyboard.press("Control+z");
    assert.deepEqual(await given(), [[7, "yes"], [2, "yes"]]);
    assert.deepEqual(await matching(), two);
    await page.keyboard.press("Control+z");                                 // the removal, back in its place
    assert.deepEqual(await given(), [[7, "yes"], [12, "no"], [2, "yes"]]);
    await page.waitForFunction(() => /&a=2y\.7y\.12n$/.test(location.hash));
    // In Find, Ctrl+Z undoes the typing, not an answer.
    await page.fill("#find", "bark");
    await page.focus("#find");
    await page.keyboard.press("Control+z");
    assert.deepEqual(await given(), [[7, "yes"], [12, "no"], [2, "yes"]]);
    let steps = 0;
    while (await page.evaluate(() => kivoKey.undo())) steps++;
    assert.equal(steps, 3);
    assert.equal(await page.isDisabled("#undo"), true);
    assert.equal(await page.isVisible("#no-answers"), true);
    assert.deepEqual(page.errors, []);
  });

  it("runs from a static web server as from the file system", async () => {
    const root = join(folder.path, "trees");
    const missing = [];
    const types = { html: "text/html", js: "text/javascript", css: "text/css", JPG: "image/jpeg", GIF: "image/gif", TXT: "text/plain" };
    const server = createServer((request, response) => {
      const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
      try {
        const body = readFileSync(join(root, path.includes("..") ? "none" : path));
        response.writeHead(200, { "Content-Type": types[path.split(".").pop()] || "application/octet-stream" });
        response.end(body);
      } catch {
        missing.push(path);
        response.writeHead(404);
        response.end();
      }
    });
    await new Promise((done) => server.listen(0, "127.0.0.1", done));
    try {
      const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/index.html`);
      await page.click("#start");
      await page.click('#matching button[data-taxon="0"]');
      const picture = page.locator("#taxon-pictures img").first();
      await picture.evaluate((img) => img.decode());
      assert.ok(await picture.evaluate((img) => img.naturalWidth > 0));
      await page.evaluate(() => kivoKey.answer(7, "yes"));
      assert.match(page.url(), /#key=[0-9a-f]{16}&tol=0&a=7y$/);
      // Only the browser's own request for a site icon finds nothing.
      assert.deepEqual(missing.filter((p) => p !== "/favicon.ico"), []);
      assert.deepEqual(page.errors.filter((e) => !(missing.length && e.includes("404"))), []);
    } finally {
      server.close();
    }
  });

  it("lists the states in key order when the key has no index, accents ignored by find", async () => {
    const key = writeKey(join(folder.path, "plain"), "PLAIN", {
      title: ["Plain"], taxa: ["S\u00e4ule/col", "Other"], states: ["R\u00f6hre hohl", "Blatt"], rows: ["+-", "-+"] });
    const page = await openPage(browser, makeWebKey(key, join(folder.path, "plain-web")));
    await page.click("#start");
    const texts = await page.$$eval("#states .state .text", (t) => t.map((x) => x.textContent));
    assert.deepEqual(texts, ["R\u00f6hre hohl", "Blatt"]);
    await page.fill("#find", "saule");
    assert.deepEqual(await page.$$eval("#found-taxa .name", (t) => t.map((x) => x.textContent)), ["S\u00e4ule"]);
    await page.fill("#find", "ROHRE");
    assert.deepEqual(await page.$$eval("#found-states .text", (t) => t.map((x) => x.textContent)), ["R\u00f6hre hohl"]);
  });
});

describe("keys at the edges", () => {
  let browser, folder;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  const cases = [
    { name: "no states", key: { taxa: ["Only one"], states: [], rows: [] }, count: "1 Taxon Matches" },
    { name: "no title lines", key: { title: [], taxa: ["A", "B"], states: ["s"], rows: ["+-"] }, count: "2 Taxa Match" },
    { name: "41 taxa, two records per state",
      key: { taxa: Array.from({ length: 41 }, (_, i) => "T" + i), states: ["s"], rows: ["-".repeat(40) + "+"] },
      count: "41 Taxa Match", answer: [1, "yes"], after: [41] },
    { name: "an index that leaves states out",
      key: { taxa: ["A", "B"], states: ["In", "Out", "Also out"], rows: ["++", "*+", "-+"],
             index: "1 10 1\nGroup\n1\nFirst\n1 1\n" },
      count: "2 Taxa Match",
      description: [["Group: First", "In"], ["Not in the index", "Out (variable)"]] },
  ];
  for (const c of cases) {
    it(c.name, async () => {
      const key = writeKey(join(folder.path, c.name.replace(/\W/g, "")), "EDGE", c.key);
      const page = await openPage(browser, makeWebKey(key, join(folder.path, c.name.replace(/\W/g, "") + "-web")));
      await page.click("#start");
      assert.equal(await page.textContent("#count"), c.count);
      if (c.answer) {
        assert.deepEqual(await page.evaluate((a) => { kivoKey.answer(...a); return kivoKey.matching(); }, c.answer), c.after);
        assert.deepEqual(c.after, identify(key, [(c.answer[1] === "yes" ? "present " : "absent ") + c.answer[0]])[0].matching);
      }
      if (c.description) {
        await page.click('#matching button[data-taxon="0"]');
        const shown = await page.$$eval("#taxon-description h4", (hs) => hs.map((h) =>
            [h.textContent, ...[...h.nextElementSibling.children].map((li) => li.textContent)]));
        assert.deepEqual(shown, c.description);
        const others = await page.$$eval("#states > details.group > summary", (s) => s.map((x) => x.textContent));
        assert.deepEqual(others, ["Group", "Other states"]);
      }
      assert.equal(await page.evaluate(() => document.title), c.key.title && c.key.title.length === 0 ? "EDGE" : (c.key.title || ["A key"])[0]);
      assert.deepEqual(page.errors, []);
    });
  }
});
