// The web key on a web site: installable, and once opened it works with no network; a newer
// export replaces what the browser kept. Opened from a folder it stays a plain page.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { identify, launch, makeWebKey, samples, serve, tempFolder, writeKey } from "./support.mjs";

const sample = join(samples, "TREES.DES");

async function page(context, url) {
  const p = await context.newPage();
  p.errors = [];
  p.on("pageerror", (error) => p.errors.push(error.message));
  await p.goto(url);
  await p.waitForFunction(() => window.kivoKey !== undefined);
  return p;
}

// Until the worker has kept every file and controls the page.
const offlineReady = (p) => p.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
  }
});

describe("the web key served from a web site", () => {
  let browser, folder;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("is installable, and with the server gone still opens with its notes and pictures", async () => {
    const root = join(folder.path, "trees");
    makeWebKey(sample, root);
    const server = await serve(root);
    const context = await browser.newContext();
    try {
      const first = await page(context, server.url + "index.html");
      await offlineReady(first);
      const cdp = await context.newCDPSession(first);
      const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
      // The tests' browser contexts are private windows, where no browser installs anything.
      assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
      const icon = await first.evaluate(() => document.querySelector("link[rel=icon]").href);
      assert.equal((await first.request.get(icon)).status(), 200);   // the site has its icon
      await server.stop();

      for (const address of [server.url + "index.html", server.url]) {
        const offline = await page(context, address);
        assert.equal(await offline.textContent("#title-heading"), "TREES OF CENTRAL EUROPE", address);
        await offline.click("#start");
        await offline.evaluate(() => kivoKey.answer(7, "yes"));
        assert.deepEqual(await offline.evaluate(() => kivoKey.matching()), identify(sample, ["present 7"])[0].matching);
        await offline.click('#matching button[data-taxon="0"]');
        const picture = offline.locator("#taxon-pictures img").first();
        await picture.evaluate((img) => img.decode());
        assert.ok(await picture.evaluate((img) => img.naturalWidth > 0));
        assert.notEqual((await offline.textContent("#taxon-notes")).trim(), "");
        assert.deepEqual(offline.errors, []);
      }
    } finally {
      await server.stop().catch(() => {});
      await context.close();
    }
  });

  it("keeps the newer export once the site has it", async () => {
    const root = join(folder.path, "mini");
    const key = (title) => writeKey(join(folder.path, "mini-key"), "MINI", {
      title: [title], taxa: ["One", "Two"], states: ["Red", "Blue"], rows: ["+-", "-+"] });
    makeWebKey(key("First edition"), root);
    let server = await serve(root);
    const port = server.port;
    const context = await browser.newContext();
    try {
      const p = await page(context, server.url + "index.html");
      await offlineReady(p);
      makeWebKey(key("Second edition"), root);
      // The next visit finds the new version; once it has taken over, the key is the new one.
      await p.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
      });
      await server.stop();
      const offline = await page(context, `http://127.0.0.1:${port}/index.html`);
      assert.equal(await offline.textContent("#title-heading"), "Second edition");
      assert.deepEqual(offline.errors, []);
      server = null;
    } finally {
      if (server) await server.stop();
      await context.close();
    }
  });

  it("opened from a folder asks for no worker and no manifest", async () => {
    const url = makeWebKey(sample, join(folder.path, "plain"));
    const context = await browser.newContext();
    const p = await page(context, url);
    assert.deepEqual(await p.evaluate(() => [Boolean(navigator.serviceWorker?.controller),
                                              document.querySelectorAll("link[rel=manifest]").length]), [false, 0]);
    await context.close();
  });
});
