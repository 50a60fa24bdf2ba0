// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the module, builds the form, and wires the buttons, the
// project files, the browser's storage, the link, the results, the diagram
// and the report. Every figure, word and file format comes from the module
// (the page's own questions and status lines too: description.texts); the
// results follow the inputs as they are typed.
//
// Nothing typed is lost: a file, a link or 新建 replaces boxes that differ
// from what was last saved, opened or linked only after the question, and
// the boxes replaced stay one step back (撤销, or Ctrl+Z). Each tab keeps its
// own work in the browser's per-tab storage (sessionStorage), which a reload
// of that tab finds again; every change is also written to the storage the
// tabs share (localStorage), which a new tab starts from.
import { acceptsInput, buildForm, inputs, markBoxes, setValues, tableIds, values } from './form.js';
import { clearResults, showResults } from './results.js';
import { diagramLayout, diagramSvg } from './diagram.js';
import { clearReport, showReport } from './report.js';
import { kSketchWidth, sketchLineHeight } from './sketch.js';
import { coverScrolledCells, watchStickyColumns } from './sticky.js';
import { buildSections, showSections } from './section_views.js';
import { buildPlan, planReadable, showPlan } from './plan.js';

const kValuesKey = 'settlement.values';
const kFileNameKey = 'settlement.fileName';
const kOpenedKey = 'settlement.opened';
const kSavedKey = 'settlement.saved';
const kTitle = document.title;
// 撤销 stays in the bar this long after the boxes were replaced.
const kUndoTime = 10000;
// The largest project file opened.
const kLargestFile = 1024 * 1024;
// The results follow the inputs this long after the last key.
const kFollowDelay = 150;
const kLinkPrefix = '#v=';
const kReportDelay = 1500;
const kDiagramDelay = 400;
// Work left for after the first screen: computing the start-up example again
// (for the diagram, the report and 复制), and the offline copy, whose
// installing fetches every file once more.
const kExampleDelay = 1000;
const kOfflineDelay = 3000;

const $ = (id) => document.getElementById(id);
// The page's words, from the module (description.texts).
let T = {};
// This tab's storage when it holds work (a reload), else the shared one (a
// new tab); every change goes to both.
const stores = [sessionStorage, localStorage];
const storedItem = (key) => (sessionStorage.getItem(kValuesKey) !== null ? sessionStorage : localStorage).getItem(key);
function store(key, text) {
  for (const storage of stores) {
    try {
      storage.setItem(key, text);
    } catch {
      // A full or refused storage keeps the boxes on the page only.
    }
  }
}
const state = {
  module: null,
  description: null,
  fileName: '',
  // The text of the project file the inputs were opened from: what the page
  // does not show of it (a footing plan) is written back on 保存.
  opened: '',
  // The inputs as last opened or saved, to tell whether any was changed.
  saved: '',
  view: null,
  // The inputs and file as they were before the last 清除, 新建, 打开 or
  // link, until a box is typed into.
  undo: null,
  undoTimer: 0,
  timer: 0,
  // The start-up inputs the static page shows, computed again after the
  // first screen: a timer, then a task for when the browser is idle.
  exampleTimer: 0,
  exampleTask: 0,
};

function now() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

// The inputs as one text, whatever the order of their ids.
const canonical = (texts) =>
  JSON.stringify(
    Object.keys(texts)
      .sort()
      .map((id) => [id, texts[id] ?? '']),
  );
const changed = () => canonical(values()) !== state.saved;

function showDirty() {
  const dirty = changed();
  document.title = `${dirty ? '*' : ''}${state.fileName || T.unsaved} - ${kTitle}`;
  $('fileName').textContent = `${dirty ? '*' : ''}${state.fileName || T.unsaved}`;
}

// The file the inputs belong to: its name, its text as opened (empty for
// none), the inputs as last saved, opened or linked, and the note on it.
function setFile(name, opened, saved = canonical(values()), note = '') {
  state.fileName = name;
  state.note = note;
  state.opened = opened;
  state.saved = saved;
  store(kFileNameKey, name);
  store(kOpenedKey, opened);
  store(kSavedKey, saved);
  showDirty();
  showFileNote(note);
}

