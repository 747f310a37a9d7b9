// Firefox ESR and WebKitGTK as the page's tests drive them, each by its own keys and pointer,
// behind one small interface: Firefox by puppeteer-core over WebDriver BiDi, WebKitGTK by its
// WebDriver (WebKitWebDriver starting MiniBrowser) with selenium-webdriver, both pinned by
// this folder's lock file. FIREFOX and MINIBROWSER name other browsers.
//   const engine = await launchEngine('firefox' | 'webkit', {forcedColours});
//   const tab = await engine.open({width, height}); await tab.goto(url); ... await engine.close();
// An engine: its name, whether Tab leaves the page for the browser's own controls, open().
// A tab: goto(url), evaluate(fn, ...args), press(key, {shift, control, alt}), type(text),
// click(selector), clickAt(x, y) (in the viewport), screenshot() (a PNG), pdf() (the page printed on A4, where the engine's
// driver prints: WebKitWebDriver has no command for it), resize(width, height), close().
import {spawn} from 'node:child_process';
import {existsSync, readdirSync} from 'node:fs';
import {createServer} from 'node:net';
import {join} from 'node:path';

import puppeteer from 'puppeteer-core';
import {Builder, Key} from 'selenium-webdriver';

import {longestWait} from './waits.mjs';

// What puppeteer's WebDriver BiDi keyboard has no name for: the space bar by its character,
// the keypad's Enter by WebDriver's own.
const firefoxKeys = {Space: ' ', NumpadEnter: '\uE007'};

async function launchFirefox({forcedColours}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    // Nothing of the browser's own in the background: no updates, no telemetry, no studies.
    extraPrefsFirefox: {
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.enabled': false,
      'app.normandy.enabled': false,
      // The user's colours in place of the page's, always: Firefox's forced colours.
      ...(forcedColours ? {'browser.display.document_color_use': 2} : {}),
    },
  });
  return {
    name: 'Firefox',
    // Tab goes on from the page's last control to the browser's own, out of the page.
    leavesPage: true,
    async open({width = 800, height = 600} = {}) {
      const page = await browser.newPage();
      page.setDefaultTimeout(longestWait);
      await page.setViewport({width, height});
      return {
        goto: (url) => page.goto(url),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        async press(key, {shift = false, control = false, alt = false} = {}) {
          const held = [
            [control, 'Control'],
            [alt, 'Alt'],
            [shift, 'Shift'],
          ].filter(([down]) => down);
          for (const [, name] of held) {
            await page.keyboard.down(name);
          }
          await page.keyboard.press(firefoxKeys[key] ?? key);
          for (const [, name] of held.reverse()) {
            await page.keyboard.up(name);
          }
        },
        type: (text) => page.keyboard.type(text),
        click: (selector) => page.click(selector),
        clickAt: (x, y) => page.mouse.click(x, y),
        screenshot: async () => Buffer.from(await page.screenshot()),
        pdf: async () => Buffer.from(await page.pdf({format: 'A4', preferCSSPageSize: true})),
        resize: (w, h) => page.setViewport({width: w, height: h}),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

// A port that nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Selenium's keys for the names that puppeteer and the rows use.
const webDriverKeys = {
  Tab: Key.TAB,
  Enter: Key.RETURN,
  NumpadEnter: Key.ENTER, // WebDriver's Enter is the keypad's; its Return the main one
  Escape: Key.ESCAPE,
  Space: ' ',
  Backspace: Key.BACK_SPACE,
  Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  Home: Key.HOME,
  End: Key.END,
  PageDown: Key.PAGE_DOWN,
  KeyA: 'a',
  KeyC: 'c',
  KeyV: 'v',
  KeyX: 'x',
  KeyZ: 'z',
};

// Debian's MiniBrowser, in the library folder of the machine's architecture.
function findMiniBrowser() {
  if (process.env.MINIBROWSER) {
    return process.env.MINIBROWSER;
  }
  for (const folder of readdirSync('/usr/lib')) {
    const browser = join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(browser)) {
      return browser;
    }
  }
  throw new Error('no MiniBrowser: install webkit2gtk-driver, or MINIBROWSER names it');
}

async function launchWebKit() {
  const miniBrowser = findMiniBrowser();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: 'ignore'});
  const stopped = new Promise((resolve) => driver.once('exit', resolve));
  const sessions = [];
  // The driver takes a moment to listen.
  const connect = async (capabilities) => {
    for (let tries = 0; ; ++tries) {
      try {
        return await new Builder()
          .usingServer(`http://127.0.0.1:${port}`)
          .withCapabilities(capabilities)
          .build();
      } catch (error) {
        if (tries > 50) {
          throw error;
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  };
  return {
    name: 'WebKit',
    // MiniBrowser has no control of its own that Tab reaches: from the page's last control it
    // goes round to its first.
    leavesPage: false,
    async open({width = 800, height = 600} = {}) {
      const session = await connect({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: miniBrowser,
          args: ['--automation'],
        },
      });
      sessions.push(session);
      await session.manage().setTimeouts({script: longestWait, pageLoad: longestWait});
      // The window's size for the viewport's: the browser's own bars take the difference.
      const resize = async (w, h) => {
        await session.manage().window().setRect({width: w, height: h});
        const [innerWidth, innerHeight] = await session.executeScript(
          'return [innerWidth, innerHeight]'
        );
        await session
          .manage()
          .window()
          .setRect({width: 2 * w - innerWidth, height: 2 * h - innerHeight});
      };
      await resize(width, height);
      const actions = () => session.actions({async: true});
      return {
        goto: (url) => session.get(url),
        evaluate: (fn, ...args) =>
          session.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
               .then(done, (error) => done({zantovelError: String(error)}));`,
            ...args
          ),
        async press(key, {shift = false, control = false, alt = false} = {}) {
          const held = [
            [control, Key.CONTROL],
            [alt, Key.ALT],
            [shift, Key.SHIFT],
          ]
            .filter(([down]) => down)
            .map(([, name]) => name);
          let chain = actions();
          for (const name of held) {
            chain = chain.keyDown(name);
          }
          const code = webDriverKeys[key] ?? key;
          chain = chain.keyDown(code).keyUp(code);
          for (const name of held.reverse()) {
            chain = chain.keyUp(name);
          }
          await chain.perform();
        },
        type: (text) => actions().sendKeys(text).perform(),
        async click(selector) {
          const element = await session.findElement({css: selector});
          await actions().move({origin: element}).press().release().perform();
        },
        clickAt: (x, y) =>
          actions()
            .move({x: Math.round(x), y: Math.round(y), origin: 'viewport'})
            .press()
            .release()
            .perform(),
        screenshot: async () => Buffer.from(await session.takeScreenshot(), 'base64'),
        resize,
        close: () => session.quit(),
      };
    },
    async close() {
      await Promise.allSettled(sessions.map((session) => session.quit()));
      driver.kill();
      await stopped;
    },
  };
}

// With forcedColours, Firefox shows pages in the system's forced colours; WebKit has none.
export function launchEngine(engine, {forcedColours = false} = {}) {
  if (engine === 'webkit') {
    if (forcedColours) {
      throw new Error('WebKit has no forced colours');
    }
    return launchWebKit();
  }
  return launchFirefox({forcedColours});
}
