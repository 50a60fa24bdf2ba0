// SPDX-License-Identifier: GPL-3.0-or-later
// The stress diagram as SVG, from the module's model and with the texts of
// the desktop's diagram window: depth below the base pointing down, the
// self-weight stress σc to the left of the depth axis and the additional
// stress σz to the right, layer and sublayer boundaries, the water table,
// the settlement accumulated from the bottom up, and the reference depths.
const kWidth = 900;
const kHeight = 620;
const kLine = 18;
// The desktop's colours (ui/diagram/stress_diagram_painter.h); the
// references in the model's order, 0.2σc then 0.1σc.
const kColours = {
  selfWeight: 'rgb(139, 90, 43)',
  additional: 'rgb(192, 57, 43)',
  settlement: 'rgb(30, 132, 73)',
  layer: 'rgb(85, 85, 85)',
  sublayer: 'rgb(190, 190, 190)',
  water: 'rgb(46, 134, 193)',
  reference: ['rgb(230, 126, 34)', 'rgb(142, 68, 173)'],
};
// The stroke of each legend entry, in the legend's order (the labels come
// from the module).
const kLegendStrokes = [
  [kColours.selfWeight, ''],
  [kColours.additional, ''],
  [kColours.settlement, ''],
  [kColours.layer, ''],
  [kColours.sublayer, '2 3'],
  [kColours.water, ''],
  [kColours.reference[0], '6 4'],
  [kColours.reference[1], '6 4'],
];

const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const text = (x, y, content, attributes = '') =>
  `<text x="${x.toFixed(1)}" y="${y.toFixed(1)}" ${attributes}>${escape(content)}</text>`;
const line = (x1, y1, x2, y2, colour, extra = '') =>
  `<line x1="${x1.toFixed(1)}" y1="${y1.toFixed(1)}" x2="${x2.toFixed(1)}" y2="${y2.toFixed(1)}" stroke="${colour}" ${extra}/>`;
const polyline = (points, colour, width = 2) =>
  `<polyline fill="none" stroke="${colour}" stroke-width="${width}" points="${points
    .map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`)
    .join(' ')}"/>`;

export function diagramSvg(model, title = '应力分布图') {
  const out = [];
  const open = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kWidth} ${kHeight}" role="img" aria-label="${escape(title)}" font-size="12" font-family="sans-serif">`;
  out.push(open, `<rect width="${kWidth}" height="${kHeight}" fill="#fff"/>`);
  const t = model.texts;
  out.push(text(10, 20, t.caption[0]), text(10, 20 + kLine, t.caption[1], 'fill="#505050"'));
  if (model.points.length === 0) {
    out.push(text(kWidth / 2, kHeight / 2, t.nothingToDraw, 'text-anchor="middle"'), '</svg>');
    return out.join('');
  }
  const top = 80;
  const bottom = kHeight - 150;
  const layerLeft = 10;
  const axis = 390; // the depth axis: σc to the left, σz to the right
  const half = 230;
  const settleLeft = 700;
  const settleWidth = 170;
  const finite = (v) => Number.isFinite(v);
  const maxStress = Math.max(1e-9, model.largestStress);
  const maxSettle = Math.max(1e-9, ...model.points.map((p) => p[3]).filter(finite).map(Math.abs));
  const depth = (z) => top + ((bottom - top) * z) / Math.max(model.bottom, 1e-9);
  const stress = (s) => (half * s) / maxStress;
  const settle = (s) => settleLeft + (settleWidth * s) / maxSettle;

  // Layers and sublayers.
  out.push(text(layerLeft, top - 8, t.unitWeightTitle));
  for (const p of model.points)
    out.push(line(axis - half, depth(p[0]), axis + half, depth(p[0]), kColours.sublayer, 'stroke-dasharray="2 3"'));
  model.layers.forEach((layer, i) => {
    out.push(line(layerLeft, depth(layer.bottom), settleLeft + settleWidth, depth(layer.bottom), kColours.layer));
    out.push(text(layerLeft, (depth(layer.top) + depth(layer.bottom)) / 2 + 4, t.unitWeights[i]));
  });
  out.push(line(layerLeft, depth(0), settleLeft + settleWidth, depth(0), kColours.layer, 'stroke-width="2"'));
  if (model.waterTable === 'inDiagram') {
    const y = depth(model.waterTableDepth);
    out.push(line(layerLeft, y, settleLeft + settleWidth, y, kColours.water, 'stroke-width="1.5"'));
    out.push(text(layerLeft + 70, y + 14, t.waterTable, `fill="${kColours.water}"`));
  }

  // The depth axis with its ticks.
  out.push(line(axis, top - 10, axis, bottom + 10, '#000'));
  out.push(text(axis + 4, top - 12, t.depthTitle));
  for (const tick of t.depthTicks) {
    out.push(line(axis - 4, depth(tick.value), axis, depth(tick.value), '#000'));
    out.push(text(axis - 6, depth(tick.value) + 4, tick.text, 'text-anchor="end" font-size="11"'));
  }
  // Stress scale along the top.
  out.push(line(axis - half, top - 10, axis + half, top - 10, '#000'));
  for (const tick of t.stressTicks)
    for (const sign of tick.value > 0 ? [-1, 1] : []) {
      const x = axis + sign * stress(tick.value);
      out.push(line(x, top - 14, x, top - 10, '#000'), text(x, top - 16, tick.text, 'text-anchor="middle" font-size="11"'));
    }
  out.push(text(axis - 8, bottom + 30, t.selfWeightTitle, 'text-anchor="end"'));
  out.push(text(axis + 8, bottom + 30, t.additionalTitle));

  // The curves.
  const pts = model.points.filter((p) => p.every(finite));
  out.push(polyline(pts.map((p) => [axis - stress(p[1]), depth(p[0])]), kColours.selfWeight));
  out.push(polyline(pts.map((p) => [axis + stress(p[2]), depth(p[0])]), kColours.additional));
  out.push(line(settleLeft, top - 10, settleLeft, bottom + 10, '#000'));
  out.push(polyline(pts.map((p) => [settle(p[3]), depth(p[0])]), kColours.settlement));
  out.push(text(settleLeft, top - 12, t.settlementTitle));

  // Reference depths.
  model.references.forEach((reference, i) => {
    if (!reference.reached) return;
    const y = depth(reference.depth);
    const colour = kColours.reference[i];
    out.push(line(axis - half, y, settleLeft + settleWidth, y, colour, 'stroke-dasharray="6 4" stroke-width="1.5"'));
    out.push(text(axis + half - 4, y - 4, t.references[i], `text-anchor="end" fill="${colour}"`));
  });

  // Legend.
  t.legend.forEach((label, i) => {
    const [colour, dash] = kLegendStrokes[i] ?? ['#000', ''];
    const x = 10 + (i % 4) * 220;
    const y = kHeight - 60 + Math.floor(i / 4) * kLine * 1.3;
    out.push(line(x, y - 4, x + 28, y - 4, colour, `stroke-width="2" ${dash ? `stroke-dasharray="${dash}"` : ''}`));
    out.push(text(x + 34, y, label));
  });
  out.push('</svg>');
  return out.join('');
}