// What the page says of the file the inputs came from (openProject's note):
// that it holds a footing plan, kept on 保存 but not computed here.
function showFileNote(note) {
  $('fileNote').textContent = note || '';
  $('fileNote').hidden = !note;
}

function remember() {
  store(kValuesKey, JSON.stringify(values()));
  showDirty();
}

function status(text, ms = 0) {
  $('status').textContent = text;
  if (ms) setTimeout(() => $('status').textContent === text && status(''), ms);
}

const named = (text, name) => text.replace('%1', name);

// A file or link that could not be opened: said under the bar of 打开 (and
// at the top of the screen when the page is scrolled), where the user is
// looking, until closed or the next command or key.
function notice(text) {
  $('noticeText').textContent = text;
  $('notice').hidden = false;
}
function dismissNotice() {
  $('notice').hidden = true;
}

// Whether the device has keys to name: a fine pointer (a mouse) goes with a
// keyboard; a phone's or tablet's touch screen has neither.
const hasKeyboard = () => matchMedia('(pointer: fine)').matches;

// The inputs, their file and what it holds, to be put back by 撤销.
const snapshot = () => ({ values: values(), name: state.fileName, opened: state.opened, saved: state.saved, note: state.note });
const currentFile = () => ({ name: state.fileName, opened: state.opened, saved: state.saved, note: state.note });

// Replaces the inputs (texts by id) and the file they belong to, keeping
// what was there one step back; says done in the status with 撤销 beside it.
function replaceInputs(texts, file, done) {
  const before = snapshot();
  setValues(texts);
  setFile(file.name, file.opened, file.saved ?? canonical(values()), file.note);
  remember();
  compute();
  state.undo = before;
  offerUndo(done);
}

function offerUndo(done) {
  clearTimeout(state.undoTimer);
  $('undo').hidden = false;
  status(hasKeyboard() ? `${done}${T.undoKey}` : done, kUndoTime);
  state.undoTimer = setTimeout(hideUndo, kUndoTime);
}

// 撤销 hidden (after a while, or once a box is typed into); Ctrl+Z still
// undoes until a box is typed into.
function hideUndo() {
  clearTimeout(state.undoTimer);
  $('undo').hidden = true;
}

function undo() {
  const before = state.undo;
  if (!before) return;
  state.undo = null;
  hideUndo();
  setValues(before.values);
  setFile(before.name, before.opened, before.saved, before.note);
  remember();
  compute();
  status(T.undone, 1500);
}

// Computes the inputs as they stand; a press of 计算 also brings the box a
// refusal names, or else the total, into view.
function compute(pressed = false) {
  clearTimeout(state.timer);
  state.timer = 0;
  clearTimeout(state.exampleTimer);
  cancelIdle(state.exampleTask);
  const view = JSON.parse(state.module.calculationView(JSON.stringify(values())));
  state.view = view;
  const notes = [...view.boxNotes];
  if (view.refused && view.refusedBox) notes.push({ id: view.refusedBox, note: view.refusal.split('\n').pop() });
  if (view.codeMethod?.box) notes.push({ id: view.codeMethod.box, note: view.codeMethod.refusal });
  markBoxes(notes);
  showResults(state.description.columns, view);
  showSections(state.module, view, projectText);
  showPlan(state.module, JSON.stringify(values()));
  coverScrolledCells();
  $('marks').textContent = notes.length > 0 ? `⚠${notes.length}` : '';
  $('print').disabled = view.refused;
  // Printed anyway (Ctrl+P) after a refusal: the refusal, not a blank page.
  document.body.classList.toggle('refused', view.refused);
  if (view.refused) {
    clearReport();
    $('diagram').replaceChildren();
  } else {
    // The diagram, below the results, is drawn when it is scrolled near, or
    // a moment after them.
    clearTimeout(state.diagramTimer);
    state.diagramPending = true;
    if (state.diagramNear) drawDiagram();
    else state.diagramTimer = setTimeout(drawDiagram, kDiagramDelay);
    // The report is long: it is made when it is scrolled near or printed,
    // or a while after the results are on the screen.
    cancelIdle(state.reportTask);
    clearTimeout(state.reportTimer);
    state.reportTask = -1;
    state.reportTimer = setTimeout(() => (state.reportTask = idle(setReport)), kReportDelay);
  }
  // The table is read out on 计算 only (its frame takes the focus), not on
  // every key: the total and the count of marks are the live parts.
  if (pressed) {
    const box = view.refusedBox && $(view.refusedBox);
    if (box) box.focus();
    else {
      if (!view.refused) $('resultsFrame').focus({ preventScroll: true });
      $('total').scrollIntoView({ block: 'center' });
    }
  }
  document.body.dataset.computed = String(Number(document.body.dataset.computed || 0) + 1);
}

