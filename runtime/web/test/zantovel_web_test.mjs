// zantovel.html in headless Chromium: the rows that every platform's window must pass, played
// through the browser's own input, and what only a page has: its requests, its policy, its
// scaling and the browser's accessibility tree.
// ZANTOVEL_PAGE names the page, ZANTOVEL_ROWS the program that prints the rows, CHROMIUM the
// browser (chromium.mjs).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createServer} from 'node:http';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, afterEach, before, describe, test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {launchChromium} from './chromium.mjs';
import {elementHash, policyHash, programOf, programPieces} from './page_text.mjs';
import {assertMarkedInForcedColours, markedAgainstTheRest} from './forced_colours.mjs';
import {assertEvenFormulas, assertScriptsPainted, formulaPlaces, scriptBoxes} from './formulas.mjs';
import {playMonkey} from './monkey.mjs';
import {decodePng, pdfPageCount} from './png.mjs';
import {noteReports, placedBoxes} from './in_page.mjs';
import {longestWait, newPage, waitForStart} from './waits.mjs';

const rows = JSON.parse(
  execFileSync(process.execPath, [process.env.ZANTOVEL_ROWS], {encoding: 'utf8'})
);
const pageUrl = pathToFileURL(process.env.ZANTOVEL_PAGE).href;
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8'
);

// A text as a page's box holds it: lines end in LF.
const shown = (text) => text.replaceAll('\r\n', '\n');
const selector = (id) => `#${id}`; // the ids are names and numbers

let browser;
// A program that does not start fails every row at once, with the reason, rather than each row
// in turn.
before(async () => {
  browser = await launchChromium();
  const page = await newPage(browser);
  await page.goto(pageUrl);
  await waitForStart(page);
  await page.close();
});
after(async () => {
  await browser?.close();
});

// The pages that a group of tests shares; every other page is a test's own. A failure ends its
// test before the test closes its page, which, left in front, would keep the shared pages from
// drawing: each test's pages close after it, whether it passed or not.
const sharedPages = new Set();
afterEach(async () => {
  const own = (await browser.pages()).filter((page) => !sharedPages.has(page));
  await Promise.all(own.map((page) => page.close()));
});

// The page, opened afresh, with every request it makes and every report it shows noted.
async function openWindow({
  width = 800,
  height = 600,
  deviceScaleFactor = 1,
  isMobile = false,
  hasTouch = false,
  shared = false,
} = {}) {
  const page = await newPage(browser);
  if (shared) {
    sharedPages.add(page);
  }
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      errors.push(message.text());
    }
  });
  await page.setViewport({width, height, deviceScaleFactor, isMobile, hasTouch});
  await page.goto(pageUrl);
  await waitForStart(page);
  await watchReports(page);
  return {page, requests, errors};
}

// Notes every report as it opens, whoever closes it, and counts those that closed.
async function watchReports(page) {
  await page.evaluate(noteReports);
}

const value = (page, id) => page.$eval(selector(id), (element) => element.value);
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const reports = (page) => page.evaluate(() => window.reports);
const reportOpen = (page) => page.$eval('#zantovel-report', (dialog) => dialog.open);

// Answers the open report with its button, and waits until it has closed and the focus has
// gone back.
async function closeReports(page) {
  while (await reportOpen(page)) {
    const closed = await page.evaluate(() => window.reportsClosed);
    await page.click('#zantovel-report button');
    await page.waitForFunction((count) => window.reportsClosed > count, {}, closed);
  }
}

// The window, in a viewport WIDTH wide: all of it seen, in proportion, and no smaller than it
// need be.
async function assertFitted(page, width) {
  const panel = await page.$eval('#zantovel', (p) => p.getBoundingClientRect().toJSON());
  assert.ok(panel.left >= 0 && panel.right <= width, JSON.stringify(panel));
  assert.ok(Math.abs(panel.width / panel.height - rows.client[0] / rows.client[1]) < 0.01);
  assert.equal(Math.round(panel.width), Math.min(width, rows.client[0]), JSON.stringify(panel));
}

// The viewport made another size, once the page has had its resize event: its own listener,
// which fits the window, came first, and so has run.
async function resizeViewport(page, viewport) {
  await page.evaluate(() => {
    window.resized = new Promise((resolve) =>
      window.addEventListener('resize', () => resolve(), {once: true})
    );
  });
  await page.setViewport(viewport);
  await page.evaluate(() => window.resized);
}

async function focusOn(page, id) {
  await page.$eval(selector(id), (element) => element.focus({focusVisible: true}));
}

async function withControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

async function replaceRadius(page, text) {
  await focusOn(page, 'Text2-0');
  await withControl(page, 'KeyA');
  await page.keyboard.type(text);
}

async function putOnClipboard(page, text) {
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
}

