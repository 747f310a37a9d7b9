// Headless Chromium as the project's scripts start it, driven by the puppeteer-core that this
// folder's lock file pins (npm ci here installs it). CHROMIUM names the browser; by default it
// is the first chromium on PATH.
import {accessSync, constants} from 'node:fs';
import {delimiter, join} from 'node:path';

import puppeteer from 'puppeteer-core';

function findBrowser() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH; CHROMIUM names another browser');
}

export function launchChromium() {
  // The machine's network is not the page's business: nothing in the background.
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  // Chromium's sandbox will not start as root, as CI runs; users are not root.
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({executablePath: findBrowser(), headless: true, args});
}
