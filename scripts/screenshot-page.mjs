// Takes a picture of the page's window as a browser shows it, at a device scale of 1:
//   node scripts/screenshot-page.mjs PAGE.html OUTPUT.png
// It drives the browser with the page test's own puppeteer-core (runtime/web/test, after npm ci).
import {createRequire} from 'node:module';
import {execFileSync} from 'node:child_process';
import {pathToFileURL} from 'node:url';
import {resolve} from 'node:path';

const require = createRequire(new URL('../runtime/web/test/package.json', import.meta.url));
const {default: puppeteer} = await import(pathToFileURL(require.resolve('puppeteer-core')).href);

const [page, output] = process.argv.slice(2);
if (!page || !output) {
  console.error('usage: node scripts/screenshot-page.mjs PAGE.html OUTPUT.png');
  process.exit(2);
}
const browserPath =
  process.env.CHROMIUM ??
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {
    encoding: 'utf8',
  }).trim();
const args = [
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
// Chromium's sandbox will not start as root; users are not root.
if (process.getuid?.() === 0) {
  args.push('--no-sandbox');
}
const browser = await puppeteer.launch({executablePath: browserPath, headless: true, args});
try {
  const tab = await browser.newPage();
  await tab.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await tab.goto(pathToFileURL(resolve(page)).href);
  await tab.waitForFunction(() => !document.getElementById('zantovel').hidden);
  const panel = await tab.$('#zantovel');
  await panel.screenshot({path: output});
} finally {
  await browser.close();
}
