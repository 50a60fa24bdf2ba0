// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sections 地基承载力验算 and 沉降与时间 in a real browser
// (headless Chromium, puppeteer-core), against settlement-cli's JSON: the
// bearing example's figures, the consolidation example's tables and its s–t
// curve on both axes, figures that follow an edit, and both sections carried
// by 保存, by a link and by the browser's stored copy.
//
//   node tests/web/sections.js SITE_DIR NATIVE_CLI [SCREENSHOT_DIR]
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [site, nativeCli, shots] = process.argv.slice(2);
const kExamples = path.join(__dirname, '..', '..', 'examples');
const example = (name) => fs.readFileSync(path.join(kExamples, name), 'utf8');

function native(text) {
  const run = spawnSync(nativeCli, ['--format', 'json', '-'], { input: text, encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
const projectText = (page) => page.evaluate(() => window.settlement.projectText());
const sectionText = (page, id) => page.$eval(`#${id}`, (e) => (e.hidden ? '' : e.textContent));
const inputsOf = (page) => page.$$eval('[data-input]', (inputs) => Object.fromEntries(inputs.map((i) => [i.id, i.value])));
const two = (x) => x.toFixed(2);
async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(`#${id}`, text);
}
async function open(page, name, text) {
  await page.evaluate((n, t) => window.settlement.open(n, t), name, text);
}

// The bearing check's figures the section shows, each as the CLI computes it
// (to the two decimals of the report's words).
function bearingFigures(b) {
  const figures = [
    ['pk', b.pk],
    ['pkmax', b.pkmax],
    ['pkmin', b.pkmin],
    ['Gk', b.Gk],
    ['fa', b.fa],
    ['ηb·γ·(b−3)', b.widthTerm],
    ['ηd·γm·(d−0.5)', b.depthTerm],
  ];
  for (const soft of b.softLayers)
    for (const key of ['z', 'pz', 'pcz', 'faz']) figures.push([`soft layer ${soft.layer} ${key}`, soft[key]]);
  return figures.filter(([, value]) => typeof value === 'number');
}

async function checkBearing(page) {
  const text = example('bearing-soft-layer.json');
  await open(page, 'bearing-soft-layer.json', text);
  await page.waitForFunction(() => !document.getElementById('bearing').hidden, { timeout: 5000 });
  const expected = native(text).bearing;
  assert.strictEqual(expected.refused, null, 'the example is checked');
  assert.ok(expected.softLayers.length > 0, 'the example has a soft layer');
  assert.deepStrictEqual(native(await projectText(page)).bearing, expected, '保存 keeps the check');
  const shown = await sectionText(page, 'bearing');
  for (const [name, value] of bearingFigures(expected)) assert.ok(shown.includes(two(value)), `${name} = ${two(value)}`);
  const picture = await page.$$eval('#bearingPicture svg text', (t) => t.map((e) => e.textContent));
  assert.ok(picture.some((t) => t.startsWith('b + 2z·tanθ')), 'the picture marks the spread to the soft layer');

  // An edit of Fk: the figures follow without 计算.
  await typeInto(page, 'bearingFk', '1500');
  const edited = native(await projectText(page)).bearing;
  assert.notStrictEqual(edited.pk, expected.pk);
  await page.waitForFunction((pk) => document.getElementById('bearing').textContent.includes(pk), { timeout: 3000 }, two(edited.pk));
}

// A curve drawn in the SVG read back: the scales, each method's polyline
// and its marks, in frame coordinates.
const drawnCurve = (page) =>
  page.$eval('#timeCurve svg', (svg) => ({
    plot: svg.dataset.plot.split(' ').map(Number),
    times: svg.dataset.times.split(' ').map(Number),
    sMax: Number(svg.dataset.smax),
    log: svg.dataset.log === 'true',
    curves: [...svg.querySelectorAll('polyline.curve')].map((p, i) => ({
      method: p.dataset.method,
      points: p.getAttribute('points').split(' ').map((xy) => xy.split(',').map(Number)),
      marks: [...svg.querySelectorAll(`circle.mark[data-curve="${i}"]`)].map((c) => [Number(c.getAttribute('cx')), Number(c.getAttribute('cy'))]),
    })),
  }));

// Each method's points of the CLI (its times asked for and its curve's 51
// points) where the SVG draws them: the marks within the SVG's rounding,
// each of the curve's points between the ends of the drawn chord over its
// time (the line is drawn in short chords; s grows with t).
function checkCurve(drawn, expected, log) {
  assert.strictEqual(drawn.log, log);
  const [left, top, width, height] = drawn.plot;
  const [tMin, tMax] = drawn.times;
  const x = (t) => left + width * (log ? Math.log(Math.min(Math.max(t, tMin), tMax) / tMin) / Math.log(tMax / tMin) : t / tMax);
  const y = (s) => top + (height * s) / drawn.sMax;
  const methods = [expected.layerwise, expected.codeMethod].filter((m) => m && !m.refused);
  assert.strictEqual(drawn.curves.length, methods.length, 'a curve per timed method');
  methods.forEach((m, i) => {
    const curve = drawn.curves[i];
    const marked = m.atTimes.filter((at) => at.t <= tMax && (!log || at.t >= tMin));
    assert.deepStrictEqual(curve.marks.map(([mx]) => mx.toFixed(1)), marked.map((at) => x(at.t).toFixed(1)), `${curve.method}: the times marked`);
    curve.marks.forEach(([, my], k) => assert.ok(Math.abs(my - y(marked[k].s)) <= 0.06, `${curve.method}: s at t = ${marked[k].t}`));
    for (const point of m.curve) {
      if (point.t > tMax || (log && point.t < tMin)) continue;
      const px = x(point.t);
      const after = curve.points.findIndex(([cx]) => cx >= px - 1e-9);
      const [x0, y0] = curve.points[Math.max(after - 1, 0)];
      const [x1, y1] = curve.points[after];
      // s grows with t: between the drawn ends of the chord over t.
      const at = y(point.s);
      assert.ok(
        Math.min(y0, y1) - 0.06 <= at && at <= Math.max(y0, y1) + 0.06,
        `${curve.method}: the curve through t = ${point.t}, s = ${point.s} (log axis: ${log})`,
      );
    }
  });
}

async function checkConsolidation(page) {
  const text = example('consolidation.json');
  await open(page, 'consolidation.json', text);
  await page.waitForFunction(() => !document.getElementById('consolidation').hidden, { timeout: 5000 });
  const expected = native(text).consolidation;
  assert.deepStrictEqual(native(await projectText(page)).consolidation, expected, '保存 keeps the timing');
  // The tables of t, Tv and U of each timed layer, s(t) and U, one a method.
  const tables = await page.$$eval('#consolidation table', (list) =>
    list.map((t) => [...t.rows].map((r) => [...r.cells].map((c) => c.textContent))).filter((rows) => rows[0][0].startsWith('t')),
  );
  const methods = [expected.layerwise, expected.codeMethod];
  assert.strictEqual(tables.length, methods.length, 'a table of the times asked for per method');
  const six = (x) => (x === null ? '—' : Number(x.toPrecision(6)));
  const read = (cell) => (cell === '—' ? cell : Number(cell));
  methods.forEach((method, m) => {
    assert.ok(method && !method.refused, `method ${m} timed`);
    const timed = method.layers.filter((layer) => layer.kind === 'consolidating');
    const rows = method.atTimes.map((at, i) => [
      six(at.t),
      ...timed.flatMap((layer) => [six(layer.atTimes[i].Tv), six(layer.atTimes[i].U)]),
      two(at.s),
      six(at.U),
    ]);
    const shown = tables[m].slice(1).map((row) => row.map((cell, c) => (c === row.length - 2 ? cell : read(cell))));
    assert.deepStrictEqual(shown, rows, `method ${m}: t, Tv and U per layer, s(t), U`);
  });
  const shown = await sectionText(page, 'consolidation');
  for (const method of methods)
    for (const d of method.degreeTimes) assert.ok(shown.includes(`t = ${six(d.t)} a`), `the time of U = ${d.U}`);
  for (const log of [false, true]) {
    if (log) {
      await page.$eval('#timeLogAxis', (box) => box.click());
      await page.waitForSelector('#timeCurve svg[data-log="true"]');
    }
    checkCurve(await drawnCurve(page), expected, log);
  }
  await page.$eval('#timeLogAxis', (box) => box.click());
  await page.waitForSelector('#timeCurve svg[data-log="false"]');

  // An edit of a layer's cv: the tables follow.
  await typeInto(page, 'timeCv1', '5');
  const edited = native(await projectText(page)).consolidation.layerwise.atTimes[0].s;
  assert.notStrictEqual(edited, expected.layerwise.atTimes[0].s);
  await page.waitForFunction((s) => document.getElementById('consolidation').textContent.includes(s), { timeout: 3000 }, two(edited));
}

// Both sections in one file: the link and the stored copy (a reload) give
// the same inputs and the same figures.
async function checkCarried(browser, page) {
  const file = JSON.parse(example('bearing-soft-layer.json'));
  file.consolidation = JSON.parse(example('consolidation.json')).consolidation;
  await open(page, 'both.settlement', JSON.stringify(file));
  await page.waitForFunction(() => !document.getElementById('consolidation').hidden && !document.getElementById('bearing').hidden);
  const inputs = await inputsOf(page);
  const figures = { bearing: await sectionText(page, 'bearing'), consolidation: await sectionText(page, 'consolidation') };
  const expected = native(await projectText(page));
  const other = await browser.newPage();
  await other.setViewport({ width: 1280, height: 900 });
  for (const [how, go] of [
    ['link', async () => other.goto(await page.evaluate(() => window.settlement.link()))],
    ['stored copy', () => other.reload()],
  ]) {
    await go();
    await ready(other);
    await other.waitForFunction(() => !document.getElementById('consolidation').hidden, { timeout: 5000 });
    assert.deepStrictEqual(await inputsOf(other), inputs, `${how}: the inputs`);
    assert.strictEqual(await sectionText(other, 'bearing'), figures.bearing, `${how}: the bearing check`);
    assert.strictEqual(await sectionText(other, 'consolidation'), figures.consolidation, `${how}: settlement over time`);
    const carried = native(await projectText(other));
    assert.deepStrictEqual([carried.bearing, carried.consolidation], [expected.bearing, expected.consolidation], `${how}: the file`);
  }
  await other.close();

  // Printed: the report holds both sections, the bearing check's picture drawn.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  const report = await page.$eval('#report', (e) => e.textContent);
  for (const figure of [two(expected.bearing.pk), two(expected.bearing.fa), two(expected.consolidation.layerwise.atTimes[0].s)])
    assert.ok(report.includes(figure), `the report gives ${figure}`);
  const picture = await page.$$eval('#report figure svg text', (t) => t.map((e) => e.textContent));
  assert.ok(picture.some((t) => t.startsWith('b + 2z·tanθ')), 'the report draws the bearing picture');
  // The s–t curve of both methods above its caption, on a linear axis as the desktop's report.
  const curves = await page.$$eval('#report figure svg polyline.curve', (p) => p.map((e) => e.dataset.method));
  assert.strictEqual(curves.length, 2, 'the report draws the s–t curve of both methods');
  const caption = await page.$eval('#report figure svg polyline.curve', (e) => e.closest('figure').nextElementSibling?.textContent ?? '');
  assert.ok(caption.includes('沉降–时间曲线'), `the curve's caption follows it: ${caption}`);
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
}

async function screenshots(page) {
  for (const [name, viewport] of [
    ['desktop', { width: 1280, height: 900 }],
    ['phone', { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
  ]) {
    await page.setViewport(viewport);
    await new Promise((r) => setTimeout(r, 500));
    for (const id of ['bearingInputs', 'bearing', 'consolidation']) {
      const part = await page.$(`#${id}`);
      // Drawn once in view (the tables' frames skip their painting off the screen).
      await part.scrollIntoView();
      await new Promise((r) => setTimeout(r, 500));
      await part.screenshot({ path: path.join(shots, `${name}-${id}.png`) });
    }
  }
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-sections-'));
  const { server, url } = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', `--user-data-dir=${path.join(scratch, 'profile')}`],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await ready(page);
    await checkBearing(page);
    await checkConsolidation(page);
    await checkCarried(browser, page);
    // A phone: the sections' tables scroll inside themselves, the pictures fit.
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await new Promise((r) => setTimeout(r, 300));
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 391), 'no sideways page scroll');
    for (const id of ['bearingPicture', 'timeCurve'])
      assert.ok(await page.$eval(`#${id} svg`, (svg) => svg.getBoundingClientRect().width <= 390), `${id} fits the screen`);
    if (shots) await screenshots(page);
    assert.deepStrictEqual(errors, [], 'no script errors');
    console.log('sections: the bearing check and settlement over time as settlement-cli computes them, carried by file, link and storage');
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
