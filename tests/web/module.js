// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the web edition's module in node from a build folder's site/.
'use strict';
const fs = require('fs');
const path = require('path');

async function loadModule(site) {
  const create = require(path.resolve(site, 'settlement.js'));
  // Handing over the binary keeps the glue from fetching it by path.
  return create({ wasmBinary: fs.readFileSync(path.resolve(site, 'settlement.wasm')) });
}

module.exports = { loadModule };
