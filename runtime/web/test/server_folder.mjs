// The folder for a web server as the tests serve it: copied as an earlier build on a server,
// served by serve.py on 127.0.0.1, built again, and what became of the worker that a visit
// after the new build found.
import {spawn, execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, readdirSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

const here = (file) => fileURLToPath(new URL(file, import.meta.url));

// A copy of FOLDER, as an earlier build unpacked on the server: a server's times are whole
// seconds, and a rebuild within the second of the copy would answer the browser's check of the
// worker "not modified".
export function copiedFolder(folder) {
  const copy = mkdtempSync(join(tmpdir(), 'zantovel-server-'));
  cpSync(folder, copy, {recursive: true});
  const earlier = new Date('2026-01-01T00:00:00Z');
  for (const file of readdirSync(copy, {recursive: true})) {
    utimesSync(join(copy, file), earlier, earlier);
  }
  return copy;
}

// A new build in FOLDER, told by its page's data-build="2", with its worker made again.
export function rebuild(folder) {
  const index = join(folder, 'index.html');
  writeFileSync(
    index,
    readFileSync(index, 'utf8').replace('<html lang="bg">', '<html lang="bg" data-build="2">')
  );
  execFileSync(process.execPath, [
    here('../make_server.mjs'),
    folder,
    here('../service-worker.js'),
  ]);
}

// serve.py on FOLDER, on PORT (any free one by default), with every request noted as its path
// and its Cache-Control header.
export async function serve(folder, port = 0) {
  const python = process.env.ZANTOVEL_PYTHON ?? 'python3';
  const server = spawn(python, [here('serve.py'), folder, String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = createInterface({input: server.stdout});
  const paths = [];
  const listening = await new Promise((resolve, reject) => {
    server.once('exit', () => reject(new Error('serve.py stopped before it listened')));
    lines.once('line', resolve);
  });
  lines.on('line', (path) => paths.push(path));
  return {
    port: Number(listening),
    paths,
    stop: () =>
      new Promise((resolve) => {
        server.once('exit', resolve);
        server.kill();
      }),
  };
}

// For a page's evaluate(newWorkerState, OLD, LONGEST): what became of the worker that the
// browser's check after a visit found, "activated" or how it failed. The check comes a moment
// after the visit; one that finds no change brings no worker at all, which LONGEST ms tell. The
// old build's cache is OLD.
export async function newWorkerState(old, longest) {
  const registration = await navigator.serviceWorker.getRegistration();
  const updateFound = new Promise((resolve) => {
    registration.addEventListener('updatefound', () => resolve(registration.installing), {
      once: true,
    });
    setTimeout(() => resolve(null), longest);
  });
  const found = registration.installing ?? registration.waiting;
  const names = await caches.keys();
  if (!found && names.length === 1 && names[0] !== old) {
    return 'activated';
  }
  const worker = found ?? (await updateFound);
  if (worker === null) {
    return `none found within ${longest} ms of the visit`;
  }
  return new Promise((resolve) => {
    const settled = () => {
      if (worker.state === 'activated' || worker.state === 'redundant') {
        resolve(worker.state);
      }
    };
    worker.addEventListener('statechange', settled);
    settled();
  });
}