// The calculation of the inputs as they stand; computed now when the results
// shown are still the static page's.
function currentView() {
  if (!state.view || state.timer) compute();
  return state.view;
}

const idle = (task) => (window.requestIdleCallback ? requestIdleCallback(task, { timeout: 500 }) : setTimeout(task, 50));
const cancelIdle = (id) => (window.cancelIdleCallback ? cancelIdleCallback(id) : clearTimeout(id));

function drawDiagram() {
  clearTimeout(state.diagramTimer);
  if (!state.diagramPending || state.view?.refused) return;
  state.diagramPending = false;
  $('diagram').innerHTML = diagramSvg(diagramLayout(state.module, JSON.stringify(values())), T.diagramCaption);
}

function setReport() {
  clearTimeout(state.reportTimer);
  cancelIdle(state.reportTask);
  state.reportTask = 0;
  const inputs = JSON.stringify(values());
  const made = JSON.parse(
    state.module.reportView(inputs, state.fileName || T.unsaved, now(), state.description.program, kSketchWidth, sketchLineHeight),
  );
  state.report = made.report;
  if (made.report) showReport(made.report, diagramLayout(state.module, inputs), made.sketch, T);
  else clearReport();
}

function follow() {
  clearTimeout(state.timer);
  state.timer = setTimeout(compute, kFollowDelay);
}

// Asks before the inputs are replaced when they differ from the file last
// opened or saved; resolves to whether to go on.
function ask(text) {
  if (!changed()) return Promise.resolve(true);
  const dialog = $('confirm');
  $('confirmText').textContent = text;
  dialog.returnValue = '';
  dialog.showModal();
  // Enter or a stray tap keeps the boxes: 取消 is the default.
  $('confirmNo').focus();
  return new Promise((resolve) =>
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true }),
  );
}

// Opens a project file's text; a file that cannot be opened changes nothing
// and says why where the user is looking.
function openText(name, text) {
  const opened = JSON.parse(state.module.openProject(text));
  if (opened.error) {
    notice(`${named(T.cannotOpen, name)}\n${opened.error}`);
    return false;
  }
  replaceInputs(opened.values, { name, opened: text, note: opened.planNote }, named(T.opened, name));
  return true;
}

async function openFile(file) {
  if (!file) return;
  dismissNotice();
  if (file.size > kLargestFile) {
    notice(`${named(T.cannotOpen, file.name)}\n${T.fileTooLarge}`);
    return;
  }
  const text = await file.text();
  if (await ask(named(T.openQuestion, file.name))) openText(file.name, text);
}

function projectText() {
  return state.module.saveProject(JSON.stringify(values()), state.opened);
}

function save() {
  const text = projectText();
  const name = state.fileName || T.defaultFileName;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'application/x-settlement-project' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  setFile(name, text, undefined, state.note);
}

async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const area = Object.assign(document.createElement('textarea'), { value: text });
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
}

// The inputs in the link's fragment, which the browser never sends: the 45
// boxes and every row of the soil table always, empty or not, and the other inputs that hold a text.
const boxIds = () => state.description.boxes.map((box) => box.id);
function link() {
  const boxes = new Set([...boxIds(), ...tableIds()]);
  const typed = Object.fromEntries(Object.entries(values()).filter(([id, text]) => text !== '' || boxes.has(id)));
  return `${location.origin}${location.pathname}${kLinkPrefix}${encodeURIComponent(JSON.stringify(typed))}`;
}

