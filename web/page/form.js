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

function soilTable(description) {
  const head =
    `<tr>${cell('th', description.texts.layerHeader, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.thicknessLabel, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.unitWeightLabel, { rowspan: 3, scope: 'col' })}` +
    `${cell('th', description.voidRatioLabel, { colspan: 6, scope: 'colgroup' })}</tr>` +
    `<tr>${cell('th', description.texts.pressureHeader, { colspan: 6 })}</tr>` +
    `<tr>${description.pressureLabels.map((p) => cell('th', p, { scope: 'col' })).join('')}</tr>`;
  const order = (box) => ({ thickness: 0, unitWeight: 1, voidRatio: 2 })[box.kind] * 10 + box.ratio;
  const rows = description.layerNames.map((name, index) => {
    const boxes = description.boxes.filter((box) => box.layer === index + 1).sort((a, b) => order(a) - order(b));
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
// static HTML holds it already.
export function buildForm(description) {
  if (document.querySelector('[data-input]')) return;
  for (const [id, html] of Object.entries(formParts(description))) document.getElementById(id).innerHTML = html;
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
