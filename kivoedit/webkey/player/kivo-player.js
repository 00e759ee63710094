// KIVO's web key player: builds the page of a key and answers its states in the browser,
// showing the matching taxa, the taxa ranked by mismatches and the states worth scoring next,
// as KivoWin does; the scoring itself is kivo-scoring.js's. The key comes from key-data.js
// (window.kivoKeyData); every key text is shown as text.
(() => {
  "use strict";

  const data = window.kivoKeyData;
  const { NONE, YES, NO, PRESENT, BOTH } = window.kivoScoring || {};
  const usable = Boolean(data && data.format === 2 && window.kivoScoring);
  const scoring = usable ? window.kivoScoring.create(data) : null;
  const T = usable ? scoring.taxa : 0;
  const S = usable ? scoring.states : 0;
  const { score, mismatches, setScore, clearScores, isMatching, matchingTaxa, rankedTaxa, bestStates, bestCharacters, cellOf,
          measures, setMeasure, knownCount, bestMeasures } = scoring || {};
  const N = usable ? scoring.numeric : 0;
  const ANSWERS = { clear: NONE, yes: YES, no: NO };
  const FOUND_MOST = 200;                            // found states shown at once

  const $ = (id) => document.getElementById(id);

  // ---- texts --------------------------------------------------------------------------------

  // The page's own texts in the reader's language (kivo-texts.js); English without it.
  const texts = window.kivoTexts;
  const say = texts ? texts.t : (text, ...values) => text.replace(/%(\d)/g, (all, n) => values[n - 1]);

  function plural(n, one, many) {
    return texts ? texts.plural(n, one, many) : n + " " + (n === 1 ? one : many);
  }

  // "3 Taxa Match", then in one bracket the tolerance and the unknowns rule when in force:
  // "(2 errors allowed, unknown = mismatch)".
  function countText(n) {
    const text = plural(n, "Taxon Matches", "Taxa Match");
    const allowed = scoring.tolerance;
    const notes = [];
    if (allowed !== 0) notes.push(say("%1 allowed", plural(allowed, "error", "errors")));
    if (scoring.unknownsMismatch) notes.push(say("unknown = mismatch"));
    return notes.length === 0 ? text : text + " (" + notes.join(", ") + ")";
  }

  function folded(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  // ---- building the page --------------------------------------------------------------------

  const pictures = new Map(usable ? data.pictures.map(([t, files]) => [t, files]) : []);
  const notes = new Map(usable ? data.notes.map(([t, file, text]) => [t, { file, text }]) : []);
  const stateRows = [];          // per state, its rows in the states list
  let foundRows = new Map();     // state -> its row among the found states
  let matchingList = null, rankedList = null, bestList = null;  // WindowedLists
  let currentMatching = [];
  let shownCount = -1;

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // Changes a text in place: the browser keeps the text's box and lays out only what changed.
  function setText(node, text) {
    const first = node.firstChild;
    if (first && first.nodeType === Node.TEXT_NODE && first === node.lastChild) {
      if (first.data !== text) first.data = text;
    } else if (node.textContent !== text) {
      node.textContent = text;
    }
  }

  let rowSerial = 0;
  function answerButton(label, answer) {
    // The class and the answer by the English word; the reader sees the word in the page's language.
    const button = element("button", "answer " + label.toLowerCase(), say(label));
    button.type = "button";
    button.dataset.answer = label.toLowerCase();
    button.tabIndex = -1;
    if (answer !== NONE) button.setAttribute("aria-pressed", "false");
    return button;
  }

  // A state's row: its mark, its text and the Yes, No and Clear buttons. Rows are copies of
  // one made once: copying is quicker than building at 1200 states.
  let stateRowTemplate = null;
  function stateRow(s) {
    const row = newStateRow();
    fillStateRow(row, s);
    if (score[s] !== NONE) showRowScore(row, s);
    return row;
  }

  function newStateRow() {
    if (!stateRowTemplate) {
      stateRowTemplate = element("div", "row state");
      stateRowTemplate.setAttribute("role", "group");
      stateRowTemplate.append(element("span", "mark"), element("span", "text"), answerButton("Yes", YES),
                              answerButton("No", NO), answerButton("Clear", NONE));
    }
    const row = stateRowTemplate.cloneNode(true);
    const text = row.children[1];
    text.id = "state-text-" + ++rowSerial;
    row.setAttribute("aria-labelledby", text.id);
    return row;
  }

  function fillStateRow(row, s) {
    row.dataset.state = String(s);
    row.children[1].textContent = data.states[s];
    nameAnswerButtons(row, s);
  }

  // Each answer button's name says its state ("Yes: Bark smooth"): a screen reader that moves
  // from button to button hears which state it answers.
  function nameAnswerButtons(row, s) {
    for (const button of row.querySelectorAll("[data-answer]")) {
      button.setAttribute("aria-label", button.textContent + ": " + data.states[s]);
    }
  }

  function showRowScore(row, s) {
    const answer = score[s];
    row.classList.toggle("scored-yes", answer === YES);
    row.classList.toggle("scored-no", answer === NO);
    setText(row.firstChild, answer === YES ? say("yes") : answer === NO ? say("no") : "");
    setAttribute(row.children[2], "aria-pressed", String(answer === YES));
    setAttribute(row.children[3], "aria-pressed", String(answer === NO));
  }

  // Sets an attribute that changed only: setting one, even to its value, has the browser look
  // again at the style of what depends on it.
  function setAttribute(node, name, value) {
    if (node.getAttribute(name) !== value) node.setAttribute(name, value);
  }

  function setHidden(node, hidden) {
    if (node.hidden !== hidden) node.hidden = hidden;
  }

  function addStateRow(container, s) {
    const row = stateRow(s);
    stateRows[s].push(row);
    chunkOf(container).append(row);
  }

  // Long runs of rows stand in chunks that the browser lays out and paints only when they are
  // near the view: a few dozen chunks cost less to keep track of than a thousand rows.
  const CHUNK_ROWS = 32;
  const chunks = new WeakMap();   // container -> its last chunk
  function chunkOf(container) {
    let chunk = chunks.get(container);
    if (!chunk || chunk.childElementCount === CHUNK_ROWS) {
      chunk = element("div", "chunk");
      container.append(chunk);
      chunks.set(container, chunk);
    }
    return chunk;
  }

  // A chunk not yet shown takes the height of its rows as an estimate (--rows of the style).
  function sizeChunks(container) {
    for (const chunk of container.querySelectorAll(".chunk")) {
      if (chunk.childElementCount !== CHUNK_ROWS) chunk.style.setProperty("--rows", chunk.childElementCount);
    }
  }

  // Builds the states list a row at a time (each yield one row), for the loading's slices.
  function* buildStates() {
    const container = $("states");
    for (let s = 0; s < S; s++) stateRows.push([]);
    if (!data.index && !ALL_STATE_ROWS_IN_PAGE) {
      windowedStates(container, Array.from({ length: S }, (_, s) => s));
      return;
    }
    const fragment = document.createDocumentFragment();
    if (!data.index) {
      for (let s = 0; s < S; s++) {
        addStateRow(fragment, s);
        yield;
      }
    } else {
      yield* buildIndexedStates(fragment);
    }
    container.append(fragment);
    sizeChunks(container);
    // A button's rows are built as it opens: by a click on its heading (before the browser opens
    // it, so that it never shows empty), or when a script opens it.
    container.addEventListener("click", (event) => {
      const summary = event.target.closest("summary");
      if (summary) buildRowsOf(summary.parentElement);
    }, true);
    container.addEventListener("toggle", (event) => {
      if (!event.target.open) return;
      buildRowsOf(event.target);
      drawChunksInView(container);
    }, true);
  }

  // A long states list under an index builds each button's rows when the button first opens:
  // the states of the buttons never opened cost nothing, and a button of many states has only
  // the rows near the view in the page.
  const WINDOWED_BUTTON_ROWS = 100;
  const unbuilt = new Map();   // an index button's (or the other states') <details> -> its states

  function addStateRows(details, states) {
    if (!ALL_STATE_ROWS_IN_PAGE) {
      unbuilt.set(details, states);
      return;
    }
    for (const s of states) addStateRow(details, s);
  }

  function buildRowsOf(details) {
    const states = unbuilt.get(details);
    if (!states) return;
    unbuilt.delete(details);
    if (states.length > WINDOWED_BUTTON_ROWS) {
      const rows = element("div", "button-states");
      details.append(rows);
      windowedStates(rows, states, $("states"));
      return;
    }
    for (const s of states) addStateRow(details, s);
    sizeChunks(details);
  }

  // A states list of up to this many rows has every row in the page, where the browser's own
  // find reaches them too; a longer one (without an index) has only the rows near the view, as
  // the other long lists, and builds in no time whatever its length. So have the taxa found of a
  // key of more taxa than this.
  const ALL_ROWS_UP_TO = 1200;
  // On a touch screen, where the page's own Find does the finding, a states list of more rows than
  // this has only the rows near the view too: a phone then paints a tap's answer about a third
  // sooner (much the same from 100 to 1200 states).
  const ALL_ROWS_UP_TO_ON_TOUCH = 200;
  // Decided once, so that the list and its index buttons are built alike.
  const ALL_STATE_ROWS_IN_PAGE = S <= (onTouchScreen() ? ALL_ROWS_UP_TO_ON_TOUCH : ALL_ROWS_UP_TO);

  function onTouchScreen() {
    return matchMedia("(pointer: coarse)").matches;
  }

  // A WindowedList of the states given, in container, its rows sharing the tab stop of roving.
  function windowedStates(container, states, roving = container) {
    container.setAttribute("role", "list");
    const makeRow = () => {
      const row = newStateRow();
      row.setAttribute("role", "listitem");
      return row;
    };
    // A row taking another state leaves the rows its old state's answer shows in.
    const fillRow = (row, s) => {
      if (row.item !== undefined) {
        const rows = stateRows[row.item], at = rows.indexOf(row);
        if (at >= 0) rows.splice(at, 1);
      }
      fillStateRow(row, s);
      stateRows[s].push(row);
    };
    const list = new WindowedList(container, makeRow, fillRow, showRowScore, (s) => s, S, rowHeight());
    // The list's items are its states, whatever the answers: an answer shows in the state's row
    // (showState), never builds the list again.
    list.refresh = () => {};
    list.source = () => list.items;
    list.roving = roving;
    windowedLists.set(container, list);
    list.show(states);
    return list;
  }

  // The height of a state's row as the style sets it for this window, before any is drawn.
  function rowHeight() {
    const probe = element("div");
    probe.style.height = "var(--row-height)";
    document.body.append(probe);
    const height = probe.offsetHeight;
    probe.remove();
    return height || 49;
  }

  // The browser draws a chunk that content-visibility: auto skipped only a frame or two after it
  // comes into view: a list showed empty for that long when the key was shown, an index button
  // opened or a find was typed. The chunks in view are then drawn as plain blocks ("eager") at
  // once, and go back to auto two frames later, when the browser keeps them drawn itself: chunks
  // out of view stay skipped, and the browser still finds, focuses and reads out their rows.
  let eagerTurn = 0;
  function drawChunksInView(container) {
    const clip = container.closest(".panel-body, .panel").getBoundingClientRect();
    const top = Math.max(clip.top, 0), bottom = Math.min(clip.bottom, window.innerHeight);
    const turn = ++eagerTurn;
    const drawn = [];
    for (const chunk of container.querySelectorAll(".chunk")) {
      // Inside a closed button it is not drawn, and asking for its box would lay out its rows.
      if (chunk.closest("details:not([open])")) continue;
      const box = chunk.getBoundingClientRect();
      if (box.height === 0 || box.bottom <= top || box.top >= bottom) continue;
      chunk.classList.add("eager");
      chunk.eagerTurn = turn;
      drawn.push(chunk);
    }
    requestAnimationFrame(() => requestAnimationFrame(() => {
      for (const chunk of drawn) if (chunk.eagerTurn === turn) chunk.classList.remove("eager");
    }));
  }

  // The index buttons' <details> in the index's order across its groups, as the Best list
  // numbers its characters.
  const indexButtonDetails = [];

  function indexButtonCount() {
    return data.index.reduce((n, [, buttons]) => n + buttons.length, 0);
  }

  // The states under the index's groups and buttons; states that no button names come last.
  function* buildIndexedStates(fragment) {
    const named = new Uint8Array(S);
    for (const [caption, buttons] of data.index) {
      const group = element("details", "group");
      group.append(element("summary", "", caption));
      for (const [text, picture, ranges] of buttons) {
        const button = element("details", "button");
        indexButtonDetails.push(button);
        const summary = element("summary", "", text);
        button.append(summary);
        const states = [];
        for (const [first, last] of ranges) {
          for (let s = first; s <= last && s < S; s++) {
            states.push(s);
            named[s] = 1;
          }
        }
        addStateRows(button, states);
        yield;
        if (picture) group.append(buttonThumbnail(picture, text));
        group.append(button);
      }
      fragment.append(group);
    }
    if (named.every((n) => n === 1)) return;
    const rest = element("details", "group");
    rest.append(element("summary", "", say("Other states")));
    const states = [];
    for (let s = 0; s < S; s++) if (!named[s]) states.push(s);
    addStateRows(rest, states);
    fragment.append(rest);
  }

  function thumbnail(file) {
    const img = element("img", "thumb");
    if (file) img.src = file;
    img.alt = "";
    img.loading = "lazy";
    img.decoding = "async";
    return img;
  }

  // An index button's thumbnail, beside its heading: a button of its own (a tap, Enter or Space
  // shows the picture full-screen), so that it is a stop in the tab order and opening the
  // picture leaves the index button as it was.
  function buttonThumbnail(file, text) {
    const enlarge = element("button", "thumb-button");
    enlarge.type = "button";
    enlarge.dataset.enlarge = text;
    enlarge.setAttribute("aria-label", say("Enlarge the picture: %1", text));
    enlarge.append(thumbnail(file));
    return enlarge;
  }

  // A taxon's item: a button that opens the taxon's page, with its thumbnail, names and
  // mismatch count.
  function taxonItem(t) {
    const item = element("li", "row taxon");
    const button = element("button", "open");
    button.type = "button";
    button.tabIndex = -1;
    const img = thumbnail("");
    button.append(img, element("span", "name"), element("span", "common"), element("span", "misses"));
    item.append(button);
    fillTaxonItem(item, t);
    return item;
  }

  function fillTaxonItem(item, t) {
    const button = item.firstChild;
    button.dataset.taxon = String(t);
    const [img, name, common] = button.children;
    const files = pictures.get(t);
    if (img.hidden !== !files) img.hidden = !files;
    if (!files) {
      if (img.hasAttribute("src")) img.removeAttribute("src");
    } else if (img.getAttribute("src") !== files[0]) {
      img.src = files[0];
    }
    setText(name, data.taxa[t][0]);
    setText(common, data.taxa[t][1]);
  }

  // A long list with only the rows near the view in the page: padding above and below stands
  // for the rows left out, so the list keeps the height of all of them. The row of a place is
  // the pool's row of that place modulo the pool's size: when the view moves, rows that stay
  // in it keep their element (and the focus), and an answer rewrites texts in place.
  const OVERSCAN = 2;             // rows beyond each end of the view
  class WindowedList {
    constructor(container, makeRow, fillRow, updateRow, keyOf, keys, estimate) {
      Object.assign(this, { container, makeRow, fillRow, updateRow, keyOf, estimate });
      this.heights = new Float32Array(keys);   // per item's key, its row's height when measured
      this.pool = [];
      this.items = [];
      this.offsets = new Float64Array(1);
      this.view = [0, window.innerHeight];     // the part of the list in view, in its own pixels
      this.first = 0;
      this.last = -1;
      this.held = null;      // the focused row, kept at its place while the window is elsewhere
      this.gapRow = null;    // the row whose top margin stands for the rows between it and the held row
      this.source = null;    // gives the list's items
      this.near = true;      // near the view (an observer tells)
      this.stale = false;    // items not taken since the last answer
      this.roving = container;   // the list whose one tab stop its rows share
    }

    // A list far from the view (on a phone the lists below the one being answered, or every
    // list behind a taxon's page) takes its items only when it comes near it, or when they are
    // asked for: an answer costs the lists in view alone.
    refresh() {
      this.stale = true;
      if (this.near || this.container.contains(document.activeElement)) this.fresh();
    }

    fresh() {
      if (!this.stale) return;
      this.stale = false;
      this.show(this.source());
    }

    setNear(near) {
      this.near = near;
      if (near) this.fresh();
    }

    show(items) {
      this.items = items;
      this.measureOffsets();
      this.render();
    }

    measureOffsets() {
      const n = this.items.length;
      if (this.offsets.length < n + 1) this.offsets = new Float64Array(n + 1);
      for (let i = 0, y = 0; i < n; i++) {
        y += this.heights[this.keyOf(this.items[i])] || this.estimate;
        this.offsets[i + 1] = y;
      }
    }

    // The first place whose row ends below y.
    indexAt(y) {
      let low = 0, high = this.items.length;
      while (low < high) {
        const mid = (low + high) >>> 1;
        if (this.offsets[mid + 1] <= y) low = mid + 1;
        else high = mid;
      }
      return low;
    }

    render() {
      const n = this.items.length;
      const first = Math.max(0, Math.min(this.indexAt(this.view[0]), n - 1) - OVERSCAN);
      const last = Math.min(n - 1, Math.max(this.indexAt(this.view[1]), first) + OVERSCAN);
      const size = last - first + 1;
      this.holdFocusedRow(first, last);
      if (size > this.pool.length) {
        for (const row of this.pool) {
          row.remove();
          row.index = -1;
        }
        const more = Math.max(2 * size, 32) - this.pool.length;
        for (let i = 0; i < more; i++) this.pool.push(this.makeRow());
      }
      const P = this.pool.length;
      for (let i = this.first; i <= this.last; i++) {
        const row = this.pool[i % P];
        if ((i < first || i > last) && row.index === i) {
          row.remove();
          row.index = -1;
        }
      }
      const held = this.held, h = held ? held.index : -1;
      if (held) {
        this.place(held, h);
        if (h < first && this.container.firstChild !== held) this.container.prepend(held);
      }
      let previous = h >= 0 && h < first ? held : null;
      for (let i = first; i <= last; i++) {
        const row = this.pool[i % P];
        this.place(row, i);
        const next = previous ? previous.nextSibling : this.container.firstChild;
        if (next !== row) this.container.insertBefore(row, next);
        previous = row;
      }
      if (h > last && (previous ? previous.nextSibling : this.container.firstChild) !== held) {
        this.container.insertBefore(held, previous ? previous.nextSibling : this.container.firstChild);
      }
      this.first = first;
      this.last = last;
      this.spaceRows(first, last, h);
      resetRoving(this.roving);
    }

    // Padding above and below, and a margin between the window and a held row, for the rows left out.
    spaceRows(first, last, h) {
      const n = this.items.length, at = this.offsets;
      let top = n === 0 ? 0 : at[first], bottom = n === 0 ? 0 : at[n] - at[last + 1];
      let gapRow = null, gap = 0;
      if (h >= 0 && h < first) {
        [top, gapRow, gap] = [at[h], this.pool[first % this.pool.length], at[first] - at[h + 1]];
      } else if (h > last) {
        [bottom, gapRow, gap] = [at[n] - at[h + 1], this.held, at[h] - at[last + 1]];
      }
      if (this.gapRow && this.gapRow !== gapRow) setStyle(this.gapRow, "marginTop", "");
      if (gapRow) setStyle(gapRow, "marginTop", gap + "px");
      this.gapRow = gapRow;
      setStyle(this.container, "paddingTop", top + "px");
      setStyle(this.container, "paddingBottom", bottom + "px");
    }

    // A focused row whose place leaves the window stays in the page at that place (the pool
    // takes a new row for the place), so scrolling by wheel or touch keeps the focus; it goes
    // back to the pool when the window reaches its place again, and away once it has lost its
    // place, or both the focus and the list's tab stop (a Tab from elsewhere comes back to it).
    holdFocusedRow(first, last) {
      const active = document.activeElement;
      let held = this.held;
      if (!held) {
        const row = active && this.container.contains(active) ? active.closest(".row") : null;
        if (!row || row.index < 0 || (row.index >= first && row.index <= last)) return;
        held = this.held = row;
        this.pool[row.index % this.pool.length] = this.makeRow();
      }
      const h = held.index;
      if (h >= this.items.length || !(held.contains(active) || held.contains(tabStopOf(this.roving)))) {
        held.remove();
        this.held = null;
      } else if (h >= first && h <= last) {
        const slot = h % this.pool.length;
        this.pool[slot].remove();
        this.pool[slot] = held;
        this.held = null;
      }
    }

    place(row, i) {
      const item = this.items[i];
      if (row.item === undefined || this.keyOf(row.item) !== this.keyOf(item)) {
        this.fillRow(row, item);
        row.item = item;
      }
      this.updateRow(row, item);
      row.index = i;
      const size = String(this.items.length), place = String(i + 1);
      setAttribute(row, "aria-setsize", size);
      setAttribute(row, "aria-posinset", place);
    }

    // After a layout: the rows' heights and the part of the list in view; rows again when the
    // view or the heights moved. A list out of the view keeps a few rows at its nearest end
    // (its stop in the tab order).
    update() {
      if (!this.container.checkVisibility()) return;
      let changed = false;
      for (let i = this.first; i <= this.last; i++) {
        const row = this.pool[i % this.pool.length];
        const key = this.keyOf(row.item), height = row.offsetHeight;
        if (height > 0 && this.heights[key] !== height) {
          this.heights[key] = height;
          changed = true;
        }
      }
      const box = this.container.getBoundingClientRect();
      const clip = this.container.closest(".panel-body, .panel").getBoundingClientRect();
      const view = [Math.max(clip.top, 0) - box.top, Math.min(clip.bottom, window.innerHeight) - box.top];
      if (changed) this.measureOffsets();
      const moved = view[0] !== this.view[0] || view[1] !== this.view[1];
      this.view = view;
      if (changed || moved) this.render();
    }

    // Brings the row of place i into the view and focuses its button of that column.
    focusPlace(i, column) {
      this.fresh();
      if (i < 0 || i >= this.items.length) return null;
      if (i < this.first || i > this.last) {
        const height = this.view[1] - this.view[0];
        this.view = [this.offsets[i], this.offsets[i] + height];
        this.render();
      }
      const row = this.pool[i % this.pool.length];
      row.scrollIntoView({ block: "nearest" });
      const buttons = row.querySelectorAll("button:not([hidden])");
      const target = buttons[Math.min(column, buttons.length - 1)];
      setTabStop(this.roving, target);
      target.focus();
      return target;
    }
  }

  function setStyle(node, property, value) {
    if (node.style[property] !== value) node.style[property] = value;
  }

  // Every windowed list looks again at its view once per frame after a scroll, a resize or a
  // change of size above it.
  const windowedLists = new Map();   // container -> its WindowedList
  let updateDue = false;
  function updateListsSoon() {
    if (updateDue) return;
    updateDue = true;
    requestAnimationFrame(() => {
      updateDue = false;
      for (const list of windowedLists.values()) list.update();
    });
  }

  function buildTaxa() {
    const taxonRow = () => taxonItem(0);
    const taxonKey = (t) => t;
    matchingList = new WindowedList($("matching"), taxonRow, fillTaxonItem, showMismatches, taxonKey, T, 45);
    rankedList = new WindowedList($("ranked"), taxonRow, fillTaxonItem, showMismatches, taxonKey, T, 45);
    const buttons = data.index ? indexButtonCount() : 0;
    const bestKey = (b) => (b.measure !== undefined ? S + buttons + b.measure
                            : b.character === undefined ? b.state : S + b.character);
    bestList = new WindowedList($("best"), bestRow, fillBestRow, showOutcome, bestKey, S + buttons + N, 49);
    if (T > ALL_ROWS_UP_TO) {
      foundTaxaList = new WindowedList($("found-taxa"), taxonRow, fillTaxonItem, showMismatches, taxonKey, T, 45);
      foundTaxaList.source = () => foundTaxa;
      windowedLists.set(foundTaxaList.container, foundTaxaList);
    }
    matchingList.source = () => currentMatching;
    rankedList.source = rankedTaxa;
    bestList.source = () => bestItems(currentMatching);
    for (const list of [matchingList, rankedList, bestList]) windowedLists.set(list.container, list);
    // Near: within a screen's height of the view.
    const near = new IntersectionObserver((entries) => {
      for (const entry of entries) windowedLists.get(entry.target).setNear(entry.isIntersecting);
    }, { rootMargin: "100% 0px" });
    for (const list of windowedLists.values()) near.observe(list.container);
    const observer = new ResizeObserver(updateListsSoon);
    for (const id of ["states", "found", "matching", "best", "ranked"]) observer.observe($(id));
    document.addEventListener("scroll", updateListsSoon, { capture: true, passive: true });
    window.addEventListener("resize", updateListsSoon);
  }

  function buildTitle() {
    const lines = data.title;
    const first = lines.findIndex((line) => line !== "");
    $("title-heading").textContent = first >= 0 ? lines[first] : data.name;
    document.title = first >= 0 ? lines[first] : data.name;
    $("key-title").textContent = document.title;
    const body = $("title-lines");
    for (let i = first + 1; i < lines.length; i++) {
      body.append(lines[i] === "" ? element("p", "gap") : element("p", "", lines[i]));
    }
  }

  function buildTolerance() {
    const select = $("tolerance");
    for (let n = 0; n <= 9; n++) {
      const option = element("option", "", String(n));
      option.value = String(n);
      select.append(option);
    }
  }

  // ---- showing the scores -------------------------------------------------------------------

  function showState(s) {
    for (const row of stateRows[s]) showRowScore(row, s);
    const found = foundRows.get(s);
    if (found) showRowScore(found, s);
  }

  function showMismatches(item, t) {
    const text = mismatches[t] === 0 ? "" : plural(mismatches[t], "mismatch", "mismatches");
    setText(item.firstChild.lastChild, text);
  }

  function showCount(count) {
    if (count === shownCount) return;
    setText($("count-text"), countText(count));
    shownCount = count;
  }

  // The Best list: the states and the index buttons asked as whole characters, in one order by
  // the number of taxa expected to be left (2M E for a state is its key); values closer than
  // 1e-9 M count as equal, and then the states come first, as in KivoWin's Best window.
  function bestItems(matching) {
    const states = bestStates(matching);
    const characters = bestCharacters(matching);
    const measured = N > 0 ? bestMeasures(matching) : [];
    if (measured.length > 0) return rankWithMeasures(states, measured, characters, matching.length);
    if (characters.length === 0) return states;
    const m = matching.length, near = 1e-9 * m;
    const items = [];
    let c = 0;
    for (const item of states) {
      const expected = item.key / (2 * m);
      while (c < characters.length && characters[c].expected < expected - near) items.push(characterItem(characters[c++]));
      items.push(item);
    }
    while (c < characters.length) items.push(characterItem(characters[c++]));
    return items;
  }

  // With numeric characters, as KivoWin ranks the three lists: ascending by the taxa expected
  // to be left, a run of values closer than 1e-9 M (to its first) taken as equal and ordered
  // states first in state order, then numeric characters in key order, then buttons.
  function rankWithMeasures(states, measured, characters, m) {
    const rows = [
      ...states.map((item) => ({ item, kind: 0, number: item.state, expected: item.key / (2 * m) })),
      ...measured.map((item) => ({ item, kind: 1, number: item.measure, expected: item.expected })),
      ...characters.map((c) => ({ item: characterItem(c), kind: 2, number: c.button, expected: c.expected })),
    ];
    rows.sort((x, y) => x.expected - y.expected);
    const near = 1e-9 * m;
    for (let first = 0; first < rows.length;) {
      let end = first + 1;
      while (end < rows.length && rows[end].expected - rows[first].expected < near) end++;
      const run = rows.slice(first, end).sort((x, y) => x.kind - y.kind || x.number - y.number);
      rows.splice(first, run.length, ...run);
      first = end;
    }
    return rows.map((row) => row.item);
  }

  // "Leaf length (measure; cut at 12 mm)", as KivoWin's Best window names a numeric character.
  function measureText({ measure, cut }) {
    const [name, unit] = data.numeric[measure];
    return name + " " + say("(measure; cut at %1)", String(cut) + (unit ? " " + unit : ""));
  }

  function bestItemText(item) {
    return item.measure !== undefined ? measureText(item)
         : item.character !== undefined ? characterText(item) : data.states[item.state];
  }

  function characterItem({ button, states, expected }) {
    return { character: button, states, expected };
  }

  // "Needle form (11 states)", as KivoWin's Best window names a character.
  function characterText({ character, states }) {
    return say("%1 (%2 states)", buttonTexts()[character], states);
  }

  let buttonTextList = null;
  function buttonTexts() {
    if (!buttonTextList) buttonTextList = (data.index || []).flatMap(([, buttons]) => buttons.map(([text]) => text));
    return buttonTextList;
  }

  // A Best row: a state's text, its figures and Yes and No; or a character's name, the taxa
  // expected to be left and a button that opens its states in the index.
  function bestRow() {
    const row = element("div", "row best-state");
    row.setAttribute("role", "listitem");
    const text = element("span", "text");
    text.id = "best-text-" + ++rowSerial;
    row.setAttribute("aria-labelledby", text.id);
    const open = element("button", "answer show-states", say("States"));
    open.type = "button";
    open.tabIndex = -1;
    open.dataset.character = "";
    open.hidden = true;
    const measure = element("button", "answer measure-open", say("Measure"));
    measure.type = "button";
    measure.tabIndex = -1;
    measure.dataset.measureOpen = "";
    measure.hidden = true;
    row.append(text, element("span", "outcome"), answerButton("Yes", YES), answerButton("No", NO), open, measure);
    return row;
  }

  function fillBestRow(row, item) {
    const measured = item.measure !== undefined;
    const asked = item.character !== undefined;
    for (const button of row.querySelectorAll("[data-answer]")) setHidden(button, asked || measured);
    setHidden(row.children[4], !asked);
    setHidden(row.lastChild, !measured);
    if (measured) {
      delete row.dataset.state;
      delete row.dataset.character;
      row.dataset.measure = String(item.measure);
      setText(row.firstChild, measureText(item));
      row.lastChild.setAttribute("aria-label", say("Measure: %1", data.numeric[item.measure][0]));
      return;
    }
    delete row.dataset.measure;
    if (asked) {
      delete row.dataset.state;
      row.dataset.character = String(item.character);
      setText(row.firstChild, characterText(item));
      row.children[4].setAttribute("aria-label", say("States: %1", buttonTexts()[item.character]));
      return;
    }
    delete row.dataset.character;
    row.dataset.state = String(item.state);
    setText(row.firstChild, data.states[item.state]);
    nameAnswerButtons(row, item.state);
  }

  function showOutcome(row, item) {
    setText(row.children[1], item.character === undefined && item.measure === undefined
                                 ? say("yes %1 \u00b7 no %2", item.yes, item.no)
                                 : say("about %1 left", item.expected.toFixed(1)));
  }

  // A character's row opens its index button (and the button's group) in the states list, so
  // that the user answers it by picking the state.
  function openCharacterStates(character) {
    const button = indexButtonDetails[character];
    if (!button) return;
    buildRowsOf(button);
    for (let d = button; d; d = d.parentElement && d.parentElement.closest("details")) d.open = true;
    const summary = button.querySelector("summary");
    summary.scrollIntoView({ block: "start" });
    summary.focus({ preventScroll: true });
  }

  function refresh() {
    currentMatching = matchingTaxa();
    showCount(currentMatching.length);
    showKnownCounts();
    for (const list of windowedLists.values()) list.refresh();
    if (openTaxon >= 0) showTaxonStatus(openTaxon);
    saveSessionSoon();
  }

  // ---- the session in the address -----------------------------------------------------------

  function sessionFragment() {
    const answers = [];
    for (let s = 0; s < S; s++) {
      if (score[s] !== NONE) answers.push(s + 1 + (score[s] === YES ? "y" : "n"));
    }
    const unknowns = scoring.unknownsMismatch ? "&unk=1" : "";
    const measured = [];
    measures.forEach((m, c) => m && measured.push(c + 1 + "_" + m[0] + "_" + m[1]));
    const numbers = measured.length ? "&m=" + measured.join("~") : "";
    return "#key=" + data.fingerprint + "&tol=" + scoring.tolerance + unknowns + "&a=" + answers.join(".") + numbers;
  }

  // The address changes once the page is idle after the frame that shows the answer (at the
  // latest a quarter of a second later), so that writing it never delays a frame, and quick
  // answers write it once. A script's call (the interface below) and leaving the page write it
  // at once.
  let sessionDue = false;
  function saveSessionSoon() {
    if (sessionDue) return;
    sessionDue = true;
    requestAnimationFrame(() => {
      if (window.requestIdleCallback) requestIdleCallback(flushSession, { timeout: 250 });
      else setTimeout(flushSession, 0);
    });
  }

  function flushSession() {
    if (!sessionDue) return;
    sessionDue = false;
    saveSession();
  }

  // An identification not begun leaves the address without a fragment.
  function saveSession() {
    const begun = scoring.tolerance !== 0 || scoring.unknownsMismatch || score.some((answer) => answer !== NONE) ||
                  measures.some(Boolean);
    const fragment = begun ? sessionFragment() : "";
    if (location.hash === fragment) return;
    history.replaceState(history.state, "", begun ? fragment : location.pathname + location.search);
  }

  // Restores the answers of the address; false when it holds none for this key.
  function restoreSession() {
    const params = new URLSearchParams(location.hash.slice(1));
    if (!params.has("key")) return false;
    if (params.get("key") !== data.fingerprint) {
      showNotice(say("This link was made for another key. The identification starts afresh."));
      return false;
    }
    const n = Number(params.get("tol"));
    if (Number.isInteger(n) && n >= 0 && n <= 9) scoring.tolerance = n;
    scoring.unknownsMismatch = params.get("unk") === "1";
    for (const piece of (params.get("a") || "").split(".")) {
      const match = /^(\d+)([yn])$/.exec(piece);
      if (!match) continue;
      const s = Number(match[1]) - 1;
      if (s >= 0 && s < S && setScore(s, match[2] === "y" ? YES : NO)) givenAt[s] = ++givenCount;
    }
    for (const piece of (params.get("m") || "").split("~")) {
      const [number, low, high] = piece.split("_");
      const c = Number(number) - 1, a = Number(low), b = Number(high);
      if (!Number.isInteger(c) || c < 0 || c >= N || !Number.isFinite(a) || !Number.isFinite(b) || a > b) continue;
      if (setMeasure(c, [a, b])) measureAt[c] = ++givenCount;
    }
    return true;
  }

  function showNotice(text) {
    const notice = $("notice");
    notice.textContent = text;
    notice.hidden = false;
  }

  // ---- views --------------------------------------------------------------------------------

  let openTaxon = -1;
  let returnFocus = null, returnList = null;

  function showView(name) {
    $("title-page").hidden = name !== "title";
    $("key").hidden = name !== "key";
    $("taxon-page").hidden = name !== "taxon";
    $("jump").hidden = name !== "key";
    document.body.dataset.view = name;
    if (name !== "key") return;
    // Lists left behind a taxon's page or the title page may have missed answers given from the
    // bar meanwhile: the key never shows them out of date, not even for a frame.
    for (const list of windowedLists.values()) list.fresh();
    updateListsSoon();
    drawChunksInView($("states"));
    if (!$("found").hidden) drawChunksInView($("found-states"));
  }

  // Where the key starts: Find, but on a touch screen the states list, so that no keyboard
  // comes up over the first step; Find stays a tap away.
  function focusFirstPlace() {
    if (!onTouchScreen()) {
      $("find").focus();
      return;
    }
    const first = $("states").querySelector("summary, button[tabindex='0']");
    (first || $("states-heading")).focus({ preventScroll: true });
  }

  function openKey() {
    showView("key");
    openTaxon = -1;
  }

  function showTaxonStatus(t) {
    const m = mismatches[t];
    $("taxon-status").textContent = (isMatching(t) ? say("Matches") : say("Does not match")) +
        (m === 0 ? "" : " (" + plural(m, "mismatch", "mismatches") + ")");
  }

  function openTaxonPage(t, from) {
    openTaxon = t;
    returnFocus = from || null;
    returnList = from ? windowedLists.get(from.closest(".taxa")) : null;
    const [scientific, common] = data.taxa[t];
    $("taxon-heading").textContent = scientific;
    $("taxon-common").textContent = common;
    showTaxonStatus(t);
    const box = $("taxon-pictures");
    box.replaceChildren();
    (pictures.get(t) || []).forEach((file, i, all) => {
      const img = element("img", "picture");
      img.src = file;
      img.alt = all.length === 1 ? scientific : scientific + ", picture " + (i + 1) + " of " + all.length;
      // A button around it: a tap or Enter shows the picture full-screen.
      const enlarge = element("button", "picture-button");
      enlarge.type = "button";
      enlarge.dataset.picture = String(i);
      enlarge.setAttribute("aria-label", say("Enlarge: %1", img.alt));
      enlarge.append(img);
      box.append(enlarge);
    });
    const note = notes.get(t);
    $("taxon-notes-section").hidden = !note;
    // The notes file's lines are wrapped text: a blank line starts a paragraph.
    const paragraphs = note ? note.text.split(/\n\s*\n/).map((p) => p.trim()).filter(Boolean) : [];
    $("taxon-notes").replaceChildren(...paragraphs.map((p) => element("p", "", p.replace(/\s*\n\s*/g, " "))));
    describeTaxon(t);
    showView("taxon");
    $("taxon-heading").focus();
  }

  // ---- the views in the browser's history -------------------------------------------------
  // A view over the key (a taxon's page, the title page opened from the key) is an entry of
  // the browser's history, so that Back, a phone's too, returns to where the user was, and
  // Forward opens it again. An entry holds the view alone: the answers are the page's, never
  // taken back by Back or Forward, and the address of the entry shown carries the latest.

  function enterView(entry) {
    history.pushState(entry, "", location.href);
  }

  function shownEntry() {
    return history.state || { view: "key" };
  }

  // Leaves a view at once and then its entry: the entry below it shows what is already shown.
  function leaveView(view) {
    if (shownEntry().view === view) history.back();
  }

  function showEntry(entry) {
    if (entry.view !== "picture") window.kivoViewer.close();
    if (entry.view === "picture") {
      showPictureEntry(entry);
    } else if (entry.view === "taxon" && entry.taxon >= 0 && entry.taxon < T) {
      if (openTaxon !== entry.taxon) openTaxonPage(entry.taxon, null);
    } else if (entry.view === "title") {
      if (document.body.dataset.view !== "title") showTitle();
    } else if (openTaxon >= 0) {
      closeTaxonPage();
    } else if (document.body.dataset.view !== "key") {
      openKey();
      focusFirstPlace();
    }
    saveSession();
  }

  // ---- pictures full-screen ----------------------------------------------------------------

  // A taxon's pictures, each with its text for a screen reader.
  function taxonPictures(t) {
    const files = pictures.get(t) || [];
    const name = data.taxa[t][0];
    return files.map((file, i) => ({ file, alt: files.length === 1 ? name : name + ", picture " + (i + 1) + " of " + files.length }));
  }

  function showPicture(list, at) {
    window.kivoViewer.open(list, at, leavePicture);
  }

  function leavePicture() {
    window.kivoViewer.close();
    leaveView("picture");
  }

  function openTaxonPicture(at) {
    showPicture(taxonPictures(openTaxon), at);
    enterView({ view: "picture", taxon: openTaxon, picture: at });
  }

  // An index button's picture, from its thumbnail.
  function openButtonPicture(button) {
    const file = button.querySelector("img").getAttribute("src"), text = button.dataset.enlarge;
    showPicture([{ file, alt: text }], 0);
    enterView({ view: "picture", file, alt: text });
  }

  function showPictureEntry(entry) {
    if (typeof entry.file === "string") {
      showPicture([{ file: entry.file, alt: String(entry.alt || "") }], 0);
    } else if (entry.taxon >= 0 && entry.taxon < T) {
      if (openTaxon !== entry.taxon) openTaxonPage(entry.taxon, null);
      showPicture(taxonPictures(entry.taxon), Number(entry.picture) || 0);
    }
  }

  function showTitle() {
    showView("title");
    openTaxon = -1;
    $("start").focus();
  }

  function openTaxonFrom(button) {
    const t = Number(button.dataset.taxon);
    openTaxonPage(t, button);
    enterView({ view: "taxon", taxon: t });
  }

  function leaveTaxonPage() {
    closeTaxonPage();
    leaveView("taxon");
  }

  // Back to the button that opened the page; when its list has since left that taxon's row
  // out of the page (or given it to another taxon), to the taxon's row brought into view.
  function closeTaxonPage() {
    const t = openTaxon;
    openKey();
    if (!returnFocus) return;
    if (returnList) returnList.fresh();
    if (returnFocus.isConnected && returnFocus.dataset.taxon === String(t)) {
      returnFocus.focus();
      return;
    }
    const place = returnList ? Array.prototype.indexOf.call(returnList.items, t) : -1;
    if (place >= 0) returnList.focusPlace(place, 0);
  }

  // The taxon's present and variable states, under the index's headings when the key has one.
  function describeTaxon(t) {
    describeStates(t);
    describeMeasures(t);
  }

  // The taxon's values of the numeric characters as written, those known or inapplicable.
  function describeMeasures(t) {
    const list = element("ul", "description");
    for (const [name, unit, , texts] of data.numeric || []) {
      const text = texts[t];
      if (text === "") continue;
      list.append(element("li", "", name + ": " + (text === "-" ? say("does not apply") : text + (unit ? " " + unit : ""))));
    }
    if (list.children.length) $("taxon-description").append(element("h4", "", say("Measurements")), list);
  }

  function describeStates(t) {
    const box = $("taxon-description");
    box.replaceChildren();
    const stateList = (states) => {
      const list = element("ul", "description");
      for (const s of states) {
        const c = cellOf(s, t);
        if (c !== PRESENT && c !== BOTH) continue;
        list.append(element("li", c === BOTH ? "variable" : "", c === BOTH ? say("%1 (variable)", data.states[s]) : data.states[s]));
      }
      return list.children.length ? list : null;
    };
    const all = Array.from({ length: S }, (_, s) => s);
    if (!data.index) {
      box.append(stateList(all) || element("p", "", say("No state is recorded as present.")));
      return;
    }
    const named = new Uint8Array(S);
    const heading = (text, states) => {
      const list = stateList(states);
      if (list) box.append(element("h4", "", text), list);
    };
    for (const [caption, buttons] of data.index) {
      for (const [text, , ranges] of buttons) {
        const states = [];
        for (const [first, last] of ranges) for (let s = first; s <= last && s < S; s++) states.push(s);
        states.forEach((s) => (named[s] = 1));
        heading(caption + ": " + text, states);
      }
    }
    heading(say("Not in the index"), all.filter((s) => !named[s]));
    if (!box.children.length) box.append(element("p", "", say("No state is recorded as present.")));
  }

  // ---- find ---------------------------------------------------------------------------------

  let foldedStates = null, foldedTaxa = null;
  let foundTaxa = [];            // the taxa found, in key order
  let foundTaxaList = null;      // their WindowedList, for a key of many taxa

  function find(query) {
    const words = folded(query).split(/\s+/).filter(Boolean);
    const box = $("found");
    foundRows = new Map();
    $("found-states").replaceChildren();
    chunks.delete($("found-states"));
    foundTaxa = [];
    if (foundTaxaList) foundTaxaList.show(foundTaxa);
    else $("found-taxa").replaceChildren();
    box.hidden = words.length === 0;
    if (box.hidden) return;
    if (!foldedStates) {
      foldedStates = data.states.map(folded);
      foldedTaxa = data.taxa.map(([scientific, common]) => folded(scientific + " " + common));
    }
    const hit = (text) => words.every((w) => text.includes(w));
    const states = [], taxa = [];
    foldedStates.forEach((text, s) => hit(text) && states.push(s));
    foldedTaxa.forEach((text, t) => hit(text) && taxa.push(t));
    for (const s of states.slice(0, FOUND_MOST)) {
      const row = stateRow(s);
      foundRows.set(s, row);
      chunkOf($("found-states")).append(row);
    }
    sizeChunks($("found-states"));
    drawChunksInView($("found-states"));
    foundTaxa = taxa;
    if (foundTaxaList) {
      foundTaxaList.show(taxa);
    } else {
      for (const t of taxa) {
        const item = taxonItem(t);
        showMismatches(item, t);
        $("found-taxa").append(item);
      }
    }
    $("found-summary").textContent = say("Found %1 and %2", plural(states.length, "state", "states"),
                                       plural(taxa.length, "taxon", "taxa")) +
        (states.length > FOUND_MOST ? say(" (the first %1 states shown)", FOUND_MOST) : "");
    resetRoving($("found-states"));
    resetRoving($("found-taxa"));
  }

  // ---- answering ----------------------------------------------------------------------------

  function answer(s, value) {
    const before = score[s], at = givenAt[s];
    if (!setScore(s, value)) return false;
    noteUndo({ state: s, before, at });
    if (value === NONE) givenAt[s] = 0;
    else if (at === 0) givenAt[s] = ++givenCount;
    showState(s);
    showAnswer(s);
    refresh();
    return true;
  }

  // ---- undo and the answers given -----------------------------------------------------------
  // The answers stand in the order given (a changed answer keeps its place). Every answer and a
  // reset leave a step that undoes them: an answer's holds the state's answer and place before
  // it, a reset's every answer.
  const givenAt = new Float64Array(S);   // per state, its place in the order given; 0 unanswered
  let givenCount = 0;
  const undoSteps = [];
  const MOST_UNDO = 1000;
  const answerRows = new Map();          // state, or "m" and a numeric character -> its row in the answers list
  const measureAt = new Float64Array(N); // per numeric character, its place in the order given

  function noteUndo(step) {
    undoSteps.push(step);
    if (undoSteps.length > MOST_UNDO) undoSteps.shift();
    if ($("undo").disabled) $("undo").disabled = false;
  }

  function undo() {
    const step = undoSteps.pop();
    $("undo").disabled = undoSteps.length === 0;
    if (!step) return false;
    if (step.scores) {
      for (let s = 0; s < S; s++) setScore(s, step.scores[s]);
      givenAt.set(step.at);
      step.measures.forEach((m, c) => setMeasure(c, m));
      measureAt.set(step.measureAt);
      for (let s = 0; s < S; s++) showState(s);
      showAllMeasures();
      const n = step.scores.reduce((sum, v) => sum + (v !== NONE), 0) + step.measures.filter(Boolean).length;
      announce(say("Reset undone: %1 back.", plural(n, "answer", "answers")));
    } else if (step.measure !== undefined) {
      setMeasure(step.measure, step.before);
      measureAt[step.measure] = step.at;
      showMeasure(step.measure);
      announce(say("Undone: %1, %2.", data.numeric[step.measure][0],
                   step.before ? measureWritten(step.measure, step.before) : say("not answered")));
    } else {
      setScore(step.state, step.before);
      givenAt[step.state] = step.at;
      showState(step.state);
      announce(say("Undone: %1, %2.", data.states[step.state], answerWord(step.before)));
    }
    showAllAnswers();
    refresh();
    return true;
  }

  function answerWord(value) {
    return value === YES ? say("yes") : value === NO ? say("no") : say("not answered");
  }

  function answerRow(s) {
    const row = element("li", "row answered");
    row.dataset.state = String(s);
    const remove = element("button", "remove", say("Remove"));
    remove.type = "button";
    remove.tabIndex = -1;
    remove.dataset.remove = "1";
    remove.setAttribute("aria-label", say("Remove: %1", data.states[s]));
    row.append(element("span", "text", data.states[s]), element("span", "given"), remove);
    return row;
  }

  function showAnswer(s) {
    let row = answerRows.get(s);
    if (score[s] === NONE) {
      if (row) row.remove();
      answerRows.delete(s);
    } else {
      if (!row) {
        row = answerRow(s);
        answerRows.set(s, row);
        $("answers").append(row);
      }
      row.classList.toggle("scored-yes", score[s] === YES);
      row.classList.toggle("scored-no", score[s] === NO);
      setText(row.children[1], answerWord(score[s]));
    }
    setHidden($("no-answers"), answerRows.size > 0);
    resetRoving($("answers"));
  }

  function showAllAnswers() {
    answerRows.clear();
    $("answers").replaceChildren();
    const given = [];
    for (let s = 0; s < S; s++) if (score[s] !== NONE) given.push([givenAt[s], () => showAnswer(s)]);
    for (let c = 0; c < N; c++) if (measures[c]) given.push([measureAt[c], () => showMeasureAnswer(c)]);
    given.sort((a, b) => a[0] - b[0]);
    for (const [, show] of given) show();
    $("no-answers").hidden = given.length > 0;
  }

  // Removing an answer from the list: the focus goes to the next answer, or the one before, or
  // the list's heading when none is left.
  function removeAnswer(row) {
    const next = row.nextElementSibling || row.previousElementSibling;
    const hadFocus = row.contains(document.activeElement);
    if (row.dataset.measure !== undefined) measure(Number(row.dataset.measure), null);
    else answer(Number(row.dataset.state), NONE);
    if (!hadFocus) return;
    if (next) next.querySelector("button").focus();
    else $("answers-heading").focus();
  }

  // An answer given in a row of a list. The Best list ranks its states again after an answer and
  // the answered state leaves it, so an answer given there from the keyboard (or a screen
  // reader) moves the focus to the new first row and says so: the next key press answers the
  // state it names, not whichever state took the old place.
  function answerInRow(row, value, fromKeyboard) {
    const s = Number(row.dataset.state);
    const followed = fromKeyboard && row.closest("#best");
    const column = followed ? Array.prototype.indexOf.call(row.querySelectorAll("button:not([hidden])"), document.activeElement) : -1;
    if (!answer(s, value)) return;
    if (column < 0) return;
    bestList.fresh();
    const said = data.states[s] + ": " + (value === YES ? say("yes") : value === NO ? say("no") : say("cleared")) + ". ";
    if (bestList.items.length === 0) {
      $("best-heading").focus();
      announce(said + say("No state is left to score."));
      return;
    }
    bestList.focusPlace(0, column);
    const top = bestList.items[0];
    announce(said + say("Best states from the top: %1.", bestItemText(top)));
  }

  function announce(text) {
    setText($("announce"), text);
  }

  function setTolerance(n) {
    scoring.tolerance = n;
    $("tolerance").value = String(n);
    shownCount = -1;
    refresh();
  }

  function setUnknownsMismatch(on) {
    scoring.unknownsMismatch = on;
    $("unknowns").checked = on;
    shownCount = -1;
    refresh();
  }

  // Reset clears every answer at once; Undo brings them back.
  function reset() {
    if (score.some((v) => v !== NONE) || measures.some(Boolean)) {
      noteUndo({ scores: score.slice(), at: givenAt.slice(), measures: measures.slice(), measureAt: measureAt.slice() });
      announce(say("All answers cleared. Undo brings them back."));
    }
    clearScores();
    givenAt.fill(0);
    measureAt.fill(0);
    for (let s = 0; s < S; s++) showState(s);
    showAllMeasures();
    showAllAnswers();
    refresh();
  }

  // ---- measurements: the numeric characters ------------------------------------------------
  // Each has a box on the phone's numeric keyboard; a number (4.5, also 4,5) or a range (4-6)
  // answers it, an empty box takes its answer back. An answer is one more mismatch of every
  // taxon whose full range does not overlap it.

  // [low, high] of a typed answer, null for an empty box, undefined when it cannot be read.
  function readMeasure(text) {
    const written = text.trim().replace(/,/g, ".");
    if (written === "") return null;
    const number = "(-?(?:\\d+\\.?\\d*|\\.\\d+))";
    const match = new RegExp("^" + number + "(?:\\s*-\\s*" + number + ")?$").exec(written);
    if (!match) return undefined;
    const low = Number(match[1]), high = match[2] === undefined ? low : Number(match[2]);
    return Number.isFinite(low) && Number.isFinite(high) && low <= high ? [low, high] : undefined;
  }

  // An integer character takes whole numbers only, as KivoWin's Measurements window.
  function fitsKind(c, value) {
    return !value || data.numeric[c][2] !== "integer" || (Number.isInteger(value[0]) && Number.isInteger(value[1]));
  }

  // "4.5 mm", "4-6 mm"
  function measureWritten(c, [low, high]) {
    const unit = data.numeric[c][1];
    return (low === high ? String(low) : low + "-" + high) + (unit ? " " + unit : "");
  }

  function measure(c, value) {
    const before = measures[c], at = measureAt[c];
    if (!setMeasure(c, value)) return false;
    noteUndo({ measure: c, before, at });
    if (!value) measureAt[c] = 0;
    else if (at === 0) measureAt[c] = ++givenCount;
    showMeasure(c);
    showMeasureAnswer(c);
    refresh();
    return true;
  }

  const measureRows = [];
  function buildMeasures() {
    if (N === 0) return;
    $("measure-section").hidden = false;
    const box = $("measures");
    for (let c = 0; c < N; c++) {
      const [name, unit] = data.numeric[c];
      const row = element("div", "row measure");
      row.dataset.measure = String(c);
      const label = element("label", "text", name + (unit ? " (" + unit + ")" : ""));
      label.htmlFor = "measure-" + c;
      const input = element("input", "measure-input");
      Object.assign(input, { id: "measure-" + c, type: "text", inputMode: "decimal", autocomplete: "off" });
      input.setAttribute("enterkeyhint", "done");
      input.setAttribute("aria-describedby", "measure-known-" + c);
      const known = element("span", "known");
      known.id = "measure-known-" + c;
      const refusal = element("p", "refusal", say("Type a number (4.5 or 4,5) or a range (4-6)."));
      refusal.id = "measure-refusal-" + c;
      refusal.hidden = true;
      row.append(label, known, input, refusal);
      box.append(row);
      measureRows.push(row);
    }
    box.addEventListener("change", (event) => takeMeasure(event.target));
    box.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && event.target.matches("input")) takeMeasure(event.target);
    });
  }

  function takeMeasure(input) {
    const row = input.closest(".measure");
    if (!row) return;
    const c = Number(row.dataset.measure);
    const value = readMeasure(input.value);
    const refused = value === undefined || !fitsKind(c, value);
    const refusal = value === undefined ? say("Type a number (4.5 or 4,5) or a range (4-6).")
                                        : say("%1 is counted in whole numbers.", data.numeric[c][0]);
    setText(row.querySelector(".refusal"), refusal);
    row.querySelector(".refusal").hidden = !refused;
    input.setAttribute("aria-invalid", String(refused));
    input.setAttribute("aria-describedby", (refused ? "measure-refusal-" + c + " " : "") + "measure-known-" + c);
    if (refused) {
      announce(refusal);
      return;
    }
    measure(c, value);
  }

  // The box shows the answer in force (as the user wrote it, unless it changed elsewhere).
  function showMeasure(c) {
    const row = measureRows[c];
    if (!row) return;
    const input = row.querySelector("input");
    const value = measures[c];
    const shown = readMeasure(input.value);
    const same = value ? shown && shown[0] === value[0] && shown[1] === value[1] : shown === null;
    if (!same) input.value = value ? (value[0] === value[1] ? String(value[0]) : value[0] + "-" + value[1]) : "";
    row.classList.toggle("measured", Boolean(value));
    row.querySelector(".refusal").hidden = true;
    input.setAttribute("aria-invalid", "false");
    input.setAttribute("aria-describedby", "measure-known-" + c);
  }

  function showAllMeasures() {
    for (let c = 0; c < N; c++) showMeasure(c);
  }

  // Beside each box: how many of the matching taxa have a value known.
  function showKnownCounts() {
    for (let c = 0; c < N; c++) setText(measureRows[c].children[1], say("%1 known", knownCount(c, currentMatching)));
  }

  function showMeasureAnswer(c) {
    const key = "m" + c;
    let row = answerRows.get(key);
    if (!measures[c]) {
      if (row) row.remove();
      answerRows.delete(key);
    } else {
      if (!row) {
        row = element("li", "row answered");
        row.dataset.measure = String(c);
        const remove = element("button", "remove", say("Remove"));
        remove.type = "button";
        remove.tabIndex = -1;
        remove.dataset.remove = "1";
        remove.setAttribute("aria-label", say("Remove: %1", data.numeric[c][0]));
        row.append(element("span", "text"), element("span", "given"), remove);
        answerRows.set(key, row);
        $("answers").append(row);
      }
      setText(row.firstChild, data.numeric[c][0] + " = " + measureWritten(c, measures[c]));
    }
    setHidden($("no-answers"), answerRows.size > 0);
    resetRoving($("answers"));
  }

  // From a Best row: the character's box, in view and focused (the phone's keyboard comes up).
  function openMeasure(c) {
    const input = measureRows[c] && measureRows[c].querySelector("input");
    if (!input) return;
    input.scrollIntoView({ block: "center" });
    input.focus({ preventScroll: true });
  }

  // ---- keyboard: one tab stop per list, arrows within it -----------------------------------

  const rovingLists = ["answers", "states", "found-states", "best", "matching", "ranked", "found-taxa"];

  function rowsOf(list) {
    return Array.from(list.querySelectorAll(".row")).filter((row) => row.checkVisibility());
  }

  // Cheap enough for every refresh: no layout is needed to tell.
  function rowShown(row) {
    return !row.hidden && !row.parentElement.closest("details:not([open])");
  }

  // Each list's button in the tab order, kept so that a tap or an answer need not search the
  // list (thousands of buttons in the states list) for it; looked for again once it has left
  // the list or the tab order.
  const tabStops = new Map();   // list -> its tab stop
  function tabStopOf(list) {
    const kept = tabStops.get(list);
    if (kept && kept.tabIndex === 0 && list.contains(kept)) return kept;
    const found = list.querySelector("button[tabindex='0']");
    if (found) tabStops.set(list, found);
    else tabStops.delete(list);
    return found;
  }

  function setTabStop(list, button) {
    const current = tabStopOf(list);
    if (current && current !== button) current.tabIndex = -1;
    button.tabIndex = 0;
    tabStops.set(list, button);
  }

  // Keeps the list's one tab stop on a row that is shown.
  function resetRoving(list) {
    const current = tabStopOf(list);
    if (current && rowShown(current.closest(".row"))) return;
    if (current) current.tabIndex = -1;
    for (const row of list.querySelectorAll(".row")) {
      if (!rowShown(row)) continue;
      setTabStop(list, row.querySelector("button:not([hidden])"));
      return;
    }
  }

  function moveFocus(list, from, rowStep, columnStep) {
    const row = from.closest(".row");
    const buttons = Array.from(row.querySelectorAll("button:not([hidden])"));
    let target = null;
    // Within a windowed list by its places; from its first or last row on to the rows beyond it
    // (a button's states to the next button's).
    const windowed = windowedLists.get(row.parentElement);
    const place = windowed ? row.index + rowStep : -1;
    if (windowed && rowStep !== 0 && place >= 0 && place < windowed.items.length) {
      windowed.focusPlace(place, buttons.indexOf(from));
      return;
    }
    if (columnStep !== 0) {
      target = buttons[buttons.indexOf(from) + columnStep] || null;
    } else {
      const rows = rowsOf(list);
      const next = rows[rows.indexOf(row) + rowStep];
      if (next) {
        const nextButtons = next.querySelectorAll("button:not([hidden])");
        target = nextButtons[Math.min(buttons.indexOf(from), nextButtons.length - 1)];
      }
    }
    if (!target) return;
    setTabStop(list, target);
    target.focus();
  }

  function onListKey(event, list) {
    const button = event.target.closest("button");
    if (!button) return;
    const moves = { ArrowDown: [1, 0], ArrowUp: [-1, 0], ArrowRight: [0, 1], ArrowLeft: [0, -1] };
    if (moves[event.key]) {
      moveFocus(list, button, ...moves[event.key]);
      event.preventDefault();
      return;
    }
    const row = button.closest("[data-state]");
    if (!row) return;
    const keys = { y: YES, Y: YES, n: NO, N: NO, Delete: NONE, Backspace: NONE };
    if (event.key in keys) {
      answerInRow(row, keys[event.key], true);
      event.preventDefault();
    }
  }

  function wireLists() {
    for (const id of rovingLists) {
      const list = $(id);
      list.addEventListener("keydown", (event) => onListKey(event, list));
      list.addEventListener("focusin", (event) => {
        const button = event.target.closest("button");
        if (button) setTabStop(list, button);
      });
      list.addEventListener("toggle", () => resetRoving(list), true);
    }
  }

  function wireClicks() {
    $("kivo").addEventListener("click", (event) => {
      const button = event.target.closest("button");
      if (!button) return;
      if (button.dataset.enlarge !== undefined) {
        openButtonPicture(button);
      } else if (button.dataset.picture) {
        openTaxonPicture(Number(button.dataset.picture));
      } else if (button.dataset.remove) {
        removeAnswer(button.closest(".row"));
      } else if (button.dataset.answer) {
        // A click from the keyboard (Enter, Space, a screen reader's activation) has no pointer.
        answerInRow(button.closest("[data-state]"), ANSWERS[button.dataset.answer], event.detail === 0);
      } else if ("measureOpen" in button.dataset) {
        openMeasure(Number(button.closest(".row").dataset.measure));
      } else if ("character" in button.dataset) {
        openCharacterStates(Number(button.closest(".row").dataset.character));
      } else if (button.dataset.jump) {
        const heading = $(button.dataset.jump);
        heading.closest("section").scrollIntoView({ block: "start" });
        heading.focus({ preventScroll: true });
      } else if (button.dataset.taxon) {
        openTaxonFrom(button);
      }
    });
    $("start").addEventListener("click", () => {
      openKey();
      focusFirstPlace();
      if (shownEntry().view === "title") history.back();
      else history.replaceState({ view: "key" }, "", location.href);
    });
    $("title-button").addEventListener("click", () => {
      if (document.body.dataset.view === "title") return;
      if (openTaxon >= 0) closeTaxonPage();
      showTitle();
      enterView({ view: "title" });
    });
    $("back").addEventListener("click", leaveTaxonPage);
    window.addEventListener("popstate", (event) => showEntry(event.state || { view: "key" }));
    $("reset").addEventListener("click", reset);
    $("undo").addEventListener("click", undo);
    $("tolerance").addEventListener("change", (event) => setTolerance(Number(event.target.value)));
    $("unknowns").addEventListener("change", (event) => setUnknownsMismatch(event.target.checked));
    $("find").addEventListener("input", (event) => find(event.target.value));
    window.addEventListener("pagehide", flushSession);
    document.addEventListener("visibilitychange", flushSession);
    document.addEventListener("keydown", (event) => {
      if (event.key === "Escape" && openTaxon >= 0) leaveTaxonPage();
      // Ctrl+Z undoes the last answer, except in a text field, where it undoes typing.
      const typing = event.target.closest && event.target.closest("input, textarea, select");
      if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && event.key.toLowerCase() === "z" &&
          !typing) {
        undo();
        event.preventDefault();
      }
    });
  }

  // ---- the script interface -----------------------------------------------------------------

  function stateIndex(state) {
    const s = Number(state) - 1;
    if (!Number.isInteger(s) || s < 0 || s >= S) throw new RangeError("no state " + state);
    return s;
  }

  const api = {
    answer(state, value) {
      if (!(value in ANSWERS)) throw new RangeError("the answer is yes, no or clear");
      const changed = answer(stateIndex(state), ANSWERS[value]);
      flushSession();
      return changed;
    },
    tolerance(n) {
      if (n === undefined) return scoring.tolerance;
      if (!Number.isInteger(n) || n < 0 || n > 9) throw new RangeError("tolerance is 0 to 9");
      setTolerance(n);
      flushSession();
      return scoring.tolerance;
    },
    unknownsMismatch(on) {
      if (on === undefined) return scoring.unknownsMismatch;
      if (typeof on !== "boolean") throw new TypeError("unknowns as mismatches is true or false");
      setUnknownsMismatch(on);
      flushSession();
      return scoring.unknownsMismatch;
    },
    matching: () => matchingTaxa().map((t) => t + 1),
    mismatches: () => Array.from(mismatches),
    best: () => bestStates(matchingTaxa()).map((b) => [b.state + 1, b.yes, b.no]),
    bestCharacters: () => scoring.bestCharacters(matchingTaxa()).map((c) => [c.button + 1, c.expected]),
    // A numeric character from 1: measure(c, "4.5" | "4-6" | [a, b]) answers it, measure(c, null) or
    // measure(c, "") takes the answer back.
    measure(number, value) {
      const c = Number(number) - 1;
      if (!Number.isInteger(c) || c < 0 || c >= N) throw new RangeError("no numeric character " + number);
      const answer = Array.isArray(value) ? [Number(value[0]), Number(value[1])] : readMeasure(value === null ? "" : String(value));
      if (answer === undefined || (answer && !(answer[0] <= answer[1]))) throw new RangeError("the answer is a number or a range");
      if (!fitsKind(c, answer)) throw new RangeError("numeric character " + number + " is counted in whole numbers");
      const changed = measure(c, answer);
      flushSession();
      return changed;
    },
    measures: () => Object.fromEntries(measures.flatMap((m, c) => (m ? [[String(c + 1), m.slice()]] : []))),
    bestMeasures: () => bestMeasures(matchingTaxa()).map((b) => [b.measure + 1, b.expected, b.cut]),
    reset() {
      reset();
      flushSession();
    },
    undo() {
      const done = undo();
      flushSession();
      return done;
    },
    fingerprint: () => data.fingerprint,
  };

  // ---- installed and offline when served ---------------------------------------------------

  // Served over http(s), the key can be installed (its manifest) and works with no network (the
  // worker of kivo-offline.js). Opened from a folder it stays a plain page: a browser offers
  // neither there.
  function offerOffline() {
    if (!/^https?:$/.test(location.protocol) || !("serviceWorker" in navigator)) return;
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "kivo.webmanifest";
    document.head.append(manifest);
    const register = () => navigator.serviceWorker.register("kivo-offline.js").catch(() => {});
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  }

  // ---- loading in slices -------------------------------------------------------------------
  // A large key takes a while to read and its states list to build: the work goes in slices
  // shorter than a long task, between which the browser handles input and paints the progress
  // bar, so the page never freezes; a small key loads in one slice, with no wait between.

  const SLICE_MS = 40;
  const PAINT_MS = 100;   // at least this often a frame, to show the progress

  function nextTask() {
    return new Promise((done) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = done;
      channel.port2.postMessage(0);
    });
  }

  // The cells of the states, a few states to a step.
  function* readCells() {
    for (let s = 0; s < S; s += 32) {
      scoring.readCells(s, Math.min(S, s + 32));
      yield;
    }
  }

  // Runs the steps of each phase (a generator and its share of the bar) in slices.
  async function runInSlices(phases) {
    const bar = $("loading-progress");
    let done = 0, painted = performance.now();
    for (const { steps, count, share } of phases) {
      let sliceStart = performance.now(), n = 0;
      for (const _ of steps) {
        n++;
        const now = performance.now();
        if (now - sliceStart < SLICE_MS) continue;
        bar.value = done + share * (n / Math.max(count, 1));
        if (now - painted >= PAINT_MS) {
          await new Promise((frame) => requestAnimationFrame(frame));
          painted = performance.now();
        }
        await nextTask();
        sliceStart = performance.now();
      }
      done += share;
    }
    bar.value = 1;
  }

  // ---- start --------------------------------------------------------------------------------

  async function start() {
    if (!usable) {
      $("loading").hidden = true;
      $("kivo").hidden = false;
      showView("none");
      showNotice(say("The key's data (key-data.js) is missing or was made for another player."));
      return;
    }
    $("loading-progress").max = 1;
    await runInSlices([{ steps: readCells(), count: Math.ceil(S / 32), share: 0.75 },
                       { steps: buildStates(), count: data.index ? indexButtonCount() : S, share: 0.25 }]);
    $("loading").hidden = true;
    $("kivo").hidden = false;
    buildTitle();
    buildTolerance();
    buildMeasures();
    buildTaxa();
    const restored = restoreSession();
    $("tolerance").value = String(scoring.tolerance);
    $("unknowns").checked = scoring.unknownsMismatch;
    showAllMeasures();
    for (let s = 0; s < S; s++) if (score[s] !== NONE) showState(s);
    showAllAnswers();
    refresh();
    flushSession();
    wireLists();
    wireClicks();
    for (const id of rovingLists) resetRoving($(id));
    // A page loaded again shows the view of its entry.
    if (history.state && history.state.view) showEntry(history.state);
    else showView(restored ? "key" : "title");
    window.kivoKey = api;
    document.dispatchEvent(new Event("kivokeyready"));
    offerOffline();
  }

  start();
})();