async function centreOf(page, id) {
  const box = await (await page.$(selector(id))).boundingBox();
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

async function runStep(page, step) {
  switch (step.action) {
    case 'click':
      await page.click(selector(step.button));
      break;
    case 'clickTwice': {
      // The second soon after the first, once the first press's report is answered.
      const {x, y} = await centreOf(page, step.button);
      await page.mouse.click(x, y);
      await closeReports(page);
      await page.mouse.move(x, y);
      await page.mouse.down({clickCount: 2});
      await page.mouse.up({clickCount: 2});
      break;
    }
    case 'pressKey':
      await focusOn(page, step.button);
      await page.keyboard.press(step.key);
      // The browser presses a focused button on Enter by itself: the page's own press shows
      // only in that the key was taken before the browser saw it.
      if (step.key === 'Enter' || step.key === 'NumpadEnter') {
        assert.equal(
          await page.evaluate(() => window.lastKeyTaken),
          true,
          `${step.key} was the page's to take`
        );
      }
      break;
    case 'holdKey':
      // Pressed again while down, the browser sends it as a repeat.
      await focusOn(page, step.button);
      for (let i = 0; i < 4; ++i) {
        await page.keyboard.down(step.key);
      }
      await page.keyboard.up(step.key);
      break;
    case 'typeRadius':
      await replaceRadius(page, step.text);
      break;
    default:
      throw new Error(`no such step: ${step.action}`);
  }
  await closeReports(page);
}

// What the page painted over an element (or the window), as a function of the point in it.
async function picture(page, id) {
  const box = await (await page.$(selector(id ?? 'zantovel'))).boundingBox();
  return decodePng(Buffer.from(await page.screenshot({clip: box})));
}

async function paintedAt(page, id, where) {
  return (await picture(page, id))(Math.round(where[0]), Math.round(where[1]));
}

const brightness = (colour) => colour[0] + colour[1] + colour[2];

// An XPM drawing's pixels as 0xRRGGBB numbers, null where it is transparent.
function xpmPixels(text) {
  const strings = [...text.replace(/\/\*[\s\S]*?\*\//g, '').matchAll(/"([^"]*)"/g)].map(
    (match) => match[1]
  );
  const [width, height, count, perPixel] = strings[0].split(/\s+/).map(Number);
  const colours = new Map(
    strings.slice(1, 1 + count).map((line) => {
      const value = line.slice(perPixel).trim().split(/\s+/)[1];
      return [line.slice(0, perPixel), value === 'None' ? null : parseInt(value.slice(1), 16)];
    })
  );
  return strings
    .slice(1 + count, 1 + count + height)
    .flatMap((row) =>
      Array.from({length: width}, (_, x) =>
        colours.get(row.slice(x * perPixel, (x + 1) * perPixel))
      )
    );
}

describe('the window as it opens', () => {
  let window;
  before(async () => {
    window = await openWindow({shared: true});
  });
  after(async () => window.page.close());

  for (const row of rows.texts) {
    test(`text: ${row.name}`, async () => {
      const text = await window.page.$eval(selector(row.id), (element) =>
        element.tagName === 'INPUT' || element.tagName === 'TEXTAREA'
          ? element.value
          : element.textContent
      );
      assert.equal(text, shown(row.text));
    });
  }

  test('the page is in Bulgarian, titled with the caption', async () => {
    assert.equal(await window.page.$eval('html', (html) => html.lang), 'bg');
    assert.match(await window.page.title(), new RegExp(rows.captionPattern));
  });

  test("the page icons: a tab's at 16 and 32, a home screen's at 180 and 192, inside the page", async () => {
    const icons = await window.page.$$eval('link[rel$=icon]', (links) =>
      Promise.all(
        links.map(async (link) => {
          const image = new Image();
          image.src = link.href;
          await image.decode();
          const canvas = document.createElement('canvas');
          [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
          return {
            rel: link.rel,
            sizes: link.sizes.value,
            href: link.href.slice(0, 22),
            natural: `${image.naturalWidth}x${image.naturalHeight}`,
            opaque: pixels.every((value, i) => i % 4 !== 3 || value === 255),
            pixels: Array.from(pixels),
          };
        })
      )
    );
    assert.deepEqual(
      icons.map(({rel, sizes}) => `${rel} ${sizes}`),
      ['icon 16x16', 'icon 32x32', 'icon 192x192', 'apple-touch-icon 180x180']
    );
    for (const icon of icons) {
      assert.equal(icon.href, 'data:image/png;base64,', icon.sizes);
      assert.equal(icon.natural, icon.sizes, 'the picture is the size its link says');
    }
    // A home screen shows no transparency.
    assert.ok(icons.find((icon) => icon.rel === 'apple-touch-icon').opaque);
    // The tab's 32 x 32 is the desktop's picture, pixel for pixel.
    const drawing = xpmPixels(
      readFileSync(new URL('../../../resources/icons/zantovel-32.xpm', import.meta.url), 'ascii')
    );
    const shown = icons.find((icon) => icon.sizes === '32x32').pixels;
    for (let i = 0; i < drawing.length; ++i) {
      const [r, g, b, a] = shown.slice(4 * i, 4 * i + 4);
      assert.equal(
        a === 0 ? null : (r << 16) | (g << 8) | b,
        drawing[i],
        `pixel ${i % 32},${Math.floor(i / 32)}`
      );
    }
  });

  test('the focus starts in the statement, which shows its start', async () => {
    assert.equal(await focused(window.page), rows.firstFocus);
    assert.equal(await window.page.$eval('#Text1-0', (box) => box.scrollTop), 0);
    assert.ok(await window.page.$eval('#Text1-0', (box) => box.scrollHeight > box.clientHeight));
  });

  test('every control takes the window font', async () => {
    for (const id of rows.everyControl) {
      const font = await window.page.$eval(selector(id), (element) => {
        const style = getComputedStyle(element);
        return [
          style.fontFamily.split(',')[0].replaceAll('"', ''),
          style.fontSize,
          style.fontWeight,
          style.fontStyle,
        ];
      });
      assert.deepEqual(
        font,
        [rows.font.family, `${rows.font.pixels}px`, String(rows.font.weight), 'normal'],
        id
      );
    }
  });

  test('the aphorism box is made, hidden and never focusable', async () => {
    assert.equal(
      await window.page.$eval('#Text1-1', (box) => box.hidden && box.tabIndex < 0),
      true
    );
  });

  for (const row of rows.geometry) {
    test(`geometry: ${row.name}`, async () => {
      const [panel, box] = await window.page.evaluate(placedBoxes, row.id);
      assert.deepEqual([panel.width, panel.height], rows.client);
      assert.deepEqual(
        [box.left - panel.left, box.top - panel.top, box.width, box.height],
        row.at96
      );
    });
  }

  for (const row of rows.colours) {
    test(`colour: ${row.name}`, async () => {
      const expected =
        row.expected ??
        (await window.page.$eval(selector(row.id), (element) =>
          getComputedStyle(element).backgroundColor.match(/\d+/g).slice(0, 3).map(Number)
        ));
      assert.deepEqual(await paintedAt(window.page, row.id, row.where), expected);
    });
  }

  for (const row of rows.names) {
    test(`accessible name: ${row.name}`, async () => {
      const node = await window.page.accessibility.snapshot({
        root: await window.page.$(selector(row.id)),
        interestingOnly: false,
      });
      assert.equal(node.name, row.expected);
    });
  }

  test('axe finds no violation', async () => {
    await window.page.evaluate(axeSource);
    const result = await window.page.evaluate(() => axe.run(document));
    assert.deepEqual(
      result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`),
      []
    );
  });
});

describe('presses', () => {
  for (const row of rows.presses) {
    test(row.name, async () => {
      const {page, errors} = await openWindow();
      for (const step of row.steps) {
        await runStep(page, step);
      }
      assert.equal(await value(page, 'Text2-0'), row.radius);
      assert.equal(await value(page, 'Text2-1'), row.area);
      const shownReports = await reports(page);
      assert.deepEqual(
        shownReports.map((r) => r.text),
        row.messages
      );
      for (const report of shownReports) {
        assert.equal(report.title, rows.errorTitle);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('keys and input', () => {
  let window;
  before(async () => {
    window = await openWindow({shared: true});
  });
  after(async () => window.page.close());
  const reset = async () => {
    await window.page.bringToFront();
    await window.page.reload();
    await waitForStart(window.page);
    await watchReports(window.page);
  };

  for (const row of rows.lengths) {
    test(`length: ${row.name}`, async () => {
      await reset();
      const page = window.page;
      await focusOn(page, 'Text2-0');
      await page.keyboard.press('End');
      if (row.selectAll) {
        await withControl(page, 'KeyA');
      }
      if (row.pasted !== null) {
        await putOnClipboard(page, row.pasted);
        await withControl(page, 'KeyV');
      }
      await page.keyboard.type(row.typed);
      assert.equal(await value(page, 'Text2-0'), row.expected);
    });
  }

  // A screen reader's browse mode reads the page in its DOM's order, which the session's Tab
  // does not see: the window's controls stand there in their tab order (rows.tabs).
  test("the window's controls stand in the page in their tab order", async () => {
    const {page} = await openWindow();
    const tab = rows.tabs.find((row) => !row.shift);
    const chain = [rows.firstFocus, ...tab.visited.slice(0, tab.visited.indexOf(rows.firstFocus))];
    const inPage = await page.$$eval('#zantovel > *', (elements) => elements.map((e) => e.id));
    assert.deepEqual(
      inPage.filter((id) => chain.includes(id)),
      chain
    );
    await page.close();
  });

  // The window keeps its own order, but on a page Tab goes on past its ends, where a window of
  // its own wraps around (rows.tabs): the page's row, by keys alone from the first focus.
  for (const row of rows.pageTabs) {
    test(`tab order: ${row.name}`, async () => {
      // A tab of its own: the browser remembers which way the focus last left a tab's page.
      const {page} = await openWindow();
      assert.equal(await focused(page), rows.firstFocus);
      // Beside the window stand the step control and the links to the class set, each a stop
      // of its own; outside the page, no element has the focus.
      const besideWindow = await page.$$eval(
        '#zantovel-companion :is(a[href], input, button)',
        (controls) =>
          controls
            .filter((control) => control.getClientRects().length > 0)
            .map((control) => control.id || control.getAttribute('href'))
      );
      assert.deepEqual(besideWindow, ['construction-step', '#class', '#check']);
      const expected = row.visited.flatMap((stop) =>
        stop === 'beside the window'
          ? row.shift
            ? [...besideWindow].reverse()
            : besideWindow
          : [stop === 'outside the page' ? '' : stop]
      );
      const visited = [];
      for (let i = 0; i < expected.length; ++i) {
        if (row.shift) {
          await page.keyboard.down('Shift');
        }
        await page.keyboard.press('Tab');
        if (row.shift) {
          await page.keyboard.up('Shift');
        }
        visited.push(
          await page.evaluate(
            () => document.activeElement?.id || document.activeElement?.getAttribute('href') || ''
          )
        );
      }
      assert.deepEqual(visited, expected);
      await page.close();
    });
  }

  for (const row of rows.quietKeys) {
    test(`quiet key: ${row.name}`, async () => {
      await reset();
      const page = window.page;
      await replaceRadius(page, '3E4');
      await focusOn(page, row.focused);
      if (row.held) {
        await page.keyboard.down(row.held);
      }
      await page.keyboard.press(row.key);
      if (row.held) {
        await page.keyboard.up(row.held);
      }
      assert.equal(await value(page, 'Text2-0'), '3E4');
      assert.equal(await value(page, 'Text2-1'), '');
      assert.deepEqual(await reports(page), []);
      assert.equal(await focused(page), row.focused);
      assert.equal(page.url(), pageUrl, 'no form was submitted');
    });
  }

  for (const row of rows.captions) {
    test(`caption: ${row.name}`, async () => {
      await reset();
      const page = window.page;
      await page.click(selector(row.label));
      assert.equal(await focused(page), row.box ?? rows.firstFocus);
      assert.equal(await value(page, 'Text2-0'), '10');
      if (row.box) {
        // The caption is the box's label, which names it and takes its clicks.
        assert.deepEqual(
          await page.$eval(selector(row.box), (box) => Array.from(box.labels, (label) => label.id)),
          [row.label]
        );
      }
    });
  }

  for (const row of rows.readOnly) {
    test(`read-only: ${row.name}`, async () => {
      await reset();
      const page = window.page;
      await page.click('#Command1-0');
      const before = await value(page, row.box);
      await focusOn(page, row.box);
      await page.keyboard.type('12');
      for (const key of ['Backspace', 'Home', 'Delete']) {
        await page.keyboard.press(key);
      }
      await putOnClipboard(page, 'pasted');
      for (const key of ['KeyV', 'KeyA', 'KeyX']) {
        await withControl(page, key);
      }
      assert.equal(await value(page, row.box), before);
      assert.equal(await focused(page), row.box);
    });
  }

  test('the area can be selected and copied', async () => {
    await reset();
    const page = window.page;
    await page.click('#Command1-0');
    await putOnClipboard(page, '');
    await focusOn(page, 'Text2-1');
    await withControl(page, 'KeyA');
    await withControl(page, 'KeyC');
    // Pasted over the radius, what was copied shows.
    await focusOn(page, 'Text2-0');
    await withControl(page, 'KeyA');
    await withControl(page, 'KeyV');
    assert.equal(await value(page, 'Text2-0'), '400');
  });

  test('the report is a modal dialog in Bulgarian, in the window font; the focus goes back to the button', async () => {
    await reset();
    const page = window.page;
    await replaceRadius(page, '3E4');
    await focusOn(page, 'Command1-0');
    await page.keyboard.press('Enter');
    assert.equal(await reportOpen(page), true);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Добре');
    const font = await page.$eval('#zantovel-report button', (button) => {
      const style = getComputedStyle(button);
      return [style.fontFamily.split(',')[0].replaceAll('"', ''), style.fontSize];
    });
    assert.deepEqual(font, [rows.font.family, `${rows.font.pixels}px`]);
    await page.keyboard.press('Enter');
    assert.equal(await reportOpen(page), false);
    assert.equal(await focused(page), 'Command1-0');
    assert.equal(await value(page, 'Text2-1'), '');
  });

  for (const button of rows.buttons) {
    test(`${button} is raised, sunken while pressed`, async () => {
      await reset();
      const page = window.page;
      const box = await (await page.$(selector(button))).boundingBox();
      const edges = async () => {
        const painted = await picture(page, button);
        return (
          brightness(painted(1, 1)) -
          brightness(painted(Math.round(box.width) - 2, Math.round(box.height) - 2))
        );
      };
      assert.ok((await edges()) > 0, 'raised at rest');
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      assert.ok((await edges()) < 0, 'sunken while pressed');
      await page.mouse.move(box.x - 20, box.y - 20);
      await page.mouse.up();
    });

    // Whether the button shows a mark inside its top edge, away from its text.
    const marked = async (page) => {
      const box = await (await page.$(selector(button))).boundingBox();
      const painted = await picture(page, button);
      const face = painted(8, Math.round(box.height / 2));
      for (let y = 2; y <= 6; ++y) {
        for (let x = Math.ceil(box.width / 4); x < (box.width * 3) / 4; ++x) {
          if (painted(x, y).some((c, i) => Math.abs(c - face[i]) > 40)) {
            return true;
          }
        }
      }
      return false;
    };

    test(`${button} shows a focus mark with the focus`, async () => {
      await reset();
      const page = window.page;
      assert.equal(await marked(page), false, 'a mark without the focus');
      await page.keyboard.press('Tab'); // from the statement
      await focusOn(page, button);
      assert.equal(await marked(page), true, 'no mark with the focus');
    });

    test(`${button} with the focus is printed without a focus mark`, async () => {
      await reset();
      const page = window.page;
      await page.keyboard.press('Tab'); // from the statement
      await focusOn(page, button);
      await page.emulateMediaType('print');
      try {
        const ring = await page.$eval(selector(button), (element) => {
          const style = getComputedStyle(element);
          return {
            focused: element.matches(':focus-visible'),
            outline: style.outlineStyle,
            shadow: style.boxShadow,
          };
        });
        assert.deepEqual(ring, {focused: true, outline: 'none', shadow: 'none'});
        assert.equal(await marked(page), false, 'a mark on paper');
      } finally {
        await page.emulateMediaType(null);
      }
    });
  }
});

describe('the page itself', () => {
  test('fetches nothing and keeps nothing', async () => {
    const {page, requests, errors} = await openWindow();
    await page.click('#Command1-0');
    await page.focus('#construction-step');
    await page.keyboard.press('End');
    await page.click('#Command1-1');
    assert.deepEqual(requests, [pageUrl]);
    assert.deepEqual(errors, []);
    assert.deepEqual(
      await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]),
      ['', 0, 0]
    );
    await page.close();
  });

  test('opens the same from a static web server', async () => {
    const server = createServer((request, response) => {
      response.writeHead(request.url === '/zantovel.html' ? 200 : 404, {
        'Content-Type': 'text/html; charset=utf-8',
      });
      response.end(request.url === '/zantovel.html' ? readFileSync(process.env.ZANTOVEL_PAGE) : '');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const address = `http://127.0.0.1:${server.address().port}/zantovel.html`;
    const page = await newPage(browser);
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    try {
      await page.goto(address);
      await waitForStart(page);
      await page.click('#Command1-0');
      assert.equal(await value(page, 'Text2-1'), '400');
      assert.deepEqual(requests, [address]);
    } finally {
      await page.close();
      server.close();
    }
  });

  test('declares a policy that allows nothing beyond the page, directive by directive', async () => {
    const {page} = await openWindow();
    const policy = await page.$eval(
      'meta[http-equiv="Content-Security-Policy"]',
      (meta) => meta.content
    );
    // Its scripts and its style, allowed by their hashes, as the browser reads them: the
    // second, the program, as the first makes it from the page's pieces of it.
    const text = readFileSync(process.env.ZANTOVEL_PAGE, 'utf8');
    const directives = Object.fromEntries(
      policy.split(';').map((directive) => {
        const [name, ...sources] = directive.trim().split(/\s+/);
        return [name, sources];
      })
    );
    assert.deepEqual(directives, {
      'default-src': ["'none'"],
      'script-src': [
        elementHash(text, 'script'),
        policyHash(programOf(text)),
        "'wasm-unsafe-eval'",
      ],
      'style-src': [elementHash(text, 'style')],
      'img-src': ['data:'],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    });
    await page.close();
  });

  test('at a device scale of 2 the layout is the same in CSS pixels', async () => {
    const {page} = await openWindow({deviceScaleFactor: 2});
    for (const row of rows.geometry.filter((r) => r.id !== 'Text1-1')) {
      // the hidden box has no box
      const [panel, box] = await page.evaluate(
        (id) => [
          document.getElementById('zantovel').getBoundingClientRect().toJSON(),
          document.getElementById(id).getBoundingClientRect().toJSON(),
        ],
        row.id
      );
      assert.deepEqual(
        [box.left - panel.left, box.top - panel.top, box.width, box.height],
        row.at96,
        row.name
      );
    }
    await page.close();
  });

  test("the statement's text stands 4 pixels inside its box, as on the desktops", async () => {
    const {page} = await openWindow();
    // Away from the focus ring, which is drawn inside the border.
    const inner = await page.$eval('#Text1-0', (box) => {
      box.blur();
      return box.clientLeft;
    });
    const painted = await picture(page, 'Text1-0');
    let firstInk = Infinity;
    for (let y = inner; y < 40; ++y) {
      for (let x = inner; x < 40; ++x) {
        if (brightness(painted(x, y)) < 3 * 128) {
          firstInk = Math.min(firstInk, x - inner);
        }
      }
    }
    assert.ok(firstInk >= 4 && firstInk <= 6, `the first ink is ${firstInk} px inside the border`);
    await page.close();
  });

  test('a window less tall than the panel starts it at the top, and scrolls to the rest', async () => {
    const {page} = await openWindow({width: 1280, height: 220});
    const placed = () =>
      page.evaluate(() => ({
        panel: document.getElementById('zantovel').getBoundingClientRect().toJSON(),
        title: document.getElementById('Label1-0').getBoundingClientRect().toJSON(),
        scrolled: window.scrollY,
      }));
    const top = await placed();
    assert.ok(top.panel.top >= 0 && top.title.top >= 0, JSON.stringify(top));
    await page.evaluate(() => window.scrollTo(0, document.scrollingElement.scrollHeight));
    const bottom = await placed();
    assert.ok(bottom.scrolled > 0 && bottom.panel.bottom <= 220, JSON.stringify(bottom));
    await page.close();
  });

  // The page with its compressed program damaged, and its policy allowing the changed script:
  // the program does not start, and says why, as a program that cannot start does.
  const damages = [
    {name: 'cut short', damage: (data) => data.slice(0, (data.length >> 1) & ~3)},
    {
      name: 'a byte changed',
      damage: (data) => {
        const bytes = Buffer.from(data, 'base64');
        bytes[bytes.length >> 1] ^= 0x10;
        return bytes.toString('base64');
      },
    },
  ];
  for (const {name, damage} of damages) {
    test(`a page whose program is ${name} says so and leaves the window as it loaded`, async () => {
      const folder = mkdtempSync(join(tmpdir(), 'zantovel-damaged-'));
      const page = await newPage(browser);
      try {
        const built = readFileSync(process.env.ZANTOVEL_PAGE, 'utf8');
        const script = programOf(built);
        const damaged = script.replace(/atob\('([^']*)'\)/, (_, data) => `atob('${damage(data)}')`);
        assert.notEqual(damaged, script);
        const file = join(folder, 'zantovel.html');
        // The damaged program in one piece, where the first piece was.
        let first = true;
        writeFileSync(
          file,
          built
            .replace(programPieces, (piece) => {
              const kept = first ? piece.replace(/>[\s\S]*</, () => `>${damaged}<`) : '';
              first = false;
              return kept;
            })
            .replace(policyHash(script), policyHash(damaged))
        );
        const errors = [];
        const messages = [];
        page.on('pageerror', (error) => errors.push(error.message));
        const reported = new Promise((resolve) =>
          page.on('console', (message) => {
            messages.push(message.text());
            if (message.type() === 'error') {
              resolve(message.text());
            }
          })
        );
        // Any start of a WebAssembly program, noted.
        await page.evaluateOnNewDocument(() => {
          for (const name of ['instantiate', 'compile', 'instantiateStreaming']) {
            const builtIn = WebAssembly[name];
            WebAssembly[name] = function (...given) {
              window.zantovelStarts = (window.zantovelStarts ?? 0) + 1;
              return builtIn.apply(this, given);
            };
          }
        });
        await page.goto(pathToFileURL(file).href);
        assert.match(await reported, /^the compressed program /);
        // Past the frames and the timer after which the program would start: nothing more.
        await page.evaluate(
          () =>
            new Promise((resolve) => {
              requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 500)));
            })
        );
        assert.deepEqual(errors, []);
        assert.equal(messages.length, 1, messages.join('\n'));
        assert.equal(await page.evaluate(() => window.zantovelStarts ?? 0), 0, 'no start tried');
        assert.equal(
          await page.$eval('#zantovel', (window) => window.hasAttribute('aria-busy')),
          true
        );
      } finally {
        await page.close();
        rmSync(folder, {recursive: true, force: true});
      }
    });
  }

  // Safari before 16.4 and Firefox before 113 have no DecompressionStream: the page's own
  // inflate takes the program out instead, and it runs as it does anywhere else.
  test('a browser without DecompressionStream starts the program all the same', async () => {
    const page = await newPage(browser);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        errors.push(message.text());
      }
    });
    await page.evaluateOnNewDocument(() => {
      delete window.DecompressionStream;
    });
    await page.goto(pageUrl);
    await waitForStart(page);
    assert.equal(await page.evaluate(() => typeof DecompressionStream), 'undefined');
    await replaceRadius(page, '2.5');
    await page.click('#Command1-0');
    assert.equal(await value(page, 'Text2-1'), '25');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('without its script the page says, in Bulgarian, that it needs it', async () => {
    const page = await newPage(browser);
    await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl);
    const tree = await page.accessibility.snapshot();
    const texts = JSON.stringify(tree);
    assert.match(texts, /JavaScript/);
    assert.match(texts, /Тази страница/);
    await page.close();
  });

  // Opened at one width, then the browser's window made another: the window fits the last.
  const screens = [
    {name: 'a screen narrower than the window', opened: 360, now: 360},
    {name: 'a window made narrower than the window', opened: 1280, now: 360},
    {name: 'a narrow window made wide again', opened: 360, now: 1280},
  ];
  for (const {name, opened, now} of screens) {
    test(`${name} shows all of it, in proportion, and no smaller than it need be`, async () => {
      const {page} = await openWindow({width: opened, height: 640});
      if (now !== opened) {
        await resizeViewport(page, {width: now, height: 640});
      }
      await assertFitted(page, now);
      await page.close();
    });
  }
});

