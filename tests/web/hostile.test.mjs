// Hostile texts in a key (the SLIKS export's bad-input table, and markup) are shown as text:
// no script of theirs runs, no element of theirs appears, and no companion file from outside
// the key's folder is copied.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readdirSync, symlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch, makeWebKey, openPage, tempFolder, writeKey } from "./support.mjs";

const hostile = {
  title: ["Key to members of </script><script>window.pwned=1</script> in Velmora",
          "tab\there \x01 and \"quotes\" <img src=x onerror=window.pwned=2>"],
  states: ["quote \" and \\", "</script><script>window.pwned=3</script>", "a\x1fb\xe9",
           "<img src=x onerror=\"window.pwned=4\">", "'); window.pwned=5; ('", "${window.pwned=6}"],
  taxa: ["\\/\"", "<b onmouseover=window.pwned=7>bold</b", "line\rbreak/&amp; <i", "<svg onload=window.pwned=8",
         "Far|../outside/FAR>../outside/far.txt", "Linked|LINK>link.txt"],
};

describe("hostile texts in a key", () => {
  let browser, folder;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  it("show as text and run nothing", async () => {
    const outside = join(folder.path, "outside");
    writeKey(outside, "x", { taxa: ["t"], states: ["s"], rows: ["+"] });
    writeFileSync(join(outside, "FAR.JPG"), "secret");
    writeFileSync(join(outside, "far.txt"), "secret");
    const keyFolder = join(folder.path, "key");
    const key = writeKey(keyFolder, "HOSTILE", { ...hostile, rows: hostile.states.map(() => "+-*?+-") });
    symlinkSync(join(outside, "FAR.JPG"), join(keyFolder, "LINK.JPG"));
    symlinkSync(join(outside, "far.txt"), join(keyFolder, "link.txt"));
    const out = join(folder.path, "web");
    const page = await openPage(browser, makeWebKey(key, out));
    assert.equal(existsSync(join(out, "files")) ? readdirSync(join(out, "files")).length : 0, 0);
    await page.click("#start");
    await page.fill("#find", "window");
    await page.hover("#matching li:nth-child(2) button");
    for (let t = 0; t < hostile.taxa.length; t++) {
      await page.click(`#matching button[data-taxon="${t}"]`);
      await page.click("#back");
    }
    await page.click("#title-button");
    const shown = await page.evaluate(() => ({
      pwned: window.pwned,
      injected: document.querySelectorAll("#kivo script, #kivo img:not(.thumb):not(.picture), #kivo svg, #kivo b, #kivo i").length,
      title: [...document.querySelectorAll("#title-heading, #title-lines p")].map((p) => p.textContent),
      states: [...document.querySelectorAll("#states .state .text")].map((s) => s.textContent),
      taxa: [...document.querySelectorAll("#matching .name")].map((s) => s.textContent),
    }));
    assert.equal(shown.pwned, undefined);
    assert.equal(shown.injected, 0);
    assert.deepEqual(shown.title, hostile.title.map((l) => l.trim()));
    assert.deepEqual(shown.states, hostile.states);
    assert.deepEqual(shown.taxa, ["\\", "<b onmouseover=window.pwned=7", "line\rbreak", "<svg onload=window.pwned=8", "Far", "Linked"]);
    assert.deepEqual(page.errors, []);
  });
});
