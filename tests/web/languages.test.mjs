// The web key in the reader's language: the browser's languages choose it, the switch on the
// title page changes it for the next visits too, and the key's own texts stay as written.
// Screenshots of the title page and the key in each language go to the build's web-shots folder.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { runInNewContext } from "node:vm";
import { launch, listed, makeWebKey, openPage, samples, shots, tempFolder, writeKey, writeNumeric } from "./support.mjs";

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

// The texts of the measured answers in each language; the key's names and units as written.
// Four taxa: Leaf length (mm) 2-5, (1-)3-4(-6), inapplicable, 7.5; Stamens (whole numbers) 10,
// unknown, 8/12, 4; Delta's Blue is variable.
describe("the web key's numeric characters in each language", () => {
  let browser, folder, url;
  before(async () => {
    browser = await launch();
    folder = tempFolder();
    const key = writeKey(folder.path, "NUMK", {
      taxa: ["Alpha", "Beta", "Gamma", "Delta"], states: ["Red", "Blue"], rows: ["++--", "+-?*"] });
    writeNumeric(folder.path, "NUMK", {
      characters: [["Leaf length", "mm", "real"], ["Stamens", "", "integer"]],
      values: [["2-5", "10"], ["(1-)3-4(-6)", ""], ["-", "8/12"], ["7.5", "4"]] });
    url = makeWebKey(key, join(folder.path, "numk-web"));
  });
  after(async () => {
    await browser.close();
    folder.remove();
  });

  const cases = [
    { locale: "en-US", heading: "Measurements", hint: "A number (4.5 or 4,5) or a range (4-6); empty the box to take the answer back.",
      best: "Leaf length (measure; cut at 6 mm)", measure: "Measure", measureLabel: "Measure: Stamens", known: "3 known",
      unreadable: "Type a number (4.5 or 4,5) or a range (4-6).", whole: "Stamens is counted in whole numbers.",
      remove: "Remove", removeLabel: "Remove: Leaf length", undone: "Undone: Leaf length, not answered.",
      inapplicable: "Leaf length: does not apply", variable: "Blue (variable)" },
    { locale: "de-DE", heading: "Messwerte", hint: "Eine Zahl (4.5 oder 4,5) oder ein Bereich (4-6); leeren Sie das Feld, um die Antwort zurückzunehmen.",
      best: "Leaf length (messen; Grenze bei 6 mm)", measure: "Messen", measureLabel: "Messen: Stamens", known: "3 bekannt",
      unreadable: "Geben Sie eine Zahl (4.5 oder 4,5) oder einen Bereich (4-6) ein.", whole: "Stamens wird in ganzen Zahlen gezählt.",
      remove: "Entfernen", removeLabel: "Entfernen: Leaf length", undone: "Rückgängig: Leaf length, nicht beantwortet.",
      inapplicable: "Leaf length: trifft nicht zu", variable: "Blue (variabel)" },
    { locale: "fr-FR", heading: "Mesures", hint: "Un nombre (4.5 ou 4,5) ou un intervalle (4-6) ; videz la case pour retirer la réponse.",
      best: "Leaf length (mesurer ; seuil à 6 mm)", measure: "Mesurer", measureLabel: "Mesurer : Stamens", known: "3 connus",
      unreadable: "Tapez un nombre (4.5 ou 4,5) ou un intervalle (4-6).", whole: "Stamens se compte en nombres entiers.",
      remove: "Retirer", removeLabel: "Retirer : Leaf length", undone: "Annulé : Leaf length, sans réponse.",
      inapplicable: "Leaf length: sans objet", variable: "Blue (variable)" },
    { locale: "es-ES", heading: "Medidas", hint: "Un número (4.5 o 4,5) o un intervalo (4-6); vacíe la casilla para retirar la respuesta.",
      best: "Leaf length (medir; corte en 6 mm)", measure: "Medir", measureLabel: "Medir: Stamens", known: "3 conocidos",
      unreadable: "Escriba un número (4.5 o 4,5) o un intervalo (4-6).", whole: "Stamens se cuenta en números enteros.",
      remove: "Quitar", removeLabel: "Quitar: Leaf length", undone: "Deshecho: Leaf length, sin responder.",
      inapplicable: "Leaf length: no se aplica", variable: "Blue (variable)" },
    { locale: "pt-BR", heading: "Medidas", hint: "Um número (4.5 ou 4,5) ou um intervalo (4-6); esvazie a caixa para retirar a resposta.",
      best: "Leaf length (medir; corte em 6 mm)", measure: "Medir", measureLabel: "Medir: Stamens", known: "3 conhecidos",
      unreadable: "Digite um número (4.5 ou 4,5) ou um intervalo (4-6).", whole: "Stamens é contado em números inteiros.",
      remove: "Remover", removeLabel: "Remover: Leaf length", undone: "Desfeito: Leaf length, sem resposta.",
      inapplicable: "Leaf length: não se aplica", variable: "Blue (variável)" },
  ];
  for (const c of cases) {
    it(`speaks ${c.locale} in the measurements, their refusals and their answers`, async () => {
      const page = await openPage(browser, url, { locale: c.locale, viewport: { width: 1024, height: 768 } });
      await page.click("#start");
      assert.equal(await page.textContent("#measures-heading"), c.heading);
      assert.equal(await page.textContent("#measures-hint"), c.hint);
      assert.equal(await page.textContent("label[for=measure-0]"), "Leaf length (mm)");
      assert.equal(await page.textContent("#measures .row[data-measure='0'] .known"), c.known);
      const best = await listed(page, "best");
      assert.ok(best.some((row) => row.text === c.best), JSON.stringify(best.map((row) => row.text)));
      const open = "#best .row[data-measure='1'] button[data-measure-open]";
      assert.equal(await page.textContent(open), c.measure);
      assert.equal(await page.getAttribute(open, "aria-label"), c.measureLabel);
      // Refused: a text that is no number, and a fraction of a whole-number character.
      for (const [box, text, refusal] of [[0, "four", c.unreadable], [1, "2.5", c.whole]]) {
        await page.fill(`#measure-${box}`, text);
        await page.press(`#measure-${box}`, "Enter");
        assert.equal(await page.textContent(`#measures .row[data-measure='${box}'] .refusal`), refusal);
        assert.equal(await page.textContent("#announce"), refusal);
      }
      await page.fill("#measure-0", "4,5");
      await page.press("#measure-0", "Enter");
      const answer = "#answers .row[data-measure='0']";
      assert.equal(await page.textContent(`${answer} .text`), "Leaf length = 4.5 mm");
      assert.equal(await page.textContent(`${answer} button`), c.remove);
      assert.equal(await page.getAttribute(`${answer} button`, "aria-label"), c.removeLabel);
      await page.click("#undo");
      assert.equal(await page.textContent("#announce"), c.undone);
      // A taxon's page: an inapplicable value, and a variable state.
      await page.locator("#matching button[data-taxon='2']").click();
      const gamma = await page.$$eval("#taxon-description li", (l) => l.map((x) => x.textContent));
      assert.ok(gamma.includes(c.inapplicable), JSON.stringify(gamma));
      assert.ok((await page.$$eval("#taxon-description h4", (h) => h.map((x) => x.textContent))).includes(c.heading));
      await page.locator("#back").click();
      await page.locator("#matching button[data-taxon='3']").click();
      const delta = await page.$$eval("#taxon-description li", (l) => l.map((x) => x.textContent));
      assert.ok(delta.includes(c.variable), JSON.stringify(delta));
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
});

// Every text and counted noun that the player asks for has its translation in each language.
// The texts module runs alone with the browser's language set; a text the same as its English
// is a miss unless it is the same word in that language.
describe("the web key's texts are complete", () => {
  const player = join(dirname(fileURLToPath(import.meta.url)), "../../kivoedit/webkey/player");
  const source = readFileSync(join(player, "kivo-player.js"), "utf8");
  const textsSource = readFileSync(join(player, "kivo-texts.js"), "utf8");
  const unquote = (text) => JSON.parse(`"${text}"`);
  const texts = [...new Set([...source.matchAll(/say\("((?:[^"\\]|\\.)*)"/g)].map((m) => unquote(m[1])))];
  const nouns = [...source.matchAll(/plural\([^,()]+, "([^"]+)", "([^"]+)"\)/g)].map((m) => [m[1], m[2]]);
  const sameWord = { de: [], fr: ["%1 (variable)"], es: ["No", "no", "%1 (variable)"], "pt-BR": [] };

  function textsIn(language) {
    const window = { localStorage: { getItem: () => null }, navigator: { languages: [language] } };
    const document = { documentElement: {}, getElementById: () => null, querySelector: () => null };
    runInNewContext(textsSource, { window, document, navigator: window.navigator });
    return window.kivoTexts;
  }

  it("finds the player's texts to check", () => {
    assert.ok(texts.length > 30 && texts.includes("Type a number (4.5 or 4,5) or a range (4-6)."), texts.join(" | "));
    assert.ok(nouns.some(([one]) => one === "mismatch"), JSON.stringify(nouns));
  });
  for (const language of ["de", "fr", "es", "pt-BR"]) {
    it(`has every text in ${language}`, () => {
      const { t, plural, language: chosen } = textsIn(language);
      assert.equal(chosen, language);
      const missing = texts.filter((text) => t(text) === text && !sameWord[language].includes(text));
      assert.deepEqual(missing, []);
      const untold = nouns.filter(([one, many]) => plural(2, one, many) === "2 " + many);
      assert.deepEqual(untold, []);
    });
  }
});