// The inputs a fragment describes completely and exactly (a text for each
// of the 45 boxes, nothing but the page's inputs, every value a text a box
// or list can hold), or null.
function linkedInputs(fragment) {
  let typed;
  try {
    typed = JSON.parse(decodeURIComponent(fragment));
  } catch {
    return null;
  }
  if (!typed || typeof typed !== 'object' || Array.isArray(typed)) return null;
  if (!Object.entries(typed).every(([id, text]) => acceptsInput(id, text, typed))) return null;
  if (!planReadable(state.module, typed.plan)) return null;
  return boxIds().every((id) => Object.hasOwn(typed, id)) ? typed : null;
}

// The link the page was opened with (or one pasted into its address): taken
// from the address, refused with a word if it does not describe the inputs,
// opened at once over boxes with nothing unsaved and after the question
// otherwise.
function takeLink() {
  if (!location.hash.startsWith(kLinkPrefix)) return null;
  const fragment = location.hash.slice(kLinkPrefix.length);
  history.replaceState(null, '', location.pathname + location.search);
  const typed = linkedInputs(fragment);
  if (!typed) notice(T.linkRefused);
  return typed;
}
function openLinked(typed) {
  replaceInputs(typed, { name: '', opened: '' }, T.linkOpened);
}
async function askForLink(typed) {
  if (await ask(T.linkQuestion)) openLinked(typed);
  else status(T.linkKept, 4000);
}

async function replaceAll(question, texts, file, done) {
  if (!(await ask(question))) return;
  replaceInputs(texts, file, done);
}

// Enter in a box moves to the next one as in the desktop's input window
// (the module's order for the 45 boxes, the page's order for the others,
// then 计算), the text there selected to be typed over; Ctrl+Enter computes.
function nextInput(element) {
  const order = T.enterOrder;
  const at = order.indexOf(element.id);
  if (at >= 0) return $(order[(at + 1) % order.length]);
  const all = inputs().filter((e) => !order.includes(e.id));
  return all[all.indexOf(element) + 1] ?? $('compute');
}
function enterMoves(event) {
  if (event.key !== 'Enter' || event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
  if (!event.target.matches('[data-input]')) return;
  event.preventDefault();
  const next = nextInput(event.target);
  next.focus();
  if (next.select) next.select();
}

function wire() {
  $('form1').addEventListener('submit', (event) => {
    event.preventDefault();
    compute(true);
  });
  $('form1').addEventListener('keydown', enterMoves);
  $('form1').addEventListener('input', () => {
    dismissNotice();
    remember();
    follow();
  });
  $('form1').addEventListener('change', () => {
    remember();
    follow();
  });
  $('clear').addEventListener('click', () =>
    replaceAll(T.clearQuestion, {}, currentFile(), T.cleared),
  );
  $('new').addEventListener('click', () =>
    replaceAll(T.newQuestion, state.description.startup, { name: '', opened: '' }, T.renewed),
  );
  $('undo').addEventListener('click', undo);
  $('noticeClose').addEventListener('click', dismissNotice);
  // The notice goes with the next command.
  document.addEventListener(
    'click',
    (event) => event.target.closest?.('button') && !event.target.closest('#notice') && dismissNotice(),
    { capture: true },
  );
  // A link pasted into the address of the open page.
  window.addEventListener('hashchange', () => {
    const typed = takeLink();
    if (typed) askForLink(typed);
  });
  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', (event) => {
    openFile(event.target.files[0]);
    event.target.value = '';
  });
  $('save').addEventListener('click', save);
  $('copy').addEventListener('click', async () => {
    const copied = currentView().copied;
    if (!copied) return;
    await copyText(copied);
    status(T.copied, 1500);
  });
  $('link').addEventListener('click', async () => {
    const text = link();
    $('linkText').value = text;
    $('linkText').parentElement.hidden = false;
    await copyText(text);
    status(T.linkCopied, 1500);
  });
  $('print').addEventListener('click', () => {
    if (!currentView().refused) window.print();
  });
  // Printed at once after a change: the report of the inputs as they stand,
  // under the report's title (the PDF's title when saved as PDF).
  window.addEventListener('beforeprint', () => {
    currentView();
    if (state.reportTask) setReport();
    if (state.report) document.title = state.report.title;
  });
  window.addEventListener('afterprint', showDirty);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      compute(true);
    } else if (event.key === 'z' && (event.ctrlKey || event.metaKey) && state.undo) {
      // Undoes 清除, 新建, 打开 or a link as long as no box was typed into since.
      event.preventDefault();
      undo();
    }
  });
  // (rows the soil table gains later included)
  $('form1').addEventListener('input', () => {
    state.undo = null;
    hideUndo();
  });
  new IntersectionObserver((entries) => {
    if (!entries.some((entry) => entry.isIntersecting)) return;
    currentView();
    if (state.reportTask) setReport();
  }, { rootMargin: '600px' }).observe($('reportEnd'));
  new IntersectionObserver((entries) => {
    state.diagramNear = entries.some((entry) => entry.isIntersecting);
    if (state.diagramNear && state.view) drawDiagram();
    else if (state.diagramNear) compute();
  }, { rootMargin: '300px' }).observe($('diagram'));
  // Drop a project file anywhere on the page.
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    openFile(event.dataTransfer.files[0]);
  });
}

