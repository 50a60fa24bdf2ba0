// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the form into the built page's index.html, so that it shows before
// the module is loaded: asks the module for its description of the inputs
// and lays it out with the page's own form.js, each part in place of its
// <!--form:ID--> in the page, the description itself as JSON in place of
// <!--form:description-->.
//   node web/prerender_page.mjs PAGE_DIR SITE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [pageDir, siteDir] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const createSettlement = require(path.resolve(siteDir, 'settlement.js'));
const module = await createSettlement({ wasmBinary: readFileSync(path.resolve(siteDir, 'settlement.wasm')) });
const form = await import(
  `data:text/javascript,${encodeURIComponent(readFileSync(path.join(pageDir, 'form.js'), 'utf8'))}`
);
const description = module.formDescription();
const parts = form.formParts(JSON.parse(description));
// The description itself, which the page then need not ask the module for.
parts.description = `<script type="application/json" id="formDescription">${description.replace(/<\//g, '<\\/')}</script>`;
let page = readFileSync(path.join(pageDir, 'index.html'), 'utf8');
for (const [id, html] of Object.entries(parts)) {
  const marker = `<!--form:${id}-->`;
  if (!page.includes(marker)) throw new Error(`index.html has no ${marker}`);
  page = page.replace(marker, () => html);
}
writeFileSync(path.join(siteDir, 'index.html'), page);
