// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server on 127.0.0.1 for the page's tests and benchmark; like
// scripts/serve-web, it sends FILE.gz, where scripts/web made one, to a
// browser that accepts gzip.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
};

// Resolves to { server, url }; the server answers on a free port.
function serve(site) {
  const root = path.resolve(site);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    const type = kTypes[path.extname(file)] || 'application/octet-stream';
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && fs.existsSync(`${file}.gz`);
    fs.readFile(gzip ? `${file}.gz` : file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, gzip ? { 'Content-Type': type, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : { 'Content-Type': type });
      response.end(data);
    });
  });
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })),
  );
}

module.exports = { serve };
