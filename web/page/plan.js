// SPDX-License-Identifier: GPL-3.0-or-later
// The 基础平面 section: a footing plan on the soil of the form, computed by
// the module from the same calculation as the desktop's 基础平面 window.
// The plan is one input of the page (id "plan", a project file's "plan"
// object as the module writes it), so 保存, 打开, 复制链接, 撤销 and the
// stored copy carry it like any box. The table of footings (typed into, or
// a block of a spreadsheet pasted into it, with or without its header row)
// and the check options are turned into that input by the module
// (planValue); the module's planView gives back every word, the tables of
// footings and pairs, the verdict and the plan drawing's model, which
// planSvg draws as the desktop's painter does (ui/plan/plan_painter.cpp).
const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const $ = (id) => document.getElementById(id);

const kWithin = 'rgb(0, 140, 0)';
const kBeyond = 'rgb(200, 0, 0)';
const kNotJudged = 'rgb(90, 90, 90)';
const kFooting = 'rgb(220, 220, 235)';
const kMargin = 40;
const kDrawingWidth = 720;
const kDrawingHeight = 420;
const kFontSize = 12;
const kFont = `${kFontSize}px "WenQuanYi Zen Hei", "Noto Sans CJK SC", sans-serif`;

let canvas = null;
function measure(text) {
  canvas ??= document.createElement('canvas').getContext('2d');
  canvas.font = kFont;
  return canvas.measureText(text).width;
}

const f = (n) => n.toFixed(1);
const colourOf = (ok) => (ok === null || ok === undefined ? kNotJudged : ok ? kWithin : kBeyond);

// The plan drawing (the module's drawing model: footings in m, pairs by
// index) to scale in a frame of width by height, y pointing up, as SVG
// that fits the width it is given.
export function planSvg(drawing, width = kDrawingWidth, height = kDrawingHeight) {
  const footings = drawing?.footings ?? [];
  if (footings.length === 0) return '';
  let [x0, x1, y0, y1] = [Infinity, -Infinity, Infinity, -Infinity];
  for (const g of footings) {
    x0 = Math.min(x0, g.x - Math.abs(g.l) / 2);
    x1 = Math.max(x1, g.x + Math.abs(g.l) / 2);
    y0 = Math.min(y0, g.y - Math.abs(g.b) / 2);
    y1 = Math.max(y1, g.y + Math.abs(g.b) / 2);
  }
  const spanX = Math.max(x1 - x0, 1);
  const spanY = Math.max(y1 - y0, 1);
  const scale = Math.max(0, Math.min((width - 2 * kMargin) / spanX, (height - 2 * kMargin) / spanY));
  const left = (width - spanX * scale) / 2;
  const bottom = (height + spanY * scale) / 2;
  const at = (x, y) => [left + (x - x0) * scale, bottom - (y - y0) * scale];
  const out = [];
  for (const pair of drawing.pairs) {
    const [ax, ay] = at(footings[pair.from].x, footings[pair.from].y);
    const [bx, by] = at(footings[pair.to].x, footings[pair.to].y);
    out.push(`<line x1="${f(ax)}" y1="${f(ay)}" x2="${f(bx)}" y2="${f(by)}" stroke="${colourOf(pair.withinLimit)}" stroke-width="2"/>`);
  }
  for (const g of footings) {
    const [rx, ry] = at(g.x - Math.abs(g.l) / 2, g.y + Math.abs(g.b) / 2);
    const [cx, cy] = at(g.x, g.y);
    out.push(
      `<g class="footing"><rect x="${f(rx)}" y="${f(ry)}" width="${f(Math.abs(g.l) * scale)}" height="${f(Math.abs(g.b) * scale)}" fill="${kFooting}" stroke="#000"/>` +
        `<text x="${f(cx)}" y="${f(cy)}" text-anchor="middle" dominant-baseline="central">${escape(g.name)}</text></g>`,
    );
  }
  const lineHeight = Math.round(kFontSize * 1.3);
  for (const pair of drawing.pairs) {
    // Δs over the tilt: two short lines fit between footings a bay apart.
    const lines = pair.label.split('，');
    const [ax, ay] = at(footings[pair.from].x, footings[pair.from].y);
    const [bx, by] = at(footings[pair.to].x, footings[pair.to].y);
    const [mx, my] = [(ax + bx) / 2, (ay + by) / 2];
    const w = Math.max(...lines.map(measure)) + 6;
    const h = lines.length * lineHeight + 2;
    const top = my - h / 2;
    const texts = lines
      .map((text, i) => `<text x="${f(mx)}" y="${f(top + 1 + (i + 0.5) * lineHeight)}" text-anchor="middle" dominant-baseline="central">${escape(text)}</text>`)
      .join('');
    out.push(
      `<g class="pair" fill="${colourOf(pair.withinLimit)}"><rect x="${f(mx - w / 2)}" y="${f(top)}" width="${f(w)}" height="${f(h)}" fill="rgba(255,255,255,0.9)"/>${texts}</g>`,
    );
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" aria-label="${escape(drawing.caption)}" ` +
    `font-family='"WenQuanYi Zen Hei", "Noto Sans CJK SC", sans-serif' font-size="${kFontSize}">` +
    `<rect width="${width}" height="${height}" fill="#fff"/>${out.join('')}</svg>`
  );
}

