// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition computes what settlement-cli computes, byte for byte: for
// the example files and a generated set of footings, the module's standard
// output, standard error and exit status in the JSON, CSV and table formats
// equal those of the native program. One exception, by its name: the double
// figures that settlement over time writes of the code method (under
// "consolidation" → "codeMethod") rest on atan and log, whose last bit the
// browser's mathematical library may round otherwise than the C library's;
// there they agree to 1e-12 relative (the method itself holds them to 1e-6),
// and the rest of the output byte for byte.
//
//   node tests/web/byte_identity.js SITE_DIR NATIVE_CLI EXAMPLES_DIR [COUNT]
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { loadModule } = require('./module');
const { footings } = require('./footings');

const [site, nativeCli, examples, countText] = process.argv.slice(2);
const formats = ['json', 'csv', 'table'];

// Within the code method's part of settlement over time, numbers that agree to
// 1e-12 relative count as the same.
const kCodeMethodTimeTolerance = 1e-12;

function closeInCodeMethodTime(wasm, expected, inCodeMethodTime) {
  if (typeof wasm === 'number' && typeof expected === 'number' && inCodeMethodTime)
    return Math.abs(wasm - expected) <= kCodeMethodTimeTolerance * Math.max(Math.abs(wasm), Math.abs(expected));
  if (wasm === null || expected === null || typeof wasm !== 'object' || typeof expected !== 'object')
    return wasm === expected;
  const keys = Object.keys(expected);
  if (Array.isArray(wasm) !== Array.isArray(expected) || Object.keys(wasm).join() !== keys.join())
    return false;
  return keys.every((key) =>
    closeInCodeMethodTime(
      wasm[key],
      expected[key],
      inCodeMethodTime || (key === 'codeMethod' && wasm.layerwise !== undefined),
    ),
  );
}

// The JSON of a file with settlement over time, read as values: equal but for
// the last bits of the code method's double figures in it.
function sameJsonButCodeMethodTime(wasm, expected) {
  if (!expected.stdout.includes('"consolidation": {')) return false;
  try {
    return (
      wasm.stderr === expected.stderr &&
      wasm.exitStatus === expected.exitStatus &&
      closeInCodeMethodTime(JSON.parse(wasm.stdout), JSON.parse(expected.stdout), false)
    );
  } catch (error) {
    return false;
  }
}

function native(args, input) {
  const run = spawnSync(nativeCli, args, { input, encoding: 'utf8', maxBuffer: 64 << 20 });
  return { stdout: run.stdout, stderr: run.stderr, exitStatus: run.status };
}

(async () => {
  const module = await loadModule(site);
  const inputs = fs
    .readdirSync(examples)
    .filter((name) => name.endsWith('.json') || name.endsWith('.settlement'))
    .map((name) => [name, fs.readFileSync(path.join(examples, name), 'utf8')]);
  footings(Number(countText || 300)).forEach((text, i) => inputs.push([`footing ${i}`, text]));
  inputs.push(['malformed', '{"load": 640,']);

  let runs = 0;
  const statuses = new Set();
  for (const [name, text] of inputs)
    for (const format of formats) {
      const args = ['--format', format, '-'];
      const wasm = module.runCommandLine(args, text);
      const expected = native(args, text);
      if (format === 'json' && wasm.stdout !== expected.stdout && sameJsonButCodeMethodTime(wasm, expected)) {
        statuses.add(expected.exitStatus);
        ++runs;
        continue;
      }
      assert.deepStrictEqual(
        { stdout: wasm.stdout, stderr: wasm.stderr, exitStatus: wasm.exitStatus },
        expected,
        `${name}, --format ${format}`,
      );
      statuses.add(expected.exitStatus);
      ++runs;
    }
  // The worked example without a file, and the help text.
  for (const args of [[], ['--help'], ['--version'], ['--format', 'yaml']])
    assert.deepStrictEqual(module.runCommandLine(args, ''), native(args, ''), args.join(' '));
  // The set must reach every outcome, or it checks less than it claims.
  assert.deepStrictEqual([...statuses].sort(), [0, 1, 2], 'exit statuses reached');
  console.log(`byte identity: ${runs + 4} runs of the module equal settlement-cli's`);
})().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
