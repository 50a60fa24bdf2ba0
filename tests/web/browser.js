// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser (Debian's chromium, headless, driven by
// puppeteer-core): the worked example on load, a new load with its total and
// marked cells as settlement-cli computes them, results that follow the boxes
// without 计算, a box that reads as another number marked as it is typed,
// the code method's table, a project file saved and opened again, a question
// before unsaved boxes are replaced, the boxes kept over a reload and carried
// by a link, no printing after a refusal, the report printed to PDF with the
// rows of the results, offline use, a phone's screen and the cold load; no
// work lost to a link, a file or another tab, Enter and Ctrl+Enter as on the
// desktop, messages in view, 撤销 on a phone, whole cells under the sticky
// columns, the page's words from the module and the printed page's header
// and footer.
//
//   node tests/web/browser.js SITE_DIR NATIVE_CLI
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');
const { checkPlan } = require('./plan_page');

const [site, nativeCli] = process.argv.slice(2);
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run',
];

function native(text) {
  const run = spawnSync(nativeCli, ['--format', 'json', '-'], { input: text, encoding: 'utf8' });
  return JSON.parse(run.stdout);
}

async function launch(profile) {
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: [...kArgs, `--user-data-dir=${profile}`],
  });
}

const staticPage = '<!doctype html><meta charset="utf-8"><title>沉降</title><p>地基沉降量计算</p>';

const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
const total = (page) => page.$eval('#total', (e) => e.textContent);
const tableRows = (page) =>
  page.$$eval('#results tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
const markedCells = (page) =>
  page.$$eval('#results tbody tr', (rows) =>
    rows.flatMap((r, row) => [...r.cells].flatMap((c, column) => (c.classList.contains('marked') ? [[row, column]] : []))),
  );
async function computed(page, action) {
  const before = await page.$eval('body', (b) => Number(b.dataset.computed || 0));
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.computed || 0) > n, {}, before);
}
async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(`#${id}`, text);
}
const boxesOf = (page) => page.$$eval('input.box', (inputs) => Object.fromEntries(inputs.map((i) => [i.id, i.value])));
const storedCopy = (page) => page.evaluate(() => localStorage.getItem('settlement.values'));
const inputsOf = (page) => page.$$eval('[data-input]', (inputs) => Object.fromEntries(inputs.map((i) => [i.id, i.value])));
const linkTo = (url, texts) => `${url}#v=${encodeURIComponent(JSON.stringify(texts))}`;
// The notice of a file or link that could not be opened, if shown, and
// whether it lies wholly within the screen.
const noticeInView = (page) =>
  page.$eval('#notice', (e) => {
    if (e.hidden) return null;
    const r = e.getBoundingClientRect();
    return { text: e.textContent, inView: r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth };
  });
