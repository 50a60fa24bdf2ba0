// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report (计算书) as a printable page: the module's report
// content (the desktop's sections and tables) with print styles for A4, the
// table headers repeated on every page, headings kept with what follows,
// table rows and the diagram never split.
import { diagramSvg } from './diagram.js';
import { sketchSvg } from './sketch.js';
import { pictureSvg } from './bearing.js';
import { planSvg } from './plan.js';
import { reportCurveSvg } from './section_views.js';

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

// A text as a CSS string.
const cssString = (text) => `"${String(text).replace(/[\\"]/g, (c) => `\\${c}`).replace(/\n/g, '\\A ')}"`;

// The header and footer of every printed page, as the desktop's report has
// them: the project (or the file) on the left and the title with the date
// on the right above a rule; the program on the left and 第 x 页 共 y 页 on
// the right below one. footer: the texts around the two numbers.
function pageStyle(report, footer) {
  const [before, between, after] = footer.map(cssString);
  const box = (content, rule) => `{ content: ${content}; font-size: 7.5pt; ${rule} }`;
  const above = 'vertical-align: bottom; border-bottom: .5pt solid #000; padding-bottom: 2pt;';
  const below = 'vertical-align: top; border-top: .5pt solid #000; padding-top: 2pt;';
  return (
    '@page {' +
    ` @top-left ${box(cssString(report.pageHeader), `${above} text-align: left;`)}` +
    ` @top-right ${box(cssString(`${report.title}    ${report.createdAt}`), `${above} text-align: right;`)}` +
    ` @bottom-left ${box(cssString(report.program), `${below} text-align: left;`)}` +
    ` @bottom-right ${box(`${before} counter(page) ${between} counter(pages) ${after}`, `${below} text-align: right;`)}` +
    ' }'
  );
}

function setPageStyle(css) {
  let style = document.getElementById('pageStyle');
  if (!style) {
    style = Object.assign(document.createElement('style'), { id: 'pageStyle' });
    document.head.append(style);
  }
  style.textContent = css;
}

// report: the module's report content; diagram and sketch: the layouts of
// its stress diagram and its 计算简图; texts: the page's words (the
// diagram's caption, the page footer's).
export function showReport(report, diagram, sketch, texts) {
  setPageStyle(pageStyle(report, texts.pageFooter));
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
      figure.innerHTML = diagramSvg(diagram, texts.diagramCaption);
      parts.push(figure);
    }
    else if (block.kind === 'bearingPicture' && block.picture) {
      const figure = element('figure', undefined, 'sketch');
      figure.innerHTML = pictureSvg(block.picture);
      parts.push(figure);
    }
    else if (block.kind === 'sketch') {
      const figure = element('figure', undefined, 'sketch');
      figure.innerHTML = sketchSvg(sketch);
      parts.push(figure);
    }
    else if (block.kind === 'settlementTimeCurve') {
      const svg = reportCurveSvg();
      if (svg) {
        const figure = element('figure', undefined, 'sketch');
        figure.innerHTML = svg;
        parts.push(figure);
      }
    }
    else if (block.kind === 'planDrawing') {
      const figure = element('figure', undefined, 'plan-drawing');
      // As high as 0.6 of the width, as the desktop's report draws it.
      figure.innerHTML = planSvg(report.planDrawing, 900, 540);
      parts.push(figure);
    }
  }
  if (report.signatures.header.length > 0) parts.push(table(report.signatures, 'signatures'));
  parts.push(element('p', report.program, 'footer-program'));
  article.replaceChildren(...parts);
}

export function clearReport() {
  document.getElementById('report').replaceChildren();
  setPageStyle('');
}
