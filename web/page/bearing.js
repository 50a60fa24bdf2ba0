// SPDX-License-Identifier: GPL-3.0-or-later
// The section 地基承载力验算 (GB 50007-2011 §5.2): its inputs in the form
// (Fk, Mkx, Mky, dG, the method, the soft layers and a table of the layers'
// soil class, fak, φk, ck and indices), its figures as the report words them
// (pk, pkmax/pkmin, fa with its terms, the checks, the soft layers' table,
// the verdict, or the refusal) and its picture, laid out by the module as
// the report's is and drawn as the report's 计算简图 is.
import { choiceBox, element, escape, field, tableFrame, textBox } from './sections.js';
import { sketchSvg } from './sketch.js';

// The picture's width in the section (it scales to the screen).
export const kBearingPictureWidth = 760;
// The layout sets its texts right of the section without measuring them: the
// picture is drawn on a canvas this much wider, so that the longest
// (b + 2z·tanθ with z and θ) ends inside it.
const kTextRoom = 1.25;

// The picture as SVG from the module's layout (the report's too).
export const pictureSvg = (layout) => sketchSvg({ ...layout, width: layout.width * kTextRoom });

export function bearingInputs(words, layerNames) {
  const b = words.bearing;
  const boxes = b.boxes.map((box) => field(box.id, box.label, textBox(box.id, box))).join('');
  const method = field(b.method.id, b.method.label, choiceBox(b.method.id, b.methods, b.method.label));
  const soft = field(b.softLayers.id, b.softLayers.label, textBox(b.softLayers.id, { ...b.softLayers, decimal: false }));
  const head = `<tr><th scope="col">${escape(b.layerColumn)}</th>${b.columns.map((c) => `<th scope="col">${escape(c)}</th>`).join('')}</tr>`;
  const rows = b.rows
    .map((ids, i) => {
      const cells = ids.map((id, c) =>
        c === 0
          ? `<td>${choiceBox(id, b.soilClasses, `${layerNames[i]} ${b.columns[c]}`)}</td>`
          : `<td>${textBox(id, { label: `${layerNames[i]} ${b.columns[c]}` })}</td>`,
      );
      return `<tr><th scope="row">${escape(layerNames[i])}</th>${cells.join('')}</tr>`;
    })
    .join('');
  return (
    `<legend>${escape(b.title)}</legend><p class="hint">${escape(b.fkNote)}</p>` +
    `<div class="section-boxes">${boxes}${method}${soft}</div>` +
    `<div class="scroll"><table class="section-table">${head}${rows}</table></div>`
  );
}

// Shows the check of the calculation view (its "bearing", absent when the
// section is blank); picture: the module's layout of its picture or none.
export function showBearing(view, picture) {
  const section = document.getElementById('bearing');
  if (!view) {
    section.replaceChildren();
    section.hidden = true;
    return;
  }
  section.hidden = false;
  const parts = [element('h2', view.title)];
  for (const line of view.misread) parts.push(element('p', line, 'misread'));
  // The refusal where the report says it, marked; on its own if the report has none.
  const refusal = (text) => (view.refusal && text.includes(view.refusal) ? 'refusal' : undefined);
  if (view.refusal && !view.blocks.some((block) => block.text && refusal(block.text)))
    parts.push(element('p', view.refusal, 'refusal'));
  for (const block of view.blocks) {
    if (block.kind === 'paragraph') parts.push(element('p', block.text, refusal(block.text)));
    else if (block.kind === 'table') parts.push(tableFrame(block.table.header, block.table.rows, block.table.numeric));
    else if (block.kind === 'picture' && picture) {
      const figure = element('figure', undefined, 'section-picture');
      figure.id = 'bearingPicture';
      figure.innerHTML = pictureSvg(picture);
      parts.push(figure);
    }
  }
  section.replaceChildren(...parts);
}
