// Writes the worker of the folder for a web server, from its template: the files that it keeps
// (the folder itself, which the manifest starts the app at, the page, the manifest and the
// icons), and the name of this build, made from those files' names and contents, so that any
// change to them makes a new worker.
//   node make_server.mjs FOLDER WORKER_TEMPLATE
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [folder, template] = process.argv.slice(2);
const kept = [
  'index.html',
  'manifest.webmanifest',
  ...readdirSync(join(folder, 'icons'))
    .sort()
    .map((name) => `icons/${name}`),
];
const content = createHash('sha256');
for (const file of kept) {
  content
    .update(`${file}\0`)
    .update(readFileSync(join(folder, file)))
    .update('\0');
}
const worker = readFileSync(template, 'utf8')
  .replace('@BUILD@', content.digest('hex').slice(0, 16))
  .replace("['@FILES@']", JSON.stringify(['./', ...kept]));
writeFileSync(join(folder, 'service-worker.js'), worker);
