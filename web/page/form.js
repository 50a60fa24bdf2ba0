// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs: the 45 boxes Text1…Text45 with the labels, names and tooltips
// of the desktop's input window, the code method's boxes and the project
// information, laid out for a browser from the module's description. Every
// input carries data-input; the page knows them by element id only, and the
// module says what each id is in a project file.
const kTopLeftHeading = '土层';
const kPressureHeading = '压力(kPa)';

function input(id, { hint = '', name = '', decimal = false, placeholder = '', className = 'box' } = {}) {
  const element = document.createElement('input');
  element.type = 'text';
  element.id = id;
  element.name = id;
  element.className = className;
  element.dataset.input = '';
  if (hint) element.title = hint;
  if (name) element.setAttribute('aria-label', name);
  if (placeholder) element.placeholder = placeholder;
  element.spellcheck = false;
  if (decimal) element.inputMode = 'decimal';
  return element;
}

// The line under a box that says how it reads ("读作 64"); the box's
// aria-describedby.
function noteLine(id) {
  const note = document.createElement('span');
  note.id = `${id}-note`;
  note.className = 'box-note';
  return note;
}

function boxInput(box) {
  const element = input(box.id, { hint: box.hint, name: box.name, decimal: box.decimal });
  element.setAttribute('aria-describedby', `${box.id}-note`);
  return element;
}

function field(id, label, control, hint = '') {
  const row = document.createElement('div');
  row.className = 'field';
  const text = document.createElement('label');
  text.htmlFor = id;
  text.textContent = label;
  const holder = document.createElement('div');
  holder.className = 'holder';
  holder.append(control, noteLine(id));
  if (hint) {
    // The hint shows while the box has the focus: on a tap as well as a click.
    text.title = hint;
    holder.append(Object.assign(document.createElement('span'), { className: 'tip', textContent: hint }));
  }
  control.setAttribute('aria-describedby', `${id}-note`);
  row.append(text, holder);
  return row;
}

function cell(tag, text, attributes = {}) {
  const element = document.createElement(tag);
  element.textContent = text;
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  return element;
}

function soilTable(description) {
  const table = document.createElement('table');
  table.id = 'soil';
  const head = table.createTHead();
  const first = head.insertRow();
  first.append(
    cell('th', kTopLeftHeading, { rowspan: 3, scope: 'col' }),
    cell('th', description.thicknessLabel, { rowspan: 3, scope: 'col' }),
    cell('th', description.unitWeightLabel, { rowspan: 3, scope: 'col' }),
    cell('th', description.voidRatioLabel, { colspan: 6, scope: 'colgroup' }),
  );
  head.insertRow().append(cell('th', kPressureHeading, { colspan: 6 }));
  const pressures = head.insertRow();
  for (const pressure of description.pressureLabels) pressures.append(cell('th', pressure, { scope: 'col' }));

  const body = table.createTBody();
  description.layerNames.forEach((name, index) => {
    const layer = index + 1;
    const row = body.insertRow();
    row.append(cell('th', name, { scope: 'row' }));
    const boxes = description.boxes.filter((box) => box.layer === layer);
    const order = (box) => ({ thickness: 0, unitWeight: 1, voidRatio: 2 })[box.kind] * 10 + box.ratio;
    boxes.sort((a, b) => order(a) - order(b));
    for (const box of boxes) {
      const td = document.createElement('td');
      td.append(boxInput(box), noteLine(box.id));
      row.append(td);
    }
  });
  return table;
}

function codeMethodFields(description) {
  const fieldset = document.getElementById('codeMethodInputs');
  const code = description.codeMethod;
  fieldset.querySelector('legend').textContent = code.title;
  const note = Object.assign(document.createElement('p'), { className: 'hint', textContent: code.note });
  const fields = code.boxes.map((box) =>
    field(box.id, box.label, input(box.id, { decimal: true, placeholder: box.placeholder, name: box.label })),
  );
  const select = document.createElement('select');
  select.id = code.incompressible.id;
  select.dataset.input = '';
  select.append(Object.assign(document.createElement('option'), { value: '0', textContent: '—' }));
  description.layerNames.forEach((name, i) =>
    select.append(Object.assign(document.createElement('option'), { value: String(i + 1), textContent: name })),
  );
  fieldset.append(note, ...fields, field(select.id, code.incompressible.label, select));
}

function projectFields(description) {
  const fieldset = document.getElementById('projectInputs');
  const fields = [...description.project.fields, ...description.project.layerNames].map((f) =>
    field(f.id, f.label, input(f.id, { className: 'box text', name: f.label })),
  );
  fieldset.append(...fields);
}

// Builds the form from the module's description of the inputs.
export function buildForm(description) {
  for (const box of description.boxes)
    if (box.frame) document.getElementById(box.frame).append(field(box.id, box.label, boxInput(box), box.hint));
  document.getElementById('soil').replaceWith(soilTable(description));
  codeMethodFields(description);
  projectFields(description);
}

export function inputs() {
  return [...document.querySelectorAll('[data-input]')];
}

// Every input's text by element id.
export function values() {
  return Object.fromEntries(inputs().map((element) => [element.id, element.value]));
}

// Fills the inputs by id; an id not given empties its input.
export function setValues(texts) {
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
