// The folder for a web server in headless Chromium, from a static server on 127.0.0.1 (serve.py):
// the page installs as an app, its worker keeps it for use offline, a new build on the server
// shows at the next visit after it was seen, and no request leaves the server's origin. Beside
// it, the single page, which registers nothing, from a file or a server.
// ZANTOVEL_SERVER_FOLDER names the folder, ZANTOVEL_PAGE the single page, ZANTOVEL_PYTHON the
// Python that runs serve.py (python3 by default), CHROMIUM the browser (chromium.mjs).
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';
import {elementHash, policyHash, programOf} from './page_text.mjs';
import {copiedFolder, newWorkerState, rebuild, serve} from './server_folder.mjs';
import {longestWait, newPage, waitForStart} from './waits.mjs';

// The page's policy as its directives, each with its sources.
const directives = (policy) =>
  Object.fromEntries(
    policy.split(';').map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources];
    })
  );
const policyOf = (page) =>
  page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);

describe('the folder for a web server', () => {
  let browser;
  let folder;
  let server;
  let page;
  let origin;
  // Every request of the page and of its worker.
  const requests = [];

  // The worker's own requests, which the page does not see, through its DevTools session.
  async function watchWorkers() {
    const watch = async (target) => {
      if (target.type() === 'service_worker') {
        const session = await target.createCDPSession();
        session.on('Network.requestWillBeSent', ({request}) => requests.push(request.url));
        await session.send('Network.enable');
      }
    };
    browser.on('targetcreated', watch);
    await Promise.all(browser.targets().map(watch));
  }

  const cacheNames = () => page.evaluate(() => caches.keys());
  const newWorkerActivated = (page, old) => page.evaluate(newWorkerState, old, longestWait);
  const visit = async () => {
    await page.reload();
    await waitForStart(page);
  };

  before(async () => {
    folder = copiedFolder(process.env.ZANTOVEL_SERVER_FOLDER);
    server = await serve(folder);
    origin = `http://127.0.0.1:${server.port}`;
    browser = await launchChromium();
    await watchWorkers();
    page = await newPage(browser);
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(`${origin}/`);
    await waitForStart(page);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    rmSync(folder, {recursive: true, force: true});
  });

  test('its worker controls the page at the first visit, and after a reload', async () => {
    // A worker that the page's policy refuses never becomes ready: wait a while, not forever.
    const ready = await page.evaluate(() =>
      Promise.race([
        navigator.serviceWorker.ready.then(() => true),
        new Promise((resolve) => setTimeout(() => resolve(false), 5000)),
      ])
    );
    assert.ok(ready, 'the worker never became ready: its registration or install failed');
    // It claims the page that installed it, with no reload.
    const controlled = await page
      .waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 5000})
      .then(
        () => true,
        () => false
      );
    assert.ok(controlled, 'the worker never took control of the page that installed it');
    await visit();
    assert.equal(
      await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL),
      `${origin}/service-worker.js`
    );
  });

  test('its manifest parses and the browser finds nothing that keeps it from installing', async () => {
    const session = await page.createCDPSession();
    const {errors, data} = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    const background = await page.$eval('#zantovel', (window) => {
      const [red, green, blue] = getComputedStyle(window).backgroundColor.match(/\d+/g);
      return `#${[red, green, blue].map((c) => Number(c).toString(16).padStart(2, '0')).join('')}`;
    });
    assert.deepEqual(
      {
        lang: manifest.lang,
        start_url: manifest.start_url,
        scope: manifest.scope,
        display: manifest.display,
        theme_color: manifest.theme_color,
        background_color: manifest.background_color,
        icons: manifest.icons.map(({sizes, purpose}) => `${sizes} ${purpose}`),
      },
      {
        lang: 'bg',
        start_url: './',
        scope: './',
        display: 'standalone',
        theme_color: background,
        background_color: background,
        icons: ['192x192 any', '512x512 any', '512x512 maskable'],
      }
    );
    // The program's name, which the window's caption holds after the site's.
    assert.equal(manifest.name, 'Zantovel');
    assert.equal(manifest.short_name, manifest.name);
    assert.ok((await page.title()).endsWith(` ${manifest.name}`), await page.title());
    // And what an iPad's home screen shows under the app's icon.
    assert.equal(
      await page.$eval('meta[name="apple-mobile-web-app-title"]', (meta) => meta.content),
      manifest.name
    );
    assert.match(manifest.description, /[А-Яа-я]/);
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await session.detach();
  });

  test('its policy allows, beyond the page, only its manifest and worker from its origin', async () => {
    const text = readFileSync(join(folder, 'index.html'), 'utf8');
    assert.deepEqual(directives(await policyOf(page)), {
      'default-src': ["'none'"],
      'script-src': [
        elementHash(text, 'script'),
        policyHash(programOf(text)),
        "'wasm-unsafe-eval'",
      ],
      'style-src': [elementHash(text, 'style')],
      'img-src': ['data:', "'self'"],
      'manifest-src': ["'self'"],
      'worker-src': ["'self'"],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    });
  });

  test('with the server gone, a reload shows the window, and 2.5 gives 25 and the construction', async () => {
    await server.stop();
    await visit();
    await page.$eval('#Text2-0', (box) => {
      box.value = '';
    });
    await page.type('#Text2-0', '2.5');
    await page.click('#Command1-0');
    assert.equal(await page.$eval('#Text2-1', (box) => box.value), '25');
    assert.match(await page.$eval('#zantovel-companion', (aside) => aside.textContent), /25/);
    // The manifest and every icon it lists are in the worker's cache, to install from. (The
    // page's policy lets it fetch nothing; the cache answers as the worker would.)
    const icons = await page.evaluate(async () => {
      const manifest = new URL(document.querySelector('link[rel="manifest"]').href);
      const kept = await caches.match(manifest);
      if (!kept) {
        return ['the manifest: missing'];
      }
      return Promise.all(
        (await kept.json()).icons.map(
          async ({src}) =>
            `${src}: ${(await caches.match(new URL(src, manifest))) ? 'kept' : 'missing'}`
        )
      );
    });
    assert.ok(icons.length > 0);
    assert.deepEqual(
      icons.filter((icon) => !icon.endsWith('kept')),
      [],
      icons.join(', ')
    );
  });

  test('a new build on the server shows within two visits, and the old one is removed', async () => {
    const [before] = await cacheNames();
    rebuild(folder);
    server = await serve(folder, new URL(origin).port);
    const rebuilt = () => page.evaluate(() => document.documentElement.dataset.build === '2');
    await visit();
    if (!(await rebuilt())) {
      // The visit's check of the worker brings the new one, which takes over once it has its
      // files and has removed the old build's; the next visit is the new build's.
      const taken = await newWorkerActivated(page, before);
      assert.equal(taken, 'activated', `the new worker: ${taken}\n${server.paths.join('\n')}`);
      await visit();
    }
    assert.equal(await rebuilt(), true);
    // Its files were taken past every cache on the way.
    assert.ok(server.paths.includes('/index.html no-cache'), server.paths.join('\n'));
    const names = await cacheNames();
    assert.equal(names.length, 1);
    assert.notEqual(names[0], before);
  });

  test('no request leaves the server', () => {
    assert.ok(requests.length > 0);
    assert.deepEqual(
      requests.filter((url) => !url.startsWith(`${origin}/`)),
      []
    );
  });
});

