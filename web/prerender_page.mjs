// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the form into the built page's index.html, so that it shows before
// the module is loaded: asks the module for its description of the inputs
// and lays it out with the page's own form.js, each part in place of its
// <!--form:ID--> in the page, the description itself as JSON in place of
// <!--form:description-->. The calculation of the start-up inputs goes in
// too (<!--results:ID-->, the table by the page's own results.js): the page
// opens on the computed example, the module's own figures, before the module
// has loaded; once it has, the results stand while the boxes hold the start-up
// inputs (the module computes them again when the browser is idle), and
// anything else in the boxes (a link, stored inputs, typing) is computed.
//   node web/prerender_page.mjs PAGE_DIR SITE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [pageDir, siteDir] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const createSettlement = require(path.resolve(siteDir, 'settlement.js'));
const module = await createSettlement({ wasmBinary: readFileSync(path.resolve(siteDir, 'settlement.wasm')) });
const pageModule = (name) =>
  import(`data:text/javascript,${encodeURIComponent(readFileSync(path.join(pageDir, name), 'utf8'))}`);
const form = await pageModule('form.js');
const results = await pageModule('results.js');
// The description with the page's own words (pageTexts), which the form's
// headings and every question and status line of the page come from.
const description = JSON.stringify({ ...JSON.parse(module.formDescription()), texts: JSON.parse(module.pageTexts()) });
const parts = form.formParts(JSON.parse(description));
// The description itself, which the page then need not ask the module for.
parts.description = `<script type="application/json" id="formDescription">${description.replace(/<\//g, '<\\/')}</script>`;
let page = readFileSync(path.join(pageDir, 'index.html'), 'utf8');
for (const [id, html] of Object.entries(parts)) {
  const marker = `<!--form:${id}-->`;
  if (!page.includes(marker)) throw new Error(`index.html has no ${marker}`);
  page = page.replace(marker, () => html);
}
const described = JSON.parse(description);
const view = JSON.parse(module.calculationView(JSON.stringify(described.startup)));
if (view.refused) throw new Error('the start-up inputs are refused');
const escaped = (text) => String(text).replace(/[&<>]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' })[c]);
const computed = {
  table: results.resultsTableHtml(described.columns, view),
  total: escaped(view.totalText),
  summary: escaped(view.summary),
  messages: view.messages.map((text) => `<li>${escaped(text)}</li>`).join(''),
};
for (const [id, html] of Object.entries(computed)) {
  const marker = `<!--results:${id}-->`;
  if (!page.includes(marker)) throw new Error(`index.html has no ${marker}`);
  page = page.replaceAll(marker, () => html);
}
writeFileSync(path.join(siteDir, 'index.html'), page);
