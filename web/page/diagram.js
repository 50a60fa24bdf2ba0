// SPDX-License-Identifier: GPL-3.0-or-later
// The stress diagram as SVG, from the module's model and with the texts of
// the desktop's diagram window: depth below the base pointing down, the
// self-weight stress σc to the left of the depth axis and the additional
// stress σz to the right, layer and sublayer boundaries, the water table,
// the settlement accumulated from the bottom up, and the reference depths.
const kWidth = 900;
const kHeight = 620;
const kLine = 18;
const kColours = {
  selfWeight: '#1f5fbf',
  additional: '#c0392b',
  settlement: '#2e8b57',
  layer: '#444',
  sublayer: '#bbb',
  water: '#1e90ff',
  reference: ['#8e44ad', '#d35400'],
};
const kLegend = [
  ['自重应力 σc', kColours.selfWeight, ''],
  ['附加应力 σz', kColours.additional, ''],
  ['累计沉降 s（自下而上累加）', kColours.settlement, ''],
  ['土层分界', kColours.layer, ''],
  ['分层界面', kColours.sublayer, '2 3'],
  ['地下水位', kColours.water, ''],
  ['σz=0.2σc（参考）', kColours.reference[0], '6 4'],
  ['σz=0.1σc（参考）', kColours.reference[1], '6 4'],
];
const kNoLayers = '基底以下没有计算土层，无应力分布可绘';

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

// A tick step of 1, 2 or 5 times a power of ten giving at most maxTicks steps.
function tickStep(range, maxTicks) {
  if (!(range > 0) || !Number.isFinite(range)) return 0;
  const raw = range / maxTicks;
  const power = 10 ** Math.floor(Math.log10(raw));
  return [1, 2, 5, 10].map((f) => f * power).find((step) => step >= raw);
}

export function diagramSvg(model, title = '应力分布图') {
  const out = [];
  const open = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${kWidth} ${kHeight}" role="img" aria-label="${escape(title)}" font-size="12" font-family="sans-serif">`;
  out.push(open, `<rect width="${kWidth}" height="${kHeight}" fill="#fff"/>`);
  out.push(text(10, 20, model.caption[0]), text(10, 20 + kLine, model.caption[1], 'fill="#505050"'));
  if (model.points.length === 0) {
    out.push(text(kWidth / 2, kHeight / 2, kNoLayers, 'text-anchor="middle"'), '</svg>');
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
  const stresses = model.points.flatMap(([, c, z]) => [c, z]).filter(finite).map(Math.abs);
  const maxStress = Math.max(1e-9, ...stresses);
  const maxSettle = Math.max(1e-9, ...model.points.map((p) => p[3]).filter(finite).map(Math.abs));
  const depth = (z) => top + ((bottom - top) * z) / Math.max(model.bottom, 1e-9);
  const stress = (s) => (half * s) / maxStress;
  const settle = (s) => settleLeft + (settleWidth * s) / maxSettle;

  // Layers and sublayers.
  out.push(text(layerLeft, top - 8, 'γ (kN/m³)'));
  for (const p of model.points)
    out.push(line(axis - half, depth(p[0]), axis + half, depth(p[0]), kColours.sublayer, 'stroke-dasharray="2 3"'));
  for (const layer of model.layers) {
    out.push(line(layerLeft, depth(layer.bottom), settleLeft + settleWidth, depth(layer.bottom), kColours.layer));
    out.push(text(layerLeft, (depth(layer.top) + depth(layer.bottom)) / 2 + 4, `γ=${layer.unitWeight.toFixed(1)}`));
  }
  out.push(line(layerLeft, depth(0), settleLeft + settleWidth, depth(0), kColours.layer, 'stroke-width="2"'));
  if (model.waterTable === 'inDiagram') {
    const y = depth(model.waterTableDepth);
    out.push(line(layerLeft, y, settleLeft + settleWidth, y, kColours.water, 'stroke-width="1.5"'));
    out.push(text(layerLeft + 70, y + 14, '地下水位', `fill="${kColours.water}"`));
  }

  // The depth axis with its ticks.
  out.push(line(axis, top - 10, axis, bottom + 10, '#000'));
  out.push(text(axis + 4, top - 12, 'z (m)'));
  const zStep = tickStep(model.bottom, 10);
  for (let z = 0; zStep > 0 && z <= model.bottom + 1e-9; z += zStep) {
    out.push(line(axis - 4, depth(z), axis, depth(z), '#000'));
    out.push(text(axis - 6, depth(z) + 4, z.toFixed(zStep < 1 ? 1 : 0), 'text-anchor="end" font-size="10"'));
  }
  // Stress scale along the top.
  const sStep = tickStep(maxStress, 4);
  out.push(line(axis - half, top - 10, axis + half, top - 10, '#000'));
  for (let s = sStep; sStep > 0 && s <= maxStress + 1e-9; s += sStep)
    for (const sign of [-1, 1]) {
      const x = axis + sign * stress(s);
      out.push(line(x, top - 14, x, top - 10, '#000'), text(x, top - 16, s.toFixed(0), 'text-anchor="middle" font-size="10"'));
    }
  out.push(text(axis - 8, bottom + 30, '← 自重应力 σc (kPa)', 'text-anchor="end"'));
  out.push(text(axis + 8, bottom + 30, '附加应力 σz (kPa) →'));

  // The curves.
  const pts = model.points.filter((p) => p.every(finite));
  out.push(polyline(pts.map((p) => [axis - stress(p[1]), depth(p[0])]), kColours.selfWeight));
  out.push(polyline(pts.map((p) => [axis + stress(p[2]), depth(p[0])]), kColours.additional));
  out.push(line(settleLeft, top - 10, settleLeft, bottom + 10, '#000'));
  out.push(polyline(pts.map((p) => [settle(p[3]), depth(p[0])]), kColours.settlement));
  out.push(text(settleLeft, top - 12, `累计沉降 s (cm)　基底 ${model.totalText}`));

  // Reference depths.
  model.references.forEach((reference, i) => {
    if (!reference.reached) return;
    const y = depth(reference.depth);
    const colour = kColours.reference[i];
    out.push(line(axis - half, y, settleLeft + settleWidth, y, colour, 'stroke-dasharray="6 4" stroke-width="1.5"'));
    out.push(text(axis + half - 4, y - 4, reference.label, `text-anchor="end" fill="${colour}"`));
  });

  // Legend.
  kLegend.forEach(([label, colour, dash], i) => {
    const x = 10 + (i % 4) * 220;
    const y = kHeight - 60 + Math.floor(i / 4) * kLine * 1.3;
    out.push(line(x, y - 4, x + 28, y - 4, colour, `stroke-width="2" ${dash ? `stroke-dasharray="${dash}"` : ''}`));
    out.push(text(x + 34, y, label));
  });
  out.push('</svg>');
  return out.join('');
}
