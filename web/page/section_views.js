// SPDX-License-Identifier: GPL-3.0-or-later
// The sections 地基承载力验算 (bearing.js) and 沉降与时间 (consolidation.js)
// on the page: built into the form from the module's words and ids, and shown
// with every calculation (their figures in the calculation view, their
// pictures laid out by the module from the project file of the inputs).
import { bearingInputs, kBearingPictureWidth, showBearing } from './bearing.js';
import { curveOptions, curveSvg, showTime, timeInputs } from './consolidation.js';
import { sketchLineHeight } from './sketch.js';

let words = null;
let logAxis = false;
let shown = null;

export function buildSections(module, description) {
  words = JSON.parse(module.sectionsDescription());
  document.getElementById('bearingInputs').innerHTML = bearingInputs(words, description.layerNames);
  document.getElementById('timeInputs').innerHTML = timeInputs(words, description.layerNames);
}

// view: the calculation view; projectText(): the inputs as a project file.
export function showSections(module, view, projectText) {
  shown = { module, view, projectText };
  const drawn = view.bearing || (view.consolidation && !view.consolidation.refusal);
  const pictures = drawn
    ? JSON.parse(module.sectionPictures(projectText(), kBearingPictureWidth, sketchLineHeight, ...curveOptions(logAxis)))
    : {};
  showBearing(view.bearing, pictures.bearing);
  showTime(view.consolidation, pictures.curve, words, logAxis, (log) => {
    logAxis = log;
    showSections(shown.module, shown.view, shown.projectText);
    document.getElementById('timeLogAxis')?.focus();
  });
}

// The s–t curve of the last calculation on a linear time axis, as the
// desktop's report draws it, for the printed report; null without one.
export function reportCurveSvg() {
  const consolidation = shown?.view.consolidation;
  if (!consolidation || consolidation.refusal) return null;
  const pictures = JSON.parse(
    shown.module.sectionPictures(shown.projectText(), kBearingPictureWidth, sketchLineHeight, ...curveOptions(false)),
  );
  return pictures.curve ? curveSvg(pictures.curve) : null;
}
