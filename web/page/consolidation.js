// SPDX-License-Identifier: GPL-3.0-or-later
// The section 沉降与时间 (Terzaghi's one-dimensional consolidation): per layer
// cv or k, the drainage and the initial pore pressure's faces, the times and
// degrees wanted, in the form; per method the tables of settlement over time
// (the module's, as the desktop's window shows them) and the s–t curve of
// both methods as SVG, laid out by the module as the window's is
// (presentation/diagram/settlement_time_layout.h), on a linear or log axis.
import { choiceBox, element, escape, field, tableFrame, textBox } from './sections.js';

const kCurveWidth = 860;
const kCurveHeight = 460;
const kFontSize = 12;
const kFont = `${kFontSize}px "WenQuanYi Zen Hei", "Noto Sans CJK SC", sans-serif`;
const kCurveLineHeight = Math.round(kFontSize * 1.4);
// The window's colours (ui/consolidation): the layer-wise method, the code
// method, black for the rest.
const colour = (curve) => (curve === 0 ? 'rgb(0, 70, 170)' : curve === 1 ? 'rgb(190, 30, 30)' : '#000');

let canvas = null;
function measure(text) {
  canvas ??= document.createElement('canvas').getContext('2d');
  canvas.font = kFont;
  return canvas.measureText(text).width;
}

// The module's sectionPictures' arguments of the curve: its frame, the
// measure of its texts, their line height and the axis.
export const curveOptions = (logAxis) => [kCurveWidth, kCurveHeight, measure, kCurveLineHeight, logAxis];

export function timeInputs(words, layerNames) {
  const t = words.time;
  const [layerColumn, ...columns] = t.columns;
  const head = `<tr>${t.columns.map((c) => `<th scope="col">${escape(c)}</th>`).join('')}</tr>`;
  const rows = t.rows
    .map((ids, i) => {
      const label = (c) => `${layerNames[i]} ${columns[c]}`;
      const cells = ids.map((id, c) =>
        c === 2
          ? `<td>${choiceBox(id, t.drainage, label(c))}</td>`
          : `<td>${textBox(id, { label: label(c), hint: c > 2 ? t.poreHint : undefined })}</td>`,
      );
      return `<tr><th scope="row">${escape(layerNames[i])}</th>${cells.join('')}</tr>`;
    })
    .join('');
  const list = (box) => field(box.id, box.label, textBox(box.id, { ...box, decimal: false }));
  return (
    `<legend>${escape(t.title)}</legend>` +
    `<div class="scroll"><table class="section-table" aria-label="${escape(layerColumn)}">${head}${rows}</table></div>` +
    `<div class="section-boxes">${list(t.times)}${list(t.degrees)}</div>`
  );
}

const f = (n) => n.toFixed(1);
const line = ([[x1, y1], [x2, y2]], stroke, width, dash = '') =>
  `<line x1="${f(x1)}" y1="${f(y1)}" x2="${f(x2)}" y2="${f(y2)}" stroke="${stroke}" stroke-width="${width}"${dash ? ` stroke-dasharray="${dash}"` : ''}/>`;
const kAnchor = { left: 'start', centre: 'middle', right: 'end' };

// The s–t curve as SVG from the module's layout.
export function curveSvg(layout) {
  const [left, top, width, height] = layout.frame;
  const parts = [];
  for (const s of [...layout.axes, ...layout.tickMarks]) parts.push(line(s, '#000', 1));
  layout.curves.forEach((curve, i) => {
    parts.push(line(curve.asymptote, colour(i), 1, '4 3'));
    parts.push(
      `<polyline class="curve" data-method="${escape(curve.name)}" points="${curve.points.map(([x, y]) => `${f(x)},${f(y)}`).join(' ')}" fill="none" stroke="${colour(i)}" stroke-width="1.6"/>`,
    );
    for (const [x, y] of curve.timeMarks)
      parts.push(`<circle class="mark" data-curve="${i}" cx="${f(x)}" cy="${f(y)}" r="${layout.markRadius}" fill="${colour(i)}"/>`);
  });
  layout.legendStrokes.forEach((s, i) => {
    const dashed = i + 1 === layout.legendStrokes.length;
    parts.push(line(s, dashed ? '#000' : colour(i), dashed ? 1 : 1.6, dashed ? '4 3' : ''));
  });
  for (const text of layout.texts) {
    const [x, y, w, h] = text.box;
    const at = text.align === 'left' ? x : text.align === 'right' ? x + w : x + w / 2;
    parts.push(
      `<text x="${f(at)}" y="${f(y + h / 2)}" text-anchor="${kAnchor[text.align]}" dominant-baseline="central" fill="${colour(text.curve)}">${escape(text.text)}</text>`,
    );
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${f(left)} ${f(top)} ${f(width)} ${f(height)}" role="img" aria-label="${escape(layout.caption)}" style="font: ${kFont.replace(/"/g, "'")}"` +
    // The scales, for whoever reads the curve back (the tests).
    ` data-plot="${layout.plot.join(' ')}" data-times="${layout.tMin} ${layout.tMax}" data-smax="${layout.sMax}" data-log="${layout.logAxis}">` +
    `${parts.join('')}</svg>`
  );
}

// Shows the calculation view's "consolidation" (absent when the section is
// blank): the object's refusal, or per method its refusal or tables and
// notes as the report words them; curve: the module's layout of the s–t curve or none; logLabel: the
// words of the axis switch, checked when the axis is logarithmic.
export function showTime(view, curve, words, logAxis, onLogAxis) {
  const section = document.getElementById('consolidation');
  if (!view) {
    section.replaceChildren();
    section.hidden = true;
    return;
  }
  section.hidden = false;
  const parts = [element('h2', view.title)];
  if (view.refusal) parts.push(element('p', view.refusal, 'refusal'));
  // The curve where the report has it, above its caption.
  const drawn = [];
  if (curve) {
    const toggle = element('label', undefined, 'log-axis');
    const box = Object.assign(element('input'), { type: 'checkbox', id: 'timeLogAxis', checked: logAxis });
    box.addEventListener('change', () => onLogAxis(box.checked));
    toggle.append(box, ` ${words.time.logAxis}`);
    const figure = element('figure', undefined, 'section-picture');
    figure.id = 'timeCurve';
    figure.innerHTML = curveSvg(curve);
    drawn.push(toggle, figure);
  }
  for (const block of view.blocks) {
    if (block.kind === 'paragraph') parts.push(element('p', block.text));
    else if (block.kind === 'table') parts.push(tableFrame(block.table.header, block.table.rows, block.table.numeric));
    else if (block.kind === 'curve') parts.push(...drawn.splice(0));
  }
  parts.push(...drawn);
  section.replaceChildren(...parts);
}