// Random keys, pastes and clicks over the whole window (monkey.mjs).
describe('monkey', () => {
  test('random use keeps every rule', async () => {
    const {page, errors} = await openWindow();
    const panel = await (await page.$('#zantovel')).boundingBox();
    const clickIn = async (box, x, y) => {
      await page.mouse.click(box.x + x * box.width, box.y + y * box.height);
    };
    const driver = {
      value: (id) => value(page, id),
      reports: () => reports(page),
      type: (character) => page.keyboard.sendCharacter(character),
      async press(key, modifier) {
        if (modifier) {
          await page.keyboard.down(modifier);
        }
        await page.keyboard.press(key);
        if (modifier) {
          await page.keyboard.up(modifier);
        }
      },
      async paste(text, selectingFirst) {
        if (selectingFirst) {
          await clickIn(await (await page.$('#Text2-0')).boundingBox(), 0.5, 0.5);
          await withControl(page, 'KeyA');
        }
        await putOnClipboard(page, text);
        await withControl(page, 'KeyV');
      },
      async click(id, x, y) {
        // A hidden control has no box: the window's.
        const box = id ? ((await (await page.$(selector(id))).boundingBox()) ?? panel) : panel;
        await clickIn(box, x, y);
      },
      closeReports: () => closeReports(page),
      errors: () => errors,
    };
    await playMonkey({rows, driver, steps: 1000, label: 'Chromium: '});
    await page.close();
  });
});

