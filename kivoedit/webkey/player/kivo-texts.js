// KIVO's web key in the reader's language: the page's own texts in English, German, French,
// Spanish and Brazilian Portuguese, chosen by the browser's languages or by the switch on the
// title page (kept in the browser for the next visit). The key's texts are the author's and
// are never translated. window.kivoTexts.t(text, ...values) gives a text of the player in the
// chosen language ("%1" ... stand for the values); plural(n, one, many) the count with its noun.
(() => {
  "use strict";

  const LANGUAGES = [["en", "English"], ["de", "Deutsch"], ["fr", "Français"], ["es", "Español"],
                     ["pt-BR", "Português (Brasil)"]];
  const STORED = "kivo-language";

  // The page's fixed texts, by element: the texts of its text parts in order (a part in a
  // .narrow-hidden span shows only on a wide screen).
  const PAGE = {
    "#title-button": { de: ["Titel", "seite"], fr: ["Titre", ""], es: ["Portada", ""], "pt-BR": ["Título", ""] },
    ".tolerance": { de: ["Fehler", " erlaubt"], fr: ["Erreurs", " admises"], es: ["Errores", " permitidos"], "pt-BR": ["Erros", " permitidos"] },
    ".unknowns": { de: ["Unbekannt", " zählt als", " =", " Abweichung"], fr: ["Inconnu", " compte comme", " =", " discordance"],
                   es: ["Desconocido", " cuenta como", " =", " discordancia"], "pt-BR": ["Desconhecido", " conta como", " =", " discordância"] },
    "#undo": { de: ["Rückgängig", ": letzte Antwort"], fr: ["Annuler", " la dernière réponse"], es: ["Deshacer", " la última respuesta"], "pt-BR": ["Desfazer", " a última resposta"] },
    "#reset": { de: ["Neu"], fr: ["Recommencer"], es: ["Reiniciar"], "pt-BR": ["Reiniciar"] },
    "[data-jump=states-heading]": { de: ["Ausprägungen"], fr: ["États"], es: ["Estados"], "pt-BR": ["Estados"] },
    "[data-jump=matching-heading]": { de: ["Taxa"], fr: ["Taxons"], es: ["Taxones"], "pt-BR": ["Táxons"] },
    "[data-jump=best-heading]": { de: ["Beste"], fr: ["Meilleurs"], es: ["Mejores"], "pt-BR": ["Melhores"] },
    "[data-jump=ranked-heading]": { de: ["Rangfolge"], fr: ["Classés"], es: ["Ordenados"], "pt-BR": ["Ordenados"] },
    "#start": { de: ["Bestimmung beginnen"], fr: ["Commencer l’identification"], es: ["Empezar a identificar"], "pt-BR": ["Começar a identificar"] },
    "#find-heading": { de: ["Suchen"], fr: ["Rechercher"], es: ["Buscar"], "pt-BR": ["Localizar"] },
    "label[for=find]": { de: ["Ausprägungen und Taxa suchen"], fr: ["Rechercher des états et des taxons"], es: ["Buscar estados y taxones"], "pt-BR": ["Localizar estados e táxons"] },
    "#answers-heading": { de: ["Ihre Antworten"], fr: ["Vos réponses"], es: ["Sus respuestas"], "pt-BR": ["Suas respostas"] },
    "#no-answers": { de: ["Noch keine."], fr: ["Aucune pour l’instant."], es: ["Ninguna todavía."], "pt-BR": ["Nenhuma ainda."] },
    "#states-heading": { de: ["Merkmalsausprägungen"], fr: ["États de caractère"], es: ["Estados de carácter"], "pt-BR": ["Estados de caráter"] },
    "#measures-heading": { de: ["Messwerte"], fr: ["Mesures"], es: ["Medidas"], "pt-BR": ["Medidas"] },
    "#measures-hint": { de: ["Eine Zahl (4.5 oder 4,5) oder ein Bereich (4-6); leeren Sie das Feld, um die Antwort zurückzunehmen."],
                        fr: ["Un nombre (4.5 ou 4,5) ou un intervalle (4-6) ; videz la case pour retirer la réponse."],
                        es: ["Un número (4.5 o 4,5) o un intervalo (4-6); vacíe la casilla para retirar la respuesta."],
                        "pt-BR": ["Um número (4.5 ou 4,5) ou um intervalo (4-6); esvazie a caixa para retirar a resposta."] },
    "#matching-heading": { de: ["Passende Taxa"], fr: ["Taxons correspondants"], es: ["Taxones coincidentes"], "pt-BR": ["Táxons coincidentes"] },
    "#best-heading": { de: ["Als Nächstes am besten zu bewerten"], fr: ["Meilleurs états à noter ensuite"], es: ["Mejores estados para puntuar después"], "pt-BR": ["Melhores estados para pontuar a seguir"] },
    "#ranked-heading": { de: ["Taxa nach Abweichungen"], fr: ["Taxons par discordances"], es: ["Taxones por discordancias"], "pt-BR": ["Táxons por discordâncias"] },
    "#back": { de: ["Zurück zum Schlüssel"], fr: ["Retour à la clé"], es: ["Volver a la clave"], "pt-BR": ["Voltar à chave"] },
    "#notes-heading": { de: ["Notizen"], fr: ["Notes"], es: ["Notas"], "pt-BR": ["Notas"] },
    "#description-heading": { de: ["Beschreibung"], fr: ["Description"], es: ["Descripción"], "pt-BR": ["Descrição"] },
    "label[for=loading-progress]": { de: ["Der Schlüssel wird geladen"], fr: ["Chargement de la clé"], es: ["Cargando la clave"], "pt-BR": ["Carregando a chave"] },
    "#language-label": { de: ["Sprache"], fr: ["Langue"], es: ["Idioma"], "pt-BR": ["Idioma"] },
  };
  const ATTRIBUTES = {
    "#find|placeholder": { de: "Ausprägungen und Taxa suchen", fr: "Rechercher des états et des taxons", es: "Buscar estados y taxones", "pt-BR": "Localizar estados e táxons" },
    "#jump|aria-label": { de: "Teile des Schlüssels", fr: "Parties de la clé", es: "Partes de la clave", "pt-BR": "Partes da chave" },
  };

  // The player's texts, by their English.
  const TEXTS = {
    "Enlarge the picture: %1": { de: "Bild vergrößern: %1", fr: "Agrandir l’image : %1", es: "Ampliar la imagen: %1", "pt-BR": "Ampliar a imagem: %1" },
    "Enlarge: %1": { de: "Vergrößern: %1", fr: "Agrandir : %1", es: "Ampliar: %1", "pt-BR": "Ampliar: %1" },
    "Measure: %1": { de: "Messen: %1", fr: "Mesurer : %1", es: "Medir: %1", "pt-BR": "Medir: %1" },
    "States: %1": { de: "Ausprägungen: %1", fr: "États : %1", es: "Estados: %1", "pt-BR": "Estados: %1" },
    "Remove: %1": { de: "Entfernen: %1", fr: "Retirer : %1", es: "Quitar: %1", "pt-BR": "Remover: %1" },
    "Reset undone: %1 back.": { de: "Neustart rückgängig: %1 zurück.", fr: "Recommencement annulé : %1 rétablies.", es: "Reinicio deshecho: %1 recuperadas.", "pt-BR": "Reinício desfeito: %1 recuperadas." },
    "Undone: %1, %2.": { de: "Rückgängig: %1, %2.", fr: "Annulé : %1, %2.", es: "Deshecho: %1, %2.", "pt-BR": "Desfeito: %1, %2." },
    "cleared": { de: "gelöscht", fr: "effacé", es: "borrado", "pt-BR": "limpo" },
    "No state is left to score.": { de: "Keine Ausprägung bleibt zu bewerten.", fr: "Aucun état ne reste à noter.", es: "No queda ningún estado por puntuar.", "pt-BR": "Nenhum estado resta para pontuar." },
    "Best states from the top: %1.": { de: "Beste Ausprägungen von oben: %1.", fr: "Meilleurs états depuis le haut : %1.", es: "Mejores estados desde arriba: %1.", "pt-BR": "Melhores estados a partir do topo: %1." },
    "All answers cleared. Undo brings them back.": { de: "Alle Antworten gelöscht. Rückgängig bringt sie zurück.", fr: "Toutes les réponses sont effacées. Annuler les rétablit.", es: "Todas las respuestas borradas. Deshacer las recupera.", "pt-BR": "Todas as respostas limpas. Desfazer as traz de volta." },
    "Measure": { de: "Messen", fr: "Mesurer", es: "Medir", "pt-BR": "Medir" },
    "Measurements": { de: "Messwerte", fr: "Mesures", es: "Medidas", "pt-BR": "Medidas" },
    "(measure; cut at %1)": { de: "(messen; Grenze bei %1)", fr: "(mesurer ; seuil à %1)", es: "(medir; corte en %1)", "pt-BR": "(medir; corte em %1)" },
    "%1 (variable)": { de: "%1 (variabel)", fr: "%1 (variable)", es: "%1 (variable)", "pt-BR": "%1 (variável)" },
    "does not apply": { de: "trifft nicht zu", fr: "sans objet", es: "no se aplica", "pt-BR": "não se aplica" },
    "Type a number (4.5 or 4,5) or a range (4-6).": { de: "Geben Sie eine Zahl (4.5 oder 4,5) oder einen Bereich (4-6) ein.", fr: "Tapez un nombre (4.5 ou 4,5) ou un intervalle (4-6).", es: "Escriba un número (4.5 o 4,5) o un intervalo (4-6).", "pt-BR": "Digite um número (4.5 ou 4,5) ou um intervalo (4-6)." },
    "%1 is counted in whole numbers.": { de: "%1 wird in ganzen Zahlen gezählt.", fr: "%1 se compte en nombres entiers.", es: "%1 se cuenta en números enteros.", "pt-BR": "%1 é contado em números inteiros." },
    "%1 known": { de: "%1 bekannt", fr: "%1 connus", es: "%1 conocidos", "pt-BR": "%1 conhecidos" },
    "Yes": { de: "Ja", fr: "Oui", es: "Sí", "pt-BR": "Sim" },
    "No": { de: "Nein", fr: "Non", es: "No", "pt-BR": "Não" },
    "Clear": { de: "Löschen", fr: "Effacer", es: "Borrar", "pt-BR": "Limpar" },
    "States": { de: "Öffnen", fr: "États", es: "Estados", "pt-BR": "Estados" },
    "yes %1 \u00b7 no %2": { de: "ja %1 \u00b7 nein %2", fr: "oui %1 \u00b7 non %2", es: "sí %1 \u00b7 no %2", "pt-BR": "sim %1 \u00b7 não %2" },
    "about %1 left": { de: "etwa %1 übrig", fr: "environ %1 restants", es: "quedan unos %1", "pt-BR": "restam cerca de %1" },
    "yes": { de: "ja", fr: "oui", es: "sí", "pt-BR": "sim" },
    "no": { de: "nein", fr: "non", es: "no", "pt-BR": "não" },
    "not answered": { de: "nicht beantwortet", fr: "sans réponse", es: "sin responder", "pt-BR": "sem resposta" },
    "Remove": { de: "Entfernen", fr: "Retirer", es: "Quitar", "pt-BR": "Remover" },
    "Other states": { de: "Weitere Ausprägungen", fr: "Autres états", es: "Otros estados", "pt-BR": "Outros estados" },
    "Matches": { de: "Passt", fr: "Correspond", es: "Coincide", "pt-BR": "Coincide" },
    "Does not match": { de: "Passt nicht", fr: "Ne correspond pas", es: "No coincide", "pt-BR": "Não coincide" },
    "Not in the index": { de: "Nicht im Index", fr: "Absent de l’index", es: "No está en el índice", "pt-BR": "Fora do índice" },
    "No state is recorded as present.": { de: "Keine Ausprägung ist als vorhanden erfasst.", fr: "Aucun état n’est noté présent.", es: "Ningún estado consta como presente.", "pt-BR": "Nenhum estado consta como presente." },
    "unknown = mismatch": { de: "unbekannt = Abweichung", fr: "inconnu = discordance", es: "desconocido = discordancia", "pt-BR": "desconhecido = discordância" },
    "%1 allowed": { de: "%1 erlaubt", fr: "%1", es: "%1", "pt-BR": "%1" },
    "%1 (%2 states)": { de: "%1 (%2 Ausprägungen)", fr: "%1 (%2 états)", es: "%1 (%2 estados)", "pt-BR": "%1 (%2 estados)" },
    "Found %1 and %2": { de: "Gefunden: %1 und %2", fr: "Trouvé : %1 et %2", es: "Encontrados: %1 y %2", "pt-BR": "Encontrados: %1 e %2" },
    " (the first %1 states shown)": { de: " (die ersten %1 Ausprägungen gezeigt)", fr: " (les %1 premiers états affichés)", es: " (se muestran los primeros %1 estados)", "pt-BR": " (mostrados os primeiros %1 estados)" },
    "This link was made for another key. The identification starts afresh.": { de: "Dieser Link gehört zu einem anderen Schlüssel. Die Bestimmung beginnt von vorn.", fr: "Ce lien a été fait pour une autre clé. L’identification recommence.", es: "Este enlace es de otra clave. La identificación empieza de nuevo.", "pt-BR": "Este link é de outra chave. A identificação começa de novo." },
    "The key's data (key-data.js) is missing or was made for another player.": { de: "Die Daten des Schlüssels (key-data.js) fehlen oder gehören zu einem anderen Player.", fr: "Les données de la clé (key-data.js) manquent ou ont été faites pour un autre lecteur.", es: "Faltan los datos de la clave (key-data.js) o son de otro reproductor.", "pt-BR": "Os dados da chave (key-data.js) estão faltando ou são de outro player." },
  };
  // Nouns with a count: the singular and the plural in each language.
  const NOUNS = {
    "Taxon Matches|Taxa Match": { de: ["Taxon passt", "Taxa passen"], fr: ["taxon correspond", "taxons correspondent"], es: ["taxón coincide", "taxones coinciden"], "pt-BR": ["táxon coincide", "táxons coincidem"] },
    "error|errors": { de: ["Fehler", "Fehler"], fr: ["erreur admise", "erreurs admises"], es: ["error permitido", "errores permitidos"], "pt-BR": ["erro permitido", "erros permitidos"] },
    "mismatch|mismatches": { de: ["Abweichung", "Abweichungen"], fr: ["discordance", "discordances"], es: ["discordancia", "discordancias"], "pt-BR": ["discordância", "discordâncias"] },
    "state|states": { de: ["Ausprägung", "Ausprägungen"], fr: ["état", "états"], es: ["estado", "estados"], "pt-BR": ["estado", "estados"] },
    "taxon|taxa": { de: ["Taxon", "Taxa"], fr: ["taxon", "taxons"], es: ["taxón", "taxones"], "pt-BR": ["táxon", "táxons"] },
    "answer|answers": { de: ["Antwort", "Antworten"], fr: ["réponse", "réponses"], es: ["respuesta", "respuestas"], "pt-BR": ["resposta", "respostas"] },
  };

  function stored() {
    try {
      return window.localStorage.getItem(STORED);
    } catch (e) {
      return null;  // storage refused (a file page in some browsers)
    }
  }

  // The first of the browser's languages that the page speaks; English otherwise.
  function chosenLanguage() {
    const codes = LANGUAGES.map(([code]) => code);
    const wanted = [stored(), ...(navigator.languages || [navigator.language])].filter(Boolean);
    for (const tag of wanted) {
      if (codes.includes(tag)) return tag;
      const base = tag.split("-")[0];
      if (base === "pt") return "pt-BR";
      if (codes.includes(base)) return base;
    }
    return "en";
  }

  const language = chosenLanguage();

  function fill(text, values) {
    return text.replace(/%(\d)/g, (all, n) => (values[n - 1] !== undefined ? String(values[n - 1]) : all));
  }

  function t(text, ...values) {
    const entry = TEXTS[text];
    return fill((entry && entry[language]) || text, values);
  }

  // The singular for one, in French and Portuguese for none too.
  function plural(n, one, many) {
    const entry = NOUNS[one + "|" + many];
    const forms = (entry && entry[language]) || [one, many];
    const singular = language === "fr" || language === "pt-BR" ? n <= 1 : n === 1;
    return n + " " + (singular ? forms[0] : forms[1]);
  }

  function textParts(node) {
    const parts = [];
    const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT, {
      acceptNode: (text) => (text.textContent.trim() === "" || text.parentElement.closest("select")
                             ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    while (walker.nextNode()) parts.push(walker.currentNode);
    return parts;
  }

  function translatePage() {
    document.documentElement.lang = language;
    if (language === "en") return;
    for (const [selector, texts] of Object.entries(PAGE)) {
      const node = document.querySelector(selector);
      const wanted = texts[language];
      if (!node || !wanted) continue;
      textParts(node).forEach((part, i) => {
        if (i < wanted.length) part.textContent = wanted[i];
      });
    }
    for (const [target, texts] of Object.entries(ATTRIBUTES)) {
      const [selector, attribute] = target.split("|");
      const node = document.querySelector(selector);
      if (node && texts[language]) node.setAttribute(attribute, texts[language]);
    }
  }

  // The switch on the title page; a new language shows the page again in it.
  function addSwitch() {
    const place = document.getElementById("title-page");
    if (!place) return;
    const label = document.createElement("label");
    label.className = "language";
    const caption = document.createElement("span");
    caption.id = "language-label";
    caption.textContent = "Language";
    const select = document.createElement("select");
    select.id = "language";
    for (const [code, name] of LANGUAGES) {
      const option = document.createElement("option");
      option.value = code;
      option.lang = code;
      option.textContent = name;
      option.selected = code === language;
      select.append(option);
    }
    select.addEventListener("change", () => {
      try {
        window.localStorage.setItem(STORED, select.value);
      } catch (e) {
        // not kept: the choice lasts for this page only
      }
      window.location.reload();
    });
    label.append(caption, " ", select);
    place.append(label);
  }

  window.kivoTexts = { language, languages: LANGUAGES, t, plural };
  // A deferred script: the page is parsed, and the player builds on it next.
  addSwitch();
  translatePage();
})();
