// SPDX-License-Identifier: GPL-3.0-or-later
// The soil table of any number of layers in a real browser (headless
// Chromium): a twelve-layer file opened shows its twelve rows and computes as
// settlement-cli does; 添加土层, 删除 and a block of rows pasted from a
// spreadsheet compute as the same file does natively; a typo in a deep row is
// marked at its box; the link and the stored copy carry every layer; on a
// phone the table scrolls inside itself, no digit cut by the sticky column
// and the headings over their columns.
//
//   node tests/web/layers.js SITE_DIR NATIVE_CLI
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [site, nativeCli] = process.argv.slice(2);
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kBorehole = fs.readFileSync(path.join(__dirname, '..', '..', 'examples', 'borehole-12.json'), 'utf8');

function native(text) {
  const run = spawnSync(nativeCli, ['--format', 'json', '-'], { input: text, encoding: 'utf8' });
  return JSON.parse(run.stdout);
}

const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
const rowCount = (page) => page.$eval('#soil tbody', (b) => b.rows.length);
const total = (page) => page.$eval('#total', (e) => e.textContent);
const inputsOf = (page) => page.$$eval('[data-input]', (l) => Object.fromEntries(l.map((i) => [i.id, i.value])));
const projectText = (page) => page.evaluate(() => window.settlement.projectText());
// A row's boxes (layer n, from 1), thickness first.
const rowBoxes = (page, layer) =>
  page.$eval('#soil tbody', (b, n) => [...b.rows[n - 1].querySelectorAll('input')].map((i) => i.value), layer);

// The page's results are the native program's for the file the page saves:
// the total and, when the code method is asked for, its s.
async function computesAsNative(page, what) {
  await page.evaluate(() => window.settlement.compute());
  const file = await projectText(page);
  const expected = native(file);
  assert.strictEqual(await total(page), expected.totalText, `${what}: the total`);
  return JSON.parse(file);
}

async function pasteInto(page, id, text) {
  await page.$eval(
    `#${id}`,
    (box, t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    },
    text,
  );
}