async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// A link opened over unsaved work asks first (取消 the default), and 撤销
// brings the work back; a fragment that does not describe the inputs
// completely and exactly changes nothing, the stored copy neither, and says
// so on the screen; each tab keeps its own work over a reload.
async function checkNothingLost(browser, page, url) {
  const depth = await page.$eval('#Text2', (e) => e.value);
  await typeInto(page, 'Text2', '1.9');
  const unsaved = await boxesOf(page);
  const linked = { ...(await inputsOf(page)), Text1: '777', Text2: '1.5' };
  const other = await browser.newPage();
  await other.setViewport({ width: 1280, height: 900 });
  await other.goto(linkTo(url, linked));
  await ready(other);
  await other.waitForSelector('#confirm[open]');
  assert.strictEqual(await other.evaluate(() => document.activeElement.id), 'confirmNo', '取消 is the default');
  assert.deepStrictEqual(await boxesOf(other), unsaved, 'nothing replaced before the answer');
  await other.click('#confirmYes');
  await other.waitForFunction(() => document.getElementById('Text1').value === '777');
  assert.deepStrictEqual(await inputsOf(other), linked);
  await other.click('#undo');
  assert.deepStrictEqual(await boxesOf(other), unsaved, '撤销 brings the work back');

  // Fragments that do not describe the inputs, pasted into the address.
  const typed = await inputsOf(other);
  const { Text45, ...short } = typed;
  for (const fragment of [
    '[1,2]',
    '{"Text1":640}',
    'garbage',
    '%7B%22Text1%22',
    encodeURIComponent(JSON.stringify(short)),
    // Beyond the hundredth layer's values (Text46 on are layers 6 to 100).
    encodeURIComponent(JSON.stringify({ ...typed, Text806: '1' })),
    encodeURIComponent(JSON.stringify({ ...typed, incompressibleFrom: '9' })),
  ]) {
    const stored = await storedCopy(other);
    await other.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await other.evaluate((f) => (location.hash = `#v=${f}`), fragment);
    await other.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 2000 });
    const shown = await noticeInView(other);
    assert.ok(shown.inView && shown.text.includes('无法打开链接'), `#v=${fragment} refused in view`);
    assert.deepStrictEqual(await inputsOf(other), typed, `#v=${fragment} changes no box`);
    assert.strictEqual(await storedCopy(other), stored, `#v=${fragment} changes no stored copy`);
    await other.click('#noticeClose');
    assert.strictEqual(await noticeInView(other), null, 'the notice closed');
  }

  // Two tabs, each with its own work over a reload (a tab in front while it
  // is typed into or reloaded, as a user's).
  await typeInto(other, 'Text2', '1.3');
  await page.bringToFront();
  await typeInto(page, 'Text2', '1.1');
  await page.reload();
  await ready(page);
  await other.bringToFront();
  await other.reload();
  await ready(other);
  assert.strictEqual(await other.$eval('#Text2', (e) => e.value), '1.3');
  await other.close();
  await page.bringToFront();
  assert.strictEqual(await page.$eval('#Text2', (e) => e.value), '1.1');
  await typeInto(page, 'Text2', depth);
}

// Enter moves on in the input window's order: down one layer's curve in the
// soil table (the desktop's column), the text there selected; Ctrl+Enter
// computes.
async function checkKeys(page) {
  const description = await page.evaluate(() => JSON.parse(document.getElementById('formDescription').textContent));
  const curve = description.boxes.filter((b) => b.layer === 2 && b.kind === 'voidRatio').sort((a, b) => a.ratio - b.ratio);
  const before = await boxesOf(page);
  await page.click(`#${curve[0].id}`);
  for (const text of ['1.20', '1.07', '0.99']) {
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
  }
  assert.deepStrictEqual(
    await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), curve.slice(0, 3).map((b) => b.id)),
    ['1.20', '1.07', '0.99'],
  );
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), curve[3].id, 'Enter walks the curve');
  // The last void ratio of a layer goes on to the next layer's thickness,
  // the water table to the base's length.
  for (const [from, to] of [
    [curve[5].id, description.boxes.find((b) => b.layer === 3 && b.kind === 'thickness').id],
    ['Text29', 'Text3'],
  ]) {
    await page.focus(`#${from}`);
    await page.keyboard.press('Enter');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), to, `Enter from ${from}`);
  }
  await computed(page, () => press(page, 'Enter', 'Control'));
  for (const [id, text] of Object.entries(before)) if ((await page.$eval(`#${id}`, (e) => e.value)) !== text) await typeInto(page, id, text);
}

