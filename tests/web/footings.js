// SPDX-License-Identifier: GPL-3.0-or-later
// Generated footings for comparing the web edition with settlement-cli: a
// fixed seed, so every run checks the same files. They cover ordinary
// footings, loads that push the e-p curve out of 0-400 kPa (marked cells and
// messages), groundwater in every layer or not considered, widths that leave
// odd sublayers, refusals, and box texts read the unusual ways (full-width
// digits, &H, blanks, text that is not a number). The stress coefficient
// uses pow and atan, where the C library of the module may differ from
// glibc in the last bit of a double: every stored 32-bit value is written in
// the JSON output as the shortest text that reads back as it, so a
// difference that survived the rounding to 32 bits would show.
'use strict';

function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
  return {
    next,
    pick: (list) => list[Math.floor(next() * list.length)],
    range: (lo, hi, decimals) => (lo + next() * (hi - lo)).toFixed(decimals),
  };
}

function voidRatios(g) {
  let e = Number(g.range(0.6, 1.4, 3));
  const ratios = [];
  for (let i = 0; i < 6; ++i) {
    ratios.push(e.toFixed(3));
    e -= Number(g.range(0, 0.12, 3));
  }
  return ratios;
}

const oddTexts = ['', '１.２', '&H10', ' 2 ', 'abc', '1e39', '-1', '0', '3.2m', '－1', '&O17', '1,5'];

function footing(g, index) {
  const layers = [];
  const count = 1 + Math.floor(g.next() * 5);
  for (let i = 0; i < count; ++i)
    layers.push({
      thickness: g.range(0.2, 9, g.pick([1, 2, 3])),
      unitWeight: g.range(15, 22, 1),
      voidRatios: voidRatios(g),
    });
  const input = {
    load: g.range(50, index % 7 === 0 ? 40000 : 3000, g.pick([0, 1, 2])),
    baseDepth: g.range(0, 3, 2),
    baseLength: g.range(0.5, 6, 2),
    baseWidth: g.range(0.4, 5, 2),
    waterTableDepth: g.pick(['-1', g.range(0, 12, 2), g.range(0, 4, 1)]),
    layers,
  };
  if (index % 11 === 0) {
    // An unusual text in a random box.
    const key = g.pick(['load', 'baseDepth', 'baseLength', 'baseWidth', 'waterTableDepth']);
    input[key] = g.pick(oddTexts);
  }
  if (index % 13 === 0) layers[0].voidRatios[g.pick([0, 2, 5])] = g.pick(oddTexts);
  return JSON.stringify(input, null, 1);
}

function footings(count, seed = 18) {
  const g = generator(seed);
  return Array.from({ length: count }, (_, i) => footing(g, i));
}

module.exports = { footings };
