// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the module, builds the form, and wires the buttons, the
// project files, the browser's storage, the results, the diagram and the
// report. Every figure comes from the module, as settlement-cli computes it.
import { boxTexts, buildForm, setBoxTexts, boxInputs } from './form.js';
import { clearResults, showMessages, showResults } from './results.js';
import { diagramSvg } from './diagram.js';
import { clearReport, showReport } from './report.js';

const kStorageKey = 'settlement.boxes';
const kFileNameKey = 'settlement.fileName';
const kDefaultFileName = '计算.settlement';
const kUnsaved = '未保存';

const kExtrasKey = 'settlement.extras';
// The keys of a project file that the 45 boxes fill; a file's other keys
// (what the desktop adds beside the boxes) are kept as they were opened.
const kBoxKeys = new Set(['formatVersion', 'load', 'baseDepth', 'baseLength', 'baseWidth', 'waterTableDepth', 'layers']);

const $ = (id) => document.getElementById(id);
const state = { module: null, description: null, fileName: '', extras: {}, run: null, view: null };

// The project file of the boxes as typed, with the opened file's other keys.
// A file that carries any of them is of format version 2.
function projectText() {
  const text = state.module.saveProject(boxTexts());
  if (Object.keys(state.extras).length === 0) return text;
  const file = JSON.parse(text);
  Object.assign(file, state.extras);
  const nonEmpty = (value) => value && typeof value === 'object' && Object.keys(value).length > 0;
  if (Object.values(state.extras).some(nonEmpty)) file.formatVersion = Math.max(file.formatVersion, 2);
  return `${JSON.stringify(file, null, 2)}\n`;
}

function setExtras(extras) {
  state.extras = extras;
  localStorage.setItem(kExtrasKey, JSON.stringify(extras));
}

function now() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}:${two(d.getMinutes())}`;
}

function setFileName(name) {
  state.fileName = name;
  $('fileName').textContent = name || kUnsaved;
  localStorage.setItem(kFileNameKey, name);
}

function remember() {
  localStorage.setItem(kStorageKey, JSON.stringify(boxTexts()));
}

function status(text) {
  $('status').textContent = text;
}

// 计算: the boxes as a project file through the command line's JSON, and
// the module's view of the same file for the marks, diagram and report.
function compute() {
  const m = state.module;
  const file = projectText();
  const cli = m.runCommandLine(['--format', 'json', '-'], file);
  if (cli.exitStatus === 1) {
    clearResults(state.description.columns);
    clearReport();
    showMessages([cli.stderr.trim()]);
    return;
  }
  const run = JSON.parse(cli.stdout);
  const view = JSON.parse(m.calculationView(file, state.fileName, now(), state.description.program));
  state.run = run;
  state.view = view;
  // The code method's figures are shown when the file has its inputs, as the
  // desktop's 规范法 window and report section 七 are.
  const codeMethodInputs = state.extras.codeMethod;
  const typed = (value) =>
    typeof value === 'number' || (typeof value === 'string' ? value.trim() !== '' : Array.isArray(value) && value.some(typed));
  const withCodeMethod = codeMethodInputs && typeof codeMethodInputs === 'object' && Object.values(codeMethodInputs).some(typed);
  const shown = withCodeMethod ? run : { ...run, codeMethod: undefined };
  showResults(state.description.columns, shown, view);
  if (run.refused) {
    clearReport();
  } else {
    $('diagram').innerHTML = diagramSvg(view.diagram);
    showReport(view.report, view.diagram);
  }
  document.body.dataset.computed = String(Number(document.body.dataset.computed || 0) + 1);
}

function openText(name, text) {
  const opened = JSON.parse(state.module.openProject(text));
  if (opened.error) {
    showMessages([`无法打开“${name}”。\n${opened.error}`]);
    return false;
  }
  setBoxTexts(opened.boxes);
  let extras = {};
  try {
    extras = Object.fromEntries(Object.entries(JSON.parse(text)).filter(([key]) => !kBoxKeys.has(key)));
  } catch {
    // What the module reads but JavaScript does not (a byte-order mark…) has no other keys.
  }
  setExtras(extras);
  setFileName(name);
  remember();
  showMessages([]);
  return true;
}

async function openFile(file) {
  if (!file) return;
  if (file.size > 1024 * 1024) {
    showMessages([`无法打开“${file.name}”。\n文件大于 1 MiB。`]);
    return;
  }
  openText(file.name, await file.text());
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
  setFileName(name);
}

async function copyTable() {
  if (!state.view?.copied) return;
  try {
    await navigator.clipboard.writeText(state.view.copied);
    status('已复制');
  } catch {
    const area = Object.assign(document.createElement('textarea'), { value: state.view.copied });
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
    status('已复制');
  }
  setTimeout(() => status(''), 1500);
}

function wire() {
  const startup = state.description.boxes.map((box) => box.startup);
  $('form1').addEventListener('submit', (event) => {
    event.preventDefault();
    compute();
  });
  $('form1').addEventListener('input', remember);
  $('clear').addEventListener('click', () => {
    for (const input of boxInputs()) input.value = '';
    remember();
  });
  $('new').addEventListener('click', () => {
    setBoxTexts(startup);
    setExtras({});
    setFileName('');
    remember();
  });
  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', (event) => {
    openFile(event.target.files[0]);
    event.target.value = '';
  });
  $('save').addEventListener('click', save);
  $('copy').addEventListener('click', copyTable);
  $('print').addEventListener('click', () => window.print());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      compute();
    }
  });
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

async function start() {
  state.module = await createSettlement(); // eslint-disable-line no-undef
  performance.mark('module ready');
  state.description = JSON.parse(state.module.formDescription());
  buildForm(state.description);
  let saved = null;
  try {
    saved = JSON.parse(localStorage.getItem(kStorageKey));
  } catch {
    saved = null;
  }
  setBoxTexts(Array.isArray(saved) && saved.length === 45 ? saved : state.description.boxes.map((b) => b.startup));
  setFileName(localStorage.getItem(kFileNameKey) || '');
  try {
    const extras = JSON.parse(localStorage.getItem(kExtrasKey));
    state.extras = extras && typeof extras === 'object' && !Array.isArray(extras) ? extras : {};
  } catch {
    state.extras = {};
  }
  clearResults(state.description.columns);
  wire();
  performance.mark('form built');
  compute();
  status('');
  // Milliseconds from navigation to the worked example computed (scripts/bench).
  document.body.dataset.computedAt = performance.now().toFixed(1);
  document.body.dataset.ready = 'true';
  // For the tests and users' own scripts.
  window.settlement = {
    module: state.module,
    compute,
    open: openText,
    get run() {
      return state.run;
    },
  };
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

start().catch((error) => status(`计算程序载入失败：${error.message || error}`));