// What stands beside the window: the construction for the R that the last press read.
describe('the construction', () => {
  const T = '\u2009'; // a thin space between thousands
  // The texts as a reader reads them, from their markup: what is raised or lowered in
  // Unicode's superscripts and subscripts, lines broken where they break; the word joiners that
  // keep a number on one line are not seen.
  const shifted = {
    sup: {
      0: '⁰',
      1: '¹',
      2: '²',
      3: '³',
      4: '⁴',
      5: '⁵',
      6: '⁶',
      7: '⁷',
      8: '⁸',
      9: '⁹',
      '−': '⁻',
      n: 'ⁿ',
    },
    sub: {0: '₀', 1: '₁', 2: '₂', 3: '₃', 4: '₄', 5: '₅', 6: '₆', 7: '₇', 8: '₈', 9: '₉', n: 'ₙ'},
  };
  const untagged = (html) => html.replace(/<[^>]+>/g, '');
  const shift = (kind, html) => [...untagged(html)].map((c) => shifted[kind][c] ?? c).join('');
  const entities = {'&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'", '&amp;': '&'};
  // A MathML script's base and scripts, each one token or a row of them: element i (from 0)
  // is groups 2i + 1 (its tag) and 2i + 2 (its content).
  const token = (i) => `<(m\\w+)[^>]*>(.*?)<\\/\\${2 * i + 1}>`;
  const scripted = (kind, count) =>
    new RegExp(
      `<${kind}>${Array.from({length: count}, (_, i) => token(i)).join('')}</${kind}>`,
      'g'
    );
  const read = (html) =>
    untagged(
      html
        .replace(
          scripted('msubsup', 3),
          (_, _a, base, _b, sub, _c, sup) => untagged(base) + shift('sub', sub) + shift('sup', sup)
        )
        .replace(scripted('msub', 2), (_, _a, base, _b, sub) => untagged(base) + shift('sub', sub))
        .replace(scripted('msup', 2), (_, _a, base, _b, sup) => untagged(base) + shift('sup', sup))
        .replace(/<(sub|sup)>(.*?)<\/\1>/g, (_, kind, inner) => shift(kind, inner))
        .replace(/<tspan[^>]*baseline-shift="(sub|super)"[^>]*>(.*?)<\/tspan>/g, (_, kind, inner) =>
          shift(kind === 'super' ? 'sup' : 'sub', inner)
        )
        .replace(/<br>/g, '\n')
    )
      .replace(/&(lt|gt|quot|#39|amp);/g, (entity) => entities[entity])
      // The spaces that keep a formula on one line read as any other.
      .replaceAll('&nbsp;', ' ')
      .replaceAll('\u2060', '');
  const readAll = (page, selector) =>
    page
      .$$eval(selector, (elements) => elements.map((element) => element.innerHTML))
      .then((htmls) => htmls.map(read));
  const part = async (page, id) =>
    read(await page.$eval(`#construction-${id}`, (element) => element.innerHTML));
  const tableRows = async (page) =>
    (
      await page.$$eval('#construction-table tbody tr', (trs) =>
        trs.map((tr) => Array.from(tr.cells, (cell) => cell.innerHTML))
      )
    ).map((row) => row.map(read));
  const limit = async (page) =>
    read(
      await page.$eval(
        '#construction-table tfoot tr',
        // After the row's heading and 4 · R², which spans two columns.
        (tr) => tr.cells[2].innerHTML
      )
    );
  const marked = (page) =>
    page.evaluate(() => ({
      row: Array.from(document.querySelectorAll('#construction-table tbody tr')).findIndex(
        (tr) => tr.getAttribute('aria-current') === 'true'
      ),
      squares: Array.from(document.querySelectorAll('#construction-drawing rect')).map((rect) =>
        rect.classList.contains('current')
      ),
      counted: document.querySelectorAll('#construction-drawing rect.counted').length,
      value: document.getElementById('construction-step').value,
    }));
  // How the program holds R is filled in a frame after the rest (afterFrame), busy until then:
  // by the page's next frame and the task after it, which come before the test's own.
  const informaticsShown = async (page) => {
    const after = await page.evaluate(
      (longest) =>
        new Promise((resolve) => {
          const section = document.getElementById('construction-informatics');
          const framed = setTimeout(() => resolve(`no frame within ${longest} ms`), longest);
          requestAnimationFrame(() =>
            setTimeout(() => {
              clearTimeout(framed);
              resolve(section.hasAttribute('aria-busy') ? 'still busy' : 'filled');
            })
          );
        }),
      longestWait
    );
    assert.equal(after, 'filled', 'how the program holds R, a frame after the press');
    return page.$('#construction-informatics');
  };
  const press = async (page, radius) => {
    await replaceRadius(page, radius);
    await page.click('#Command1-0');
    await closeReports(page);
    await informaticsShown(page);
  };

  const radiusRows = [
    {
      radius: '2.5',
      working: ' = (4 · 2,5) · 2,5 = 25',
      // The sums rounded as the area box would round them: a half to the even neighbour.
      first: ['1', `≈ 3,535${T}53`, '12,5', '12,5', '12 (½ → четно)'],
      second: ['2', '2,5', '6,25', '18,75', '19'],
      limit: '25',
      explanation: /е цяло число/,
      area: '25',
    },
    {
      radius: '0.3',
      working: ' = (4 · 0,3) · 0,3 = 0,36',
      first: ['1', `≈ 0,424${T}264`, '0,18', '0,18', '0'],
      second: ['2', '0,3', '0,09', '0,27', '0'],
      limit: '0,36',
      explanation: /закръгля се до най-близкото цяло число, 0\./,
      area: '0',
    },
    {
      radius: '-3',
      working: ' = (4 · (−3)) · (−3) = 36',
      first: ['1', `≈ 4,242${T}64`, '18', '18', '18'],
      second: ['2', '3', '9', '27', '27'],
      limit: '36',
      explanation: /е цяло число/,
      area: '36',
      label: '|R| = 3',
    },
    {
      radius: '3E4',
      working: ` = (4 · 30${T}000) · 30${T}000 = 3${T}600${T}000${T}000`,
      first: [
        '1',
        `≈ 42${T}426,4`,
        `1${T}800${T}000${T}000`,
        `1${T}800${T}000${T}000`,
        `1${T}800${T}000${T}000`,
      ],
      second: ['2', `30${T}000`, `900${T}000${T}000`, `2${T}700${T}000${T}000`, 'препълване'],
      limit: `3${T}600${T}000${T}000`,
      explanation: new RegExp(`по-голямо от 2${T}147${T}483${T}647.*препълване`),
      area: '', // the area box keeps what it had
      report: true,
    },
    {
      // Exact to twelve digits: no rounded value beside the exact ones.
      radius: '2317',
      working: ` = (4 · 2317) · 2317 = 21${T}473${T}956`,
      first: ['1', '≈ 3276,73', `10${T}736${T}978`, `10${T}736${T}978`, `10${T}736${T}978`],
      second: ['2', '2317', `5${T}368${T}489`, `16${T}105${T}467`, `16${T}105${T}467`],
      fourth: ['4', '1158,5', `1${T}342${T}122,25`, `20${T}131${T}833,75`, `20${T}131${T}834`],
      limit: `21${T}473${T}956`,
      explanation: /е цяло число/,
      area: '21473956',
    },
    {
      // Each number as it is written wherever it stands: from 10⁻⁶ on in plain digits, the
      // fraction in threes from the comma.
      radius: '1e-3',
      working: ` = (4 · 0,001) · 0,001 = 0,000${T}004`,
      first: ['1', `≈ 0,001${T}414${T}21`, `0,000${T}002`, `0,000${T}002`, '0'],
      second: ['2', '0,001', `0,000${T}001`, `0,000${T}003`, '0'],
      limit: `0,000${T}004`,
      explanation: /закръгля се до най-близкото цяло число, 0\./,
      area: '0',
    },
    {
      // R = 0 draws no squares: the table stands in letters.
      radius: 'abc',
      working: ' = (4 · 0) · 0 = 0',
      first: ['1', 'R · √2', '2 · R²', '2 · R²', ''],
      second: ['2', 'R', 'R²', '3 · R²', ''],
      limit: '',
      reading: /„abc“ не започва с число: програмата чете R = 0\./,
      explanation: /е цяло число/,
      area: '0',
      label: 'R',
    },
  ];

  for (const row of radiusRows) {
    test(`R typed as ${row.radius}: the working, the table and the explanation`, async () => {
      const {page, errors} = await openWindow();
      await page.click('#Command1-1');
      await press(page, row.radius);
      assert.equal((await reports(page)).length, row.report ? 1 : 0);
      assert.equal(await value(page, 'Text2-1'), row.area);
      const working = await part(page, 'working');
      assert.equal(working.slice(working.lastIndexOf('4 · R²') + 6), row.working);
      const table = await tableRows(page);
      assert.deepEqual(table.slice(0, 2), [row.first, row.second]);
      if (row.fourth) {
        assert.deepEqual(table[3], row.fourth);
      }
      assert.ok(table.length >= 8, `${table.length} rows`);
      assert.equal(await limit(page), row.limit);
      assert.match(await part(page, 'explanation'), row.explanation);
      if (row.reading) {
        assert.match(await part(page, 'reading'), row.reading);
      }
      const [label] = await readAll(page, '#construction-drawing text');
      assert.equal(label, row.label ?? `R = ${row.working.split(' · ')[1].replace(')', '')}`);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  // What caught pupils, each typed by keys and read where the pupil reads it: the area box's
  // number after an overflow, the decimal comma, the full box, e-notation and blanks.
  const trapRows = [
    {
      name: 'after an overflow the area box keeps the last number',
      typed: ['1e3', '3E4'],
      box: '3E4',
      area: '4000000',
      part: 'explanation',
      says: 'Полето „Лице“ не се променя: в него остава „4000000“ от предишното натискане на „Изчисли“.',
    },
    {
      name: 'the decimal comma',
      typed: ['0,5'],
      box: '0,5',
      area: '0',
      part: 'notes',
      says: 'Програмата чете десетична точка, а не запетая: за R = 0,5 въведете „0.5“.',
    },
    {
      name: 'the box holds four characters',
      typed: ['23170.47'],
      box: '2317',
      area: '21473956',
      part: 'notes',
      says: 'Полето за радиуса побира най-много четири знака.',
    },
    {
      name: 'e-notation',
      typed: ['3E4'],
      box: '3E4',
      area: '',
      part: 'notes',
      says: `„3E4“ означава 3 · 10⁴ = 30${T}000.`,
    },
    {
      name: 'e-notation that is its own value, said once',
      typed: ['9e99'],
      box: '9e99',
      area: '',
      part: 'notes',
      says: '„9e99“ означава 9 · 10⁹⁹.',
    },
    {
      name: 'a negative radius is a length',
      typed: ['-3'],
      box: '-3',
      area: '36',
      part: 'notes',
      says: 'Програмата чете R = −3, а R · R премахва знака: радиусът е |R| = 3.',
    },
    {
      name: 'blanks, quoted as typed',
      typed: ['  7  '],
      box: '  7 ',
      area: '196',
      part: 'reading',
      rendered: true,
      says: 'От „  7 “ програмата чете R = 7: прескача 2 интервала пред числото и пропуска интервала след него.',
    },
  ];
  for (const row of trapRows) {
    test(`a trap explained: ${row.name}`, async () => {
      const {page, errors} = await openWindow();
      await page.click('#Command1-1');
      for (const typed of row.typed) {
        await press(page, typed);
      }
      assert.equal(await value(page, 'Text2-0'), row.box);
      assert.equal(await value(page, 'Text2-1'), row.area);
      // As the page shows it: the rendered text keeps the blanks that were typed.
      const shown = row.rendered
        ? (
            await page.$eval(`#construction-${row.part}`, (element) => element.innerText)
          ).replaceAll('\u00A0', ' ')
        : await part(page, row.part);
      assert.ok(shown.includes(row.says), shown);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('an edit without a press is said beside the construction, and the area box waits for the press', async () => {
    const {page, errors} = await openWindow();
    await press(page, '3');
    const before = await part(page, 'working');
    await page.click('#Text2-0');
    await page.keyboard.press('End');
    await page.keyboard.type('5');
    const note =
      'Полето „Радиус“ вече съдържа „35“, а тук всичко е за прочетения текст, докато „Изчисли“ не прочете новия.';
    assert.equal(await part(page, 'edited'), note);
    // Atop how the program holds R too, and heard once, as it appears.
    assert.equal(await part(page, 'informatics-edited'), note);
    assert.equal(await part(page, 'announcement'), note);
    await page.keyboard.type('7');
    assert.equal(await part(page, 'announcement'), note, 'not heard again at each character');
    await page.keyboard.press('Backspace');
    assert.equal(await part(page, 'working'), before);
    assert.equal(await value(page, 'Text2-1'), '36');
    await page.keyboard.press('Backspace');
    assert.equal(await part(page, 'edited'), '');
    await page.keyboard.type('5');
    await page.click('#Command1-0');
    assert.equal(await part(page, 'edited'), '');
    assert.equal(await value(page, 'Text2-1'), '4900');
    assert.deepEqual(errors, []);
    await page.close();
  });

  // How the program holds the numbers, as it reads: thin spaces plain, no joiners or breaks.
  const informatics = async (page) =>
    read(await (await informaticsShown(page)).evaluate((section) => section.innerHTML))
      .replaceAll('\u200B', '')
      .replaceAll(T, ' ');
  const bitTables = async (page) =>
    (await informaticsShown(page)).$$eval('table', (tables) =>
      tables.map((table) => ({
        caption: table.caption.textContent.replace(/\u2060/g, '').replaceAll('\u00A0', ' '),
        headers: Array.from(table.tHead.rows[0].cells, (cell) => `${cell.tagName} ${cell.scope}`),
        fields: Array.from(table.tBodies[0].rows, (row) => [
          `${row.cells[0].tagName} ${row.cells[0].scope} ${row.cells[0].textContent}`,
          row.cells[1].textContent,
        ]),
      }))
    );

  test('how the program holds R follows a press a frame later, busy until then, the newest press its own', async () => {
    const {page, errors} = await openWindow();
    await press(page, '2.5');
    const held = await informatics(page);
    // Two presses before a frame, then a printing before the frame: it shows the second.
    const during = await page.evaluate(() => {
      const section = document.getElementById('construction-informatics');
      const pressWith = (radius) => {
        document.getElementById('Text2-0').value = radius;
        document.getElementById('Command1-0').click();
      };
      pressWith('0.3');
      pressWith('1.1');
      const waiting = {busy: section.getAttribute('aria-busy'), html: section.innerHTML};
      window.dispatchEvent(new Event('beforeprint'));
      return {waiting, printed: {busy: section.getAttribute('aria-busy'), html: section.innerHTML}};
    });
    assert.equal(during.waiting.busy, 'true');
    assert.equal(read(during.waiting.html).replaceAll('\u200B', '').replaceAll(T, ' '), held);
    assert.equal(during.printed.busy, null);
    assert.match(read(during.printed.html), /1,1/);
    assert.doesNotMatch(read(during.printed.html), /0,3/);
    // And without a printing, once the frame is shown.
    await page.evaluate(() => {
      document.getElementById('Text2-0').value = '0.3';
      document.getElementById('Command1-0').click();
    });
    assert.match(await informatics(page), /R = 0,3 в 64 бита/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('how the program holds R: its bits by their fields, its exact value and the 32 bits', async () => {
    const {page, errors} = await openWindow();
    await press(page, '0.3');
    const fraction = Array(13).fill('0011').join(' ');
    assert.deepEqual(await bitTables(page), [
      {
        caption: 'R = 0,3 в 64 бита',
        headers: Array(3).fill('TH col'),
        fields: [
          ['TH row знак', '0'],
          ['TH row порядък, 11 бита', '01111111101'],
          ['TH row дробна част (мантиса), 52 бита', fraction],
        ],
      },
      {
        caption: 'Полето: 0 в 32 бита',
        headers: Array(3).fill('TH col'),
        fields: [
          ['TH row знак', '0'],
          ['TH row стойност, 31 бита', '0000000 00000000 00000000 00000000'],
        ],
      },
    ]);
    const text = await informatics(page);
    for (const says of [
      'Значи R = 1,0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011 0011₂ · 2⁻².',
      'Този double е точно 0,299 999 999 999 999 988 897 769 753 748 434 595 763 683 319 091 796 875.',
      'Най-краткият десетичен запис, който се чете обратно като същия double, е 0,3.',
      'Закръглено до 53 двоични цифри, то е double-ът 0,359 999 999 999 999 986 677 323 704 498 121 ' +
        '514 916 419 982 910 156 25.',
      'е между целите 0 и 1 и е по-близо до 0: полето показва 0.',
    ]) {
      assert.ok(text.includes(says), `${says} in ${text}`);
    }
    // The bits of a table told by their names, for a screen reader too.
    const tree = await page.accessibility.snapshot({
      root: await page.$('#construction-informatics table'),
      interestingOnly: false,
    });
    assert.equal(tree.role, 'table');
    assert.equal(tree.name.replaceAll('\u00A0', ' '), 'R = 0,3 в 64 бита');
    // An overflow: the double holds what the 32 bits cannot, and no 32 bits are shown.
    await press(page, '3E4');
    assert.equal((await bitTables(page)).length, 1);
    assert.ok(
      (await informatics(page)).includes(
        'Произведението 3 600 000 000 е по-голямо от 2 147 483 647, най-голямото цяло число от 32 бита'
      )
    );
    await page.click('#Command1-1');
    assert.equal((await bitTables(page)).length, 0, 'in words before a press');
    assert.deepEqual(errors, []);
    await page.close();
  });

  // Every digit of R's double one step away, behind a disclosure.
  const disclosures = (page) =>
    page.$$eval('#construction-informatics details', (all) =>
      all.map((details) => ({
        summary: details.querySelector('summary').textContent,
        open: details.open,
        shown: Array.from(details.querySelectorAll('p'), (p) => p.checkVisibility()),
      }))
    );
  const heldDigits =
    'Този double е точно 0,299 999 999 999 999 988 897 769 753 748 434 595 763 683 319 091 796 875.';

  test('every digit one step away, behind a disclosure that the keyboard opens and a screen reader names', async () => {
    const {page, errors} = await openWindow();
    await press(page, '0.3');
    const closed = await disclosures(page);
    assert.deepEqual(
      closed.map(({summary, open}) => [summary, open]),
      [
        ['Всички цифри на R', false],
        ['Всички цифри на произведението', false],
      ]
    );
    assert.ok(
      closed.every(({shown}) => shown.every((p) => !p)),
      JSON.stringify(closed)
    );
    assert.ok((await informatics(page)).includes(heldDigits));
    // From the step control, the next stop of the Tab key is the first disclosure's summary.
    await page.focus('#construction-step');
    await page.keyboard.press('Tab');
    const summary = await page.evaluateHandle(() => document.activeElement);
    assert.equal(await summary.evaluate((element) => element.tagName), 'SUMMARY');
    const named = async () => {
      const {role, name, expanded} = await page.accessibility.snapshot({root: summary});
      return {role, name, expanded};
    };
    assert.deepEqual(await named(), {
      role: 'DisclosureTriangle',
      name: 'Всички цифри на R',
      expanded: false,
    });
    await page.keyboard.press('Enter');
    assert.deepEqual(await named(), {
      role: 'DisclosureTriangle',
      name: 'Всички цифри на R',
      expanded: true,
    });
    const [held, product] = await disclosures(page);
    assert.ok(held.open && held.shown.every(Boolean), JSON.stringify(held));
    assert.ok(!product.open, 'the other stays closed');
    // A new press keeps it open, as the pupil left it.
    await press(page, '0.1');
    assert.deepEqual(
      (await disclosures(page)).map(({open}) => open),
      [true, false]
    );
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('printed, every digit is shown, and the disclosures close again after', async () => {
    const {page, errors} = await openWindow();
    await press(page, '0.3');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await page.emulateMediaType('print');
    const printed = await disclosures(page);
    assert.ok(
      printed.length === 2 && printed.every(({open, shown}) => open && shown.every(Boolean)),
      JSON.stringify(printed)
    );
    const onPaper = await page.$eval('#construction-informatics', (section) => section.innerText);
    // As it reads: no joiners or breaks, thin spaces plain.
    const plain = onPaper.replace(/[\u2060\u200B]/g, '').replaceAll(T, ' ');
    assert.ok(plain.includes(heldDigits), plain);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await page.emulateMediaType(null);
    assert.ok((await disclosures(page)).every(({open}) => !open));
    // A press printed before its frame: its disclosures are printed open too.
    await page.evaluate(() => {
      document.getElementById('Text2-0').value = '1.1';
      document.getElementById('Command1-0').click();
      window.dispatchEvent(new Event('beforeprint'));
    });
    assert.deepEqual(
      (await disclosures(page)).map(({open}) => open),
      [true, true]
    );
    assert.deepEqual(errors, []);
    await page.close();
  });

  // R's three fields, each marked alike in the bit table's name and bits and in R's binary form,
  // and told apart by more than colour: by the line under them.
  const fieldMarks = (page) =>
    page.evaluate(() =>
      ['sign', 'exponent', 'fraction'].map((field) =>
        Array.from(
          document.querySelectorAll(`#construction-informatics .construction-field-${field}`),
          (element) => {
            const style = getComputedStyle(element);
            return {
              where: element.closest('th, td, p').tagName,
              line: `${style.borderBottomStyle} ${style.borderBottomWidth}`,
              colour: style.color,
            };
          }
        )
      )
    );

  for (const scheme of ['light', 'dark', 'forced colours']) {
    test(`in ${scheme}, R's fields are marked alike in its bits and its binary form, by more than colour`, async () => {
      const page = await newPage(browser);
      const devTools = await page.createCDPSession();
      await devTools.send('Emulation.setEmulatedMedia', {
        features:
          scheme === 'forced colours'
            ? [{name: 'forced-colors', value: 'active'}]
            : [{name: 'prefers-color-scheme', value: scheme}],
      });
      await page.setViewport({width: 1024, height: 768});
      await page.goto(pageUrl);
      await waitForStart(page);
      await press(page, '-0.3');
      const marks = await fieldMarks(page);
      for (const [n, field] of marks.entries()) {
        // The name, the bits, and the formula's part.
        assert.deepEqual(
          field.map(({where}) => where),
          ['TH', 'TD', 'P'],
          JSON.stringify(field)
        );
        assert.equal(new Set(field.map(({line}) => line)).size, 1, JSON.stringify(field));
        assert.notEqual(field[0].line.split(' ')[0], 'none', `field ${n}`);
      }
      const lines = marks.map((field) => field[0].line);
      assert.equal(new Set(lines).size, 3, `each its own line: ${lines}`);
      if (scheme !== 'forced colours') {
        const colours = marks.map((field) => field[0].colour);
        assert.equal(new Set(colours).size, 3, `and its own colour: ${colours}`);
      }
      await page.close();
    });
  }

  test('on a phone, the longest bits and digits wrap within the page', async () => {
    const {page} = await openWindow({
      width: 360,
      height: 740,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
    });
    for (const radius of ['9E99', '1e-9', '-0']) {
      await press(page, radius);
      assert.equal(
        await page.evaluate(() => document.scrollingElement.scrollWidth),
        360,
        `${radius}: nothing to scroll to across`
      );
    }
    await page.close();
  });

  // Where a line breaks inside one of the construction's paragraphs: each break must fall at a
  // space, a hyphen or a place a long number leaves free, never inside a formula.
  const breaksInsideFormulas = (page) =>
    page.evaluate(() => {
      const found = [];
      const selector =
        '#construction-derivation li, #construction-working, #construction-explanation, ' +
        '#construction-step-sum, #construction-step-lengths, #construction-informatics p';
      for (const root of document.querySelectorAll(selector)) {
        const atoms = [];
        const walk = (node) => {
          if (node.nodeType === Node.TEXT_NODE) {
            for (let i = 0; i < node.data.length; i++) {
              const range = document.createRange();
              range.setStart(node, i);
              range.setEnd(node, i + 1);
              const rect = range.getClientRects()[0];
              atoms.push({text: node.data[i], rect: rect && rect.height > 0 ? rect : null});
            }
          } else if (node.nodeName.toLowerCase() === 'br') {
            atoms.push({text: '\n', rect: null});
          } else if (node.nodeName.toLowerCase() === 'math') {
            atoms.push({text: node.textContent, rect: node.getBoundingClientRect(), math: true});
          } else {
            node.childNodes.forEach(walk);
          }
        };
        walk(root);
        let last = -1;
        atoms.forEach((atom, at) => {
          if (!atom.rect) {
            return;
          }
          const before = last >= 0 ? atoms[last] : null;
          const middle = (atom.rect.top + atom.rect.bottom) / 2;
          if (before && middle > before.rect.bottom) {
            // The space a line breaks at may stand at either line's edge.
            const between = atoms.slice(last, at + 1).map((a) => (a.math ? 'M' : a.text));
            if (!between.some((text) => [' ', '\n', '\u200B', '-', '\u2014'].includes(text))) {
              const around = atoms
                .slice(Math.max(0, last - 12), at + 12)
                .map((a) => a.text)
                .join('');
              found.push(`${root.id || root.tagName}: …${around}…`);
            }
          }
          last = at;
        });
      }
      return found;
    });

  for (const size of [
    {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    {width: 1366, height: 768},
    {width: 1920, height: 960},
  ]) {
    test(`no formula breaks across lines at ${size.width} px`, async () => {
      const {page} = await openWindow(size);
      for (const radius of ['2.5', '0.3', '2317', '-3', '3E4']) {
        await press(page, radius);
        for (const step of ['1', '8']) {
          await page.$eval(
            '#construction-step',
            (control, value) => {
              control.value = value;
              control.dispatchEvent(new Event('input', {bubbles: true}));
            },
            step
          );
          assert.deepEqual(await breaksInsideFormulas(page), [], `R = ${radius}, n = ${step}`);
        }
      }
      await page.close();
    });
  }

  // Every number the construction shows, in a sentence, a cell or a label, grouped in threes
  // on both sides of the comma with a thin space, where it has five digits or more.
  test('every number on the page is grouped one way', async () => {
    const {page} = await openWindow();
    for (const radius of ['0.3', '7e-4', '2317', '9e99', '-3', '23E3']) {
      await press(page, radius);
      const text = await page.$eval('#zantovel-companion', (companion) => {
        const copy = companion.cloneNode(true);
        // A formula's digits, raised or lowered, stand apart; the bits are no number.
        copy
          .querySelectorAll('math, tspan[baseline-shift]')
          .forEach((formula) => formula.replaceWith('\u25A1'));
        copy.querySelectorAll('.construction-bit-groups').forEach((cell) => cell.remove());
        // Cells, labels and paragraphs apart, as they are seen.
        copy
          .querySelectorAll('td, th, text, li, p, caption, output')
          .forEach((element) => element.append(' '));
        // The boxes' texts are quoted as they stand, not as numbers are written.
        // Hexadecimal and bits, in fours as the bits are, are no decimal number either.
        return copy.textContent
          .replace(/[\u200B\u2060]/g, '')
          .replace(/„[^“]*“/g, '')
          .replace(/0x[0-9A-F\u2009]+/g, '')
          .replace(/[01]{1,4}(?:\u2009[01]{4})+/g, '');
      });
      const wrong = [];
      for (const match of text.matchAll(/(?<![\d\u2009,.])\d[\d\u2009]*(?:,[\d\u2009]*\d)?/g)) {
        const [whole, fraction = ''] = match[0].split(',');
        const after = text[match.index + match[0].length];
        if (after === '₂') {
          continue; // a binary number, in fours as its bits
        }
        const grouped = (part, fromLeft) => {
          const groups = part.split('\u2009');
          const digits = groups.join('').length;
          if (groups.length === 1) {
            return digits <= 4;
          }
          const inner = fromLeft ? groups.slice(0, -1) : groups.slice(1);
          const edge = fromLeft ? groups.at(-1) : groups[0];
          return digits >= 5 && inner.every((g) => g.length === 3) && edge.length <= 3;
        };
        if (!grouped(whole, false) || !grouped(fraction, true)) {
          wrong.push(match[0]);
        }
      }
      assert.deepEqual(wrong, [], `R = ${radius}`);
    }
    await page.close();
  });

  // What the construction says of radii that a pupil may not expect, typed and pressed as a
  // pupil would.
  const radiiTold = [
    {
      radius: '1e23',
      says: [
        'Това не е въведеното число: двоичният му запис има 54 значещи цифри, а double пази 53, ' +
          'затова програмата пази най-близкия до него double.',
      ],
    },
    {radius: '9e99', says: ['двоичният му запис има 234 значещи цифри, а double пази 53']},
    {
      radius: '-0',
      says: ['отрицателната нула, −0. Произведението ѝ е 0.', '1: знак минус'],
      unsaid: ['1: отрицателно'],
    },
    {radius: 'abc', unsaid: ['до цяло“ в таблицата']},
  ];
  for (const row of radiiTold) {
    test(`${row.radius} is told as it is held`, async () => {
      const {page, errors} = await openWindow();
      await press(page, row.radius);
      const text = await informatics(page);
      for (const says of row.says ?? []) {
        assert.ok(text.includes(says), `${says} in ${text}`);
      }
      for (const unsaid of row.unsaid ?? []) {
        assert.ok(!text.includes(unsaid), `no ${unsaid} in ${text}`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  test('R = 0 plots no sum above its axis, and no limit', async () => {
    const {page} = await openWindow();
    await press(page, 'abc');
    const plot = await page.$eval('#construction-plot svg', (svg) => ({
      limits: svg.querySelectorAll('.construction-plot-limit').length,
      axis: Number(svg.querySelector('.construction-plot-axis').getAttribute('y1')),
      points: Array.from(svg.querySelectorAll('.construction-point'), (point) =>
        Number(point.getAttribute('cy'))
      ),
    }));
    assert.equal(plot.limits, 0);
    assert.ok(plot.points.length > 0);
    assert.ok(
      plot.points.every((cy) => cy === plot.axis),
      plot.points.join(' ')
    );
    await page.close();
  });

  test('7e-4: a sum and 4 · R² read alike in the table, the step line and the working', async () => {
    const {page} = await openWindow();
    await press(page, '7e-4');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    const second = (await tableRows(page))[1];
    assert.equal(second[3], `0,000${T}001${T}47`);
    assert.ok((await part(page, 'step-sum')).endsWith(` = 0,000${T}001${T}47`));
    assert.ok((await part(page, 'working')).endsWith(` = 0,000${T}001${T}96`));
    assert.match(
      await part(page, 'explanation'),
      new RegExp(`^\\(4 · R\\) · R ≈ 0,000${T}001${T}96 `)
    );
    await page.close();
  });

  test('before any press, and after Clear, it stands in letters', async () => {
    const {page} = await openWindow();
    const companion = async () => {
      await informaticsShown(page);
      return page.$eval('#zantovel-companion', (aside) => aside.innerHTML);
    };
    const start = await companion();
    assert.deepEqual(await readAll(page, '#construction-drawing text'), ['R', 'b₁', 'r₂']);
    assert.deepEqual((await tableRows(page)).slice(0, 3), [
      ['1', 'R · √2', '2 · R²', '2 · R²', ''],
      ['2', 'R', 'R²', '3 · R²', ''],
      ['3', 'R · √2 / 2', 'R² / 2', '7 · R² / 2', ''],
    ]);
    await press(page, '2.5');
    await page.focus('#construction-step');
    await page.keyboard.press('End');
    assert.notEqual(await companion(), start);
    await page.click('#Command1-1');
    assert.equal(await companion(), start);
    await page.close();
  });

  test('the step control moves the marked square and row, by keyboard', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    const levels = (await tableRows(page)).length;
    assert.deepEqual(await marked(page), {
      row: 0,
      squares: Array.from({length: levels}, (_, i) => i === 0),
      counted: 1,
      value: '1',
    });
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const third = await marked(page);
    assert.deepEqual([third.row, third.squares.indexOf(true), third.counted], [2, 2, 3]);
    assert.equal(await part(page, 'step-sum'), 'n = 3: S₃ = a₁ + a₂ + a₃ = 21,875');
    await page.keyboard.press('End');
    assert.equal((await marked(page)).counted, levels);
    // A new press keeps the step; the step's sum follows the new R.
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    await press(page, '10');
    assert.equal(await part(page, 'step-sum'), 'n = 2: S₂ = a₁ + a₂ = 300');
    await page.close();
  });

  test('the plot shows the sums of the table closing in on 4 · R², the step marked', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    // The table's sums as numbers: "24,90234375" is 24.90234375, "≈ 1 562 188" 1562188.
    const number = (text) => Number(text.replace('≈ ', '').replaceAll(T, '').replace(',', '.'));
    const sums = (await tableRows(page)).map((row) => number(row[3]));
    const plotted = await page.evaluate(() => {
      const svg = document.querySelector('#construction-plot svg');
      const y = (selector) => Number(svg.querySelector(selector).getAttribute('y1'));
      return {
        zero: y('.construction-plot-axis'),
        limit: y('.construction-plot-limit'),
        points: Array.from(svg.querySelectorAll('.construction-point'), (point) => ({
          cy: Number(point.getAttribute('cy')),
          marked: point.classList.contains('current'),
        })),
        name: svg.getAttribute('aria-label'),
      };
    });
    const sumOfAll = number(await limit(page));
    assert.equal(plotted.points.length, sums.length);
    plotted.points.forEach((point, i) => {
      const sum = (sumOfAll * (plotted.zero - point.cy)) / (plotted.zero - plotted.limit);
      assert.ok(Math.abs(sum - sums[i]) < 0.01, `S${i + 1}: ${sum} against ${sums[i]}`);
    });
    assert.deepEqual(
      plotted.points.map((point) => point.marked),
      sums.map((_, i) => i === 2)
    );
    assert.match(plotted.name, /S = 4 · R² = 25; отбелязана е S₃ = 21,875\.$/);
    await page.close();
  });

  test("the drawing's labels stay inside its outer circle, whatever the box holds", async () => {
    const {page} = await openWindow();
    for (const radius of ['2.5', '3E4', '-3E4', '-1E-9', '9E99', '-9e9', '0']) {
      await press(page, radius);
      const outside = await page.evaluate(() => {
        const svg = document.querySelector('#construction-drawing svg');
        const circle = svg.querySelector('circle');
        const [x, y, r] = ['cx', 'cy', 'r'].map((name) => Number(circle.getAttribute(name)));
        return Array.from(svg.querySelectorAll('text'), (text) => {
          const box = text.getBBox();
          const farthest = Math.max(
            ...[box.x, box.x + box.width].flatMap((cornerX) =>
              [box.y, box.y + box.height].map((cornerY) => Math.hypot(cornerX - x, cornerY - y))
            )
          );
          return {label: text.textContent, beyond: farthest - r};
        }).filter(({beyond}) => beyond > 0.5);
      });
      assert.deepEqual(outside, [], radius);
    }
    await page.close();
  });

  test('the derivation goes from the drawing to the working, and the step shows its square', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    const derived = await readAll(page, '#construction-derivation li');
    assert.equal(derived.length, 3);
    assert.match(
      derived[0],
      /диаметърът на окръжността.*b₁ = R · √2 ≈ 3,535\u200953 и a₁ = b₁² = 2 · R² = 12,5\.$/
    );
    assert.match(derived[1], /r₂ = b₁ \/ 2 = R · √2 \/ 2 ≈ 1,767\u200977\..*q = ½\.$/);
    assert.match(derived[2], /Sₙ = a₁ · \(1 − qⁿ\) \/ \(1 − q\), а сумата на всички лица е:$/);
    assert.match(await part(page, 'working'), /^S = a₁ \/ \(1 − q\) = .* = 25$/);
    // Its names are the drawing's.
    const labels = await readAll(page, '#construction-drawing text');
    assert.deepEqual(labels, ['R = 2,5', 'b₁ ≈ 3,535\u200953', 'r₂ ≈ 1,767\u200977']);
    const lengths = () => part(page, 'step-lengths');
    assert.equal(await lengths(), 'r₁ = R = 2,5\nb₁ = R · √2 ≈ 3,535\u200953\na₁ = 2 · R² = 12,5');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(
      await lengths(),
      'r₃ = R / 2 = 1,25\nb₃ = R · √2 / 2 ≈ 1,767\u200977\na₃ = R² / 2 = 3,125'
    );
    await page.close();
  });

  test('the construction follows the step control while it is dragged, before the release', async () => {
    const {page} = await openWindow({width: 1024, height: 768});
    await press(page, '2.5');
    const track = await page.$eval('#construction-step', (step) =>
      step.getBoundingClientRect().toJSON()
    );
    const middle = track.top + track.height / 2;
    await page.mouse.move(track.left + 2, middle);
    await page.mouse.down();
    await page.mouse.move(track.right - 2, middle, {steps: 8});
    // Still held: the marked row is the last one already.
    const held = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#construction-table tbody tr')).findIndex(
        (tr) => tr.getAttribute('aria-current') === 'true'
      )
    );
    await page.mouse.up();
    assert.equal(held, (await tableRows(page)).length - 1, 'the last square marked while held');
    await page.close();
  });

  test('a press on the window where no control is leaves the focus where it was', async () => {
    const {page} = await openWindow();
    await page.focus('#Text2-0');
    // A spot of the window's own background, where no control stands.
    const spot = await page.evaluate(() => {
      const panel = document.getElementById('zantovel');
      const box = panel.getBoundingClientRect();
      for (let y = box.top + 2; y < box.bottom; y += 4) {
        for (let x = box.left + 2; x < box.right; x += 4) {
          if (document.elementFromPoint(x, y) === panel) {
            return {x, y};
          }
        }
      }
      return null;
    });
    assert.ok(spot, 'the window shows its background somewhere');
    await page.mouse.click(spot.x, spot.y);
    assert.equal(await focused(page), 'Text2-0');
    await page.close();
  });

  test('the focus beside the window stays there when the browser window is left and come back to', async () => {
    const {page} = await openWindow();
    await page.focus('#construction-step');
    await page.evaluate(() => {
      window.dispatchEvent(new FocusEvent('blur'));
      window.dispatchEvent(new FocusEvent('focus'));
    });
    assert.equal(await focused(page), 'construction-step');
    await page.close();
  });

  test('the step control moves by touch, a target of at least 24 × 24', async () => {
    const page = await newPage(browser);
    await page.setViewport({
      width: 390,
      height: 844,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
    });
    await page.goto(pageUrl);
    await waitForStart(page);
    await page.tap('#Command1-0');
    const box = await (await page.$('#construction-step')).boundingBox();
    assert.ok(
      box.width >= 24 && box.height >= 24,
      `a touch target of ${box.width} × ${box.height}`
    );
    await page.touchscreen.tap(box.x + box.width - 2, box.y + box.height / 2);
    const levels = (await tableRows(page)).length;
    assert.equal((await marked(page)).counted, levels);
    assert.match(await part(page, 'step-sum'), new RegExp(`^n = ${levels}: `));
    await page.close();
  });

  for (const deviceScaleFactor of [1, 2]) {
    test(`each square's corners lie on its circle and each circle touches the square around it, at a device scale of ${deviceScaleFactor}`, async () => {
      const {page} = await openWindow({width: 1024, height: 768, deviceScaleFactor});
      await press(page, '2.5');
      const levels = await page.$$eval('#construction-drawing svg > *', (shapes) => {
        const drawn = [];
        for (const shape of shapes) {
          const box = shape.getBoundingClientRect();
          if (shape.tagName === 'circle') {
            drawn.push({
              circle: {x: box.x + box.width / 2, y: box.y + box.height / 2, r: box.width / 2},
            });
          } else if (shape.tagName === 'rect') {
            drawn.at(-1).square = {
              left: box.left,
              top: box.top,
              right: box.right,
              bottom: box.bottom,
            };
          }
        }
        return drawn;
      });
      assert.ok(levels.length >= 8, `${levels.length} levels`);
      const near = (a, b, what) => assert.ok(Math.abs(a - b) <= 0.5, `${what}: ${a} and ${b}`);
      levels.forEach(({circle, square}, i) => {
        for (const [x, y] of [
          [square.left, square.top],
          [square.right, square.top],
          [square.left, square.bottom],
          [square.right, square.bottom],
        ]) {
          near(Math.hypot(x - circle.x, y - circle.y), circle.r, `level ${i + 1}: a corner`);
        }
        const inner = levels[i + 1]?.circle;
        if (inner) {
          near(inner.x - inner.r, square.left, `level ${i + 2}: the left side`);
          near(inner.x + inner.r, square.right, `level ${i + 2}: the right side`);
          near(inner.y - inner.r, square.top, `level ${i + 2}: the top side`);
          near(inner.y + inner.r, square.bottom, `level ${i + 2}: the bottom side`);
        }
      });
      // Every circle is apart from the next one by more than a pixel: they can be told apart.
      levels.slice(1).forEach(({circle}, i) => assert.ok(levels[i].circle.r - circle.r > 1));
      await page.close();
    });
  }

  test('at 1024 × 768 the window and the construction up to its table are in view, side by side, centred', async () => {
    const {page} = await openWindow({width: 1024, height: 768});
    // The longest texts: an overflow, and the last step.
    await press(page, '3E4');
    await page.focus('#construction-step');
    await page.keyboard.press('End');
    const placed = await page.evaluate(() => ({
      window: document.getElementById('zantovel').getBoundingClientRect().toJSON(),
      construction: document.getElementById('zantovel-companion').getBoundingClientRect().toJSON(),
      limitRow: document.querySelector('#construction-table tfoot tr').getBoundingClientRect()
        .bottom,
      table: [
        document.getElementById('construction-table').scrollWidth,
        document.getElementById('construction-table').clientWidth,
      ],
      width: document.scrollingElement.scrollWidth,
    }));
    assert.equal(placed.width, 1024, 'nothing to scroll to across');
    // How the program holds the numbers follows below, where the page scrolls to it.
    assert.ok(placed.limitRow <= 768, JSON.stringify(placed));
    assert.equal(placed.table[0], placed.table[1], 'the table whole, not scrolled in its box');
    const {window: w, construction: c} = placed;
    assert.ok(c.left >= w.right && c.top >= 0, JSON.stringify(placed));
    assert.ok(Math.abs(w.left - (1024 - c.right)) <= 1, 'the pair in the middle');
    await page.close();
  });

  // The construction's blocks and the window, as the page lays them out.
  const blocks = (page) =>
    page.evaluate(() =>
      [
        '#zantovel',
        '#construction-drawing svg',
        '.construction-side',
        '#construction-derivation',
        '#construction-working',
        '#construction-explanation',
        '#construction-table table',
        '#construction-plot svg',
      ].map((selector) => ({
        selector,
        ...document.querySelector(selector).getBoundingClientRect().toJSON(),
      }))
    );

  // What a classroom's projector leaves the page once the browser's bars are drawn, and the
  // least that its drawing, its plot and its smallest text take there.
  const projectorRows = [
    {width: 1920, height: 960, drawing: 480, plot: 240, text: 18},
    {width: 1366, height: 768, drawing: 280, plot: 180, text: 14},
    {width: 1920, height: 1080, drawing: 480, plot: 240, text: 18},
  ];
  for (const row of projectorRows) {
    test(`projected at ${row.width} × ${row.height} the construction uses the screen beside the window, all of it in view`, async () => {
      const {page} = await openWindow({width: row.width, height: row.height});
      await press(page, '3E4');
      await page.focus('#construction-step');
      await page.keyboard.press('End');
      const placed = Object.fromEntries((await blocks(page)).map((b) => [b.selector, b]));
      const drawing = placed['#construction-drawing svg'];
      assert.ok(drawing.width >= row.drawing, `the drawing ${drawing.width} wide`);
      assert.ok(placed['#construction-plot svg'].width >= row.plot, 'the plot grows');
      // Side by side: the drawing on the left, the derivation and the table on its right.
      for (const selector of ['#construction-derivation', '#construction-table table']) {
        assert.ok(placed[selector].left >= drawing.right, selector);
      }
      assert.ok(drawing.left >= placed['#zantovel'].right, 'beside the window');
      const smallest = await page.evaluate(() =>
        Math.min(
          ...Array.from(document.querySelectorAll('#zantovel-companion *'))
            .filter(
              (element) =>
                element.closest('svg') === null &&
                Array.from(element.childNodes).some(
                  (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== ''
                ) &&
                // An index or an exponent is smaller than the text it stands in.
                element.closest('math') === null &&
                element.getBoundingClientRect().width > 1
            )
            .map((element) => parseFloat(getComputedStyle(element).fontSize))
        )
      );
      assert.ok(smallest >= row.text, `the smallest text ${smallest} px`);
      const limitRow = await page.$eval('#construction-table tfoot tr', (tr) =>
        tr.getBoundingClientRect().toJSON()
      );
      assert.ok(limitRow.bottom <= row.height, JSON.stringify(limitRow));
      // All of the mathematics in view; how the program holds the numbers follows below.
      for (const block of Object.values(placed)) {
        assert.ok(block.bottom <= row.height, `${block.selector} ends at ${block.bottom}`);
      }
      assert.equal(
        await page.evaluate(() => document.scrollingElement.scrollWidth),
        row.width,
        'nothing to scroll to across'
      );
      await page.close();
    });
  }

  // Beside the construction, the window stays in view while it scrolls, down to the area box's
  // 32 bits, and on a projector grows with the construction's text; where the two stack, it
  // keeps the size it has there and scrolls away above them.
  const windowPlaceRows = [
    {width: 1920, height: 960, grows: true, stays: true},
    {width: 1024, height: 768, grows: false, stays: true},
    {width: 800, height: 600, grows: false, stays: false},
  ];
  for (const row of windowPlaceRows) {
    const size = row.grows ? 'grows with the text, in its own proportions' : 'keeps its own size';
    const place = row.stays ? 'stays in view beside' : 'scrolls away above';
    test(`at ${row.width} × ${row.height} the window ${size} and ${place} the 32 bits`, async () => {
      const {page} = await openWindow({width: row.width, height: row.height});
      await press(page, '2.5');
      const [ownWidth, ownHeight] = rows.client;
      const {panel, text, controls} = await page.evaluate(() => {
        const panel = document.getElementById('zantovel');
        const at = panel.getBoundingClientRect();
        return {
          panel: at.toJSON(),
          text: parseFloat(
            getComputedStyle(document.getElementById('zantovel-companion')).fontSize
          ),
          controls: Object.fromEntries(
            Array.from(panel.children, (control) => {
              const box = control.getBoundingClientRect();
              return [control.id, [box.left - at.left, box.top - at.top, box.width, box.height]];
            })
          ),
        };
      });
      // As many times its own size as the text beside it is larger than the window's font.
      const scale = text / rows.font.pixels;
      assert.equal(scale > 1, row.grows, `the text beside it ${text} px`);
      const near = (shown, expected) => Math.abs(shown - expected) <= 1;
      assert.ok(near(panel.width, ownWidth * scale), JSON.stringify(panel));
      assert.ok(near(panel.width, (panel.height * ownWidth) / ownHeight), JSON.stringify(panel));
      // Every control in its place, zoomed alike.
      for (const geometry of rows.geometry.filter((r) => r.id !== 'Text1-1')) {
        const box = controls[geometry.id];
        assert.ok(
          box.every((shown, i) => near(shown, geometry.at96[i] * scale)),
          `${geometry.name}: ${box} at ${scale}`
        );
      }
      const scrolled = await page.evaluate(() => {
        const bits = Array.from(document.querySelectorAll('.construction-bits')).find((table) =>
          table.caption.textContent.startsWith('Полето:')
        );
        bits?.scrollIntoView({block: 'end'});
        return {
          bits: bits?.getBoundingClientRect().toJSON(),
          panel: document.getElementById('zantovel').getBoundingClientRect().toJSON(),
          y: window.scrollY,
        };
      });
      assert.ok(scrolled.bits, 'the area box in 32 bits');
      // The 32 bits end the page, a fraction of a pixel past its last scroll.
      const inView = (box) =>
        box.left >= 0 &&
        box.top >= 0 &&
        box.right <= row.width + 0.5 &&
        box.bottom <= row.height + 0.5;
      assert.ok(scrolled.y > 0 && inView(scrolled.bits), JSON.stringify(scrolled));
      if (row.stays) {
        assert.ok(inView(scrolled.panel), JSON.stringify(scrolled));
      } else {
        assert.ok(scrolled.panel.bottom <= 0, JSON.stringify(scrolled));
      }
      await page.close();
    });
  }

  test('at 200 % zoom on a 1080p projector nothing overlaps and the page scrolls to the rest', async () => {
    const {page} = await openWindow({width: 960, height: 540, deviceScaleFactor: 2});
    await press(page, '3E4');
    await page.focus('#construction-step');
    await page.keyboard.press('End');
    const placed = await blocks(page);
    for (const [i, a] of placed.entries()) {
      for (const b of placed.slice(i + 1)) {
        const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        assert.ok(across <= 0.5 || down <= 0.5, `${a.selector} over ${b.selector}`);
      }
    }
    const scrolled = await page.evaluate(() => {
      const page = document.scrollingElement;
      page.scrollTop = page.scrollHeight;
      return {
        width: page.scrollWidth,
        height: page.scrollHeight,
        limitRow: document.querySelector('#construction-table tfoot tr').getBoundingClientRect()
          .bottom,
      };
    });
    assert.equal(scrolled.width, 960, 'nothing wider than the screen');
    assert.ok(scrolled.height > 540 && scrolled.limitRow <= 540, JSON.stringify(scrolled));
    await page.close();
  });

  test("on a phone the construction stands below the window, at the window's scaled width", async () => {
    const {page} = await openWindow({
      width: 360,
      height: 740,
      deviceScaleFactor: 3,
      isMobile: true,
      hasTouch: true,
    });
    // The widest numbers: whole ones just below a power of ten.
    await press(page, '4E5');
    const placed = await page.evaluate(() => ({
      window: document.getElementById('zantovel').getBoundingClientRect().toJSON(),
      construction: document.getElementById('zantovel-companion').getBoundingClientRect().toJSON(),
      scrollWidth: document.scrollingElement.scrollWidth,
    }));
    const {window: w, construction: c} = placed;
    assert.ok(c.top >= w.bottom, JSON.stringify(placed));
    assert.ok(
      Math.abs(c.left - w.left) <= 1 && Math.abs(c.width - w.width) <= 1,
      JSON.stringify(placed)
    );
    assert.equal(placed.scrollWidth, 360, 'nothing wider than the screen');
    assert.ok(w.left >= 0 && w.right <= 360, 'the whole window in view');
    // No number breaks across two lines.
    const largest = ['2', '147', '483', '647'].join('\u2009\u2060');
    const lines = await page.$eval(
      '#construction-explanation',
      (p, number) => {
        const range = document.createRange();
        const text = Array.from(p.childNodes).find(
          (node) => node.nodeType === Node.TEXT_NODE && node.data.includes(number)
        );
        const at = text.data.indexOf(number);
        range.setStart(text, at);
        range.setEnd(text, at + number.length);
        return new Set(Array.from(range.getClientRects(), (rect) => Math.round(rect.top))).size;
      },
      largest
    );
    assert.equal(lines, 1, `${largest} on one line`);
    await page.close();
  });

  test('printed, the window, the whole statement and the construction fit one A4 page, in black on white', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    const pages = async () =>
      pdfPageCount(Buffer.from(await page.pdf({format: 'A4', preferCSSPageSize: true})));
    assert.equal(await pages(), 3, 'the worksheet, then how the program holds the numbers on two');
    // That on a sheet of its own, its bit tables whole.
    await page.emulateMediaType('print');
    assert.ok(
      (
        await page.evaluate(() =>
          [
            document.querySelector('.construction-informatics'),
            ...document.querySelectorAll('.construction-bits'),
          ].map((element) => {
            const style = getComputedStyle(element);
            return style.breakBefore === 'page' || style.breakInside === 'avoid';
          })
        )
      ).every(Boolean)
    );
    await page.emulateMediaType(null);
    await page.$eval('.construction-informatics', (section) => section.remove());
    assert.equal(await pages(), 1, 'the worksheet on one page');
    await page.emulateMediaType('print');
    // The statement whole, where its box would show two lines of seven; no step control.
    const statement = rows.texts.find((row) => row.id === rows.firstFocus).text;
    const printed = await page.evaluate((id) => {
      const shownOnPaper = (element) => element.getClientRects().length > 0;
      const copies = Array.from(document.querySelectorAll('.zantovel-printed'));
      return {
        copies: copies.filter(shownOnPaper).map((copy) => copy.innerText),
        box: shownOnPaper(document.getElementById(id)),
        step: shownOnPaper(document.getElementById('construction-step')),
      };
    }, rows.firstFocus);
    assert.deepEqual(printed, {copies: [shown(statement)], box: false, step: false});
    const colours = await page.evaluate(() => {
      const seen = new Set();
      const shapes = '#zantovel, #zantovel > *, #zantovel-companion, #zantovel-companion *';
      const onPaper = (element) => element.getClientRects().length > 0;
      for (const element of Array.from(document.querySelectorAll(shapes)).filter(onPaper)) {
        const style = getComputedStyle(element);
        if (element instanceof SVGTextContentElement) {
          // A label's halo, white, keeps it apart from the lines under it.
          seen.add(`fill ${style.fill}`);
        } else if (element instanceof SVGElement) {
          seen.add(`stroke ${style.stroke}`).add(`fill ${style.fill}`);
        } else {
          seen.add(`text ${style.color}`).add(`background ${style.backgroundColor}`);
        }
      }
      return [...seen];
    });
    const blackOrWhite =
      /^(text|stroke|fill) (rgb\(0, 0, 0\)|none)$|^(background|fill) (rgb\(255, 255, 255\)|rgba\(0, 0, 0, 0\))$/;
    for (const colour of colours) {
      assert.match(colour, blackOrWhite);
    }
    await page.close();
  });

  // The page as a system's forced colours show it from the start.
  const openInForcedColours = async () => {
    const page = await newPage(browser);
    const devTools = await page.createCDPSession();
    await devTools.send('Emulation.setEmulatedMedia', {
      features: [{name: 'forced-colors', value: 'active'}],
    });
    await page.setViewport({width: 1024, height: 768});
    await page.goto(pageUrl);
    await waitForStart(page);
    return page;
  };

  test("in forced colours the marked row, square and point stay marked, and the window's colours give way", async () => {
    const page = await openInForcedColours();
    await press(page, '2.5');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    assertMarkedInForcedColours(await page.evaluate(markedAgainstTheRest), 'Chromium');
    await page.close();
  });

  // Where the squares' fills give way, the counted ones and the rest are told apart by their
  // lines, not by their colours alone.
  const squaresApartRows = [
    {name: 'in forced colours', open: openInForcedColours},
    {
      name: 'printed',
      open: async () => {
        const {page} = await openWindow({width: 1024, height: 768});
        await page.emulateMediaType('print');
        return page;
      },
    },
  ];
  for (const row of squaresApartRows) {
    test(`${row.name} the counted squares and the rest differ by more than colour`, async () => {
      const page = await row.open();
      await press(page, '2.5');
      // One counted square besides the marked one.
      await page.focus('#construction-step');
      await page.keyboard.press('ArrowRight');
      const squares = await page.$$eval('#construction-drawing rect', (rects) =>
        rects.map((rect) => {
          const style = getComputedStyle(rect);
          return {
            counted: rect.classList.contains('counted'),
            line: `dashes ${style.strokeDasharray}, width ${style.strokeWidth}`,
          };
        })
      );
      const lines = (counted) =>
        new Set(squares.filter((square) => square.counted === counted).map(({line}) => line));
      const [counted, rest] = [lines(true), lines(false)];
      assert.ok(counted.size > 0 && rest.size > 0, JSON.stringify(squares));
      for (const line of rest) {
        assert.ok(!counted.has(line), `a square not counted drawn as a counted one: ${line}`);
      }
      await page.close();
    });
  }

  test('dark where the system prefers it, within AA contrast; the window keeps its own colours', async () => {
    const {page} = await openWindow({width: 1024, height: 768});
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'dark'}]);
    await press(page, '3E4');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    const styles = await page.evaluate(markedAgainstTheRest);
    assert.equal(styles.window, 'rgb(192, 192, 255)');
    assert.deepEqual(styles.caption, ['rgb(255, 192, 128)', 'rgb(0, 0, 0)']);
    for (const kind of ['row', 'square', 'point']) {
      assert.notEqual(styles[kind][0], styles[kind][1], `${kind}: ${styles[kind]}`);
    }
    assert.equal(
      await page.evaluate(() => getComputedStyle(document.body).backgroundColor),
      'rgb(18, 18, 18)'
    );
    await page.evaluate(axeSource);
    // How the program holds R too, which is laid out only near the screen.
    for (const part of ['#zantovel-companion', '.construction-informatics']) {
      await page.$eval(part, (element) => element.scrollIntoView());
      const result = await page.evaluate(
        (selector) => axe.run(selector, {runOnly: ['color-contrast']}),
        part
      );
      assert.deepEqual(
        result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`),
        [],
        part
      );
      const checked = result.passes.flatMap((rule) => rule.nodes.map((node) => `${node.target}`));
      assert.ok(checked.length > 0, `${part}: contrast was checked`);
      if (part !== '#zantovel-companion') {
        assert.ok(
          checked.some((target) => target.includes('construction-bits')),
          `the bit tables checked: ${checked}`
        );
      }
    }
    await page.close();
  });

  // WCAG's contrast of two colours as the browser computes them.
  const contrast = (first, second) => {
    const luminance = (rgb) => {
      const [r, g, b] = rgb
        .match(/\d+/g)
        .slice(0, 3)
        .map((c) => {
          const v = Number(c) / 255;
          return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [high, low] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (high + 0.05) / (low + 0.05);
  };

  for (const scheme of ['light', 'dark']) {
    test(`in ${scheme}, the squares not counted stand 3:1 against every fill they lie on`, async () => {
      const {page} = await openWindow();
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      await press(page, '2.5');
      const fills = [];
      // The rest lie on the fill of the last square counted, plain or alternate.
      for (const key of ['Home', 'ArrowRight']) {
        await page.focus('#construction-step');
        await page.keyboard.press(key);
        fills.push(
          await page.evaluate(() => {
            const counted = document.querySelectorAll('#construction-drawing rect.counted');
            const rest = document.querySelector('#construction-drawing rect.rest');
            return [
              getComputedStyle(counted[counted.length - 1]).fill,
              getComputedStyle(rest).stroke,
            ];
          })
        );
      }
      for (const [fill, stroke] of fills) {
        assert.ok(contrast(fill, stroke) >= 3, `${stroke} on ${fill}: ${contrast(fill, stroke)}`);
      }
      await page.close();
    });
  }

  test('after an overflow the live region leaves the report to speak, and is seen by nobody', async () => {
    const {page} = await openWindow();
    await press(page, '0.3');
    assert.match(await part(page, 'announcement'), /закръгля се до най-близкото цяло число, 0\.$/);
    await press(page, '3E4');
    assert.equal(await part(page, 'announcement'), '');
    const box = await page.$eval('#construction-announcement', (p) =>
      p.getBoundingClientRect().toJSON()
    );
    assert.ok(box.width <= 1 && box.height <= 1, JSON.stringify(box));
    await page.close();
  });

  test('nothing in it moves, whatever the reduced-motion setting', async () => {
    const {page} = await openWindow();
    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    await press(page, '2.5');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.getAnimations().length), 0);
    await page.close();
  });

  // What the accessibility tree gives a screen reader to speak: its text, and each MathML
  // index and exponent named as such.
  const heard = (node) => {
    const parts = (node.children ?? []).map(heard);
    switch (node.role) {
      case 'StaticText':
      case 'ListMarker':
        // Joiners are not spoken, and a formula's spaces are spaces.
        return node.name.replaceAll('\u2060', '').replaceAll('\u00A0', ' ');
      case 'MathMLSub':
        return `${parts[0]} sub ${parts[1]}`;
      case 'MathMLSup':
        return `${parts[0]} sup ${parts[1]}`;
      case 'MathMLSubSup':
        return `${parts[0]} sub ${parts[1]} sup ${parts[2]}`;
      default:
        return parts.join('');
    }
  };
  const heardAt = async (page, selector) =>
    heard(
      await page.accessibility.snapshot({root: await page.$(selector), interestingOnly: false})
    );

  test('screen readers hear every index and exponent as such', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    assert.equal(
      await heardAt(page, '#construction-derivation li'),
      '1. Диагоналът на квадрата е диаметърът на окръжността, 2 · R. По теоремата на Питагор ' +
        '2 · b sub 1 sup 2 = 4 · R sup 2, затова b sub 1 = R · √2 ≈ 3,535\u200953 и ' +
        'a sub 1 = b sub 1 sup 2 = 2 · R sup 2 = 12,5.'
    );
    assert.equal(
      await heardAt(page, '#construction-working'),
      'S = a sub 1 / (1 − q) = 2 · R sup 2 / (1 − ½) = 4 · R sup 2 = (4 · 2,5) · 2,5 = 25'
    );
    assert.equal(
      await heardAt(page, '#construction-table thead'),
      'nстрана b sub nлице a sub nсума S sub nS sub n до цяло'
    );
    // Nowhere a raised or lowered text that would run into its base.
    assert.equal(
      await page.$$eval('#zantovel-companion :is(sup, sub)', (found) => found.length),
      0
    );
    // The announcement and the drawing's description in one line, Unicode's own digits raised.
    assert.match(await part(page, 'announcement'), /^4 · R² = 25 е цяло число/);
    await page.close();
  });

  // 0.3 has the informatics side's every kind of formula: numbers' powers, negative ones too.
  for (const radius of ['0.3', '2.5']) {
    test(`every formula painted, its scripts set alike and its lines' spacing kept, R = ${radius}`, async () => {
      const {page} = await openWindow();
      await press(page, radius);
      const boxes = await page.evaluate(scriptBoxes);
      assertScriptsPainted(decodePng(await page.screenshot()), boxes, `Chromium, R = ${radius}`);
      await page.$eval('.construction-informatics', (section) => section.scrollIntoView());
      assertEvenFormulas(await page.evaluate(formulaPlaces), `Chromium, R = ${radius}`);
      await page.close();
    });
  }

  test('screen readers: the drawing, the table, the step control and the announcement', async () => {
    const {page} = await openWindow();
    await press(page, '2.5');
    await page.focus('#construction-step');
    await page.keyboard.press('ArrowRight');
    const drawing = await page.accessibility.snapshot({
      root: await page.$('#construction-drawing svg'),
    });
    assert.equal(drawing.role, 'image');
    assert.match(drawing.name, /R = 2,5.*отбелязани са първите 2 квадрата.*S₂ = 18,75/);
    const step = await page.accessibility.snapshot({root: await page.$('#construction-step')});
    assert.equal(step.name, 'Брой квадрати n');
    // The page's one live region says what the area box shows and why.
    const live = await page.$$eval('[aria-live]:not([aria-live="off"]), output', (regions) =>
      regions.map((region) => [region.id, region.getAttribute('aria-live')])
    );
    assert.deepEqual(live, [
      ['construction-step-sum', 'off'],
      ['construction-announcement', 'polite'],
    ]);
    assert.match(await part(page, 'announcement'), /е цяло число: в полето „Лице“ стои 25\.$/);
    const table = await page.$eval('#construction-table table', (table) => ({
      caption: table.caption?.textContent.replaceAll('\u00A0', ' '),
      headers: Array.from(table.tHead.rows[0].cells, (cell) => `${cell.tagName} ${cell.scope}`),
      rowHeaders: Array.from(
        table.tBodies[0].rows,
        (row) => `${row.cells[0].tagName} ${row.cells[0].scope}`
      ),
    }));
    assert.equal(table.caption, 'Квадратите при R = 2,5');
    // Each header and cell named with its index or exponent, as a screen reader says it.
    const named = await page.accessibility.snapshot({
      root: await page.$('#construction-table table'),
      interestingOnly: false,
    });
    const names = [];
    const collect = (node) => {
      if (['columnheader', 'rowheader', 'cell'].includes(node.role)) names.push(node.name);
      (node.children ?? []).forEach(collect);
    };
    collect(named);
    for (const name of [
      'страна b индекс n',
      'лице a индекс n',
      'сума S индекс n',
      'S индекс n до цяло',
      'S = 4 · R на квадрат',
    ]) {
      assert.ok(names.includes(name), `${name} in ${names}`);
    }
    assert.deepEqual(table.headers, Array(5).fill('TH col'));
    assert.ok(table.rowHeaders.every((header) => header === 'TH row'));
    await page.evaluate(axeSource);
    const result = await page.evaluate(() => axe.run(document));
    assert.deepEqual(
      result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target)}`),
      []
    );
    await page.close();
  });
});

// The page as it loads, before its script has run: the same window, which the program then
// takes over, with what was pressed on it meanwhile.
describe('before the program has started', () => {
  test('without its script the window is the same, in every row', async () => {
    const page = await newPage(browser);
    await page.setJavaScriptEnabled(false);
    await page.setViewport({width: 800, height: 600});
    await page.goto(pageUrl);
    for (const row of rows.geometry) {
      const at = await page.evaluate((id) => {
        const element = document.getElementById(id);
        const panel = document.getElementById('zantovel').getBoundingClientRect();
        const style = getComputedStyle(element);
        return [
          parseFloat(style.left),
          parseFloat(style.top),
          parseFloat(style.width),
          parseFloat(style.height),
          panel.width,
          panel.height,
        ];
      }, row.id);
      assert.deepEqual(at, [...row.at96, ...rows.client], row.name);
    }
    for (const row of rows.texts) {
      const text = await page.$eval(selector(row.id), (element) =>
        element.tagName === 'INPUT' || element.tagName === 'TEXTAREA'
          ? element.value
          : element.textContent
      );
      assert.equal(text, shown(row.text), row.name);
    }
    await page.close();
  });

  // The program's WebAssembly waits until the test lets it start: window.letItStart().
  const holdTheProgram = (page) =>
    page.evaluateOnNewDocument(() => {
      const instantiate = WebAssembly.instantiate;
      let release;
      const released = new Promise((resolve) => (release = resolve));
      window.letItStart = () => release();
      WebAssembly.instantiate = (...args) => released.then(() => instantiate(...args));
    });

  // The fit is the page's first script's, from before its first frame: the program's start
  // neither brings nor undoes it.
  const resizes = [
    {name: 'made narrower', opened: 1280, now: 360},
    {name: 'made wide again', opened: 360, now: 1280},
  ];
  for (const {name, opened, now} of resizes) {
    test(`a viewport ${name} before it started has the window fitted, and kept so`, async () => {
      const page = await newPage(browser);
      await holdTheProgram(page);
      await page.setViewport({width: opened, height: 640});
      await page.goto(pageUrl);
      await resizeViewport(page, {width: now, height: 640});
      assert.equal(await page.$eval('#zantovel', (panel) => panel.ariaBusy), 'true');
      await assertFitted(page, now);
      await page.evaluate(() => window.letItStart());
      await waitForStart(page);
      await assertFitted(page, now);
      await page.close();
    });
  }

  test('a press made before it started is not lost', async () => {
    const page = await newPage(browser);
    await holdTheProgram(page);
    await page.goto(pageUrl);
    assert.equal(await page.$eval('#zantovel', (panel) => panel.getAttribute('aria-busy')), 'true');
    await page.$eval('#Text2-0', (box) => (box.value = ''));
    await page.type('#Text2-0', '2.5');
    await page.click('#Command1-0');
    await page.evaluate(() => window.letItStart());
    await waitForStart(page);
    await page.waitForFunction(() => document.getElementById('Text2-1').value !== '');
    assert.equal(await value(page, 'Text2-1'), '25');
    assert.match(await page.$eval('#construction-working', (p) => p.textContent), /= 25$/);
    await page.close();
  });
});

describe('the class set', () => {
  // The teacher's part, opened by its address, and a set made there from the settings given.
  const makeSet = async (page, {pupils = '26', kind = '0', code = '2027', names = ''} = {}) => {
    await page.evaluate(() => (location.hash = 'class'));
    await page.evaluate(
      (settings) => {
        for (const [id, text] of Object.entries(settings)) {
          document.getElementById(id).value = text;
        }
      },
      {'class-pupils': pupils, 'class-kind': kind, 'class-code': code, 'class-names': names}
    );
    await page.click('button[name="class-make"]');
  };
  const pdfPages = async (page) =>
    pdfPageCount(Buffer.from(await page.pdf({format: 'A4', preferCSSPageSize: true})));

  for (const row of rows.classSets) {
    test(`the key of ${row.name} begins as the native build's`, async () => {
      const {page} = await openWindow();
      await makeSet(page, {pupils: '3', kind: String(row.kind), code: row.code});
      const seats = await page.evaluate(() =>
        Array.from(document.querySelectorAll('#class-printed .class-key-table tbody tr'), (tr) => {
          const cells = Array.from(tr.cells, (cell) => cell.textContent);
          return {code: cells[2], radius: cells[3], answer: Number(cells[5])};
        })
      );
      assert.deepEqual(
        seats,
        row.sheetCodes.map((code, i) => ({code, radius: row.radii[i], answer: row.answers[i]}))
      );
      await page.close();
    });
  }

  test('printed, each sheet is an A4 page and the key one more, after it; then the page is back', async () => {
    const {page} = await openWindow();
    for (const pupils of [26, 40]) {
      await makeSet(page, {pupils: String(pupils)});
      assert.equal(await pdfPages(page), pupils + 1, `${pupils} pupils`);
    }
    assert.equal(await page.$$eval('.zantovel-not-printed', (left) => left.length), 0);
    assert.ok(await page.$eval('#construction-drawing', (e) => e.getClientRects().length > 0));
    // Away from the teacher's part the page prints its worksheet, as before.
    await page.evaluate(() => (location.hash = ''));
    assert.ok((await pdfPages(page)) <= 3);
    await page.close();
  });

  test('the names go nowhere: no request, no address, no storage, no code holds them', async () => {
    const {page, requests, errors} = await openWindow();
    await makeSet(page, {pupils: '3', names: 'Ана Иванова\nБоян Петров\n'});
    assert.match(await page.$eval('#class-printed', (e) => e.textContent), /Боян Петров/);
    await page.evaluate(() => (location.hash = 'check'));
    await page.type('#check-code', '11-2027-02-4');
    await page.click('button[name="check-sheet"]');
    assert.deepEqual(requests, [pageUrl]);
    assert.deepEqual(errors, []);
    const kept = await page.evaluate(() => ({
      address: location.href,
      cookie: document.cookie,
      stored: localStorage.length + sessionStorage.length,
      codes: Array.from(document.querySelectorAll('[id^="class-seat-"][id$="-code"]'), (cell) =>
        cell.textContent.replace(/[0-9-]/g, '')
      ).join(''),
    }));
    assert.deepEqual(kept, {address: `${pageUrl}#check`, cookie: '', stored: 0, codes: ''});
    // Gone with the page.
    await page.reload();
    await waitForStart(page);
    await page.evaluate(() => (location.hash = 'class'));
    assert.equal(await page.$eval('#class-names', (names) => names.value), '');
    await page.close();
  });

  test('axe finds no violation in the teacher’s part with a set, nor in the pupil’s with a check', async () => {
    const {page} = await openWindow({width: 1024, height: 768});
    await page.evaluate(axeSource);
    await makeSet(page, {pupils: '40', names: 'Ана\nБоян'});
    await page.click('button[name="class-count"]');
    const teacher = await page.evaluate(() => axe.run('#class'));
    assert.deepEqual(teacher.violations, []);
    await page.evaluate(() => (location.hash = 'check'));
    await page.type('#check-code', '11-2027-01-9');
    await page.type('#check-answer-2', 'пет');
    await page.click('button[name="check-sheet"]');
    const pupil = await page.evaluate(() => axe.run('#check'));
    assert.deepEqual(pupil.violations, []);
    await page.close();
  });

  // From the window, by Tab to the link, and on through the form, its answers typed.
  const tabTo = async (page, wanted) => {
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      if (await page.evaluate((href) => document.activeElement.matches(href), wanted)) {
        return;
      }
    }
    assert.fail(`Tab never reached ${wanted}`);
  };

  test('by the keyboard alone a pupil checks a sheet, and its R goes into the radius box', async () => {
    const {page} = await openWindow();
    await tabTo(page, 'a[href="#check"]');
    await page.keyboard.press('Enter');
    await tabTo(page, '#check-code');
    await page.keyboard.type('11-2027-01-9');
    for (const answer of ['23,7169', '95', '00000000 00000000 00000000 01010101']) {
      await page.keyboard.press('Tab');
      await page.keyboard.type(answer);
    }
    await page.keyboard.press('Enter');
    assert.deepEqual(
      await page.$$eval('#check-result li', (items) => items.map((item) => item.textContent)),
      ['Задача 1: забравен множител 4', 'Задача 2: вярно', 'Задача 3: не е вярно']
    );
    assert.equal(await value(page, 'Text2-0'), '4.87');
    assert.equal(page.url(), `${pageUrl}#check`, 'no form was sent anywhere');
    await page.close();
  });

  test('by the keyboard alone a teacher makes a set, and a wrong code is told at its field', async () => {
    const {page} = await openWindow();
    await tabTo(page, 'a[href="#class"]');
    await page.keyboard.press('Enter');
    await tabTo(page, '#class-code');
    await page.keyboard.type('20A7');
    await page.keyboard.press('Enter');
    assert.equal(
      await page.$eval('#class-code-note', (note) => note.textContent),
      'Кодът е само от цифри, най-много 8.'
    );
    assert.equal(await value(page, 'class-code'), '20A7', 'what was typed stays');
    await page.$eval('#class-code', (code) => code.focus());
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('27');
    await page.keyboard.press('Enter');
    assert.match(await page.$eval('#class-status', (s) => s.textContent), /^Готови са 26 листа/);
    await tabTo(page, 'button[value="5"]');
    await page.keyboard.press('Enter');
    assert.equal(
      await page.$eval('#class-seat-5-code', (cell) => cell.textContent.slice(0, 11)),
      '11-2027-45-'
    );
    assert.equal(await page.evaluate(() => document.activeElement.value), '5', 'the focus stays');
    await page.close();
  });

  test('on a 360 px phone the pupil’s check fits the screen and takes a tap', async () => {
    const {page} = await openWindow({width: 360, height: 640, isMobile: true, hasTouch: true});
    await page.evaluate(() => (location.hash = 'check'));
    await page.type('#check-code', '11-2027-01-9');
    await page.type('#check-answer-2', '95');
    await page.tap('button[name="check-sheet"]');
    assert.match(await page.$eval('#check-result', (r) => r.textContent), /Задача 2: вярно/);
    const fitted = await page.evaluate(() => ({
      across: document.scrollingElement.scrollWidth,
      outside: Array.from(document.querySelectorAll('#check input, #check button'))
        .map((control) => control.getBoundingClientRect())
        .filter((box) => box.left < 0 || box.right > 360 || box.height < 32).length,
    }));
    assert.deepEqual(fitted, {across: 360, outside: 0});
    await page.close();
  });
});
