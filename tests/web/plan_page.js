// SPDX-License-Identifier: GPL-3.0-or-later
// The 基础平面 section of the page in the browser: plan-frame.json opened
// shows its six footings, the drawing and the pairs, with the settlements of
// settlement-cli; a load edited in the table is computed again as the
// native program computes the file with that load; a spreadsheet block with
// its header pasted into the table; the report printed with 九 and the
// plan's conclusion; a link carries the plan.
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const kExample = path.join(__dirname, '..', '..', 'examples', 'plan-frame.json');

const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });

function nativePlan(nativeCli, text) {
  const run = spawnSync(nativeCli, ['--format', 'json', '-'], { input: text, encoding: 'utf8' });
  return JSON.parse(run.stdout);
}

// The texts of a table of the section, by its class: header and rows.
const planTable = (page, className) =>
  page.$eval(`#planResults table.${className}`, (t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent)));
const footingNames = (page) =>
  page.$$eval('#planFootings tbody tr', (rows) => rows.map((r) => r.querySelector('input').value));

// Each footing's settlements shown (分层总和法 s and 规范法 s, mm) against
// settlement-cli's settlementMm and code-method s, to the shown decimals.
function assertSettlements(table, plan, what) {
  const header = table[0];
  const columns = [
    ['分层总和法 s(mm)', (f) => f.settlementMm],
    ['规范法 s(mm)', (f) => f.codeMethod.s],
  ];
  assert.strictEqual(table.length - 1, plan.footings.length, `${what}: a row per footing`);
  for (const [name, value] of columns) {
    const c = header.indexOf(name);
    assert.ok(c > 0, `${what}: column ${name}`);
    plan.footings.forEach((footing, k) => {
      const shown = table[k + 1][c];
      const decimals = (shown.split('.')[1] ?? '').length;
      assert.strictEqual(shown, value(footing).toFixed(decimals), `${what}: ${footing.name} ${name}`);
    });
  }
}

async function recomputed(page, action) {
  const before = await page.$eval('body', (b) => Number(b.dataset.computed || 0));
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.computed || 0) > n, {}, before);
}

