// A phone's habits on the sample key: where Start puts the focus, the browser's Back and Forward
// between the key and the views over it (the answers never lost), pictures full-screen with
// touch gestures.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { identify, launch, makeWebKey, openPage, samples, tempFolder } from "./support.mjs";

const sample = join(samples, "TREES.DES");
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const view = (page) => page.evaluate(() => document.body.dataset.view);
const waitForView = (page, name) => page.waitForFunction((name) => document.body.dataset.view === name, name);

describe("the web key on a phone", () => {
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

  it("starts in the states list on a touch screen, in Find with a mouse", async () => {
    const cases = [["touch", phone, "states"], ["mouse", {}, "find"]];
    for (const [name, options, expected] of cases) {
      const page = await openPage(browser, url, options);
      await page.click("#start");
      const focused = await page.evaluate(() => document.activeElement.closest("#states, #find")?.id ?? null);
      assert.equal(focused, expected, name);
      assert.deepEqual(page.errors, [], name);
    }
  });

  it("goes Back from a taxon page and the title page to the key, and Forward again", async () => {
    const page = await openPage(browser, url, phone);
    await page.click("#start");
    await page.evaluate(() => kivoKey.answer(7, "yes"));
    const taxon = page.locator("#matching button[data-taxon]").first();
    const name = await taxon.locator(".name").textContent();
    await taxon.click();
    assert.equal(await view(page), "taxon");
    await page.evaluate(() => kivoKey.answer(12, "no"));   // the bar's answers stay in reach on the page
    await page.goBack();
    await waitForView(page, "key");
    const expected = identify(sample, ["present 7", "absent 12"])[1].matching;
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), expected);
    await page.waitForFunction(() => /&a=7y\.12n$/.test(location.hash));   // the latest answers
    await page.goForward();
    await waitForView(page, "taxon");
    assert.equal(await page.textContent("#taxon-heading"), name);
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), expected);
    // The page's own Back takes the entry back: Forward opens the page again.
    await page.click("#back");
    assert.equal(await view(page), "key");
    await page.goForward();
    await waitForView(page, "taxon");
    await page.keyboard.press("Escape");
    assert.equal(await view(page), "key");
    await page.click("#title-button");
    assert.equal(await view(page), "title");
    await page.goBack();
    await waitForView(page, "key");
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), expected);
    assert.deepEqual(page.errors, []);
  });

  it("back from a taxon's page, shows lists that already hold the answers given there", async () => {
    const page = await openPage(browser, url, phone);
    await page.click("#start");
    await page.locator("#ranked button[data-taxon]").first().click();   // not from the list read below
    await page.evaluate(() => kivoKey.answer(7, "yes"));   // behind the page: the lists wait
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    // Read in the same task as the click: before any frame could bring a list up to date.
    // Every row in the page, each at its place (the list keeps those near the view, or a few at
    // its nearer end when it is out of the view).
    const shown = await page.evaluate(() => {
      document.getElementById("back").click();
      return [...document.querySelectorAll("#matching .row")].map((row) =>
          [Number(row.getAttribute("aria-setsize")), Number(row.getAttribute("aria-posinset")),
           Number(row.querySelector("button").dataset.taxon) + 1]);
    });
    const expected = identify(sample, ["present 7"])[0].matching;
    assert.ok(shown.length > 0);
    assert.deepEqual(shown, shown.map(([, place]) => [expected.length, place, expected[place - 1]]));
    assert.deepEqual(page.errors, []);
  });

  it("loaded again on a taxon page, shows that page with the answers", async () => {
    const page = await openPage(browser, url, phone);
    await page.click("#start");
    await page.evaluate(() => kivoKey.answer(7, "yes"));
    await page.locator("#matching button[data-taxon]").first().click();
    const name = await page.textContent("#taxon-heading");
    await page.reload();
    await page.waitForFunction(() => window.kivoKey !== undefined);
    assert.equal(await view(page), "taxon");
    assert.equal(await page.textContent("#taxon-heading"), name);
    await page.goBack();
    await waitForView(page, "key");
    assert.deepEqual(await page.evaluate(() => kivoKey.matching()), identify(sample, ["present 7"])[0].matching);
    assert.deepEqual(page.errors, []);
  });

  it("shows pictures full-screen: swipe, double tap and pinch, Back and Escape close them", async () => {
    const page = await openPage(browser, url, phone);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    const gesture = async (from, to, steps = 6) => {
      await touch("touchStart", from);
      for (let i = 1; i <= steps; i++) {
        await touch("touchMove", from.map(([x, y], k) => [x + ((to[k][0] - x) * i) / steps, y + ((to[k][1] - y) * i) / steps]));
      }
      await touch("touchEnd", []);
    };
    const shown = () => page.evaluate(() => ({ open: kivoViewer.isOpen(), ...kivoViewer.shown(),
      file: document.querySelector(".viewer-picture").getAttribute("src"),
      caption: document.querySelector(".viewer-caption").textContent }));
    await page.click("#start");
    await page.fill("#find", "robur");
    await page.click('#found-taxa button[data-taxon="12"]');
    await page.click('.picture-button[data-picture="0"]');
    assert.deepEqual(await shown(), { open: true, index: 0, scale: 1, file: "files/QURO.JPG", caption: "1 of 4" });
    await gesture([[300, 400]], [[80, 410]]);                        // a swipe to the left: the next one
    assert.equal((await shown()).caption, "2 of 4");
    await touch("touchStart", [[200, 400]]);
    await touch("touchEnd", []);
    await touch("touchStart", [[200, 400]]);
    await touch("touchEnd", []);
    assert.equal((await shown()).scale, 2.5);                        // a double tap zooms in
    await page.keyboard.press("-");
    await page.keyboard.press("-");
    await page.keyboard.press("-");
    assert.equal((await shown()).scale, 1);
    await gesture([[150, 400], [250, 400]], [[100, 400], [300, 400]]);   // fingers twice as far apart
    assert.ok(Math.abs((await shown()).scale - 2) < 0.05, String((await shown()).scale));
    await page.goBack();
    await page.waitForFunction(() => !kivoViewer.isOpen());
    assert.equal(await view(page), "taxon");
    await page.goForward();
    await page.waitForFunction(() => kivoViewer.isOpen());
    await page.keyboard.press("Escape");
    assert.equal((await shown()).open, false);
    assert.equal(await view(page), "taxon");
    // An index button's picture opens full-screen and leaves the button closed.
    await page.click("#back");
    await page.fill("#find", "");
    await page.click("#states > details.group:first-child > summary");
    const bark = page.locator("#states details.button", { hasText: "Bark" }).first();
    await page.getByRole("button", { name: "Enlarge the picture: " + (await bark.locator("summary").textContent()) }).click();
    assert.equal((await shown()).file, "files/BARK.JPG");
    assert.equal(await bark.evaluate((d) => d.open), false);
    await page.click(".viewer-bar button[aria-label='Close the picture']");
    assert.equal((await shown()).open, false);
    assert.equal(await view(page), "key");
    assert.deepEqual(page.errors, []);
  });

  it("follows the browser's text size, and at 200 % the bars leave the screen to the key", async () => {
    // At most this part of the screen under the bars, with the page scrolled into the key.
    for (const [size, most] of [[16, 0.2], [32, 0.15]]) {
      const context = await browser.newContext({ ...phone, deviceScaleFactor: 2 });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send("Page.enable");
      await cdp.send("Page.setFontSizes", { fontSizes: { standard: size } });
      await page.goto(url);
      await page.waitForFunction(() => window.kivoKey !== undefined);
      await page.click("#start");
      await page.evaluate(() => window.scrollTo(0, 800));
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const got = await page.evaluate(() => {
        const covered = (selector) => {
          const box = document.querySelector(selector).getBoundingClientRect();
          return Math.max(0, Math.min(box.bottom, innerHeight) - Math.max(box.top, 0)) / innerHeight;
        };
        return {
          font: parseFloat(getComputedStyle(document.querySelector(".state .text, summary")).fontSize),
          bars: covered(".bar") + covered(".jump"),
          cut: [...document.querySelectorAll(".bar button, .bar label, .jump button")]
            .filter((b) => b.checkVisibility() && b.scrollWidth > b.clientWidth + 1).map((b) => b.textContent),
          wider: document.documentElement.scrollWidth > innerWidth,
        };
      });
      assert.ok(got.font >= size, `text ${got.font} px at ${size} px`);
      assert.ok(got.bars <= most, `the bars cover ${Math.round(got.bars * 100)} % at ${size} px`);
      assert.deepEqual(got.cut, [], `cut at ${size} px`);
      assert.equal(got.wider, false, `wider than the screen at ${size} px`);
      await context.close();
    }
  });
});
