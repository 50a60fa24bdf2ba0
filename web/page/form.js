// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs: the 45 boxes Text1…Text45 with the labels, names and tooltips
// of the desktop's input window, the code method's boxes and the project
// information, laid out for a browser from the module's description. Every
// input carries data-input; the page knows them by element id only, and the
// module says what each id is in a project file, and every word of the form
// is the module's (the description and its texts).
const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const attributes = (list) =>
  Object.entries(list)
    .filter(([, value]) => value !== undefined && value !== false && value !== '')
    .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escape(value)}"`))
    .join('');

// A text box: its id, tooltip, name for screen readers, keypad, placeholder
// and start-up text; the line under it that says how it reads ("读作 64") is
// its aria-describedby.
function input(id, { hint, name, decimal, placeholder, value, className = 'box' } = {}) {
  return `<input${attributes({
    type: 'text',
    id,
    name: id,
    class: className,
    'data-input': true,
    title: hint,
    'aria-label': name,
    'aria-describedby': `${id}-note`,
    placeholder,
    spellcheck: 'false',
    inputmode: decimal ? 'decimal' : undefined,
    value,
  })}>`;
}

const noteLine = (id) => `<span id="${escape(id)}-note" class="box-note"></span>`;

// A label and its box; the hint shows while the box has the focus, on a tap
// as well as a click.
function field(id, label, control, hint = '') {
  return (
    `<div class="field"><label for="${escape(id)}"${attributes({ title: hint })}>${escape(label)}</label>` +
    `<div class="holder">${control}${noteLine(id)}${hint ? `<span class="tip">${escape(hint)}</span>` : ''}</div></div>`
  );
}

const cell = (tag, text, list = {}) => `<${tag}${attributes(list)}>${escape(text)}</${tag}>`;

function boxInput(box, startup) {
  return input(box.id, { hint: box.hint, name: box.name, decimal: box.decimal, value: startup[box.id] });
}

// A box's column in the soil table: thickness, unit weight, the void ratios.
const columnOf = (box) => ({ thickness: 0, unitWeight: 1, voidRatio: 2 })[box.kind] + box.ratio;

function soilTable(description) {
  const head =
    `<tr>${cell('th', description.texts.layerHeader, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.thicknessLabel, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.unitWeightLabel, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.voidRatioLabel, { colspan: 6, scope: 'colgroup' })}</tr>` +
    `<tr>${cell('th', description.texts.pressureHeader, { colspan: 6 })}</tr>` +
    `<tr>${description.pressureLabels.map((p) => cell('th', p, { scope: 'col' })).join('')}</tr>`;
  const rows = description.layerNames.map((name, index) => {
    const boxes = description.boxes.filter((box) => box.layer === index + 1).sort((a, b) => columnOf(a) - columnOf(b));
    const cells = boxes
      .map((box) => `<td>${boxInput(box, description.startup)}${noteLine(box.id)}<span class="tip">${escape(box.hint)}</span></td>`)
      .join('');
    return `<tr>${cell('th', name, { scope: 'row' })}${cells}</tr>`;
  });
  return `<table id="soil"><thead>${head}</thead><tbody>${rows.join('')}</tbody></table>`;
}

function codeMethodFields(description) {
  const code = description.codeMethod;
  const boxes = code.boxes.map((box) =>
    field(box.id, box.label, input(box.id, { decimal: true, placeholder: box.placeholder, name: box.label })),
  );
  const options = ['—', ...description.layerNames]
    .map((name, i) => `<option value="${i}">${escape(name)}</option>`)
    .join('');
  const select = `<select id="${code.incompressible.id}" data-input aria-describedby="${code.incompressible.id}-note">${options}</select>`;
  return (
    `<legend>${escape(code.title)}</legend><p class="hint">${escape(code.note)}</p>` +
    `${boxes.join('')}${field(code.incompressible.id, code.incompressible.label, select)}`
  );
}

function projectFields(description) {
  return [...description.project.fields, ...description.project.layerNames]
    .map((f) => field(f.id, f.label, input(f.id, { className: 'box text', name: f.label })))
    .join('');
}

// The form's parts as HTML, by the id of the element each fills: the page's
// static HTML carries them (written when the page is built, so the form
// shows before the module is loaded); a page without them gets them here.
export function formParts(description) {
  const frame = (name) =>
    description.boxes
      .filter((box) => box.frame === name)
      .map((box) => field(box.id, box.label, boxInput(box, description.startup), box.hint))
      .join('');
  return {
    basic: frame('basic'),
    base: frame('base'),
    soilTable: soilTable(description),
    codeMethodInputs: codeMethodFields(description),
    projectFields: projectFields(description),
  };
}

// Builds the form from the module's description of the inputs, unless the
// static HTML holds it already; the soil table grows and shrinks by the
// module's rows (its layerInputs).
export function buildForm(description, module) {
  if (!document.querySelector('[data-input]'))
    for (const [id, html] of Object.entries(formParts(description))) document.getElementById(id).innerHTML = html;
  if (module) layerRows(description, module);
}

