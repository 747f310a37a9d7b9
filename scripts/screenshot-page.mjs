// Takes a picture of the page's window as a browser shows it, at a device scale of 1:
//   node scripts/screenshot-page.mjs PAGE.html OUTPUT.png
// It drives the browser with the page test's own puppeteer-core (runtime/web/test, after npm ci).
import {pathToFileURL} from 'node:url';
import {resolve} from 'node:path';

import {launchChromium} from '../runtime/web/test/chromium.mjs';

const [page, output] = process.argv.slice(2);
if (!page || !output) {
  console.error('usage: node scripts/screenshot-page.mjs PAGE.html OUTPUT.png');
  process.exit(2);
}
const browser = await launchChromium();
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
