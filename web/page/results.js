// SPDX-License-Identifier: GPL-3.0-or-later
// The results: the twelve columns with the texts of the desktop's results
// window, marked cells, the total as its box shows it, and the run's
// messages in order.
import { boxInputs } from './form.js';

// Columns of e1 and e2, the void ratios read off the e-p curve, and of the
// settlement that rests on them.
const kVoidRatioColumns = { e1: 9, e2: 10 };
const kSettlementColumn = 11;

export function showMessages(messages) {
  const list = document.getElementById('messages');
  list.replaceChildren(
    ...messages.map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }),
  );
}

function header(columns) {
  const head = document.createElement('thead');
  const row = head.insertRow();
  for (const column of columns) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = column.header;
    th.title = column.tooltip;
    row.append(th);
  }
  return head;
}

// The cells to mark, from the out-of-range flags of the JSON, and their
// tooltips from the module's notes.
function markedCells(run, view) {
  const marks = new Map();
  const note = (row, column) =>
    view?.marks?.find((m) => m.row === row && m.column === column)?.note ?? '';
  (run.points ?? []).forEach((point, row) => {
    for (const [key, column] of Object.entries(kVoidRatioColumns))
      if (point[`${key}OutOfRange`]) {
        marks.set(`${row}:${column}`, note(row, column));
        marks.set(`${row}:${kSettlementColumn}`, note(row, kSettlementColumn));
      }
  });
  return marks;
}

export function clearResults(columns) {
  const table = document.getElementById('results');
  table.replaceChildren(header(columns), document.createElement('tbody'));
  const total = document.getElementById('total');
  total.textContent = '';
  total.classList.remove('marked');
  total.title = '';
  document.getElementById('extra').replaceChildren();
  document.getElementById('diagram').replaceChildren();
}

// Notes on boxes whose text does not read as itself, where the JSON has them.
function markBoxes(notes) {
  for (const input of boxInputs()) {
    input.classList.remove('marked');
    input.removeAttribute('data-note');
  }
  for (const note of Array.isArray(notes) ? notes : []) {
    const number = note.box ?? note.number;
    const input = document.getElementById(`Text${number}`);
    if (!input) continue;
    input.classList.add('marked');
    input.dataset.note = note.note ?? note.text ?? note.message ?? '';
  }
}

function noteText(note) {
  if (typeof note === 'string') return note;
  return note.note ?? note.text ?? note.message ?? JSON.stringify(note);
}

// Keys of the JSON beyond the table, shown as they come (the code method's
// figures, notes on the inputs).
function extras(run) {
  const parts = [];
  if (Array.isArray(run.inputNotes) && run.inputNotes.length > 0) {
    const section = document.createElement('section');
    section.id = 'inputNotes';
    section.append(Object.assign(document.createElement('h2'), { textContent: '输入提示' }));
    const list = document.createElement('ul');
    for (const note of run.inputNotes)
      list.append(Object.assign(document.createElement('li'), { textContent: noteText(note) }));
    section.append(list);
    parts.push(section);
  }
  if (run.codeMethod && typeof run.codeMethod === 'object') {
    const section = document.createElement('section');
    section.id = 'codeMethod';
    section.append(Object.assign(document.createElement('h2'), { textContent: '规范法' }));
    const list = document.createElement('dl');
    for (const [key, value] of Object.entries(run.codeMethod)) {
      list.append(Object.assign(document.createElement('dt'), { textContent: key }));
      const text = typeof value === 'object' ? JSON.stringify(value) : String(value);
      list.append(Object.assign(document.createElement('dd'), { textContent: text }));
    }
    section.append(list);
    parts.push(section);
  }
  document.getElementById('extra').replaceChildren(...parts);
}

// run: the command line's JSON of the calculation; view: the module's notes.
export function showResults(columns, run, view) {
  clearResults(columns);
  showMessages(run.messages ?? []);
  markBoxes(run.inputNotes);
  extras(run);
  if (run.refused) return;
  const marks = markedCells(run, view);
  const body = document.querySelector('#results tbody');
  run.rows.forEach((texts, row) => {
    const tr = body.insertRow();
    texts.forEach((text, column) => {
      const td = tr.insertCell();
      td.textContent = text;
      const key = `${row}:${column}`;
      if (marks.has(key)) {
        td.classList.add('marked');
        td.title = marks.get(key);
      }
    });
  });
  const total = document.getElementById('total');
  total.textContent = run.totalText;
  total.classList.toggle('marked', marks.size > 0);
  total.title = view?.totalNote ?? '';
}