// The soil table's rows: five at least (the form's layers, which a file of
// fewer pads to five), one for each layer of the file up to its limit.
const rows = {
  description: null,
  module: null,
  texts: null,
  // Each layer's inputs (the row's boxes, its Es, its soil's name), by layer.
  layers: new Map(),
};

const soilBody = () => document.querySelector('#soil tbody');
export const rowCount = () => soilBody().rows.length;

// Layer n's inputs: the form's from the description, the deeper ones from
// the module.
function layerInputs(layer) {
  if (!rows.layers.has(layer)) {
    const { description } = rows;
    const made =
      layer <= rows.texts.formLayers
        ? {
            name: description.layerNames[layer - 1],
            boxes: description.boxes.filter((box) => box.layer === layer).sort((a, b) => columnOf(a) - columnOf(b)),
            es: description.codeMethod.boxes[3 + layer - 1],
            layerName: description.project.layerNames[layer - 1],
          }
        : JSON.parse(rows.module.layerInputs(layer));
    made.ids = [...made.boxes.map((box) => box.id), made.es.id, made.layerName.id];
    rows.layers.set(layer, made);
  }
  return rows.layers.get(layer);
}

// The layer an input belongs to (1 to the file's limit), or 0.
function layerOf(id) {
  for (let layer = rows.texts.maxLayers; layer >= 1; --layer) if (layerInputs(layer).ids.includes(id)) return layer;
  return 0;
}

// The deepest layer the texts (by id) give an input of, five at least. The
// module is asked for the rows the table lacks only when the texts hold an
// input the page does not have (a file or link of more layers).
function layersOf(texts) {
  const given = (layer) => layerInputs(layer).ids.some((id) => Object.hasOwn(texts, id));
  const lacking = Object.keys(texts).some((id) => !document.getElementById(id));
  for (let layer = lacking ? rows.texts.maxLayers : rowCount(); layer > rows.texts.formLayers; --layer)
    if (given(layer)) return layer;
  return rows.texts.formLayers;
}

const fieldOf = (id) => document.getElementById(id)?.closest('.field');
const incompressible = () => document.getElementById(rows.description.codeMethod.incompressible.id);

function addRow() {
  const layer = rowCount() + 1;
  const made = layerInputs(layer);
  const cells = made.boxes
    .map((box) => `<td>${input(box.id, { hint: box.hint, name: box.name, decimal: true })}${noteLine(box.id)}<span class="tip">${escape(box.hint)}</span></td>`)
    .join('');
  const remove = `<td class="row-command"><button type="button" class="delete-layer" title="${escape(rows.texts.deleteTitle)}">${escape(rows.texts.delete)}</button></td>`;
  soilBody().insertAdjacentHTML('beforeend', `<tr data-layer="${layer}">${cell('th', made.name, { scope: 'row' })}${cells}${remove}</tr>`);
  const above = layerInputs(layer - 1);
  fieldOf(above.es.id).insertAdjacentHTML(
    'afterend',
    field(made.es.id, made.es.label, input(made.es.id, { decimal: true, placeholder: made.es.placeholder, name: made.es.label })),
  );
  fieldOf(above.layerName.id).insertAdjacentHTML(
    'afterend',
    field(made.layerName.id, made.layerName.label, input(made.layerName.id, { className: 'box text', name: made.layerName.label })),
  );
  incompressible().append(Object.assign(document.createElement('option'), { value: String(layer), textContent: made.name }));
}

function removeRow() {
  const layer = rowCount();
  const made = layerInputs(layer);
  soilBody().lastElementChild.remove();
  fieldOf(made.es.id)?.remove();
  fieldOf(made.layerName.id)?.remove();
  incompressible().lastElementChild.remove();
}

// Gives the table count rows (five to the file's limit), adding or taking
// out rows at its end.
export function setRowCount(count) {
  const wanted = Math.min(Math.max(count, rows.texts.formLayers), rows.texts.maxLayers);
  while (rowCount() < wanted) addRow();
  while (rowCount() > wanted) removeRow();
  document.getElementById('addLayer').disabled = wanted >= rows.texts.maxLayers;
}

// The inputs changed by the table's own commands: said as typing is.
function changedByTable() {
  document.getElementById('soil').dispatchEvent(new Event('input', { bubbles: true }));
}

// 删除 in a row: the layer is taken out and the layers below move up, with
// their Es, their names and the mark of the incompressible layer.
function deleteLayer(layer) {
  const count = rowCount();
  if (count <= rows.texts.formLayers) return;
  const texts = values();
  for (let from = layer + 1; from <= count; ++from) {
    const source = layerInputs(from).ids;
    layerInputs(from - 1).ids.forEach((id, i) => (texts[id] = texts[source[i]]));
  }
  for (const id of layerInputs(count).ids) delete texts[id];
  const select = rows.description.codeMethod.incompressible.id;
  const marked = Number(texts[select]);
  if (marked === layer) texts[select] = '0';
  else if (marked > layer) texts[select] = String(marked - 1);
  setValues(texts);
  changedByTable();
}

