// The web key in the reader's language: the browser's languages choose it, the switch on the
// title page changes it for the next visits too, and the key's own texts stay as written.
// Screenshots of the title page and the key in each language go to the build's web-shots folder.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { launch, makeWebKey, openPage, samples, shots, tempFolder } from "./support.mjs";

const sample = join(samples, "TREES.DES");

describe("the web key's languages", () => {
  let browser, folder, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    url = makeWebKey(sample, join(folder.path, "trees"));
    mkdirSync(shots, { recursive: true });
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  // The page's words in each language, and the key's title as its author wrote it.
  const cases = [
    { locale: "en-US", remove: "Remove: ", undone: "Undone: ", notAnswered: "not answered", lang: "en", measures: "Measurements", start: "Start identifying", count: "38 Taxa Match", yes: "Yes", heading: "Character states" },
    { locale: "de-DE", remove: "Entfernen: ", undone: "Rückgängig: ", notAnswered: "nicht beantwortet", lang: "de", measures: "Messwerte", start: "Bestimmung beginnen", count: "38 Taxa passen", yes: "Ja", heading: "Merkmalsausprägungen" },
    { locale: "fr-FR", remove: "Retirer : ", undone: "Annulé : ", notAnswered: "sans réponse", lang: "fr", measures: "Mesures", start: "Commencer l’identification", count: "38 taxons correspondent", yes: "Oui", heading: "États de caractère" },
    { locale: "es-ES", remove: "Quitar: ", undone: "Deshecho: ", notAnswered: "sin responder", lang: "es", measures: "Medidas", start: "Empezar a identificar", count: "38 taxones coinciden", yes: "Sí", heading: "Estados de carácter" },
    { locale: "pt-PT", remove: "Remover: ", undone: "Desfeito: ", notAnswered: "sem resposta", lang: "pt-BR", measures: "Medidas", start: "Começar a identificar", count: "38 táxons coincidem", yes: "Sim", heading: "Estados de caráter" },
  ];
  for (const c of cases) {
    it(`follows a browser set to ${c.locale}`, async () => {
      const page = await openPage(browser, url, { locale: c.locale, viewport: { width: 1024, height: 768 } });
      assert.equal(await page.getAttribute("html", "lang"), c.lang);
      assert.equal(await page.textContent("#start"), c.start);
      assert.equal(await page.textContent("#title-heading"), "TREES OF CENTRAL EUROPE");
      assert.equal(await page.inputValue("#language"), c.lang);
      await page.screenshot({ path: join(shots, `language-${c.lang}-title.png`) });
      await page.click("#start");
      assert.equal(await page.textContent("#count"), c.count);
      assert.equal(await page.textContent("#states-heading"), c.heading);
      assert.equal(await page.textContent("#measures-heading"), c.measures);
      assert.equal(await page.textContent("#states .state button[data-answer]"), c.yes);
      // Answering works in every language: the first state of the sample key, present.
      await page.click("#states > details.group:first-child > summary");
      await page.click("#states > details.group:first-child details.button:first-of-type > summary");
      await page.locator("#states details[open] .state button[data-answer=yes]").first().click();
      assert.notEqual(await page.textContent("#count"), c.count);
      assert.equal(await page.isVisible("#answers li"), true);
      // What a screen reader hears: the answer's Remove button, and the undo announced.
      const remove = await page.getAttribute("#answers li button", "aria-label");
      assert.ok(remove.startsWith(c.remove), remove);
      await page.click("#undo");
      const said = await page.textContent("#announce");
      assert.ok(said.startsWith(c.undone) && said.endsWith(`, ${c.notAnswered}.`), said);
      await page.screenshot({ path: join(shots, `language-${c.lang}-key.png`) });
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  it("changes with the switch on the title page and keeps the choice", async () => {
    const page = await openPage(browser, url, { locale: "de-DE" });
    await Promise.all([page.waitForEvent("load"), page.selectOption("#language", "fr")]);
    await page.waitForFunction(() => window.kivoKey !== undefined);
    assert.equal(await page.textContent("#start"), "Commencer l’identification");
    const again = await page.context().newPage();
    await again.goto(url);
    assert.equal(await again.textContent("#start"), "Commencer l’identification");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});