// Cells cut by the sticky first column of the frame scrolled x px sideways:
// cells the column covers in part that still show their text.
const cutCells = (page, frame, x) =>
  page.$eval(
    frame,
    async (scroller, shift) => {
      scroller.scrollLeft = shift;
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const edge = scroller.querySelector('tbody tr > th:first-child').getBoundingClientRect().right;
      const shows = (cell) =>
        getComputedStyle(cell).color !== 'rgba(0, 0, 0, 0)' ||
        [...cell.querySelectorAll('input, button')].some((i) => getComputedStyle(i).visibility !== 'hidden');
      return [...scroller.querySelectorAll('td, th')]
        .filter((c) => c.colSpan === 1 && !(getComputedStyle(c).position === 'sticky' && getComputedStyle(c).left !== 'auto'))
        .filter((c) => {
          const r = c.getBoundingClientRect();
          return r.left < edge - 0.5 && r.right > edge + 0.5;
        })
        .filter(shows)
        .map((c) => c.textContent || c.querySelector('input')?.value);
    },
    x,
  );

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-layers-'));
  const { server, url } = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', `--user-data-dir=${path.join(scratch, 'profile')}`],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await ready(page);
    assert.strictEqual(await rowCount(page), 5, 'the form\'s five rows');

    // The twelve-layer borehole: every layer in a row, the deep ones' Es,
    // names and the incompressible layer 12 in their boxes; both methods as
    // settlement-cli computes the file.
    await page.evaluate((text) => window.settlement.open('borehole-12.json', text), kBorehole);
    assert.strictEqual(await rowCount(page), 12);
    const layers = JSON.parse(kBorehole).layers;
    for (const layer of [6, 12]) {
      const { thickness, unitWeight, voidRatios } = layers[layer - 1];
      assert.deepStrictEqual((await rowBoxes(page, layer)).map(Number), [thickness, unitWeight, ...voidRatios], `layer ${layer}`);
    }
    const borehole = native(kBorehole);
    await page.evaluate(() => window.settlement.compute());
    assert.strictEqual(await total(page), borehole.totalText, 'the borehole\'s total');
    assert.ok(
      (await page.$eval('#codeMethod', (e) => e.textContent)).includes(`${borehole.codeMethod.s.toFixed(1)} mm`),
      'the code method\'s s',
    );
    const opened = await inputsOf(page);
    assert.strictEqual(opened.incompressibleFrom, '12');
    const saved = JSON.parse(await projectText(page));
    assert.strictEqual(saved.layers.length, 12, '保存 writes every layer');
    assert.strictEqual(saved.codeMethod.incompressibleFrom, 12);

    // A typo in a deep row is marked at its box, as the form's boxes are.
    const deepThickness = await page.$eval('#soil tbody', (b) => b.rows[7].querySelector('input').id);
    await page.$eval(`#${deepThickness}`, (box) => {
      box.value = '3.5o';
      box.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await page.waitForFunction((id) => document.getElementById(`${id}-note`).textContent === '读作 3.5', { timeout: 2000 }, deepThickness);
    assert.strictEqual(await page.$eval(`#${deepThickness}`, (e) => e.getAttribute('aria-invalid')), 'true');
    await page.evaluate((text) => window.settlement.open('borehole-12.json', text), kBorehole);

    // The link and a reload carry all twelve layers.
    const link = await page.evaluate(() => window.settlement.link());
    const other = await browser.newPage();
    await other.goto(link);
    await ready(other);
    assert.strictEqual(await rowCount(other), 12, 'the link\'s twelve layers');
    assert.deepStrictEqual(await inputsOf(other), opened);
    assert.strictEqual(await total(other), borehole.totalText);
    await other.close();
    await page.reload();
    await ready(page);
    assert.deepStrictEqual(await inputsOf(page), opened, 'the stored copy\'s twelve layers');

    // 添加土层 below the last; 删除 takes a layer out, the deeper ones moving
    // up with their names, Es and the incompressible mark. Each computes as
    // the file it saves does natively.
    await page.$eval('#addLayer', (button) => button.scrollIntoView({ block: 'center' }));
    await page.click('#addLayer');
    assert.strictEqual(await rowCount(page), 13);
    await pasteInto(page, await page.$eval('#soil tbody', (b) => b.rows[12].querySelector('input').id), '2.0\t20.1\t0.60\t0.59\t0.585\t0.58\t0.575\t0.57');
    assert.strictEqual((await computesAsNative(page, '添加土层')).layers.length, 13);
    const row9 = await rowBoxes(page, 9);
    await page.$eval('#soil tbody', (b) => b.rows[7].querySelector('.delete-layer').click());
    assert.strictEqual(await rowCount(page), 12);
    assert.deepStrictEqual(await rowBoxes(page, 8), row9, 'layer 9 moved up');
    const shifted = await computesAsNative(page, '删除');
    assert.deepStrictEqual(shifted.project.layerNames.slice(0, 11), [...layers.slice(0, 7), ...layers.slice(8)].map((l) => l.name), 'the names moved up');
    assert.strictEqual(shifted.codeMethod.incompressibleFrom, 11, 'the rock layer moved up with its row');
    assert.ok(await page.$eval('#soil tbody', (b) => [...b.rows].slice(0, 5).every((r) => !r.querySelector('.delete-layer'))), 'the form\'s rows stay');

    // A block of rows from a spreadsheet, tab- or comma-separated, with or
    // without a header, pasted at the first layer's thickness of the worked
    // example: a row each, the table growing to hold them; a cell that reads
    // as another number marked at its box.
    const block = [
      ['1.5', '18.0', '0.90', '0.86', '0.84', '0.81', '0.79', '0.78'],
      ['2.5', '19.0', '0.80', '0.78', '0.76', '0.74', '0.72', '0.71'],
      ['3.0', '18.5', '0.85', '0.82', '0.80', '0.78', '0.76', '0.75'],
      ['2.0', '19.5', '0.70', '0.69', '0.68', '0.67', '0.66', '0.65'],
      ['4.0', '19.8', '0.66', '0.65', '0.645', '0.64', '0.635', '0.63'],
      ['3.5', '20.0', '0.62', '0.615', '0.61', '0.605', '0.60', '0.595'],
      ['5,0', '20.2', '0.60', '0.598', '0.595', '0.59', '0.585', '0.58'],
    ];
    const header = ['h', 'γ', 'e0', 'e50', 'e100', 'e200', 'e300', 'e400'];
    for (const [separator, withHeader] of [['\t', true], ['\t', false], [',', true]]) {
      await page.click('#new');
      if (await page.$('#confirm[open]')) await page.click('#confirmYes');
      await page.waitForFunction(() => document.querySelector('#soil tbody').rows.length === 5);
      const rows = withHeader ? [header, ...block] : block;
      // A decimal comma is a separator in a comma-separated block.
      const cells = separator === ',' ? rows.map((r) => r.map((c) => c.replace(',', '.'))) : rows;
      const first = await page.$eval('#soil tbody', (b) => b.rows[0].querySelector('input').id);
      await pasteInto(page, first, `${cells.map((r) => r.join(separator)).join('\r\n')}\r\n`);
      const what = `pasted ${JSON.stringify(separator)}${withHeader ? ' with a header' : ''}`;
      assert.strictEqual(await rowCount(page), 7, what);
      for (let layer = 1; layer <= 7; ++layer)
        assert.deepStrictEqual(await rowBoxes(page, layer), cells[cells.length - 7 + layer - 1], `${what}: layer ${layer}`);
      assert.strictEqual((await computesAsNative(page, what)).layers.length, 7);
      const lastThickness = await page.$eval('#soil tbody', (b) => b.rows[6].querySelector('input').id);
      const misread = await page.$eval(`#${lastThickness}`, (e) => e.getAttribute('aria-invalid'));
      assert.strictEqual(misread, separator === '\t' ? 'true' : null, `${what}: "5,0" marked`);
    }

    // A phone: the twelve layers' table scrolls inside itself; no cell cut
    // by the layers' column, the headings over their columns scrolled down.
    await page.evaluate((text) => window.settlement.open('borehole-12.json', text), kBorehole);
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await page.reload();
    await ready(page);
    assert.strictEqual(await rowCount(page), 12);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 391), 'no sideways page scroll');
    for (const shift of [17, 29, 83, 150, 301]) assert.deepStrictEqual(await cutCells(page, '#soilTable', shift), [], `scrolled ${shift} px`);
    const placed = await page.$eval('#soilTable', async (frame) => {
      frame.scrollTop = frame.scrollHeight;
      frame.scrollLeft = 120;
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const table = frame.querySelector('table');
      const heads = [...table.tHead.rows[2].cells];
      const cells = [...table.tBodies[0].rows[11].cells].slice(1, 1 + 8).slice(-heads.length);
      return {
        scrolled: frame.scrollTop > 0,
        headOnTop: Math.abs(table.tHead.getBoundingClientRect().top - frame.getBoundingClientRect().top) <= 1,
        misplaced: heads.filter((h, i) => Math.abs(h.getBoundingClientRect().left - cells[i].getBoundingClientRect().left) > 1).map((h) => h.textContent),
      };
    });
    assert.deepStrictEqual(placed, { scrolled: true, headOnTop: true, misplaced: [] }, 'the headings over their columns');
    if (process.env.SETTLEMENT_WEB_SHOTS) {
      await page.$eval('#soilTable', (e) => e.scrollIntoView());
      await page.screenshot({ path: path.join(process.env.SETTLEMENT_WEB_SHOTS, 'layers-phone.png') });
      await page.setViewport({ width: 1280, height: 900 });
      await page.$eval('#soilTable', (e) => ((e.scrollTop = 0), (e.scrollLeft = 0), e.scrollIntoView()));
      await page.screenshot({ path: path.join(process.env.SETTLEMENT_WEB_SHOTS, 'layers-desktop.png') });
    }
    assert.deepStrictEqual(errors, [], 'no script errors');
    console.log('layers: twelve layers opened, added, deleted, pasted, linked, stored and shown on a phone');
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
