// The page from a 360 px phone to a desktop window, light and dark; screenshots of each go to
// the build's web-shots folder to be looked at.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { generateKey, launch, listed, makeWebKey, openPage, samples, shots, tempFolder } from "./support.mjs";

const sizes = [
  { name: "phone", viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true },
  { name: "desktop", viewport: { width: 1366, height: 900 } },
];

// In the page: stateAt(x, y), the state whose row is drawn at a point (its index as a string, or
// null where no row is drawn), and stateBelow(element), the one just below an element. They read
// the page as it is in the same task, before any frame.
async function probeStates(page) {
  await page.evaluate(() => {
    window.stateAt = (x, y) => document.elementFromPoint(x, y)?.closest(".state")?.dataset.state ?? null;
    window.stateBelow = (element) => {
      const box = element.getBoundingClientRect();
      return stateAt(box.left + box.width / 2, box.bottom + 20);
    };
  });
}

describe("the page's layout", () => {
  let browser, folder, sampleUrl, bigUrl, indexedUrl;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    mkdirSync(shots, { recursive: true });
    sampleUrl = makeWebKey(join(samples, "TREES.DES"), join(folder.path, "trees"));
    bigUrl = makeWebKey(generateKey(folder.path, "big", 1200, 1200, 5, []), join(folder.path, "big-web"));
    indexedUrl = makeWebKey(generateKey(folder.path, "indexed", 60, 300, 7, ["--index"]),
                            join(folder.path, "indexed-web"));
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  for (const size of sizes) {
    for (const scheme of ["light", "dark"]) {
      it(`${size.name} in ${scheme} colours`, async () => {
        const { name, ...options } = size;
        const page = await openPage(browser, sampleUrl, { ...options, colorScheme: scheme });
        await page.screenshot({ path: join(shots, `${name}-${scheme}-title.png`) });
        await page.click("#start");
        await page.evaluate(() => { kivoKey.answer(7, "yes"); kivoKey.answer(1, "no"); });
        await page.click("#states > details.group:first-child > summary");
        await page.click("#states > details.group:first-child details.button:nth-of-type(2) > summary");
        await page.screenshot({ path: join(shots, `${name}-${scheme}-key.png`) });
        const layout = await page.evaluate(() => {
          const box = (el) => el.getBoundingClientRect();
          const panels = [...document.querySelectorAll("#key > section")].map(box);
          const answers = [...document.querySelectorAll("#states .state:not([hidden]) .answer")]
            .filter((b) => b.checkVisibility()).map(box);
          return {
            overflow: document.documentElement.scrollWidth - window.innerWidth,
            lefts: new Set(panels.map((p) => Math.round(p.left))).size,
            smallest: Math.min(...answers.map((b) => Math.min(b.width, b.height))),
            answers: answers.length,
            background: getComputedStyle(document.body).backgroundColor,
            countTop: box(document.getElementById("count")).top,
          };
        });
        assert.ok(layout.overflow <= 0, "no sideways scrolling: " + layout.overflow);
        assert.equal(layout.lefts > 1, size.name === "desktop", "columns: " + layout.lefts);
        assert.ok(layout.answers > 0);
        assert.ok(layout.smallest >= 44, "touch targets of 44 px: " + layout.smallest);
        const dark = layout.background === "rgb(13, 17, 23)";
        assert.equal(dark, scheme === "dark", layout.background);
        // On a phone the bar at the bottom brings each list under the top bar.
        assert.equal(await page.isVisible("#jump"), size.name === "phone");
        if (size.name === "phone") {
          for (const [label, heading] of [["Best", "best-heading"], ["Ranked", "ranked-heading"], ["States", "states-heading"]]) {
            await page.click(`#jump button:text-is("${label}")`);
            const place = await page.evaluate((id) => ({
              top: document.getElementById(id).getBoundingClientRect().top,
              bar: document.querySelector(".bar").getBoundingClientRect().bottom,
              focused: document.activeElement.id,
            }), heading);
            assert.ok(place.top >= place.bar && place.top < 400, `${label}: heading at ${place.top}, bar ends at ${place.bar}`);
            assert.equal(place.focused, heading);
          }
        }
        // The long lists show every row when scrolled through, on a phone in the page's own scroll.
        const matching = await page.evaluate(() => kivoKey.matching());
        assert.deepEqual((await listed(page, "matching")).map((r) => r.taxon), matching);
        // The count stays in view when the page scrolls.
        await page.mouse.wheel(0, 3000);
        await page.waitForTimeout(100);
        const top = await page.evaluate(() => document.getElementById("count").getBoundingClientRect().top);
        assert.ok(top >= 0 && top < 80, "count at " + top);
        await page.click("#matching li:not([hidden]) button");
        await page.screenshot({ path: join(shots, `${name}-${scheme}-taxon.png`) });
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
        assert.deepEqual(page.errors, []);
      });
    }
    it(`${size.name} on a key of 1200 x 1200`, async () => {
      const { name, ...options } = size;
      const page = await openPage(browser, bigUrl, options);
      await page.click("#start");
      await page.evaluate(() => { for (let s = 1; s <= 6; s++) kivoKey.answer(s, s % 2 ? "yes" : "no"); });
      await page.screenshot({ path: join(shots, `${name}-1200x1200.png`) });
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
      for (const id of ["matching", "best", "ranked"]) {
        const rows = await page.locator(`#${id} .row`).count();
        assert.ok(rows > 0 && rows < 100, `${id}: ${rows} rows in the page`);
      }
      assert.deepEqual(page.errors, []);
    });
    // A desktop has every state's row in the page, where the browser's own find reaches them; a
    // touch screen has only the rows near the view of a list of more than a few hundred states,
    // with or without an index (whose buttons build their rows as they open).
    it(`${size.name}: the states rows in the page of a long key`, async () => {
      const { name, ...options } = size;
      for (const { url, states } of [{ url: bigUrl, states: 1200 }, { url: indexedUrl, states: 300 }]) {
        const page = await openPage(browser, url, options);
        await page.click("#start");
        const rows = await page.locator("#states .state").count();
        if (size.hasTouch) assert.ok(rows < 100, `${states} states: ${rows} rows in the page`);
        else assert.equal(rows, states);
        assert.deepEqual(page.errors, []);
        await page.context().close();
      }
    });
    // The states list is drawn in the frame that shows it: when the key is shown (also back from a
    // taxon page), when an index button opens and when a find is typed.
    it(`${size.name}: the states appear at once when the key is shown, a button opens or a find is typed`, async () => {
      const { name, ...options } = size;
      const big = await openPage(browser, bigUrl, options);
      const sample = await openPage(browser, sampleUrl, options);
      await probeStates(big);
      await probeStates(sample);
      assert.equal(await big.evaluate(() => {
        document.getElementById("start").click();
        return stateBelow(document.getElementById("states-heading"));
      }), "0");
      if (size.name === "desktop") {
        // Back from a taxon page with the list scrolled far down: the rows in view at once.
        await big.evaluate(() => {
          const body = document.querySelector(".states-panel .panel-body");
          body.scrollTop = body.scrollHeight / 2;
        });
        await big.click("#matching button[data-taxon]");
        assert.notEqual(await big.evaluate(() => {
          document.getElementById("back").click();
          const box = document.querySelector(".states-panel .panel-body").getBoundingClientRect();
          return stateAt(box.left + box.width / 2, (box.top + box.bottom) / 2);
        }), null);
      }
      assert.equal(await big.evaluate(() => {
        const find = document.getElementById("find");
        find.value = "state 7";
        find.dispatchEvent(new Event("input"));
        return stateBelow(document.getElementById("found-summary"));
      }), "6");
      await sample.click("#start");
      // A group far down, whose states were not drawn at the start.
      await sample.click("#states > details.group:nth-of-type(3) > summary");
      const opened = await sample.evaluate(() => new Promise((done) => {
        const button = document.querySelector("#states > details.group:nth-of-type(3) details.button");
        button.addEventListener("toggle", () => done(stateBelow(button.querySelector("summary"))), { once: true });
        button.querySelector("summary").click();
      }));
      assert.notEqual(opened, null);
      assert.deepEqual([...big.errors, ...sample.errors], []);
    });
    // The page draws only the states near the view: wherever the list is scrolled, rows fill the
    // view, and the row holding the list's tab stop stays reachable by Tab from far away.
    it(`${size.name}: the states of a 1200 x 1200 key fill the view wherever it scrolls`, async () => {
      const { name, ...options } = size;
      const page = await openPage(browser, bigUrl, options);
      await probeStates(page);
      await page.click("#start");
      await page.focus(`#states .state[data-state="2"] button[data-answer="no"]`);
      const views = await page.evaluate(async () => {
        const list = document.getElementById("states");
        const body = list.closest(".panel-body");
        const own = getComputedStyle(body).overflowY === "auto";
        const scroller = own ? body : document.scrollingElement;
        const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        const top = own ? 0 : list.getBoundingClientRect().top + scroller.scrollTop;
        const range = (own ? scroller.scrollHeight - scroller.clientHeight : list.offsetHeight - window.innerHeight);
        const views = [];
        const rowsInView = () => {
          const box = own ? body.getBoundingClientRect() : { left: 0, right: innerWidth, top: 0, bottom: innerHeight };
          const x = (box.left + box.right) / 2;
          return [0.2, 0.5, 0.8].map((f) => stateAt(x, box.top + f * (box.bottom - box.top)));
        };
        for (const fraction of [0.5, 0.25, 1, 0.75]) {
          scroller.scrollTop = top + fraction * range;
          // A jump far down the list may show its rows a few frames later, never not at all.
          let rows = [];
          for (let i = 0; i < 10 && !(rows.length && rows.every((r) => r !== null)); i++) {
            await frame();
            rows = rowsInView();
          }
          views.push({ fraction, rows });
        }
        return views;
      });
      for (const { fraction, rows } of views) {
        assert.ok(rows.every((r) => r !== null), `scrolled to ${fraction}: ${JSON.stringify(rows)}`);
      }
      assert.ok(Number(views[2].rows[2]) > 1100, "the end of the list: " + views[2].rows);
      await page.focus("#find");
      await page.keyboard.press("Tab");
      const focused = await page.evaluate(() => [document.activeElement.closest(".state")?.dataset.state,
                                                 document.activeElement.dataset.answer]);
      assert.deepEqual(focused, ["2", "no"]);
      assert.deepEqual(page.errors, []);
    });
  }
});
