// Serves the built page on the loopback address (or the address given), with
// the types a browser wants for wasm and the manifest, and the precompressed
// .gz copy of a file when the browser takes gzip.
//   node web/serve.mjs [DIR] [--port N] [--host ADDR]
import { createServer } from 'node:http';
import { stat, readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png',
};

export function serve(root, { port = 8080, host = '127.0.0.1', onRequest } = {}) {
  root = resolve(root);
  const server = createServer(async (req, res) => {
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
      const type = TYPES[extname(file)] || 'application/octet-stream';
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
      let body;
      const gz = `${file}.gz`;
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && await exists(gz)) {
        body = await readFile(gz);
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
      headers['Content-Length'] = body.length;
      onRequest?.(path, body.length, headers['Content-Encoding'] || 'identity');
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

async function exists(path) {
  try { return (await stat(path)).isFile(); } catch { return false; }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args.splice(i, 2)[1] : fallback; };
  const port = Number(opt('--port', 8080));
  const host = opt('--host', '127.0.0.1');
  const dir = args[0] || 'build-web/site';
  const server = await serve(dir, { port, host });
  const { port: actual } = server.address();
  console.log(`Serving ${resolve(dir)} on http://${host}:${actual}/ (Ctrl+C stops)`);
}