describe('the single page', () => {
  // From a file it cannot register a worker at all; served as it is, it must not either.
  test('links no manifest and registers no worker, from a file or a server', async () => {
    const browser = await launchChromium();
    const folder = mkdtempSync(join(tmpdir(), 'zantovel-single-'));
    cpSync(process.env.ZANTOVEL_PAGE, join(folder, 'zantovel.html'));
    const server = await serve(folder);
    try {
      for (const address of [
        pathToFileURL(process.env.ZANTOVEL_PAGE).href,
        `http://127.0.0.1:${server.port}/zantovel.html`,
      ]) {
        const page = await newPage(browser);
        await page.goto(address, {waitUntil: 'load'});
        await waitForStart(page);
        assert.equal(await page.$('link[rel="manifest"]'), null, address);
        const registrations = await page.evaluate(() =>
          (navigator.serviceWorker?.getRegistrations() ?? Promise.resolve([])).then(
            (found) => found.length,
            () => 0
          )
        );
        assert.equal(registrations, 0, address);
        await page.close();
      }
      assert.deepEqual(
        browser.targets().filter((target) => target.type() === 'service_worker'),
        []
      );
    } finally {
      await browser.close();
      await server.stop();
      rmSync(folder, {recursive: true, force: true});
    }
  });
});
