// SPDX-License-Identifier: GPL-3.0-or-later
// The report's 计算简图 as SVG, drawn as the desktop's report draws it: the
// module lays it out (presentation/report/calculation_sketch_layout.h) with
// the height of a line of its font measured here on a canvas, and reportView
// brings the layout with the report; this draws the lines, rectangles,
// triangles and texts where the layout puts them, in the desktop's colours
// (ui/report/calculation_sketch_painter.cpp).
export const kSketchWidth = 900;
const kFontFamily = '"DejaVu Serif", "SimSun", "宋体", "AR PL UMing CN", serif';
const kWater = 'rgb(31, 95, 191)';
const kPenColour = { thin: '#000', thick: '#000', plain: '#000', waterDashed: kWater, waterOutline: kWater };
const kFill = { none: 'none', footing: 'rgb(216, 216, 216)', ink: '#000' };
const kInk = { black: '#000', water: kWater };
const kAnchor = { left: 'start', centre: 'middle', right: 'end' };

// A font's size in whole pixels, as the desktop's painter sets it.
const wholePixels = (pixels) => Math.max(1, Math.round(pixels));

let canvas = null;
// The height of a line of the sketch's font, for the module's layout.
export function sketchLineHeight(pixels) {
  canvas ??= document.createElement('canvas').getContext('2d');
  canvas.font = `${wholePixels(pixels)}px ${kFontFamily}`;
  const metrics = canvas.measureText('基础');
  const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
  return Number.isFinite(height) && height > 0 ? height : wholePixels(pixels) * 1.2;
}

const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const f = (n) => n.toFixed(1);
const pointList = (points) => points.map(([x, y]) => `${f(x)},${f(y)}`).join(' ');

function stroke(layout, pen) {
  const width = layout.pens[pen];
  // Qt's dash: four widths drawn, two left out.
  const dash = pen === 'waterDashed' ? ` stroke-dasharray="${f(4 * width)} ${f(2 * width)}"` : '';
  return `stroke="${kPenColour[pen]}" stroke-width="${f(width)}"${dash}`;
}

function shapeSvg(layout, shape) {
  const [[x1, y1], [x2, y2] = []] = shape.points;
  switch (shape.kind) {
    case 'line':
      return `<line x1="${f(x1)}" y1="${f(y1)}" x2="${f(x2)}" y2="${f(y2)}" ${stroke(layout, shape.pen)}/>`;
    case 'polyline':
      return `<polyline points="${pointList(shape.points)}" fill="none" ${stroke(layout, shape.pen)}/>`;
    case 'rectangle':
      return `<rect x="${f(x1)}" y="${f(y1)}" width="${f(x2 - x1)}" height="${f(y2 - y1)}" fill="${kFill[shape.fill]}" ${stroke(layout, shape.pen)}/>`;
    case 'triangle':
      return shape.fill === 'none'
        ? `<polygon points="${pointList(shape.points)}" fill="none" ${stroke(layout, shape.pen)}/>`
        : `<polygon points="${pointList(shape.points)}" fill="${kFill[shape.fill]}" stroke="none"/>`;
    case 'text': {
      const x = shape.align === 'left' ? x1 : shape.align === 'right' ? x2 : (x1 + x2) / 2;
      const [y, baseline] = shape.top ? [y1, 'text-before-edge'] : [(y1 + y2) / 2, 'central'];
      return `<text x="${f(x)}" y="${f(y)}" text-anchor="${kAnchor[shape.align]}" dominant-baseline="${baseline}" fill="${kInk[shape.ink]}">${escape(shape.text)}</text>`;
    }
    default:
      return '';
  }
}

export function sketchSvg(layout) {
  if (!layout.shapes) return '';
  const { width, height } = layout;
  const font = `${wholePixels(layout.fontPixels)}px ${kFontFamily}`.replace(/"/g, "'");
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${f(width)} ${f(height)}" role="img" aria-label="${escape(layout.caption)}" style="font: ${font}">`,
    // Qt's pen: square ends, bevelled corners.
    '<g stroke-linecap="square" stroke-linejoin="bevel">',
    ...layout.shapes.map((shape) => shapeSvg(layout, shape)),
    '</g></svg>',
  ].join('');
}