// On a phone: 清除 then 撤销 (a button: no keys) gives every box back, the
// status naming no key; a table scrolled sideways shows no cut figure under
// its sticky column and the soil table's headings stay over their columns.
async function checkPhone(page) {
  const before = await boxesOf(page);
  await page.tap('#clear');
  await page.waitForFunction(() => document.getElementById('Text1').value === '');
  assert.ok(!(await page.$eval('#status', (e) => e.textContent)).includes('Ctrl'), 'no key named on a phone');
  assert.ok(await page.$eval('#undo', (e) => !e.hidden && e.getBoundingClientRect().bottom <= innerHeight), '撤销 in the bar');
  await page.tap('#undo');
  assert.deepStrictEqual(await boxesOf(page), before, '撤销 restores every box');
  await page.waitForFunction(() => document.getElementById('total').textContent !== '');
  for (const [frame, shift] of [['#resultsFrame', 37], ['#resultsFrame', 101], ['#soilTable', 29], ['#soilTable', 83]]) {
    await page.$eval(frame, (e, x) => (e.scrollLeft = x), shift);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const clipped = await page.$eval(frame, (scroller) => {
      const stuck = scroller.querySelector('tbody tr > th:first-child');
      const edge = stuck.getBoundingClientRect().right;
      const shows = (cell) =>
        getComputedStyle(cell).color !== 'rgba(0, 0, 0, 0)' ||
        [...cell.querySelectorAll('input')].some((i) => getComputedStyle(i).visibility !== 'hidden');
      return [...scroller.querySelectorAll('td, th')]
        .filter((c) => c.colSpan === 1 && !(getComputedStyle(c).position === 'sticky' && getComputedStyle(c).left !== 'auto'))
        .filter((c) => {
          const r = c.getBoundingClientRect();
          return r.left < edge - 0.5 && r.right > edge + 0.5;
        })
        .filter(shows)
        .map((c) => c.textContent || c.querySelector('input')?.value);
    });
    assert.deepStrictEqual(clipped, [], `${frame} scrolled ${shift} px: no cut cell`);
  }
  const misplaced = await page.$eval('#soil', (table) => {
    const heads = [...table.tHead.rows[2].cells];
    const cells = [...table.tBodies[0].rows[0].cells].slice(-heads.length);
    return heads.filter((h, i) => Math.abs(h.getBoundingClientRect().left - cells[i].getBoundingClientRect().left) > 1).map((h) => h.textContent);
  });
  assert.deepStrictEqual(misplaced, [], 'the pressures over their columns');
  await page.$eval('#soilTable', (e) => (e.scrollLeft = 0));
  await page.$eval('#resultsFrame', (e) => (e.scrollLeft = 0));
}

