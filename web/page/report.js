// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report (计算书) as a printable page: the module's report
// content (the desktop's sections and tables) with print styles for A4, the
// table headers repeated on every page, headings kept with what follows,
// table rows and the diagram never split.
import { diagramSvg } from './diagram.js';
import { sketchSvg } from './sketch.js';

function element(tag, text, className) {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  if (className) e.className = className;
  return e;
}

function table(content, className) {
  const t = element('table');
  t.classList.toggle('wide', content.wide);
  t.classList.toggle('keep', content.keepTogether);
  if (className) t.classList.add(className);
  const total = content.weights.reduce((a, b) => a + b, 0);
  const colgroup = element('colgroup');
  for (const weight of content.weights) {
    const col = element('col');
    col.style.width = `${((100 * weight) / total).toFixed(2)}%`;
    colgroup.append(col);
  }
  t.append(colgroup);
  const headRow = t.createTHead().insertRow();
  for (const text of content.header) headRow.append(element('th', text));
  const body = t.createTBody();
  const marked = new Set(content.marked.map(([row, column]) => `${row}:${column}`));
  content.rows.forEach((row, r) => {
    const tr = body.insertRow();
    row.forEach((text, c) => {
      const td = tr.insertCell();
      td.textContent = text;
      if (content.numeric[c]) td.classList.add('number');
      if (marked.has(`${r}:${c}`)) td.classList.add('marked');
    });
  });
  return t;
}

// report: the module's report content; diagram and sketch: the layouts of
// its stress diagram and its 计算简图.
export function showReport(report, diagram, sketch) {
  const article = document.getElementById('report');
  const parts = [element('h1', report.title), element('p', `（${report.subtitle}）`, 'subtitle')];
  const meta = element('div', undefined, 'meta');
  meta.append(element('span', `${report.pageHeader}    ${report.createdAt}`));
  parts.push(meta);
  for (const block of report.blocks) {
    if (block.kind === 'heading') parts.push(element('h2', block.text));
    else if (block.kind === 'paragraph') parts.push(element('p', block.text));
    else if (block.kind === 'table') parts.push(table(block.table));
    else if (block.kind === 'diagram') {
      const figure = element('figure');
      figure.innerHTML = diagramSvg(diagram, '应力分布图');
      parts.push(figure);
    }
    else if (block.kind === 'sketch') {
      const figure = element('figure', undefined, 'sketch');
      figure.innerHTML = sketchSvg(sketch);
      parts.push(figure);
    }
  }
  if (report.signatures.header.length > 0) parts.push(table(report.signatures, 'signatures'));
  parts.push(element('p', report.program, 'footer-program'));
  article.replaceChildren(...parts);
}

export function clearReport() {
  document.getElementById('report').replaceChildren();
}