// A block of rows pasted into the table (from a spreadsheet: a row a line,
// its cells separated by tabs, or by commas where there is no tab): filled
// in from the box pasted into, rightwards and downwards, rows added as
// needed; a first line whose first cell has no digit is a header and is
// skipped. A paste of one text without tab, line break or comma-separated
// row stays an ordinary paste into the box.
export function pastedRows(text) {
  const lines = text.replace(/\r\n?/g, '\n').replace(/\n+$/, '').split('\n');
  const split = (line) => (line.includes('\t') ? line.split('\t') : line.split(/[,，]/)).map((c) => c.trim());
  const table = lines.map(split);
  if (lines.length === 1 && !lines[0].includes('\t') && table[0].length < 3) return null;
  if (table[0][0] !== '' && !/[0-9０-９]/.test(table[0][0])) table.shift();
  return table;
}

function pasteRows(event) {
  const box = event.target;
  const row = box.closest?.('#soil tbody tr');
  if (!row || !box.matches('[data-input]')) return;
  const block = pastedRows(event.clipboardData?.getData('text/plain') ?? '');
  if (!block) return;
  event.preventDefault();
  const layer = row.sectionRowIndex + 1;
  const column = layerInputs(layer).ids.indexOf(box.id);
  const last = Math.min(layer + block.length - 1, rows.texts.maxLayers);
  if (last > rowCount()) setRowCount(last);
  block.slice(0, last - layer + 1).forEach((cells, i) => {
    const ids = layerInputs(layer + i).ids.slice(0, layerInputs(layer + i).boxes.length);
    cells.slice(0, ids.length - column).forEach((text, j) => (document.getElementById(ids[column + j]).value = text));
  });
  changedByTable();
}

function layerRows(description, module) {
  rows.description = description;
  rows.module = module;
  rows.texts = JSON.parse(module.layerTableTexts());
  const frame = document.getElementById('soilTable');
  if (!document.getElementById('addLayer'))
    frame.insertAdjacentHTML(
      'afterend',
      `<div class="layer-commands"><button type="button" id="addLayer" title="${escape(rows.texts.addTitle)}">${escape(rows.texts.add)}</button></div>`,
    );
  document.getElementById('addLayer').addEventListener('click', () => {
    setRowCount(rowCount() + 1);
    changedByTable();
    soilBody().lastElementChild.querySelector('input')?.focus();
  });
  frame.addEventListener('click', (event) => {
    const button = event.target.closest?.('.delete-layer');
    if (button) deleteLayer(button.closest('tr').sectionRowIndex + 1);
  });
  frame.addEventListener('paste', pasteRows);
}

// The ids of every box of the soil table, row by row.
export const tableIds = () =>
  Array.from({ length: rowCount() }, (_, i) => layerInputs(i + 1).boxes.map((box) => box.id)).flat();

// Whether a text may stand in the input of this id among the texts (by id)
// it comes with: an input of the page or of a layer the table can grow to,
// the incompressible layer one of the layers they give.
export function acceptsInput(id, text, texts) {
  if (typeof text !== 'string') return false;
  if (id === rows.description.codeMethod.incompressible.id)
    return /^(0|[1-9][0-9]{0,2})$/.test(text) && Number(text) <= layersOf(texts);
  const element = document.getElementById(id);
  if (element?.matches('[data-input]'))
    return element.tagName !== 'SELECT' || [...element.options].some((option) => option.value === text);
  return layerOf(id) > 0;
}

export function inputs() {
  return [...document.querySelectorAll('[data-input]')];
}

// Every input's text by element id.
export function values() {
  return Object.fromEntries(inputs().map((element) => [element.id, element.value]));
}

// Fills the inputs by id, the soil table given a row for every layer the
// texts have; an id not given empties its input.
export function setValues(texts) {
  if (rows.module) setRowCount(layersOf(texts ?? {}));
  for (const element of inputs()) {
    const text = texts?.[element.id];
    element.value = typeof text === 'string' ? text : element.tagName === 'SELECT' ? '0' : '';
  }
}

// Marks the boxes the calculation points out and says how they read under
// them; notes: [{id, note, misread}].
export function markBoxes(notes) {
  for (const element of inputs()) {
    element.removeAttribute('aria-invalid');
    const line = document.getElementById(`${element.id}-note`);
    if (line) line.textContent = '';
  }
  for (const note of notes) {
    const element = document.getElementById(note.id);
    if (!element) continue;
    element.setAttribute('aria-invalid', 'true');
    const line = document.getElementById(`${note.id}-note`);
    if (line) line.textContent = note.note;
  }
}
