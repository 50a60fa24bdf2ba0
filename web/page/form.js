// SPDX-License-Identifier: GPL-3.0-or-later
// The input form: the 45 boxes Text1…Text45 with the labels, names and
// tooltips of the desktop's input window, laid out for a browser.
const kBasicFrame = [1, 2, 29]; // 基本数据
const kBaseFrame = [3, 4]; // 基础底面尺寸
const kTopLeftHeading = '土层';
const kPressureHeading = '压力(kPa)';

function boxInput(box) {
  const input = document.createElement('input');
  input.type = 'text';
  input.id = `Text${box.number}`;
  input.name = input.id;
  input.className = 'box';
  input.title = box.hint;
  input.setAttribute('aria-label', box.name);
  input.spellcheck = false;
  // A numeric keypad on phones, except where a minus sign is usual.
  if (box.number !== 29) input.inputMode = 'decimal';
  return input;
}

function field(box) {
  const row = document.createElement('div');
  row.className = 'field';
  const label = document.createElement('label');
  label.htmlFor = `Text${box.number}`;
  label.textContent = box.label;
  label.title = box.hint;
  row.append(label, boxInput(box));
  return row;
}

function cell(tag, text, attributes = {}) {
  const element = document.createElement(tag);
  element.textContent = text;
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  return element;
}

function soilTable(description, byNumber) {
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
    const boxes = byNumber.filter((box) => box.layer === layer);
    const order = (box) => ({ thickness: 0, unitWeight: 1, voidRatio: 2 })[box.kind] * 10 + box.ratio;
    boxes.sort((a, b) => order(a) - order(b));
    for (const box of boxes) {
      const td = document.createElement('td');
      td.append(boxInput(box));
      row.append(td);
    }
  });
  return table;
}

// Builds the form from the module's description of the boxes.
export function buildForm(description) {
  const byNumber = description.boxes;
  const frame = (id, numbers) => {
    const fieldset = document.getElementById(id);
    for (const number of numbers) fieldset.append(field(byNumber[number - 1]));
  };
  frame('basic', kBasicFrame);
  frame('base', kBaseFrame);
  document.getElementById('soil').replaceWith(soilTable(description, byNumber));
}

export function boxInputs() {
  return Array.from({ length: 45 }, (_, i) => document.getElementById(`Text${i + 1}`));
}

export function boxTexts() {
  return boxInputs().map((input) => input.value);
}

export function setBoxTexts(texts) {
  boxInputs().forEach((input, i) => {
    input.value = texts[i] ?? '';
  });
}
