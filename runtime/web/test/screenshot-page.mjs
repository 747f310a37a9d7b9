// Takes a picture of the page as a browser shows it, at a device scale of 1: the window alone,
// or, with --construction, the window and the construction beside it, on a 1024 x 768 screen,
// after R = 2.5 and three squares counted:
//   node runtime/web/test/screenshot-page.mjs [--construction] PAGE.html OUTPUT.png
// It drives the browser with the page test's own puppeteer-core (beside it, after npm ci).
import {pathToFileURL} from 'node:url';
import {resolve} from 'node:path';

import {launchChromium} from './chromium.mjs';

const construction = process.argv[2] === '--construction';
const [page, output] = process.argv.slice(construction ? 3 : 2);
if (!page || !output) {
  console.error(
    'usage: node runtime/web/test/screenshot-page.mjs [--construction] PAGE.html OUTPUT.png'
  );
  process.exit(2);
}
const browser = await launchChromium();
try {
  const tab = await browser.newPage();
  await tab.setViewport({width: construction ? 1024 : 800, height: construction ? 768 : 600});
  await tab.goto(pathToFileURL(resolve(page)).href);
  await tab.waitForFunction(() => !document.getElementById('zantovel').hasAttribute('aria-busy'));
  if (construction) {
    await tab.$eval('#Text2-0', (box) => (box.value = ''));
    await tab.type('#Text2-0', '2.5');
    await tab.click('#Command1-0');
    await tab.focus('#construction-step');
    await tab.keyboard.press('ArrowRight');
    await tab.keyboard.press('ArrowRight');
    await tab.$eval('#construction-step', (step) => step.blur());
  }
  if (construction) {
    // The screen as a pupil first sees it; how the program holds R follows below.
    await tab.screenshot({path: output});
  } else {
    await (await tab.$('#zantovel')).screenshot({path: output});
  }
} finally {
  await browser.close();
}