function storedValues() {
  try {
    const saved = JSON.parse(storedItem(kValuesKey));
    return saved && typeof saved === 'object' && !Array.isArray(saved) ? saved : null;
  } catch {
    return null;
  }
}

async function start() {
  // What is typed into the static form while the module loads is kept.
  let typedEarly = false;
  document.addEventListener('input', () => (typedEarly = true), { once: true });
  state.module = await window.settlementModule;
  performance.mark('module ready');
  // The description the page was built with, or the module's; with the
  // page's words either way.
  const built = document.getElementById('formDescription');
  state.description = built
    ? JSON.parse(built.textContent)
    : { ...JSON.parse(state.module.formDescription()), texts: JSON.parse(state.module.pageTexts()) };
  T = state.description.texts;
  $('undo').textContent = T.undo;
  $('undo').title = T.undoTitle;
  $('noticeClose').setAttribute('aria-label', T.dismiss);
  buildForm(state.description, state.module);
  buildSections(state.module, state.description);
  // The 基础平面 section's plan is an input like the boxes (plan.js).
  buildPlan(state.module, () => {
    dismissNotice();
    state.undo = null;
    hideUndo();
    remember();
    follow();
  });
  // This tab's work (or, in a new tab, the last stored in any), then the
  // link's inputs over it if nothing of it is unsaved.
  if (!typedEarly) setValues(storedValues() ?? state.description.startup);
  state.fileName = storedItem(kFileNameKey) || '';
  state.opened = storedItem(kOpenedKey) || '';
  state.saved = storedItem(kSavedKey) || canonical(state.description.startup);
  const note = state.opened ? JSON.parse(state.module.openProject(state.opened)).planNote : '';
  setFile(state.fileName, state.opened, state.saved, note);
  remember();
  const linked = takeLink();
  const askLink = linked && changed();
  wire();
  watchStickyColumns();
  performance.mark('form built');
  // The static page shows the start-up inputs computed by this module when
  // the page was built: while the boxes hold those inputs the results stand,
  // and the module computes them again a moment later, when the browser is
  // idle (for the diagram, the report and 复制), or at once when one of them
  // is asked for.
  if (!typedEarly && $('total').textContent && canonical(values()) === canonical(state.description.startup)) {
    $('print').disabled = false;
    state.exampleTimer = setTimeout(() => (state.exampleTask = idle(() => compute())), kExampleDelay);
  } else {
    clearResults(state.description.columns);
    compute();
  }
  $('compute').disabled = false;
  status('');
  if (linked && !askLink) openLinked(linked);
  // Milliseconds from navigation to the page ready: the module loaded and the
  // results those of the boxes (scripts/bench).
  document.body.dataset.readyAt = performance.now().toFixed(1);
  document.body.dataset.ready = 'true';
  if (askLink) askForLink(linked);
  // For the tests and users' own scripts.
  window.settlement = {
    module: state.module,
    compute,
    open: openText,
    link,
    projectText,
    get view() {
      return currentView();
    },
  };
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    setTimeout(() => idle(() => navigator.serviceWorker.register('sw.js').catch(() => {})), kOfflineDelay);
}

// The one text the module cannot give: that it could not be loaded (the
// status line's data-failed in index.html).
start().catch((error) => status(`${$('status').dataset.failed}${error.message || error}`));
