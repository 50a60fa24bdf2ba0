// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the module, builds the form, and wires the buttons, the
// project files, the browser's storage, the link, the results, the diagram
// and the report. Every figure, word of the program and file format comes
// from the module; the results follow the inputs as they are typed.
import { buildForm, inputs, markBoxes, setValues, values } from './form.js';
import { clearResults, showMessages, showResults } from './results.js';
import { diagramLayout, diagramSvg } from './diagram.js';
import { clearReport, showReport } from './report.js';
import { kSketchWidth, sketchLineHeight } from './sketch.js';

const kValuesKey = 'settlement.values';
const kFileNameKey = 'settlement.fileName';
const kOpenedKey = 'settlement.opened';
const kSavedKey = 'settlement.saved';
const kDefaultFileName = '计算.settlement';
const kUnsaved = '未保存';
const kTitle = document.title;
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
  undo: null,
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
  document.title = `${dirty ? '*' : ''}${state.fileName || kUnsaved} - ${kTitle}`;
  $('fileName').textContent = `${dirty ? '*' : ''}${state.fileName || kUnsaved}`;
}

function setFile(name, opened, saved = canonical(values())) {
  state.fileName = name;
  state.opened = opened;
  state.saved = saved;
  localStorage.setItem(kFileNameKey, name);
  localStorage.setItem(kOpenedKey, opened);
  localStorage.setItem(kSavedKey, saved);
  showDirty();
  if (!opened) showFileNote('');
}

// What the page says of the file the inputs came from (openProject's note):
// that it holds a footing plan, kept on 保存 but not computed here.
function showFileNote(note) {
  $('fileNote').textContent = note || '';
  $('fileNote').hidden = !note;
}

function remember() {
  localStorage.setItem(kValuesKey, JSON.stringify(values()));
  showDirty();
}

function status(text, ms = 0) {
  $('status').textContent = text;
  if (ms) setTimeout(() => $('status').textContent === text && status(''), ms);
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
  if (pressed) {
    const box = view.refusedBox && $(view.refusedBox);
    if (box) box.focus();
    else $('total').scrollIntoView({ block: 'center' });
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
  $('diagram').innerHTML = diagramSvg(diagramLayout(state.module, JSON.stringify(values())));
}

function setReport() {
  clearTimeout(state.reportTimer);
  cancelIdle(state.reportTask);
  state.reportTask = 0;
  const inputs = JSON.stringify(values());
  const made = JSON.parse(
    state.module.reportView(inputs, state.fileName || kUnsaved, now(), state.description.program, kSketchWidth, sketchLineHeight),
  );
  if (made.report) showReport(made.report, diagramLayout(state.module, inputs), made.sketch);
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
  return new Promise((resolve) =>
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'yes'), { once: true }),
  );
}

function openText(name, text) {
  const opened = JSON.parse(state.module.openProject(text));
  if (opened.error) {
    showMessages([`无法打开“${name}”。\n${opened.error}`]);
    return false;
  }
  setValues(opened.values);
  setFile(name, text);
  showFileNote(opened.planNote);
  remember();
  compute();
  return true;
}

async function openFile(file) {
  if (!file) return;
  if (file.size > 1024 * 1024) {
    showMessages([`无法打开“${file.name}”。\n文件大于 1 MiB。`]);
    return;
  }
  const text = await file.text();
  if (await ask(`打开“${file.name}”将替换当前未保存的输入。继续吗？`)) openText(file.name, text);
}

function projectText() {
  return state.module.saveProject(JSON.stringify(values()), state.opened);
}

function save() {
  const text = projectText();
  const name = state.fileName || kDefaultFileName;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'application/x-settlement-project' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  setFile(name, text);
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

// The inputs in the link's fragment, which the browser never sends.
function link() {
  const typed = Object.fromEntries(Object.entries(values()).filter(([, text]) => text !== ''));
  return `${location.origin}${location.pathname}${kLinkPrefix}${encodeURIComponent(JSON.stringify(typed))}`;
}

function fromLink() {
  if (!location.hash.startsWith(kLinkPrefix)) return null;
  try {
    const typed = JSON.parse(decodeURIComponent(location.hash.slice(kLinkPrefix.length)));
    return typed && typeof typed === 'object' ? typed : null;
  } catch {
    return null;
  }
}

async function replaceAll(question, texts, after) {
  if (!(await ask(question))) return;
  state.undo = values();
  setValues(texts);
  after();
  remember();
  compute();
}

function wire() {
  $('form1').addEventListener('submit', (event) => {
    event.preventDefault();
    compute(true);
  });
  $('form1').addEventListener('input', () => {
    remember();
    follow();
  });
  $('form1').addEventListener('change', () => {
    remember();
    follow();
  });
  $('clear').addEventListener('click', () =>
    replaceAll('清除将清空当前未保存的输入。继续吗？', {}, () => status('已清除（Ctrl+Z 撤销）', 4000)),
  );
  $('new').addEventListener('click', () =>
    replaceAll('新建将替换当前未保存的输入。继续吗？', state.description.startup, () =>
      setFile('', '', canonical(state.description.startup)),
    ),
  );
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
    status('已复制', 1500);
  });
  $('link').addEventListener('click', async () => {
    const text = link();
    $('linkText').value = text;
    $('linkText').parentElement.hidden = false;
    await copyText(text);
    status('已复制链接', 1500);
  });
  $('print').addEventListener('click', () => {
    if (!currentView().refused) window.print();
  });
  // Printed at once after a change: the report of the inputs as they stand.
  window.addEventListener('beforeprint', () => {
    currentView();
    if (state.reportTask) setReport();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      compute(true);
    } else if (event.key === 'z' && (event.ctrlKey || event.metaKey) && state.undo) {
      // Undoes 清除 or 新建 as long as no box was typed into since.
      event.preventDefault();
      setValues(state.undo);
      state.undo = null;
      remember();
      compute();
    }
  });
  for (const element of inputs()) element.addEventListener('input', () => (state.undo = null));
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
    const saved = JSON.parse(localStorage.getItem(kValuesKey));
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
  // The description the page was built with, or the module's.
  const built = document.getElementById('formDescription');
  state.description = JSON.parse(built ? built.textContent : state.module.formDescription());
  buildForm(state.description);
  const linked = fromLink();
  if (!typedEarly) setValues(linked ?? storedValues() ?? state.description.startup);
  state.fileName = localStorage.getItem(kFileNameKey) || '';
  state.opened = localStorage.getItem(kOpenedKey) || '';
  state.saved = localStorage.getItem(kSavedKey) || canonical(state.description.startup);
  if (linked) {
    state.fileName = '';
    state.opened = '';
    history.replaceState(null, '', location.pathname);
  }
  remember();
  if (state.opened) showFileNote(JSON.parse(state.module.openProject(state.opened)).planNote);
  wire();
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
  // Milliseconds from navigation to the page ready: the module loaded and the
  // results those of the boxes (scripts/bench).
  document.body.dataset.readyAt = performance.now().toFixed(1);
  document.body.dataset.ready = 'true';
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

start().catch((error) => status(`计算程序载入失败：${error.message || error}`));
