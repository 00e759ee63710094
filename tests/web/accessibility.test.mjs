// Roles, names and focus order: axe-core finds nothing on any view, each list is one tab stop,
// and the count is a status that is announced when it changes.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { readFileSync } from "node:fs";
import { axeSource, bestShown, identify, keyIndex, launch, makeWebKey, openPage, samples, tempFolder } from "./support.mjs";

const sample = join(samples, "TREES.DES");

async function violations(page) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ["violations"] }));
  return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).slice(0, 3).join(", ")})`);
}

async function tabOrder(page, presses) {
  const order = [];
  for (let i = 0; i < presses; i++) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => {
      const el = document.activeElement;
      if (el.tagName === "SUMMARY") return "summary";
      if (el.matches(".thumb-button")) return "thumb";
      const list = el.closest("#states, #matching, #best, #ranked, #found-states, #found-taxa");
      return list ? list.id : el.id || el.tagName.toLowerCase();
    }));
  }
  return order;
}

describe("accessibility of the page", () => {
  let browser, folder, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    url = makeWebKey(join(samples, "TREES.DES"), join(folder.path, "trees"));
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("axe-core finds no violation on the title page, the key, a taxon page and a picture", async () => {
    for (const scheme of ["light", "dark"]) {
      const page = await openPage(browser, url, { colorScheme: scheme, bypassCSP: true });  // axe runs inline
      assert.deepEqual(await violations(page), [], "title page, " + scheme);
      await page.click("#start");
      await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(2, "no"); });
      await page.fill("#find", "bark");
      await page.click("#states > details.group:first-child > summary");
      assert.deepEqual(await violations(page), [], "key, " + scheme);
      await page.click('#matching button[data-taxon="0"]');
      assert.deepEqual(await violations(page), [], "taxon page, " + scheme);
      await page.click(".picture-button");
      assert.deepEqual(await violations(page), [], "picture full-screen, " + scheme);
      await page.keyboard.press("Escape");
    }
  });

  it("tabs through the bar, find and one stop per list, in reading order", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    assert.equal(await page.evaluate(() => document.activeElement.id), "find");
    const backwards = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press("Shift+Tab");
      backwards.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(backwards, ["reset", "unknowns", "tolerance", "title-button"]);
    await page.focus("#find");
    // The index's group headings come next, then each list once.
    const lists = (await tabOrder(page, 10)).filter((x) => x !== "summary");
    assert.deepEqual(lists.slice(0, 3), ["matching", "best", "ranked"]);
    await page.click("#states > details.group:first-child > summary");
    await page.click("#states > details.group:first-child details.button:first-of-type > summary");
    // The list takes its tab stop on the button's toggle event, which may come after the click returns.
    await page.waitForFunction(() => document.querySelector("#states button[tabindex='0']"));
    await page.focus("#find");
    const withRows = (await tabOrder(page, 20)).filter((x) => x !== "summary" && x !== "thumb");
    assert.deepEqual(withRows.slice(0, 4), ["states", "matching", "best", "ranked"]);
  });

  it("stops at an index button's thumbnail: Enter and Space show it full-screen, closing returns to it", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    await page.click("#states > details.group:first-child > summary");
    // The thumbnail is the tab stop before its button's heading.
    const bark = page.locator("#states details.button", { hasText: "Bark" }).first();
    await bark.locator("summary").focus();
    await page.keyboard.press("Shift+Tab");
    assert.deepEqual(await tabOrder(page, 1), ["summary"]);
    await page.keyboard.press("Shift+Tab");
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")),
                 "Enlarge the picture: " + (await bark.locator("summary").textContent()));
    for (const key of ["Enter", " "]) {
      await page.keyboard.press(key);
      assert.deepEqual(await page.evaluate(() => [kivoViewer.isOpen(), document.querySelector(".viewer-picture").getAttribute("src")]),
                       [true, "files/BARK.JPG"], key);
      assert.equal(await bark.evaluate((d) => d.open), false, key + " leaves the button closed");
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => !kivoViewer.isOpen());
      assert.equal(await page.evaluate(() => document.activeElement.className), "thumb-button", key);
    }
    assert.deepEqual(page.errors, []);
  });

  it("the long lists tell their length and each row's place, with only the rows near the view in the page", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const lists = await page.evaluate(() => ["matching", "best", "ranked"].map((id) => {
      const rows = [...document.getElementById(id).children];
      return { id, role: rows[0].getAttribute("role") || rows[0].tagName, listRole: rows[0].parentElement.getAttribute("role") || rows[0].parentElement.tagName,
               sizes: [...new Set(rows.map((r) => r.getAttribute("aria-setsize")))],
               places: rows.map((r) => Number(r.getAttribute("aria-posinset"))) };
    }));
    // The Best list holds its states and its index buttons asked as characters.
    const api = await page.evaluate(() => [kivoKey.matching().length, kivoKey.best().length + kivoKey.bestCharacters().length,
                                           kivoKey.mismatches().length]);
    lists.forEach((list, i) => {
      assert.ok(["LI", "listitem"].includes(list.role) && ["UL", "OL", "list"].includes(list.listRole), JSON.stringify(list));
      assert.deepEqual(list.sizes, [String(api[i])], list.id);
      assert.deepEqual(list.places, list.places.map((_, k) => list.places[0] + k), list.id + ": places in order");
      assert.equal(list.places[0], 1, list.id);
      assert.ok(list.places.length < api[i], `${list.id}: ${list.places.length} of ${api[i]} rows in the page`);
    });
  });

  it("follows an answer given in the Best list from the keyboard to the new first row", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const focus = () => page.evaluate(() => {
      const button = document.activeElement;
      const row = button.closest("#best .row");
      return row && { id: row.dataset.state !== undefined ? Number(row.dataset.state) + 1 : "c" + (Number(row.dataset.character) + 1),
                      place: row.getAttribute("aria-posinset"), answer: button.dataset.answer, name: button.getAttribute("aria-label"),
                      said: document.getElementById("announce").textContent };
    });
    const texts = readFileSync(join(samples, "TREES.CHR"), "latin1").match(/.{80}/gs).map((s) => s.trimEnd());
    const index = keyIndex(sample);
    const shown = (lines) => bestShown(identify(sample, lines).at(-1), index, texts);
    // The Best list opens with index buttons asked as characters: their rows have one button.
    const atStart = shown(["reset"]);
    assert.equal(typeof atStart[0][0], "string", "a character first");
    // From the first state's row, Y on the row two below it (a state), then Enter on the button
    // of the row the focus went to.
    const first = atStart.findIndex(([id]) => typeof id === "number");
    let target = first + 2;
    while (typeof atStart[target][0] !== "number") target++;
    await page.locator("#best .row:first-child button:not([hidden])").focus();
    for (let i = 0; i < target; i++) await page.keyboard.press("ArrowDown");
    assert.equal((await focus()).id, atStart[target][0]);
    const answered = atStart[target][0];
    await page.keyboard.press("y");
    const afterYes = shown(["present " + answered]);
    const top = afterYes[0];
    const want = { id: top[0], place: "1", said: texts[answered - 1] + ": yes. Best states from the top: " + top[1] + "." };
    const got = await focus();
    assert.deepEqual({ id: got.id, place: got.place, said: got.said }, want);
    assert.ok(got.name.endsWith(typeof top[0] === "number" ? ": " + top[1] : ": " + index.groups.flatMap((g) => g.buttons)[Number(top[0].slice(1)) - 1].text),
              got.name);
    if (typeof top[0] === "number") {
      await page.keyboard.press("Enter");
      const afterNo = identify(sample, ["present " + answered, "absent " + top[0]])[1];
      assert.deepEqual(await page.evaluate(() => kivoKey.matching()), afterNo.matching);
    }
    assert.deepEqual(page.errors, []);
  });

  it("keeps one tab stop in each list, on the button last focused, through taps, arrows and answers", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    // Per list: its buttons in the tab order, whether it shows a row, and whether it holds the focus.
    const stops = () => page.evaluate(() => ["answers", "states", "best", "matching", "ranked"].map((id) => {
      const list = document.getElementById(id);
      const inOrder = [...list.querySelectorAll("button[tabindex='0']")];
      const shown = [...list.querySelectorAll(".row")].some((row) => row.checkVisibility());
      const focused = list.contains(document.activeElement) && document.activeElement.matches("button") ? document.activeElement : null;
      return { id, stops: inOrder.length, shown, onFocus: focused ? inOrder[0] === focused : null };
    }));
    const check = async (where) => {
      for (const list of await stops()) {
        assert.equal(list.stops, list.shown ? 1 : Math.min(list.stops, 1), `${where}: ${list.id} has ${list.stops} tab stops`);
        if (list.onFocus !== null) assert.ok(list.onFocus, `${where}: ${list.id}'s tab stop is the focused button`);
      }
    };
    await page.click("#states > details.group:first-child > summary");
    await page.click("#states > details.group:first-child details.button:first-of-type > summary");
    await page.locator("#states details.button[open] .state [data-answer='yes']").first().click();
    await check("a tap on Yes in the states");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowRight");
    await check("arrows in the states");
    for (const step of ["best", "matching", "best"]) {
      // A tap on a state's row of the list (a taxon's opens its page), then an answer that ranks
      // the lists again.
      await page.locator(`#${step} .row:nth-child(n+2) button:not([hidden])`).first().click();
      await check("a tap in " + step);
      await page.keyboard.press("ArrowDown");
      await check("an arrow in " + step);
      await page.evaluate(() => kivoKey.answer(kivoKey.best()[0][0], "no"));
      await check("an answer after " + step);
      if (step === "matching") await page.click("#back");
    }
    await page.locator("#answers .remove").first().click();
    await check("an answer removed");
    await page.click("#reset");
    await check("a reset");
    assert.deepEqual(page.errors, []);
  });

  it("names every button and announces the count as a status", async () => {
    const page = await openPage(browser, url);
    await page.click("#start");
    const count = page.locator("#count");
    assert.equal(await count.getAttribute("role"), "status");
    assert.equal(await count.getAttribute("aria-live"), "polite");
    const before = await count.textContent();
    await page.click("#states > details.group:first-child > summary");
    await page.click("#states > details.group:first-child details.button:nth-of-type(2) > summary");
    await page.getByRole("group", { name: "Evergreen" }).first().getByRole("button", { name: "Yes" })
      .evaluate((b) => b.click());
    assert.notEqual(await count.textContent(), before);
    const pressed = await page.getByRole("group", { name: "Evergreen" }).first()
      .getByRole("button", { name: "Yes", pressed: true }).count();
    assert.equal(pressed, 1);
    const unnamed = await page.evaluate(() => [...document.querySelectorAll("button, select, input")]
      .filter((el) => el.checkVisibility() && !(el.textContent.trim() || el.labels?.length || el.getAttribute("aria-label"))).length);
    assert.equal(unnamed, 0);
  });
});
