// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page's cold load goes, measured in headless Chromium: in fresh
// browser contexts without a cache, a static one-line page and the page (to
// 计算 usable: body[data-ready]), then, from the page's Performance API, the
// document, the module's two files and the page's scripts on the network,
// the module ready (compiled, instantiated and started), the form wired, the
// page ready, the wasm compiled again on its own, and an edit computed. The
// median of each over the runs is printed; the figures are not judged (the
// machine may be shared with other work).
//
//   node tests/web/readiness.js SITE_DIR [RUNS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const [site, runsText = '5'] = process.argv.slice(2);
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
const staticPage = '<!doctype html><meta charset="utf-8"><title>沉降</title><p>地基沉降量计算</p>';

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function coldLoad(browser, address, done) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const started = Date.now();
  await page.goto(address);
  await done(page);
  return { ms: Date.now() - started, page, context };
}

// The page's own account of its load, ms from the navigation.
const breakdown = (page) =>
  page.evaluate(async () => {
    const [navigation] = performance.getEntriesByType('navigation');
    const resource = (name) => performance.getEntriesByType('resource').find((r) => r.name.endsWith(`/${name}`));
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    const figures = {
      document: navigation.responseEnd,
      domContentLoaded: navigation.domContentLoadedEventEnd,
      'settlement.js': resource('settlement.js')?.responseEnd,
      'settlement.wasm': resource('settlement.wasm')?.responseEnd,
      'app.js': resource('app.js')?.responseEnd,
      'module ready': mark('module ready'),
      'form built': mark('form built'),
      ready: Number(document.body.dataset.readyAt),
    };
    const bytes = await (await fetch('settlement.wasm')).arrayBuffer();
    let t = performance.now();
    await WebAssembly.compile(bytes);
    figures['wasm compile alone'] = performance.now() - t;
    t = performance.now();
    window.settlement.compute();
    figures['an edit computed'] = performance.now() - t;
    return figures;
  });

async function main() {
  const runs = Number(runsText);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-ready-'));
  const { server, url } = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--no-first-run',
      `--user-data-dir=${path.join(scratch, 'profile')}`],
  });
  fs.writeFileSync(path.join(site, 'static-test.html'), staticPage);
  try {
    const times = { static: [], page: [] };
    const parts = {};
    for (let i = 0; i < runs; ++i) {
      const plain = await coldLoad(browser, `${url}static-test.html`, (p) => p.waitForSelector('p'));
      times.static.push(plain.ms);
      await plain.context.close();
      const loaded = await coldLoad(browser, url, (p) => p.waitForSelector('body[data-ready="true"]', { timeout: 30000 }));
      times.page.push(loaded.ms);
      for (const [name, ms] of Object.entries(await breakdown(loaded.page))) (parts[name] ??= []).push(ms);
      await loaded.context.close();
    }
    const ratio = (median(times.page) / median(times.static)).toFixed(1);
    console.log(`cold load (median of ${runs}): page ${median(times.page)} ms, static page ${median(times.static)} ms (${ratio}×)`);
    for (const [name, list] of Object.entries(parts)) console.log(`  ${name}: ${median(list).toFixed(1)} ms`);
  } finally {
    fs.rmSync(path.join(site, 'static-test.html'), { force: true });
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