function tableHtml(header, rows, className = '') {
  const head = header.map((text) => `<th scope="col">${escape(text)}</th>`).join('');
  const body = rows
    .map((row) => `<tr>${row.map((text, c) => (c === 0 ? `<th scope="row">${escape(text)}</th>` : `<td>${escape(text)}</td>`)).join('')}</tr>`)
    .join('');
  return `<div class="scroll"><table class="${className}"><thead><tr>${head}</tr></thead><tbody>${body}</tbody></table></div>`;
}

const plan = {
  module: null,
  edited: null,
  // The plan input's value the table and options were last filled from or
  // turned into: the table is filled again only for another plan.
  shown: null,
  row: -1,
};

const input = (value, label, className = 'plan-box') =>
  `<input type="text" class="${className}" value="${escape(value)}" aria-label="${escape(label)}" spellcheck="false" autocomplete="off">`;

function rowHtml(cells, texts) {
  return `<tr>${cells.map((text, c) => `<td>${input(text, texts.columns[c], c === 0 ? 'plan-box text' : 'plan-box')}</td>`).join('')}</tr>`;
}

// The table and options as the module reads them (planValue).
function tableOf() {
  const rows = [...$('planFootings').tBodies[0].rows].map((tr) => [...tr.querySelectorAll('input')].map((e) => e.value));
  return {
    footings: rows,
    structure: $('planStructure').value,
    compressibility: $('planCompressibility').value,
    height: $('planHeight').value,
    bay: $('planBay').value,
    pairs: $('planPairs').value,
  };
}

// The table and options turned into the plan input; the page computes.
function changed() {
  const input = $('plan');
  input.value = plan.module.planValue(JSON.stringify(tableOf()), input.value);
  plan.shown = input.value;
  plan.edited();
}

function fill(table, texts) {
  $('planFootings').tBodies[0].innerHTML = table.footings.map((row) => rowHtml(row, texts)).join('');
  $('planStructure').value = table.structure;
  $('planCompressibility').value = table.compressibility || $('planCompressibility').options[0].value;
  $('planHeight').value = table.height;
  $('planBay').value = table.bay;
  $('planPairs').value = table.pairs;
  $('planCompressibility').disabled = !table.structure;
}

// A block of a spreadsheet (rows of tab-separated cells) pasted into a cell:
// its rows go into the table from that cell on, the rows it lacks added; a
// first row without a figure in its number columns is the header, left out.
function paste(event) {
  const cell = event.target.closest('td');
  if (!cell) return;
  const text = event.clipboardData.getData('text/plain');
  if (!/[\t\n]/.test(text.trim())) return;
  event.preventDefault();
  const rows = text.replace(/\r/g, '').replace(/\n+$/, '').split('\n').map((line) => line.split('\t'));
  const column = cell.cellIndex;
  if (rows.length > 0 && !rows[0].slice(Math.max(1 - column, 0)).some((t) => /\d/.test(t))) rows.shift();
  const body = $('planFootings').tBodies[0];
  let at = cell.parentElement.rowIndex - 1;
  const texts = plan.texts;
  for (const cells of rows) {
    while (body.rows.length <= at) body.insertAdjacentHTML('beforeend', rowHtml(['', '', '', '', '', ''], texts));
    const boxes = body.rows[at].querySelectorAll('input');
    cells.forEach((t, c) => {
      if (column + c < boxes.length) boxes[column + c].value = t.trim();
    });
    at += 1;
  }
  changed();
}

