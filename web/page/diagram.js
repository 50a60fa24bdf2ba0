// SPDX-License-Identifier: GPL-3.0-or-later
// The stress diagram as SVG, drawn as the desktop's diagram window draws it:
// the module lays it out (presentation/diagram/stress_diagram_layout.h) with
// the texts measured here in the page's font on a canvas, and this draws the
// bands, lines, curves and texts where the layout puts them, in the desktop's
// colours (ui/diagram/stress_diagram_painter.h).
export const kDiagramWidth = 900;
export const kDiagramHeight = 620;
const kFontSize = 12;
const kFont = `${kFontSize}px "WenQuanYi Zen Hei", "Noto Sans CJK SC", sans-serif`;
const kLineHeight = Math.round(kFontSize * 1.4);
const kTick = 4;

const kInk = {
  black: '#000',
  grey: 'rgb(80, 80, 80)',
  selfWeight: 'rgb(139, 90, 43)',
  additional: 'rgb(192, 57, 43)',
  settlement: 'rgb(30, 132, 73)',
  waterTable: 'rgb(46, 134, 193)',
  layerBoundary: 'rgb(85, 85, 85)',
  sublayerBoundary: 'rgb(190, 190, 190)',
  reference02: 'rgb(230, 126, 34)',
  reference01: 'rgb(142, 68, 173)',
};
const kFill = { selfWeight: 'rgb(234, 217, 198)', additional: 'rgb(245, 213, 208)' };
const kDash = { sublayerBoundary: '1 3', reference02: '6 4', reference01: '6 4' };

let canvas = null;
let clips = 0;
function measure(text) {
  canvas ??= document.createElement('canvas').getContext('2d');
  canvas.font = kFont;
  return canvas.measureText(text).width;
}

// The layout of the inputs' diagram, from the module.
export function diagramLayout(module, valuesJson) {
  return JSON.parse(module.diagramLayout(valuesJson, kDiagramWidth, kDiagramHeight, measure, kLineHeight));
}

const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const f = (n) => n.toFixed(1);
const line = (x1, y1, x2, y2, colour, width = 1, dash = '') =>
  `<line x1="${f(x1)}" y1="${f(y1)}" x2="${f(x2)}" y2="${f(y2)}" stroke="${colour}" stroke-width="${width}"${dash ? ` stroke-dasharray="${dash}"` : ''}/>`;
const points = (run) => run.map(([x, y]) => `${f(x)},${f(y)}`).join(' ');

function stressCurves(out, l, runs, kind) {
  for (const run of runs) {
    const area = [...run, [l.axisX, run[run.length - 1][1]], [l.axisX, run[0][1]]];
    out.push(`<polygon points="${points(area)}" fill="${kFill[kind]}" stroke="none"/>`);
    if (run.length === 1) out.push(line(l.axisX, run[0][1], run[0][0], run[0][1], kInk[kind], 2));
    else out.push(`<polyline points="${points(run)}" fill="none" stroke="${kInk[kind]}" stroke-width="2"/>`);
  }
}

function label(out, item, legendStroke) {
  let [left, top, width, height] = item.box;
  const colour = kInk[item.ink];
  if (item.leader) {
    const [[x1, y1], [x2, y2]] = item.leader;
    out.push(line(x1, y1, x2, y2, colour, 0.8));
  }
  if (item.veiled)
    out.push(`<rect x="${f(left)}" y="${f(top)}" width="${f(width)}" height="${f(height)}" fill="#fff" fill-opacity="0.82"/>`);
  if (item.stroke) {
    const mid = top + height / 2;
    out.push(line(left, mid, left + 20, mid, kInk[item.stroke], 2, kDash[item.stroke]));
    left += legendStroke;
    width -= legendStroke;
  }
  const [x, anchor] =
    item.align === 'left' ? [left, 'start'] : item.align === 'right' ? [left + width, 'end'] : [left + width / 2, 'middle'];
  out.push(
    `<text x="${f(x)}" y="${f(top + height / 2)}" text-anchor="${anchor}" dominant-baseline="central" fill="${colour}">${escape(item.text)}</text>`,
  );
}

