// SPDX-License-Identifier: GPL-3.0-or-later
// What the sections 地基承载力验算 and 沉降与时间 share: their inputs' HTML
// (the form's classes, data-input, the module's ids and words) and their
// results' tables, each in a frame that scrolls by itself on a narrow screen.
export const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

export function textBox(id, { label, hint, decimal = true } = {}) {
  const mode = decimal ? ' inputmode="decimal"' : '';
  const tip = hint ? ` placeholder="${escape(hint)}" title="${escape(hint)}"` : '';
  return `<input type="text" id="${escape(id)}" name="${escape(id)}" class="box" data-input spellcheck="false" aria-label="${escape(label ?? id)}"${mode}${tip}>`;
}

// A list of choices: {words, key}; the file's key is the value.
export function choiceBox(id, choices, label) {
  const options = choices.map((c) => `<option value="${escape(c.key)}">${escape(c.words)}</option>`).join('');
  return `<select id="${escape(id)}" name="${escape(id)}" data-input aria-label="${escape(label)}">${options}</select>`;
}

export function field(id, label, control) {
  return `<div class="field"><label for="${escape(id)}">${escape(label)}</label><div class="holder">${control}</div></div>`;
}

export function element(tag, text, className) {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  if (className) e.className = className;
  return e;
}

// A table of cells, its first row the header (numeric: which columns are
// figures, set flush right; undefined: all but the first).
export function tableFrame(header, rows, numeric) {
  const t = element('table');
  const head = t.createTHead().insertRow();
  for (const text of header) head.append(element('th', text));
  const body = t.createTBody();
  for (const row of rows) {
    const tr = body.insertRow();
    row.forEach((text, c) => {
      const td = tr.insertCell();
      td.textContent = text;
      if (numeric ? numeric[c] : c > 0) td.classList.add('number');
    });
  }
  const frame = element('div', undefined, 'scroll');
  frame.append(t);
  return frame;
}
