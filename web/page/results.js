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

// The texts as HTML: the same table is written into the static page when it
// is built (web/prerender_page.mjs) and by the page after each calculation.
const escaped = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// The table of the twelve columns: the header, and the rows of view (none
// without one) with the cells it marks.
export function resultsTableHtml(columns, view) {
  const head = columns.map((c) => `<th scope="col" title="${escaped(c.tooltip)}">${escaped(c.header)}</th>`).join('');
  let body = '';
  if (view && !view.refused) {
    const marks = new Map(view.marks.map((m) => [`${m.row}:${m.column}`, m.note]));
    body = view.rows
      .map((texts, row) => {
        const cells = texts.map((text, column) => {
          const tag = column === 0 ? 'th scope="row"' : 'td';
          const note = marks.get(`${row}:${column}`);
          const mark = note === undefined ? '' : ` class="marked" title="${escaped(note)}"`;
          return `<${tag}${mark}>${escaped(text)}</${column === 0 ? 'th' : 'td'}>`;
        });
        return `<tr>${cells.join('')}</tr>`;
      })
      .join('');
  }
  return `<thead><tr>${head}</tr></thead><tbody>${body}</tbody>`;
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
  document.getElementById('results').innerHTML = resultsTableHtml(columns, null);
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
  document.getElementById('results').innerHTML = resultsTableHtml(columns, view);
  setTotal(view.totalText, view.marks.length > 0, view.totalNote);
}