export function diagramSvg(l, title = '') {
  const [, , width, height] = l.frame;
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" aria-label="${escape(title)}" style="font: ${kFont.replace(/"/g, "'")}">`,
    `<rect width="${width}" height="${height}" fill="#fff"/>`,
  ];
  if (l.drawn) {
    const [sLeft, sTop, sWidth, sHeight] = l.stressPanel;
    const [pLeft, pTop, pWidth, pHeight] = l.settlementPanel;
    for (const [top, bottom] of l.bands)
      out.push(`<rect x="${f(l.left)}" y="${f(top)}" width="${f(l.right - l.left)}" height="${f(bottom - top)}" fill="rgb(246, 246, 246)"/>`);
    for (const y of l.sublayers) {
      out.push(line(sLeft, y, sLeft + sWidth, y, kInk.sublayerBoundary, 1, kDash.sublayerBoundary));
      out.push(line(pLeft, y, pLeft + pWidth, y, kInk.sublayerBoundary, 1, kDash.sublayerBoundary));
    }
    // The stress curves clipped to their panel.
    const clip = `stress-panel-${++clips}`;
    out.push(
      `<clipPath id="${clip}"><rect x="${f(sLeft - 1)}" y="${f(sTop - 1)}" width="${f(sWidth + 2)}" height="${f(sHeight + 2)}"/></clipPath>`,
      `<g clip-path="url(#${clip})">`,
    );
    stressCurves(out, l, l.selfWeightCurves, 'selfWeight');
    stressCurves(out, l, l.additionalCurves, 'additional');
    out.push('</g>');
    for (const y of l.boundaries) out.push(line(sLeft - kTick, y, pLeft + pWidth, y, kInk.layerBoundary, 1.2));
    for (const reference of l.references)
      out.push(line(sLeft, reference.y, sLeft + sWidth, reference.y, kInk[reference.mark], 1.5, kDash[reference.mark]));
    // The depth axis with its arrow, its ticks and those on the depth column.
    out.push(line(l.axisX, sTop, l.axisX, l.axisEnd, '#000', 1.2));
    out.push(`<polygon points="${points([[l.axisX - 4, l.axisEnd - 7], [l.axisX + 4, l.axisEnd - 7], [l.axisX, l.axisEnd]])}" fill="#000"/>`);
    for (const y of l.depthTicks) {
      out.push(line(sLeft - kTick, y, sLeft, y, '#000'));
      out.push(line(l.axisX - kTick, y, l.axisX + kTick, y, '#000'));
    }
    out.push(line(sLeft, sTop, sLeft, sTop + sHeight, '#000'));
    // The scales along the top of both panels.
    out.push(line(sLeft, sTop, sLeft + sWidth, sTop, '#000', 2));
    out.push(line(pLeft, pTop, pLeft + pWidth, pTop, '#000', 1.2));
    out.push(line(pLeft, pTop, pLeft, pTop + pHeight, '#000', 1.2));
    for (const x of [...l.stressTicks, ...l.settlementTicks]) out.push(line(x, sTop - kTick, x, sTop, '#000'));
    if (l.waterTable !== undefined) {
      out.push(line(sLeft, l.waterTable, l.right, l.waterTable, kInk.waterTable, 1.5));
      if (l.waterSign) {
        const [x, y] = l.waterSign;
        out.push(`<polygon points="${points([[x - 6, y - 9], [x + 6, y - 9], [x, y]])}" fill="#fff" stroke="${kInk.waterTable}" stroke-width="1.2"/>`);
      }
    }
    for (const run of l.settlementCurves) {
      out.push(`<polyline points="${points(run)}" fill="none" stroke="${kInk.settlement}" stroke-width="2"/>`);
      for (const [x, y] of run) out.push(`<circle cx="${f(x)}" cy="${f(y)}" r="2.2" fill="${kInk.settlement}"/>`);
    }
  }
  for (const item of l.labels) label(out, item, l.legendStroke);
  out.push('</svg>');
  return out.join('');
}