// Builds the section (its words from the module) and the plan input; edited
// is called after every change to the plan.
export function buildPlan(module, edited) {
  plan.module = module;
  plan.edited = edited;
  const texts = JSON.parse(module.planView('{}')).texts;
  plan.texts = texts;
  const options = (list) => list.map((o) => `<option value="${escape(o.code)}">${escape(o.text)}</option>`).join('');
  const labelled = (id, label, control) => `<div class="field"><label for="${id}">${escape(label)}</label><div class="holder">${control}</div></div>`;
  const box = (id, label, placeholder = '') =>
    `<input type="text" id="${id}" class="plan-box" aria-label="${escape(label)}" placeholder="${escape(placeholder)}" spellcheck="false" autocomplete="off">`;
  const section = $('planSection');
  section.innerHTML =
    `<summary>${escape(texts.title)}</summary>` +
    '<input type="hidden" id="plan" data-input>' +
    `<div class="plan-inputs"><fieldset><legend>${escape(texts.footingsFrame)}</legend>` +
    `<div class="scroll"><table id="planFootings" class="plan-table"><thead><tr>${texts.columns.map((c) => `<th scope="col">${escape(c)}</th>`).join('')}</tr></thead><tbody></tbody></table></div>` +
    `<div class="plan-buttons"><button type="button" id="planAdd">${escape(texts.add)}</button> <button type="button" id="planDelete">${escape(texts.delete)}</button></div></fieldset>` +
    `<fieldset><legend>${escape(texts.checkFrame)}</legend>` +
    labelled('planStructure', texts.structureLabel, `<select id="planStructure"><option value="">${escape(texts.noStructure)}</option>${options(texts.structures)}</select>`) +
    labelled('planCompressibility', texts.compressibilityLabel, `<select id="planCompressibility">${options(texts.compressibilities)}</select>`) +
    labelled('planHeight', texts.heightLabel, box('planHeight', texts.heightLabel)) +
    labelled('planBay', texts.bayLabel, box('planBay', texts.bayLabel)) +
    labelled('planPairs', texts.pairsLabel, box('planPairs', texts.pairsLabel, texts.pairsHint)) +
    '</fieldset></div>' +
    `<h3>${escape(texts.drawingFrame)}</h3><div id="planDrawing" class="plan-drawing"></div>` +
    `<h3>${escape(texts.resultsFrame)}</h3><div id="planResults" class="plan-results" aria-label="${escape(texts.resultsFrame)}"></div>`;
  const body = $('planFootings').tBodies[0];
  body.addEventListener('input', changed);
  body.addEventListener('paste', paste);
  body.addEventListener('focusin', (event) => (plan.row = event.target.closest('tr')?.sectionRowIndex ?? -1));
  for (const id of ['planHeight', 'planBay', 'planPairs']) $(id).addEventListener('input', changed);
  for (const id of ['planStructure', 'planCompressibility'])
    $(id).addEventListener('change', () => {
      $('planCompressibility').disabled = !$('planStructure').value;
      changed();
    });
  $('planAdd').addEventListener('click', () => {
    body.insertAdjacentHTML('beforeend', rowHtml(['', '', '', '', '', ''], texts));
    changed();
    body.rows[body.rows.length - 1].querySelector('input').focus();
  });
  $('planDelete').addEventListener('click', () => {
    const row = plan.row >= 0 && plan.row < body.rows.length ? plan.row : body.rows.length - 1;
    if (row < 0) return;
    body.rows[row].remove();
    plan.row = -1;
    changed();
  });
}

// Whether a plan input's text is one the page can hold (blank, or a plan a
// project file could hold).
export function planReadable(module, text) {
  return !text || !JSON.parse(module.planView(JSON.stringify({ plan: text }))).error;
}

// Shows the plan of the page's inputs (values as JSON): the table and the
// options when the plan is another than the one shown, the drawing, and the
// results, pairs and verdict computed by the module.
export function showPlan(module, valuesJson) {
  const value = $('plan').value;
  // No plan, and none shown: nothing to compute.
  if (!value && plan.shown === '') return;
  const view = JSON.parse(module.planView(valuesJson));
  if (value !== plan.shown) {
    fill(view.table, view.texts);
    plan.shown = value;
    if (value) $('planSection').open = true;
  }
  $('planDrawing').innerHTML = planSvg(view.drawing);
  const parts = [];
  if (view.error) parts.push(`<p class="refusal">${escape(view.error)}</p>`);
  if (view.refusal) parts.push(`<p class="refusal">${escape(view.refusal)}</p>`);
  if (view.footingRows) {
    parts.push(tableHtml(view.footingHeader, view.footingRows, 'plan-footing-results'));
    parts.push(tableHtml(view.pairHeader, view.pairRows, 'plan-pairs'));
    if (view.settlementRows) parts.push(tableHtml(view.settlementHeader, view.settlementRows, 'plan-settlements'));
    parts.push(`<div class="plan-verdict">${view.verdict.map((line) => `<p>${escape(line)}</p>`).join('')}</div>`);
  }
  $('planResults').innerHTML = parts.join('');
}