async function checkPlan(browser, url, nativeCli, scratch) {
  const text = fs.readFileSync(kExample, 'utf8');
  const expected = nativePlan(nativeCli, text);
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
  await ready(page);
  await recomputed(page, () => page.evaluate((t) => window.settlement.open('plan-frame.json', t), text));

  // Six footings in the table, drawn, the pairs and the verdict computed.
  assert.deepStrictEqual(await footingNames(page), expected.footings.map((f) => f.name));
  assert.ok(await page.$eval('#planSection', (e) => e.open), 'the section open for a file with a plan');
  const drawn = await page.$$eval('#planDrawing svg g.footing text', (t) => t.map((e) => e.textContent));
  assert.deepStrictEqual(drawn, expected.footings.map((f) => f.name), 'the footings drawn');
  assert.strictEqual(await page.$$eval('#planDrawing svg line', (l) => l.length), expected.pairs.list.length, 'a line per pair');
  assertSettlements(await planTable(page, 'plan-footing-results'), expected, 'opened');
  const pairs = await planTable(page, 'plan-pairs');
  assert.deepStrictEqual(
    pairs.slice(1).map((row) => row[0].split('–')),
    expected.pairs.list.map(([i, j]) => [expected.footings[i - 1].name, expected.footings[j - 1].name]),
    'the pairs by the bay',
  );
  assert.ok((await page.$eval('#planResults .plan-verdict', (e) => e.textContent)).length > 0, 'a verdict');

  // A load edited in the table: computed again as the file with that load.
  const edited = JSON.parse(text);
  edited.plan.footings[1].F = 1800;
  const expectedEdited = nativePlan(nativeCli, JSON.stringify(edited));
  const load = '#planFootings tbody tr:nth-child(2) td:nth-child(6) input';
  const shownBefore = (await planTable(page, 'plan-footing-results'))[2];
  // The stress diagram above the section drawn first: the table then stays put.
  await page.waitForSelector('#diagram svg');
  await page.bringToFront();
  await page.focus(load);
  await page.$eval(load, (e) => e.select());
  await page.keyboard.type('1800');
  // The results follow the table as they follow the boxes.
  await page.waitForFunction(
    (old) => {
      const row = document.querySelector('#planResults table.plan-footing-results tbody tr:nth-child(2)');
      return row && Number(row.cells[5].textContent) === 1800 && row.textContent !== old;
    },
    { timeout: 5000 },
    shownBefore.join(''),
  );
  assertSettlements(await planTable(page, 'plan-footing-results'), expectedEdited, 'edited');
  assert.notStrictEqual(expectedEdited.footings[1].settlementMm, expected.footings[1].settlementMm);
  assert.strictEqual(JSON.parse(await page.evaluate(() => window.settlement.projectText())).plan.footings[1].F, '1800', 'saved as typed');

  // 复制链接 carries the plan: the same table and figures in a new page.
  const shared = await page.evaluate(() => window.settlement.link());
  const other = await browser.newPage();
  await other.goto(shared);
  await ready(other);
  // The tabs share the stored copy, whose edit is unsaved: the question.
  if (await other.$('#confirm[open]')) await other.click('#confirmYes');
  await other.waitForSelector('#planResults table');
  assert.deepStrictEqual(await footingNames(other), expected.footings.map((f) => f.name));
  assertSettlements(await planTable(other, 'plan-footing-results'), expectedEdited, 'linked');
  await other.close();

  // The report printed: section 九 and the plan's conclusion.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const pdf = path.join(scratch, 'plan-report.pdf');
  await page.pdf({ path: pdf, format: 'A4', preferCSSPageSize: true });
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  const printed = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).replace(/\s+/g, '');
  // The conclusion the plan's, its largest settlement the CLI's (the file as edited).
  const largest = expectedEdited.check.codeMethod.maxSettlement;
  const largestWords = `基础${expectedEdited.footings[largest.footing - 1].name}的s=${largest.s.toFixed(2)}mm`;
  for (const words of ['九、基础平面与相邻荷载', '八、结论基础平面（共6个基础，计入相邻荷载）按规范法', largestWords])
    assert.ok(printed.includes(words), `printed: ${words}`);
  assert.strictEqual(await page.$$eval('#report figure.plan-drawing svg g.footing', (g) => g.length), 6, 'the plan drawn in the report');

  // A phone: the drawing as wide as the screen, the tables scrolled inside
  // their frames, nothing wider than the screen.
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  // (A change to a touch screen loads the page again, from this tab's storage.)
  await ready(page);
  await page.waitForSelector('#planDrawing svg');
  const phone = await page.evaluate(() => ({
    page: document.documentElement.scrollWidth,
    drawing: document.querySelector('#planDrawing svg').getBoundingClientRect().right,
    frames: [...document.querySelectorAll('#planSection .scroll')].map((e) => e.getBoundingClientRect().right),
    scrolled: [...document.querySelectorAll('#planResults .scroll')].some((e) => e.scrollWidth > e.clientWidth),
  }));
  assert.ok(phone.page <= 390, `the page ${phone.page} px wide on a phone`);
  assert.ok(phone.drawing <= 390, 'the drawing within the screen');
  assert.ok(phone.frames.every((right) => right <= 390), 'the tables\' frames within the screen');
  assert.ok(phone.scrolled, 'the results table scrolls inside its frame');
  await page.setViewport({ width: 1280, height: 900 });
  await ready(page);
  await page.waitForSelector('#planResults table');

  // A block of a spreadsheet pasted, header and all, over the table.
  const block = ['名称\tx(m)\ty(m)\tl(m)\tb(m)\tF(kN)', ...expected.footings.map((f) => [f.name, f.x, f.y, f.l, f.b, f.F].join('\t'))].join('\r\n');
  await recomputed(page, () =>
    page.evaluate((t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      const first = document.querySelector('#planFootings tbody input');
      first.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, block),
  );
  await page.waitForFunction(() => document.querySelector('#planResults table') !== null);
  assert.deepStrictEqual(await footingNames(page), expected.footings.map((f) => f.name));
  assertSettlements(await planTable(page, 'plan-footing-results'), expected, 'pasted');

  // A plan link that is not a plan changes nothing and says so.
  const before = await page.$eval('#plan', (e) => e.value);
  const broken = JSON.parse(decodeURIComponent(shared.split('#v=')[1]));
  broken.plan = '{"footings": 3}';
  await page.goto(`${url}#v=${encodeURIComponent(JSON.stringify(broken))}`);
  await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 5000 });
  assert.strictEqual(await page.$eval('#plan', (e) => e.value), before);
  assert.deepStrictEqual(errors, [], 'no script errors');
  await page.close();
}

module.exports = { checkPlan };