// The small things: the page's words are the module's, not in its scripts;
// a disabled 计算 looks it; the status is not covered; only the total and
// the count of marks are live; the note on zn names its method.
async function checkSmall(page, site) {
  for (const name of ['app.js', 'form.js', 'results.js', 'report.js', 'diagram.js']) {
    const code = fs.readFileSync(path.join(site, name), 'utf8').replace(/\/\/.*$/gm, '');
    assert.ok(!/[\u4e00-\u9fff]/.test(code), `no words in ${name}`);
  }
  const looks = await page.$eval('#compute', (button) => {
    const style = () => { const s = getComputedStyle(button); return `${s.backgroundColor} ${s.color} ${s.borderStyle}`; };
    const enabled = style();
    button.disabled = true;
    const disabled = style();
    button.disabled = false;
    return [enabled, disabled];
  });
  assert.notStrictEqual(looks[0], looks[1], 'a disabled 计算 looks disabled');
  assert.deepStrictEqual(await page.$$eval('[aria-live]', (l) => l.map((e) => e.className)), ['bar-total'], 'live: the total and the marks');
  await page.evaluate(() => window.scrollTo(0, 0));
  const covered = await page.evaluate(() => {
    const status = document.getElementById('status');
    status.textContent = '计算程序已载入';
    const r = status.getBoundingClientRect();
    const hits = [[r.left + 2, r.top + r.height / 2], [r.right - 2, r.top + r.height / 2]].map(([x, y]) => document.elementFromPoint(x, y));
    status.textContent = '';
    return hits.some((e) => e !== status);
  });
  assert.ok(!covered, 'the status not covered by the bar');
  const notes = await page.$eval('.notes', (e) => e.textContent);
  assert.ok(notes.includes('本程序不考虑计算深度Zn的确定') && /⑶说的是分层总和法.*规范法/.test(notes), 'the zn note names its method');
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-web-'));
  const { server, url } = await serve(site);
  const browser = await launch(path.join(scratch, 'profile'));
  try {
    // The form is in the static page, 计算 disabled until the module is loaded.
    const html = await (await fetch(url)).text();
    assert.ok(/<input[^>]*id="Text45"[^>]*value="[^"]+"/.test(html), 'the boxes with their start-up texts in the static page');
    assert.ok(/<button[^>]*id="compute"[^>]*disabled/.test(html), '计算 disabled until the module is loaded');
    // And the example computed, the rows and the total, before the module is loaded.
    assert.ok(html.includes('<output id="total">17.39</output>'), 'the computed total in the static page');
    const table = html.slice(html.indexOf('<table id="results">'), html.indexOf('</table>', html.indexOf('<table id="results">')));
    assert.strictEqual((table.match(/<tr><th scope="row">/g) || []).length, 28, 'the example\'s 28 rows in the static page');

    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    if (process.env.SETTLEMENT_WEB_DEBUG) page.on('console', (m) => console.log(m.text()));
    await page.goto(url);
    await ready(page);

    // The worked example, computed as the page opens.
    assert.strictEqual(await total(page), '17.39');
    const rows = await tableRows(page);
    assert.strictEqual(rows.length, 29, 'header and points 0 to 27');
    assert.deepStrictEqual(rows[1], ['0', '0', '', '21.60', '162.40', '1.000', '', '', '', '', '', '']);
    assert.deepStrictEqual(rows[2], ['1', '0.80', '0.80', '28.00', '129.94', '0.800', '24.80', '146.17', '170.97', '1.128', '0.931', '7.40']);
    assert.deepStrictEqual(rows[28], ['27', '20.70', '0.80', '238.60', '0.72', '0.004', '233.80', '0.75', '234.55', '0.633', '0.633', '0.02']);
    for (let n = 1; n <= 45; ++n) assert.ok(await page.$(`#Text${n}`), `Text${n}`);
    assert.ok(await page.waitForSelector('#diagram svg'), 'the stress diagram');

    // A heavier load: the total and the marked cells of settlement-cli.
    await typeInto(page, 'Text1', '2500');
    await computed(page, () => page.click('#compute'));
    const file = await page.evaluate(() => window.settlement.projectText());
    const expected = native(file);
    assert.strictEqual(await total(page), expected.totalText);
    const expectedMarks = expected.points.flatMap((p, row) =>
      [[p.e1OutOfRange, 9], [p.e2OutOfRange, 10]].filter(([out]) => out).flatMap(([, column]) => [[row, column], [row, 11]]),
    );
    const unique = (list) => [...new Set(list.map(String))].sort();
    assert.ok(expectedMarks.length > 0, 'the load reads the curve beyond 400 kPa');
    assert.deepStrictEqual(unique(await markedCells(page)), unique(expectedMarks));
    assert.ok(await page.$eval('#total', (e) => e.classList.contains('marked')));
    assert.deepStrictEqual(await page.$$eval('#messages li', (l) => l.map((i) => i.textContent)), expected.messages);
    assert.deepStrictEqual((await tableRows(page)).slice(1), expected.rows);

    // An edit of the load: the total follows within 300 ms, without 计算.
    await typeInto(page, 'Text1', '1000');
    const typedAt = Date.now();
    await page.waitForFunction(
      (t) => document.getElementById('total').textContent === t,
      { timeout: 2000 },
      native(await page.evaluate(() => window.settlement.projectText())).totalText,
    );
    assert.ok(Date.now() - typedAt <= 300, `the total followed the load in ${Date.now() - typedAt} ms`);

    // A load of "64o" reads as 64: marked at the box as it is typed.
    await typeInto(page, 'Text1', '64o');
    await page.waitForFunction(() => document.getElementById('Text1-note').textContent === '读作 64', { timeout: 2000 });
    assert.strictEqual(await page.$eval('#Text1', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.strictEqual(await page.$eval('#Text1', (e) => e.getAttribute('aria-describedby')), 'Text1-note');

    // An empty load says so under its box.
    await typeInto(page, 'Text1', '');
    await page.waitForFunction(() => document.getElementById('Text1-note').textContent === '未填写，按 0 计算', { timeout: 2000 });

    // A refusal: its box marked, and after 计算 the cursor in it; no printing offered.
    await typeInto(page, 'Text1', '640');
    await typeInto(page, 'Text3', '0');
    await page.waitForFunction(() => document.getElementById('print').disabled, { timeout: 2000 });
    await page.click('#compute');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'Text3');
    assert.strictEqual(await page.$eval('#Text3', (e) => e.getAttribute('aria-invalid')), 'true');
    await typeInto(page, 'Text3', '2');
    await page.waitForFunction(() => !document.getElementById('print').disabled, { timeout: 2000 });

    // fak 180: the code method's table and its s, as settlement-cli computes it.
    await typeInto(page, 'fak', '180');
    const withFak = native(await page.evaluate(() => window.settlement.projectText()));
    const sText = `${withFak.codeMethod.s.toFixed(1)} mm`;
    await page.waitForFunction((s) => document.getElementById('codeMethod').textContent.includes(s), { timeout: 2000 }, sText);
    assert.ok(await page.$('#codeMethod table'), 'the code method as a table');
    assert.ok(!(await page.evaluate(() => document.body.innerText.includes('deltaZ'))), 'no JSON keys on the page');
    await typeInto(page, 'fak', '');
    await typeInto(page, 'Text1', '2500');

    // Save (a download), start anew, open the file again: every box as typed.
    await typeInto(page, 'Text7', ' 0.70 ');
    const typed = await boxesOf(page);
    const downloads = path.join(scratch, 'downloads');
    fs.mkdirSync(downloads);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#save');
    let saved = null;
    for (let i = 0; i < 100 && !saved; ++i) {
      await new Promise((r) => setTimeout(r, 100));
      saved = fs.readdirSync(downloads).find((n) => n.endsWith('.settlement'));
    }
    assert.ok(saved, 'a .settlement file was downloaded');
    const savedText = fs.readFileSync(path.join(downloads, saved), 'utf8');
    assert.strictEqual(JSON.parse(savedText).load, '2500');
    await page.click('#new');
    assert.strictEqual(await page.$eval('#Text1', (e) => e.value), '640');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await chooser.accept([path.join(downloads, saved)]);
    await page.waitForFunction(() => document.getElementById('Text1').value === '2500');
    assert.deepStrictEqual(await boxesOf(page), typed);
    assert.strictEqual(await page.$eval('#fileName', (e) => e.textContent), saved);
    assert.strictEqual(await total(page), native(savedText).totalText, 'the opened file\'s total');

    // 新建 after an edit asks first.
    await typeInto(page, 'Text2', '1.5');
    await page.click('#new');
    await page.waitForSelector('#confirm[open]');
    await page.click('#confirmNo');
    assert.strictEqual(await page.$eval('#Text2', (e) => e.value), '1.5');
    await typeInto(page, 'Text2', typed.Text2);

    // 清除 empties the boxes; Ctrl+Z brings them back.
    await page.click('#clear');
    await page.waitForFunction(() => document.getElementById('Text1').value === '');
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    assert.deepStrictEqual(await boxesOf(page), typed);

    // A file with a footing plan: computed in the 基础平面 section (no note
    // sending the user to the desktop), and kept on 保存 as it was.
    const planFile = fs.readFileSync(path.join(__dirname, '..', '..', 'examples', 'plan-frame.json'), 'utf8');
    await page.evaluate((text) => window.settlement.open('plan-frame.json', text), planFile);
    assert.ok(await page.$eval('#fileNote', (e) => e.hidden), 'no note for a file with a plan');
    const asTexts = (text) => JSON.parse(text, (key, value) => (typeof value === 'number' ? String(value) : value));
    assert.deepStrictEqual(asTexts(await page.evaluate(() => window.settlement.projectText())).plan, asTexts(planFile).plan);
    await page.evaluate((text) => window.settlement.open('saved.settlement', text), savedText);
    assert.ok(await page.$eval('#fileNote', (e) => e.hidden), 'no note for a file without a plan');

    // 复制链接: the link opened in a new page gives the same total.
    const shared = await page.evaluate(() => window.settlement.link());
    const other = await browser.newPage();
    await other.goto(shared);
    await ready(other);
    assert.strictEqual(await total(other), await total(page));
    await other.close();

    // A bad file changes no box and says what is wrong.
    fs.writeFileSync(path.join(scratch, 'bad.settlement'), '{"load": 1, "load": 2}');
    const [chooser2] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    await chooser2.accept([path.join(scratch, 'bad.settlement')]);
    await page.waitForFunction(() => document.getElementById('noticeText').textContent.includes('无法打开'));
    assert.ok((await noticeInView(page)).inView, 'the bad file\'s message in view');
    assert.deepStrictEqual(await boxesOf(page), typed);
    await typeInto(page, 'Text2', typed.Text2);
    assert.strictEqual(await noticeInView(page), null, 'the message gone with the next action');

    await checkNothingLost(browser, page, url);
    await checkKeys(page);
    await checkSmall(page, site);

    // A reload keeps the boxes (the browser's storage).
    await page.reload();
    await ready(page);
    assert.deepStrictEqual(await boxesOf(page), typed);
    assert.strictEqual(await total(page), expected.totalText);

    // The report, printed to PDF: its rows are the results' rows.
    await page.click('#new');
    await computed(page, () => page.click('#compute'));
    const pdf = path.join(scratch, 'report.pdf');
    // Printed as the browser prints: beforeprint, the page, afterprint.
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    // The desktop's header and footer on every page, the report's title the
    // document's.
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.match(info, /^Title:\s+地基最终沉降量计算书$/m, 'the report\'s title the PDF\'s');
    const pages = Number(info.match(/^Pages:\s+(\d+)$/m)[1]);
    const program = await page.evaluate(() => JSON.parse(document.getElementById('formDescription').textContent).program);
    const pageTexts = text.split('\f').filter((t) => t.trim());
    assert.strictEqual(pageTexts.length, pages);
    pageTexts.forEach((t, i) => {
      assert.ok(t.includes(program), `the program on page ${i + 1}`);
      assert.ok(/\d{4}-\d{2}-\d{2} \d{2}:\d{2}/.test(t) && t.includes('未保存'), `the file and date on page ${i + 1}`);
      assert.ok(new RegExp(`第\\s*${i + 1}\\s*页\\s*共\\s*${pages}\\s*页`).test(t), `第 ${i + 1} 页 共 ${pages} 页`);
    });
    assert.ok(!(await page.title()).startsWith('地基最终沉降量计算书'), 'the page\'s own title back after printing');
    const pdfLines = text.split('\n').map((l) => l.trim().split(/\s+/).join(' '));
    for (const row of (await tableRows(page)).slice(2))
      assert.ok(pdfLines.includes(row.join(' ')), `report row ${row[0]}`);
    for (const heading of ['一、计算条件', '三、计算结果', '五、提示', '地基最终沉降量计算书'])
      assert.ok(text.includes(heading), heading);
    assert.ok(/第\s*1\s*页\s*共\s*\d+\s*页/.test(text), "page numbers");
    // The 计算简图 drawn as the desktop's report draws it: the footing, the
    // water table and each layer's texts.
    const sketchTexts = await page.$$eval('#report figure.sketch svg text', (t) => t.map((e) => e.textContent));
    assert.ok(sketchTexts.includes('F = 640 kN') && sketchTexts.includes('▽ 地下水位 1.2 m'), 'the sketch drawn');
    assert.ok(text.includes('h = 3.2 m，γ = 18 kN/m³，γ\' = 8 kN/m³'), 'the sketch printed');

    // Offline once loaded: the service worker serves the page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await ready(page);
    await page.setOfflineMode(true);
    await page.reload();
    await ready(page);
    assert.strictEqual(await total(page), '17.39');
    await page.setOfflineMode(false);

    // A phone: nothing wider than the screen but the tables' own scrolling.
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await page.reload();
    await ready(page);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 391), 'no sideways page scroll');
    const small = await page.evaluate(() =>
      [...document.querySelectorAll('button, input, select, summary')]
        .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden')
        .filter((e) => e.getBoundingClientRect().height < 44)
        .map((e) => e.id || e.textContent),
    );
    assert.deepStrictEqual(small, [], 'tap targets at least 44 px high');
    await checkPhone(page);
    await page.tap('#compute');
    await new Promise((r) => setTimeout(r, 300));
    assert.ok(
      await page.$eval('#total', (e) => {
        const r = e.getBoundingClientRect();
        return r.top >= 0 && r.bottom <= innerHeight;
      }),
      'the total in view after 计算',
    );
    if (process.env.SETTLEMENT_WEB_SHOTS) {
      await page.screenshot({ path: path.join(process.env.SETTLEMENT_WEB_SHOTS, 'phone.png'), fullPage: true });
      await page.setViewport({ width: 1280, height: 900 });
      await page.screenshot({ path: path.join(process.env.SETTLEMENT_WEB_SHOTS, 'desktop.png'), fullPage: true });
      fs.copyFileSync(pdf, path.join(process.env.SETTLEMENT_WEB_SHOTS, 'report.pdf'));
    }
    assert.deepStrictEqual(errors, [], 'no script errors');
    await checkPlan(browser, url, nativeCli, scratch);

    // Cold load: the page to the computed example, against a static one-line
    // page from the same server, each in a fresh context without a cache,
    // both timed from the navigation to their text being found (for the
    // page: the example's results shown and the module loaded, 计算 enabled).
    // A fresh context opens a window, and Chromium starts the hidden parts
    // of its own window (the address bar's popup) for some hundreds of
    // milliseconds of processor: the navigation waits until they are done, as
    // a user's address typed into a window would. The figures are printed,
    // not judged: on a machine shared with other work they vary by half from
    // one run to the next.
    const coldLoad = async (address, done) => {
      const context = await browser.createBrowserContext();
      const fresh = await context.newPage();
      await fresh.setCacheEnabled(false);
      await new Promise((resolve) => setTimeout(resolve, 1000));
      const started = Date.now();
      await fresh.goto(address);
      await done(fresh);
      const ms = Date.now() - started;
      await context.close();
      return ms;
    };
    fs.writeFileSync(path.join(site, 'static-test.html'), staticPage);
    const times = { page: [], static: [] };
    for (let i = 0; i < 9; ++i) {
      times.static.push(await coldLoad(`${url}static-test.html`, (p) => p.waitForSelector('p')));
      times.page.push(await coldLoad(url, ready));
    }
    fs.rmSync(path.join(site, 'static-test.html'));
    const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
    const ratio = (median(times.page) / median(times.static)).toFixed(1);
    console.log(`cold load: page to the computed example ${median(times.page)} ms, static page ${median(times.static)} ms (${ratio}×)`);
    console.log('browser: the page computes, marks, saves, opens, keeps, prints and works offline');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
