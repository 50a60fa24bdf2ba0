// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's figures: the module's calculation against the native
// settlement-cli for 1,000 runs in one instance each, the time from
// navigation to the worked example ready to edit in headless Chromium, and the
// gzipped size of what the page downloads.
//
//   node bench/web_bench.js SITE_DIR NATIVE_CLI EXAMPLES_DIR [--quick]
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const tests = path.join(__dirname, '..', 'tests', 'web');
const puppeteer = require(path.join(tests, 'node_modules', 'puppeteer-core'));
const { loadModule } = require(path.join(tests, 'module'));
const { serve } = require(path.join(tests, 'serve'));

const [site, nativeCli, examples, flag] = process.argv.slice(2);
const quick = flag === '--quick';
const runs = quick ? 10 : 1000;
const loads = quick ? 1 : 11;
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function calculation() {
  const text = fs.readFileSync(path.join(examples, 'worked-example.json'), 'utf8');
  const module = await loadModule(site);
  const args = ['--format', 'json', '-'];
  for (let i = 0; i < Math.min(runs, 50); ++i) module.runCommandLine(args, text);
  const wasmTimes = [];
  const nativeTimes = [];
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-bench-'));
  const files = [];
  for (let i = 0; i < runs; ++i) {
    files.push(path.join(scratch, `${i}.json`));
    fs.writeFileSync(files[i], text);
  }
  for (let repeat = 0; repeat < (quick ? 1 : 5); ++repeat) {
    let start = process.hrtime.bigint();
    for (let i = 0; i < runs; ++i) module.runCommandLine(args, text);
    wasmTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
    // settlement-cli computes the same files in one process (JSON Lines).
    start = process.hrtime.bigint();
    execFileSync(nativeCli, ['--format', 'json', ...files], { maxBuffer: 1 << 30 });
    nativeTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  fs.rmSync(scratch, { recursive: true, force: true });
  const wasm = median(wasmTimes);
  const native = median(nativeTimes);
  console.log(`worked example, ${runs} runs in one instance (read JSON, compute, write JSON):`);
  console.log(`   module in node ${wasm.toFixed(0)} ms, settlement-cli ${native.toFixed(0)} ms, ratio ${(wasm / native).toFixed(2)}`);
}

async function pageLoad() {
  const { server, url } = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'settlement-bench-profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`],
  });
  const times = [];
  try {
    for (let i = 0; i < loads; ++i) {
      // A fresh context: nothing cached, no service worker.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForSelector('body[data-ready="true"]');
      times.push(Number(await page.$eval('body', (b) => b.dataset.readyAt)));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`page load to the worked example ready to edit (headless Chromium, nothing cached; the module loaded): ${median(times).toFixed(0)} ms (median of ${loads})`);
}

function downloadSize() {
  let raw = 0;
  let gzipped = 0;
  // The gzip copies scripts/web writes beside the files are what a server
  // sends instead of them, not more.
  for (const name of fs.readdirSync(site).filter((n) => !n.endsWith('.gz'))) {
    const data = fs.readFileSync(path.join(site, name));
    raw += data.length;
    gzipped += zlib.gzipSync(data, { level: 9 }).length;
  }
  console.log(`what the page downloads: ${(raw / 1024).toFixed(0)} KiB, gzipped ${(gzipped / 1024).toFixed(0)} KiB`);
}

(async () => {
  await calculation();
  await pageLoad();
  downloadSize();
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
