// SPDX-License-Identifier: GPL-3.0-or-later
// The results: the twelve columns with the texts of the desktop's results
// window, the cells the calculation marks, the total as its box shows it,
// the run's messages in order and the code method's table and figures. The
// module says which cells to mark and what every text is.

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

function setTotal(text, marked = false, note = '') {
  for (const id of ['total', 'barTotal']) {
    const total = document.getElementById(id);
    total.textContent = text;
    total.classList.toggle('marked', marked);
    total.title = note;
  }
}

export function clearResults(columns) {
  const table = document.getElementById('results');
  table.replaceChildren(header(columns), document.createElement('tbody'));
  setTotal('');
  document.getElementById('summary').textContent = '';
  document.getElementById('codeMethod').replaceChildren();
}

const element = (tag, text, className) => {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  if (className) e.className = className;
  return e;
};

// The code method as its window shows it: the table a textbook prints, the
// figures down to s, the notes and the line beside the layer-wise total.
function showCodeMethod(code) {
  const section = document.getElementById('codeMethod');
  if (!code) {
    section.replaceChildren();
    return;
  }
  const parts = [element('h2', code.title)];
  if (code.refusal) {
    parts.push(element('p', code.refusal, 'refusal'));
  } else {
    const table = element('table');
    const row = table.createTHead().insertRow();
    for (const text of code.header) row.append(Object.assign(element('th', text), { scope: 'col' }));
    const body = table.createTBody();
    for (const cells of code.rows) {
      const tr = body.insertRow();
      cells.forEach((text, i) => {
        const td = i === 0 ? Object.assign(element('th', text), { scope: 'row' }) : element('td', text);
        tr.append(td);
      });
    }
    const scroll = element('div', undefined, 'scroll');
    scroll.append(table);
    parts.push(scroll);
    const figures = element('ul', undefined, 'figures');
    for (const text of code.figures) figures.append(element('li', text));
    parts.push(figures);
    for (const text of code.notes) parts.push(element('p', text, 'note'));
    parts.push(element('p', code.sideBySide, 'side-by-side'));
  }
  section.replaceChildren(...parts);
}

// view: the module's calculation of the inputs.
export function showResults(columns, view) {
  clearResults(columns);
  showMessages(view.messages);
  document.getElementById('summary').textContent = view.summary;
  showCodeMethod(view.codeMethod);
  if (view.refused) return;
  const marks = new Map(view.marks.map((m) => [`${m.row}:${m.column}`, m.note]));
  const body = document.querySelector('#results tbody');
  view.rows.forEach((texts, row) => {
    const tr = body.insertRow();
    texts.forEach((text, column) => {
      const td = column === 0 ? Object.assign(document.createElement('th'), { scope: 'row' }) : document.createElement('td');
      td.textContent = text;
      tr.append(td);
      const key = `${row}:${column}`;
      if (marks.has(key)) {
        td.classList.add('marked');
        td.title = marks.get(key);
      }
    });
  });
  setTotal(view.totalText, marks.size > 0, view.totalNote);
}
