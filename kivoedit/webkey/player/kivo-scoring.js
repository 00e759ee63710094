// KIVO's web key: the scoring of a key as KivoWin scores it, apart from the page that shows it.
// window.kivoScoring.create(data) takes the key of key-data.js and returns its scores: the
// answers, each taxon's mismatches, the matching taxa, the taxa ranked by mismatches and the
// Best list, once readCells has read the states' cells.
(() => {
  "use strict";

  const NONE = 0, YES = 1, NO = 2;                   // answers, as KivoWin's score codes
  const UNKNOWN = 0, PRESENT = 1, ABSENT = 2, BOTH = 3;  // cells

  function bitCount(x) {
    x -= (x >>> 1) & 0x55555555;
    x = (x & 0x33333333) + ((x >>> 2) & 0x33333333);
    return Math.imul((x + (x >>> 4)) & 0x0f0f0f0f, 0x01010101) >>> 24;
  }

  function create(data) {
    const T = data.taxa.length;
    const S = data.states.length;
    const score = new Uint8Array(S);
    const mismatches = new Int32Array(T);
    let tolerance = 0;
    let unknownsMismatch = false;   // an unknown cell of an answered state counts as a mismatch

    // The cells as bit masks, a bit per taxon and 32 taxa to a word, for each state the taxa
    // with the state present, absent and both: scoring and the Best list take 32 taxa at a time.
    const W = (T + 31) >>> 5;
    const presentBits = new Uint32Array(S * W);
    const absentBits = new Uint32Array(S * W);
    const bothBits = new Uint32Array(S * W);

    // The data holds each state's cells as two planes of a bit per taxon in base64, the "present
    // or both" plane and then the "absent or both" plane, (T + 7) / 8 bytes each, the first taxon
    // in the lowest bit. readCells(from, to) unpacks the states from..to-1, so that a page can
    // read a large key a slice at a time; until then a state's taxa are all unknown.
    const B = (T + 7) >>> 3;
    const lastWordMask = T % 32 === 0 ? 0xffffffff : (1 << (T % 32)) - 1;
    // A state's two planes as bytes, then each plane in whole words of its own (the taxa past
    // the last one zero): words of the platform's order, little-endian on every browser's.
    const planes = new Uint8Array(2 * B);
    const presentPlane = new Uint8Array(4 * W), absentPlane = new Uint8Array(4 * W);
    const presentWords = new Uint32Array(presentPlane.buffer), absentWords = new Uint32Array(absentPlane.buffer);
    // A state's text into its bytes; the bytes a short text leaves out are zero (unknown cells).
    const decode = typeof planes.setFromBase64 === "function" ? (text) => planes.setFromBase64(text).written
                                                               : decodeByAtob;
    function decodeByAtob(text) {
      const bytes = atob(text), n = Math.min(bytes.length, planes.length);
      for (let i = 0; i < n; i++) planes[i] = bytes.charCodeAt(i);
      return n;
    }
    function readCells(from, to) {
      if (from < to) bestCounts = null;
      for (let s = from; s < to; s++) {
        planes.fill(0, decode(data.cells[s]));
        presentPlane.set(planes.subarray(0, B));
        absentPlane.set(planes.subarray(B, 2 * B));
        const base = s * W;
        for (let w = 0; w < W; w++) {
          let x = presentWords[w], y = absentWords[w];
          if (w === W - 1) {
            x &= lastWordMask;
            y &= lastWordMask;
          }
          presentBits[base + w] = x & ~y;
          absentBits[base + w] = y & ~x;
          bothBits[base + w] = x & y;
        }
      }
    }

    function cellOf(s, t) {
      const i = s * W + (t >>> 5), bit = 1 << (t & 31);
      return presentBits[i] & bit ? PRESENT : absentBits[i] & bit ? ABSENT : bothBits[i] & bit ? BOTH : UNKNOWN;
    }

    // The taxa of word w whose cell of state s is unknown.
    function unknownBits(s, w) {
      const i = s * W + w;
      return ~(presentBits[i] | absentBits[i] | bothBits[i]) & (w === W - 1 ? lastWordMask : 0xffffffff);
    }

    // Adds (delta 1) or withdraws (-1) the mismatches of state s answered `answer`: a taxon
    // lacking a state answered yes, or having one answered no, contradicts it; while unknowns
    // count as mismatches, so does a taxon whose cell is unknown.
    function applyAnswer(s, answer, delta) {
      const conflict = answer === YES ? absentBits : presentBits;
      for (let w = 0, i = s * W; w < W; w++, i++) {
        const conflicting = unknownsMismatch ? conflict[i] | unknownBits(s, w) : conflict[i];
        for (let bits = conflicting; bits !== 0; bits &= bits - 1) {
          mismatches[(w << 5) + 31 - Math.clz32(bits & -bits)] += delta;
        }
      }
    }

    // False when the state already had that answer.
    function setScore(s, answer) {
      const old = score[s];
      if (old === answer) return false;
      if (old !== NONE) applyAnswer(s, old, -1);
      if (answer !== NONE) applyAnswer(s, answer, 1);
      score[s] = answer;
      return true;
    }

    function clearScores() {
      score.fill(NONE);
      mismatches.fill(0);
      measures.fill(null);
    }

    // Every answer counted again under the new rule.
    function setUnknownsMismatch(on) {
      if (on === unknownsMismatch) return;
      unknownsMismatch = on;
      mismatches.fill(0);
      for (let s = 0; s < S; s++) if (score[s] !== NONE) applyAnswer(s, score[s], 1);
      measures.forEach((answer, c) => answer && applyMeasure(c, answer, 1));
    }

    function isMatching(t) {
      return mismatches[t] <= tolerance;
    }

    function matchingTaxa() {
      const list = [];
      for (let t = 0; t < T; t++) if (mismatches[t] <= tolerance) list.push(t);
      return list;
    }

    // Every taxon, ascending by mismatches, equal counts in key order.
    function rankedTaxa() {
      let most = 0;
      for (let t = 0; t < T; t++) if (mismatches[t] > most) most = mismatches[t];
      const starts = new Int32Array(most + 2);
      for (let t = 0; t < T; t++) starts[mismatches[t] + 1]++;
      for (let m = 1; m <= most + 1; m++) starts[m] += starts[m - 1];
      const order = new Int32Array(T);
      for (let t = 0; t < T; t++) order[starts[mismatches[t]]++] = t;
      return order;
    }

    // Per state, how many of the matching taxa, and of those with a mismatch to spare, have it
    // present, absent and (while unknowns count as mismatches) both, kept from one Best list to
    // the next: a new list counts again only the words of 32 taxa that gained or lost a taxon
    // of either set, or a set's every word afresh where that is less work. The counts start
    // again when cells are read or the unknowns rule changes.
    let bestCounts = null;   // { withBoth, of: [the matching taxa's counts, the spare ones'] }
    function newCounts() {
      return { bits: new Uint32Array(W), present: new Int32Array(S), absent: new Int32Array(S), both: new Int32Array(S) };
    }

    // The words to count again to bring counts from the taxa of counts.bits to those of bits:
    // { words, masks, gained, lost }, the words that gained taxa at 0..gained-1 and those that
    // lost some at W..lost-1, or every word of bits afresh (as gained) where that is less work.
    function wordsToCount(counts, bits) {
      const old = counts.bits;
      const words = new Int32Array(2 * W), masks = new Int32Array(2 * W);
      let gained = 0, lost = W, setWords = 0;
      for (let w = 0; w < W; w++) {
        if (bits[w] !== 0) setWords++;
        if (old[w] === bits[w]) continue;
        const more = bits[w] & ~old[w], fewer = old[w] & ~bits[w];
        if (more !== 0) [words[gained], masks[gained++]] = [w, more];
        if (fewer !== 0) [words[lost], masks[lost++]] = [w, fewer];
      }
      if (gained + lost - W > 0 && setWords <= gained + lost - W) {
        counts.present.fill(0);
        counts.absent.fill(0);
        counts.both.fill(0);
        gained = 0;
        lost = W;
        for (let w = 0; w < W; w++) if (bits[w] !== 0) [words[gained], masks[gained++]] = [w, bits[w]];
      }
      old.set(bits);
      return { words, masks, gained, lost };
    }

    // Adds to counts the states' taxa among the words to count of row base, and takes away the
    // lost ones.
    function countRow(counts, { words, masks, gained, lost }, s, withBoth) {
      const base = s * W;
      let p = 0, a = 0, b = 0;
      for (let k = 0; k < gained; k++) {
        const i = base + words[k], mask = masks[k];
        p += bitCount(presentBits[i] & mask);
        a += bitCount(absentBits[i] & mask);
        if (withBoth) b += bitCount(bothBits[i] & mask);
      }
      for (let k = W; k < lost; k++) {
        const i = base + words[k], mask = masks[k];
        p -= bitCount(presentBits[i] & mask);
        a -= bitCount(absentBits[i] & mask);
        if (withBoth) b -= bitCount(bothBits[i] & mask);
      }
      counts.present[s] += p;
      counts.absent[s] += a;
      counts.both[s] += b;
    }

    // Brings both sets' counts to the new taxa, reading each state's row once.
    function recount(matched, inMatch, spare, slack, withBoth) {
      const matchedWords = wordsToCount(matched, inMatch), spareWords = wordsToCount(spare, slack);
      const changes = (c) => c.gained + c.lost - W;
      if (changes(matchedWords) === 0 && changes(spareWords) === 0) return;
      for (let s = 0; s < S; s++) {
        countRow(matched, matchedWords, s, withBoth);
        if (changes(spareWords) !== 0) countRow(spare, spareWords, s, withBoth);
      }
    }

    // The Best list: over the M matching taxa, a state has P present, A absent and U both or
    // unknown. A taxon with fewer mismatches than the tolerance stays whatever the answer, so the
    // state leaves Y = P + U (+ those of A) taxa when answered yes and N = A + U (+ those of P)
    // when answered no; ranked by (2P + U) Y + (2A + U) N (2M times the expected number left),
    // below 2M^2 only, equal values in state order. While unknowns count as mismatches, a taxon
    // with the cell unknown goes with either answer unless it has a mismatch to spare (only
    // "both" stays either way), and a state that either answer would leave no taxon for is left
    // out.
    function bestStates(matching) {
      const m = matching.length;
      if (m === 0) return [];
      const inMatch = new Uint32Array(W), slack = new Uint32Array(W);
      let slackCount = 0;
      for (let i = 0; i < m; i++) {
        const t = matching[i];
        inMatch[t >>> 5] |= 1 << (t & 31);
        if (mismatches[t] < tolerance) {
          slack[t >>> 5] |= 1 << (t & 31);
          slackCount++;
        }
      }
      if (!bestCounts || bestCounts.withBoth !== unknownsMismatch) {
        bestCounts = { withBoth: unknownsMismatch, of: [newCounts(), newCounts()] };
      }
      const [matched, spare] = bestCounts.of;
      recount(matched, inMatch, spare, slack, unknownsMismatch);
      const all = 2 * m * m;
      const items = [];
      for (let s = 0; s < S; s++) {
        if (score[s] !== NONE) continue;
        const p = matched.present[s], a = matched.absent[s], b = matched.both[s];
        const pSlack = spare.present[s], aSlack = spare.absent[s], bSlack = spare.both[s];
        const u = m - p - a;
        let yes = p + u + aSlack, no = a + u + pSlack;
        if (unknownsMismatch) {
          const unknownSlack = slackCount - pSlack - aSlack - bSlack;
          yes = p + b + aSlack + unknownSlack;
          no = a + b + pSlack + unknownSlack;
          if (yes === 0 || no === 0) continue;
        }
        const key = (2 * p + u) * yes + (2 * a + u) * no;
        if (key < all) items.push({ key, state: s, yes, no });
      }
      items.sort((x, y) => x.key - y.key);  // a stable sort: equal keys stay in state order
      return items;
    }

    // The index buttons asked as one question each, as KivoWin's Best window asks them: a button
    // none of whose states is answered yes, with its unanswered states (each once, in range
    // order; at least two). Over the M matching taxa a taxon answers with each of its k states
    // present or both alike (1/k each), one with none of them with any state alike; f(s) sums
    // those shares, L(s) counts the taxa left if s is answered yes (not absent, or fewer
    // mismatches than the tolerance; while unknowns count as mismatches, only those with s
    // present or both, or with a mismatch to spare). E = sum f(s) L(s) / M, listed below M unless every
    // matching taxon lacks all the states; ascending by E, values within 1e-9 M in index order.
    // Buttons are numbered from 0 in the index's order across its groups.
    function bestCharacters(matching) {
      const m = matching.length;
      if (m === 0 || !data.index) return [];
      const inMatch = new Uint32Array(W), stays = new Uint32Array(W);
      for (const t of matching) {
        inMatch[t >>> 5] |= 1 << (t & 31);
        if (mismatches[t] < tolerance) stays[t >>> 5] |= 1 << (t & 31);
      }
      const shownCount = new Uint16Array(T);
      const shownOf = (s, w) => (presentBits[s * W + w] | bothBits[s * W + w]) & inMatch[w];
      const eachTaxon = (bits, w, visit) => {
        for (; bits !== 0; bits &= bits - 1) visit((w << 5) + 31 - Math.clz32(bits & -bits));
      };
      const items = [];
      let number = 0;
      for (const [, buttons] of data.index) {
        for (const [, , ranges] of buttons) {
          const button = number++;
          const states = [], seen = new Set();
          let answered = false;
          for (const [first, last] of ranges) {
            for (let s = first; s <= last && s < S; s++) {
              if (score[s] === YES) answered = true;
              if (score[s] !== NONE || seen.has(s)) continue;
              seen.add(s);
              states.push(s);
            }
          }
          if (answered || states.length < 2) continue;
          let answerable = false;
          for (const s of states) {
            for (let w = 0; w < W && !answerable; w++) answerable = (inMatch[w] & ~absentBits[s * W + w]) !== 0;
          }
          if (!answerable) continue;
          let withNone = m;
          const union = new Uint32Array(W);
          for (const s of states) {
            for (let w = 0; w < W; w++) {
              const bits = shownOf(s, w);
              union[w] |= bits;
              eachTaxon(bits, w, (t) => shownCount[t]++);
            }
          }
          for (let w = 0; w < W; w++) withNone -= bitCount(union[w]);
          const even = withNone / states.length;
          let sum = 0, removes = false;
          for (const s of states) {
            let f = even, left = unknownsMismatch ? 0 : m;
            for (let w = 0; w < W; w++) {
              eachTaxon(shownOf(s, w), w, (t) => { f += 1 / shownCount[t]; });
              if (unknownsMismatch) left += bitCount((shownOf(s, w) | stays[w]) & inMatch[w]);
              else left -= bitCount(absentBits[s * W + w] & inMatch[w] & ~stays[w]);
            }
            if (left < m && f > 0) removes = true;
            sum += f * left;
          }
          for (let w = 0; w < W; w++) eachTaxon(union[w], w, (t) => { shownCount[t] = 0; });
          if (removes) items.push({ button, states: states.length, expected: sum / m });
        }
      }
      items.sort((x, y) => x.expected - y.expected);
      const near = 1e-9 * m;
      for (let first = 0; first < items.length;) {
        let end = first + 1;
        while (end < items.length && items[end].expected - items[first].expected < near) end++;
        const run = items.slice(first, end).sort((x, y) => x.button - y.button);
        items.splice(first, run.length, ...run);
        first = end;
      }
      return items;
    }

    // ---- numeric characters ------------------------------------------------------------------
    // data.numeric holds per character its name, unit, kind, the values as written and the lows
    // and highs of the taxa's full ranges (null where not known). An answer [a, b] contradicts a
    // taxon whose full range does not overlap it; unknown and inapplicable never contradict,
    // whatever the unknowns rule says (it concerns the states' cells).
    const numeric = data.numeric || [];
    const N = numeric.length;
    const measures = new Array(N).fill(null);
    const lows = numeric.map((c) => Float64Array.from(c[4], (x) => (x === null ? NaN : x)));
    const highs = numeric.map((c) => Float64Array.from(c[5], (x) => (x === null ? NaN : x)));

    // Adds (delta 1) or withdraws (-1) the mismatches of the answer [a, b] of character c. NaN
    // (not known) compares false: it never contradicts.
    function applyMeasure(c, [a, b], delta) {
      const low = lows[c], high = highs[c];
      for (let t = 0; t < T; t++) if (low[t] > b || high[t] < a) mismatches[t] += delta;
    }

    // Answers character c with [a, b] (a second answer replaces the first), or takes its answer
    // back with null. False when nothing changed.
    function setMeasure(c, answer) {
      const old = measures[c];
      if (old === answer || (old && answer && old[0] === answer[0] && old[1] === answer[1])) return false;
      if (old) applyMeasure(c, old, -1);
      if (answer) applyMeasure(c, answer, 1);
      measures[c] = answer ? [answer[0], answer[1]] : null;
      return true;
    }

    // How many of the matching taxa have a known value of character c.
    function knownCount(c, matching) {
      let n = 0;
      for (const t of matching) n += !Number.isNaN(lows[c][t]);
      return n;
    }

    // Per character, its taxa with a known value ascending by low and by high (equal ends in
    // taxon order), sorted once when Best first asks.
    let byLow = null, byHigh = null;
    function sortEnds() {
      const order = (column) => {
        const known = [];
        for (let t = 0; t < T; t++) if (!Number.isNaN(column[t])) known.push(t);
        return Int32Array.from(known.sort((x, y) => column[x] - column[y] || x - y));
      };
      byLow = lows.map(order);
      byHigh = highs.map(order);
    }

    // The numeric characters for Best, each asked as "at or below a cut, or above it?". Over the
    // M matching taxa every end x of a matching taxon's full range is a cut: P taxa lie wholly at
    // or below it (high <= x), A wholly above (low > x), U the rest (spanning x, unknown or
    // inapplicable). Below leaves L = P + U, above H = A + U, each with the taxa of the other
    // side that have fewer mismatches than the tolerance. 2M E(x) = (2P + U) L + (2A + U) H; a
    // character's is its lowest over the cuts, at the lowest x giving it, listed below 2M^2,
    // ascending, equal ones in key order. The unanswered characters only.
    function bestMeasures(matching) {
      const m = matching.length;
      if (m === 0 || N === 0) return [];
      if (!byLow) sortEnds();
      const inMatch = new Uint8Array(T), slack = new Uint8Array(T);
      for (const t of matching) {
        inMatch[t] = 1;
        slack[t] = mismatches[t] < tolerance ? 1 : 0;
      }
      const all = 2 * m * m;
      const items = [];
      // The matching taxa's ends of one character at a time, ascending, and whether each stays.
      const ls = new Float64Array(m), hs = new Float64Array(m);
      const lSlack = new Uint8Array(m), hSlack = new Uint8Array(m);
      for (let c = 0; c < N; c++) {
        if (measures[c]) continue;
        const low = lows[c], high = highs[c], lowOrder = byLow[c], highOrder = byHigh[c];
        let known = 0, k = 0, slackKnown = 0;
        for (let n = 0; n < lowOrder.length; n++) {
          const t = lowOrder[n];
          if (inMatch[t] === 0) continue;
          ls[known] = low[t];
          lSlack[known++] = slack[t];
          slackKnown += slack[t];
        }
        for (let n = 0; n < highOrder.length; n++) {
          const t = highOrder[n];
          if (inMatch[t] === 0) continue;
          hs[k] = high[t];
          hSlack[k++] = slack[t];
        }
        let i = 0, j = 0, slackLowsAtOrBelow = 0, slackHighsAtOrBelow = 0;
        let best = -1, cut = 0;
        while (i < known || j < known) {
          const x = j >= known ? ls[i] : i >= known ? hs[j] : Math.min(ls[i], hs[j]);
          for (; i < known && ls[i] <= x; i++) slackLowsAtOrBelow += lSlack[i];
          for (; j < known && hs[j] <= x; j++) slackHighsAtOrBelow += hSlack[j];
          const p = j, a = known - i, u = m - p - a;
          const left = p + u + (slackKnown - slackLowsAtOrBelow);
          const right = a + u + slackHighsAtOrBelow;
          const key = (2 * p + u) * left + (2 * a + u) * right;
          if (best < 0 || key < best) {
            best = key;
            cut = x;
          }
        }
        if (best >= 0 && best < all) items.push({ measure: c, key: best, cut, expected: best / (2 * m) });
      }
      items.sort((x, y) => x.key - y.key);  // stable: equal keys stay in key order
      return items;
    }

    return {
      taxa: T, states: S, numeric: N, score, mismatches, measures,
      get tolerance() { return tolerance; },
      set tolerance(n) { tolerance = n; },
      get unknownsMismatch() { return unknownsMismatch; },
      set unknownsMismatch(on) { setUnknownsMismatch(Boolean(on)); },
      readCells, cellOf, setScore, clearScores, isMatching, matchingTaxa, rankedTaxa, bestStates,
      bestCharacters, setMeasure, knownCount, bestMeasures,
    };
  }

  window.kivoScoring = { NONE, YES, NO, UNKNOWN, PRESENT, ABSENT, BOTH, create };
})();
