// zantovel.html in the other engines pupils' devices have, Firefox ESR's Gecko and WebKitGTK's
// WebKit: the rows that every platform's window must pass, by each engine's own keys and
// pointer. Chromium plays them in zantovel_web_test.mjs, with what only its DevTools protocol
// can do there: the accessibility tree's names, the monkey's pastes anywhere, a held key's
// repeats, media features and the network's requests, device scales and touch.
// Then random use, as the monkey plays it; the construction's formulas, where each engine sets
// their scripts; forced colours, in the engine that has them; and the app from a server: its
// worker installed, the page offline, a new build taken.
// ZANTOVEL_ENGINE names the engine (firefox or webkit), ZANTOVEL_PAGE the page, ZANTOVEL_ROWS
// the program that prints the rows, ZANTOVEL_SERVER_FOLDER the folder for a web server,
// ZANTOVEL_PYTHON the Python that serves it, and ZANTOVEL_AREA_SUM the program's area sum for
// the monkey (monkey.mjs).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {rmSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';
import {pathToFileURL} from 'node:url';

import {launchEngine} from './engines.mjs';
import {assertMarkedInForcedColours, markedAgainstTheRest} from './forced_colours.mjs';
import {assertEvenFormulas, assertScriptsPainted, formulaPlaces, scriptBoxes} from './formulas.mjs';
import {playMonkey} from './monkey.mjs';
import {decodePng, pdfPageCount} from './png.mjs';
import {noteReports, placedBoxes} from './in_page.mjs';
import {copiedFolder, newWorkerState, rebuild, serve} from './server_folder.mjs';
import {longestWait} from './waits.mjs';

const engineName = process.env.ZANTOVEL_ENGINE;
const rows = JSON.parse(
  execFileSync(process.execPath, [process.env.ZANTOVEL_ROWS], {encoding: 'utf8'})
);
const pageUrl = pathToFileURL(process.env.ZANTOVEL_PAGE).href;
const shown = (text) => text.replaceAll('\r\n', '\n');

let engine;
before(async () => {
  engine = await launchEngine(engineName);
});
after(async () => {
  await engine?.close();
});

// Every failure names its engine.
const inEngine = (name) => `${engine?.name ?? engineName}: ${name}`;

async function until(tab, condition, arg, what) {
  const deadline = Date.now() + longestWait;
  while (!(await tab.evaluate(condition, arg))) {
    assert.ok(Date.now() < deadline, inEngine(`waited for ${what}`));
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Until the program has taken the page's window over.
const started = (tab) =>
  until(
    tab,
    () => !document.getElementById('zantovel').hasAttribute('aria-busy'),
    null,
    'the start'
  );

// The page, opened afresh in a viewport of its own, with every report it shows noted.
async function openWindow(size) {
  const tab = await engine.open(size);
  await tab.goto(pageUrl);
  await started(tab);
  await tab.evaluate(noteReports);
  return tab;
}

const value = (tab, id) => tab.evaluate((i) => document.getElementById(i).value, id);
const focused = (tab) =>
  tab.evaluate(
    () => document.activeElement?.id || document.activeElement?.getAttribute('href') || ''
  );
const focusOn = (tab, id) => tab.evaluate((i) => document.getElementById(i).focus(), id);

async function closeReports(tab) {
  while (await tab.evaluate(() => document.getElementById('zantovel-report').open)) {
    const closed = await tab.evaluate(() => window.reportsClosed);
    await tab.click('#zantovel-report button');
    await until(tab, (count) => window.reportsClosed > count, closed, 'the report to close');
  }
}

// The box of the control ID, or of the window with no ID, in the viewport, the window scrolled
// into view for the engine to click it, where Tab may have left the page below it. A hidden
// control has no box: the window's.
const boxInView = (tab, id) =>
  tab.evaluate((given) => {
    document.getElementById('zantovel').scrollIntoView({block: 'nearest'});
    const element = document.getElementById(given ?? 'zantovel');
    const shown = element.getClientRects().length ? element : element.parentElement;
    const box = shown.getBoundingClientRect();
    return {x: box.left, y: box.top, width: box.width, height: box.height};
  }, id);

// TEXT on the system's clipboard, written there by the page in a click on the radius box: an
// engine lets a page write to it only in answer to the user. WebKit now and then never finishes
// a write: after a second, the click is made again, up to three times.
async function putOnClipboard(tab, text) {
  for (let attempt = 1; ; ++attempt) {
    await tab.evaluate((given) => {
      window.clipboardWritten = null;
      document.getElementById('Text2-0').addEventListener(
        'click',
        () => {
          navigator.clipboard.writeText(given).then(
            () => {
              window.clipboardWritten = 'written';
            },
            (error) => {
              window.clipboardWritten = String(error);
            }
          );
        },
        {once: true}
      );
    }, text);
    const box = await boxInView(tab, 'Text2-0');
    await tab.clickAt(box.x + box.width / 2, box.y + box.height / 2);
    const deadline = Date.now() + 1000;
    let written = null;
    while (written === null && Date.now() < deadline) {
      written = await tab.evaluate(() => window.clipboardWritten);
    }
    if (written !== null || attempt === 3) {
      assert.equal(written, 'written', inEngine('the clipboard'));
      return;
    }
  }
}

async function replaceRadius(tab, text) {
  await focusOn(tab, 'Text2-0');
  await tab.press('KeyA', {control: true});
  await tab.type(text);
}

async function runStep(tab, step) {
  switch (step.action) {
    case 'click':
      await tab.click(`#${step.button}`);
      break;
    case 'clickTwice':
      await tab.click(`#${step.button}`);
      await closeReports(tab);
      await tab.click(`#${step.button}`);
      break;
    case 'pressKey':
      await focusOn(tab, step.button);
      await tab.press(step.key);
      if (step.key === 'Enter' || step.key === 'NumpadEnter') {
        assert.equal(
          await tab.evaluate(() => window.lastKeyTaken),
          true,
          inEngine(`${step.key} was the page's to take`)
        );
      }
      break;
    case 'typeRadius':
      await replaceRadius(tab, step.text);
      break;
    default:
      throw new Error(`no such step: ${step.action}`);
  }
  await closeReports(tab);
}

describe(`the window in ${engineName}`, () => {
  let tab;
  before(async () => {
    tab = await openWindow();
  });
  after(async () => tab?.close());

  for (const row of rows.texts) {
    test(`text: ${row.name}`, async () => {
      const text = await tab.evaluate((id) => {
        const element = document.getElementById(id);
        return element.tagName === 'INPUT' || element.tagName === 'TEXTAREA'
          ? element.value
          : element.textContent;
      }, row.id);
      assert.equal(text, shown(row.text), inEngine(row.name));
    });
  }

  test('the focus starts in the statement, which shows its start', async () => {
    assert.equal(await focused(tab), rows.firstFocus, inEngine('the first focus'));
  });

  test('every control takes the window font', async () => {
    for (const id of rows.everyControl) {
      const font = await tab.evaluate((i) => {
        const style = getComputedStyle(document.getElementById(i));
        return [
          style.fontFamily.split(',')[0].replaceAll('"', ''),
          style.fontSize,
          style.fontWeight,
          style.fontStyle,
        ];
      }, id);
      assert.deepEqual(
        font,
        [rows.font.family, `${rows.font.pixels}px`, String(rows.font.weight), 'normal'],
        inEngine(id)
      );
    }
  });

  for (const row of rows.geometry) {
    test(`geometry: ${row.name}`, async () => {
      const [panel, box] = await tab.evaluate(placedBoxes, row.id);
      assert.deepEqual([panel.width, panel.height], rows.client, inEngine('the window'));
      assert.deepEqual(
        [box.left - panel.left, box.top - panel.top, box.width, box.height],
        row.at96,
        inEngine(row.name)
      );
    });
  }

  test('colours: each control painted in its own', async () => {
    await focusOn(tab, 'Text2-0');
    const origin = await tab.evaluate(() => {
      const panel = document.getElementById('zantovel').getBoundingClientRect();
      return [panel.left, panel.top];
    });
    const pixelAt = decodePng(await tab.screenshot());
    for (const row of rows.colours) {
      const offset = row.id
        ? await tab.evaluate((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            const panel = document.getElementById('zantovel').getBoundingClientRect();
            return [box.left - panel.left, box.top - panel.top];
          }, row.id)
        : [0, 0];
      const expected =
        row.expected ??
        (await tab.evaluate(
          (id) =>
            getComputedStyle(document.getElementById(id))
              .backgroundColor.match(/\d+/g)
              .slice(0, 3)
              .map(Number),
          row.id
        ));
      const x = Math.round(origin[0] + offset[0] + row.where[0]);
      const y = Math.round(origin[1] + offset[1] + row.where[1]);
      assert.deepEqual(pixelAt(x, y), expected, inEngine(row.name));
    }
  });
});

describe(`the construction's formulas in ${engineName}`, () => {
  let tab;
  before(async () => {
    tab = await openWindow({width: 1024, height: 768});
  });
  after(async () => tab?.close());

  // 0.3 has the informatics side's every kind of formula: numbers' powers, negative ones too.
  for (const radius of ['0.3', '2.5']) {
    test(`every formula painted, its scripts set alike and its lines' spacing kept, R = ${radius}`, async () => {
      await replaceRadius(tab, radius);
      await tab.click('#Command1-0');
      await closeReports(tab);
      // How the program holds R is filled in a frame after the press.
      await until(
        tab,
        () => !document.querySelector('[aria-busy]:not(#zantovel)'),
        null,
        'the construction'
      );
      const boxes = await tab.evaluate(scriptBoxes);
      assertScriptsPainted(decodePng(await tab.screenshot()), boxes, inEngine(`R = ${radius}`));
      // Laid out only near the screen, where the engine can leave it out until then.
      await tab.evaluate(() =>
        document.querySelector('.construction-informatics').scrollIntoView()
      );
      assert.ok(
        await tab.evaluate(
          () => document.querySelector('.construction-bits').getBoundingClientRect().height > 0
        ),
        inEngine('how the program holds R, laid out in view')
      );
      assertEvenFormulas(await tab.evaluate(formulaPlaces), inEngine(`R = ${radius}`));
    });
  }
});

// In a browser of its own, which shows every page in the system's colours.
describe(`forced colours in ${engineName}`, () => {
  test("the marked row, square and point stay marked, and the window's colours give way", async (context) => {
    if (engineName === 'webkit') {
      context.skip('WebKit has no forced colours');
      return;
    }
    const forced = await launchEngine(engineName, {forcedColours: true});
    try {
      const tab = await forced.open({width: 1024, height: 768});
      await tab.goto(pageUrl);
      await started(tab);
      await replaceRadius(tab, '2.5');
      await tab.click('#Command1-0');
      await focusOn(tab, 'construction-step');
      await tab.press('ArrowRight');
      assertMarkedInForcedColours(await tab.evaluate(markedAgainstTheRest), forced.name);
    } finally {
      await forced.close();
    }
  });
});

describe(`presses in ${engineName}`, () => {
  for (const row of rows.presses) {
    // A held key's repeats are Chromium's to send.
    if (row.steps.some((step) => step.action === 'holdKey')) {
      continue;
    }
    test(row.name, async () => {
      const tab = await openWindow();
      try {
        for (const step of row.steps) {
          await runStep(tab, step);
        }
        assert.equal(await value(tab, 'Text2-0'), row.radius, inEngine('the radius box'));
        assert.equal(await value(tab, 'Text2-1'), row.area, inEngine('the area box'));
        const reports = await tab.evaluate(() => window.reports);
        assert.deepEqual(
          reports.map((report) => report.text),
          row.messages,
          inEngine('the reports')
        );
        for (const report of reports) {
          assert.equal(report.title, rows.errorTitle, inEngine('the report title'));
        }
      } finally {
        await tab.close();
      }
    });
  }
});

describe(`keys and input in ${engineName}`, () => {
  let tab;
  before(async () => {
    tab = await openWindow();
  });
  after(async () => tab?.close());
  const reset = async () => {
    await tab.goto(pageUrl);
    await started(tab);
  };

  for (const row of rows.lengths) {
    test(`length: ${row.name}`, async () => {
      await reset();
      if (row.pasted !== null) {
        await putOnClipboard(tab, row.pasted);
      }
      await focusOn(tab, 'Text2-0');
      if (row.selectAll) {
        await tab.press('KeyA', {control: true});
      } else {
        await tab.press('End');
      }
      if (row.pasted !== null) {
        await tab.press('KeyV', {control: true});
      }
      await tab.type(row.typed);
      assert.equal(await value(tab, 'Text2-0'), row.expected, inEngine(row.name));
    });
  }

  for (const row of rows.pageTabs) {
    test(`tab order: ${row.name}`, async () => {
      await reset();
      assert.equal(await focused(tab), rows.firstFocus, inEngine('the first focus'));
      const besideWindow = await tab.evaluate(() =>
        Array.from(document.querySelectorAll('#zantovel-companion :is(a[href], input, button)'))
          .filter((control) => control.getClientRects().length > 0)
          .map((control) => control.id || control.getAttribute('href'))
      );
      const expected = row.visited.flatMap((stop) =>
        stop === 'beside the window'
          ? row.shift
            ? [...besideWindow].reverse()
            : besideWindow
          : stop === 'outside the page'
            ? engine.leavesPage
              ? ['']
              : []
            : [stop]
      );
      // Outside the page is the browser's own: how many stops it has there is its own too.
      const visited = [];
      for (const stop of expected) {
        await tab.press('Tab', {shift: row.shift});
        let now = await focused(tab);
        for (let more = 0; stop !== '' && now === '' && more < 8; ++more) {
          await tab.press('Tab', {shift: row.shift});
          now = await focused(tab);
        }
        visited.push(now);
      }
      assert.deepEqual(visited, expected, inEngine(row.name));
    });
  }

  for (const row of rows.quietKeys) {
    test(`quiet key: ${row.name}`, async () => {
      await reset();
      await replaceRadius(tab, '3E4');
      await focusOn(tab, row.focused);
      await tab.press(row.key, {control: row.held === 'Control', alt: row.held === 'Alt'});
      assert.equal(await value(tab, 'Text2-0'), '3E4', inEngine(row.name));
      assert.equal(await value(tab, 'Text2-1'), '', inEngine(row.name));
      assert.equal(await focused(tab), row.focused, inEngine(row.name));
    });
  }

  for (const row of rows.captions) {
    test(`caption: ${row.name}`, async () => {
      await reset();
      await tab.click(`#${row.label}`);
      assert.equal(await focused(tab), row.box ?? rows.firstFocus, inEngine(row.name));
    });
  }
});

// Random keys, pastes and clicks over the whole window (monkey.mjs), fewer than in Chromium,
// as each step here is a round of the engine's driver. A paste, written by the page in a click
// on the radius box, goes there.
describe(`monkey in ${engineName}`, () => {
  test('random use keeps every rule', async (context) => {
    const tab = await openWindow();
    context.after(() => tab.close());
    await tab.evaluate(() => {
      window.pageErrors = [];
      window.addEventListener('error', (event) => window.pageErrors.push(event.message));
      window.addEventListener('unhandledrejection', (event) =>
        window.pageErrors.push(String(event.reason))
      );
    });
    const driver = {
      value: (id) => value(tab, id),
      reports: () => tab.evaluate(() => window.reports),
      type: (character) => tab.type(character),
      press: (key, modifier) =>
        tab.press(key, {shift: modifier === 'Shift', control: modifier === 'Control'}),
      async paste(text, selectingFirst) {
        await putOnClipboard(tab, text);
        if (selectingFirst) {
          await tab.press('KeyA', {control: true});
        }
        await tab.press('KeyV', {control: true});
      },
      async click(id, x, y) {
        const box = await boxInView(tab, id);
        await tab.clickAt(box.x + x * box.width, box.y + y * box.height);
      },
      closeReports: () => closeReports(tab),
      errors: () => tab.evaluate(() => window.pageErrors),
    };
    await playMonkey({rows, driver, steps: 300, label: inEngine('')});
  });
});

describe(`print in ${engineName}`, () => {
  test('the worksheet, the window and the construction, fits one A4 page', async (context) => {
    const tab = await openWindow();
    try {
      if (!tab.pdf) {
        context.skip("the engine's driver cannot print");
        return;
      }
      await replaceRadius(tab, '2.5');
      await tab.click('#Command1-0');
      // How the program holds the numbers follows on sheets of its own.
      await tab.evaluate(() => document.querySelector('.construction-informatics').remove());
      const pages = pdfPageCount(await tab.pdf());
      assert.equal(pages, 1, inEngine('the worksheet'));
    } finally {
      await tab.close();
    }
  });
});

describe(`a phone's width in ${engineName}`, () => {
  // MiniBrowser's window is no narrower than its toolbar: there the narrowest it gives.
  test('at 360 px the window is fitted to what the page shows of it', async () => {
    const tab = await openWindow({width: 360, height: 640});
    try {
      // WebKit gives a zoomed element's box in its own, unzoomed, pixels.
      const placed = await tab.evaluate(() => {
        const panel = document.getElementById('zantovel');
        const box = panel.getBoundingClientRect();
        const zoom = parseFloat(panel.style.zoom || '1');
        const unzoomed = Math.abs(box.width - parseFloat(getComputedStyle(panel).width)) < 1;
        const scale = unzoomed ? zoom : 1;
        return {
          left: box.left * scale,
          right: box.right * scale,
          width: box.width * scale,
          height: box.height * scale,
          shown: document.documentElement.clientWidth,
        };
      });
      assert.ok(placed.shown < rows.client[0], inEngine('narrower than the window'));
      assert.ok(
        placed.left >= 0 && placed.right <= placed.shown + 0.5,
        inEngine(JSON.stringify(placed))
      );
      assert.ok(
        Math.abs(placed.width / placed.height - rows.client[0] / rows.client[1]) < 0.01,
        inEngine('in proportion')
      );
      await replaceRadius(tab, '2.5');
      await tab.click('#Command1-0');
      assert.equal(await value(tab, 'Text2-1'), '25', inEngine('the press'));
    } finally {
      await tab.close();
    }
  });
});

describe(`the app from a server in ${engineName}`, () => {
  let folder;
  let server;
  let origin;
  let tab;
  const visit = async () => {
    await tab.goto(`${origin}/`);
    await started(tab);
  };
  before(async () => {
    folder = copiedFolder(process.env.ZANTOVEL_SERVER_FOLDER);
    server = await serve(folder);
    origin = `http://127.0.0.1:${server.port}`;
    tab = await engine.open();
    await visit();
  });
  after(async () => {
    await tab?.close();
    await server?.stop();
    rmSync(folder, {recursive: true, force: true});
  });

  test('its worker installs and controls the page', async () => {
    await until(tab, () => navigator.serviceWorker.controller !== null, null, 'the worker');
    await visit();
    assert.equal(
      await tab.evaluate(() => navigator.serviceWorker.controller?.scriptURL),
      `${origin}/service-worker.js`,
      inEngine('the worker after a reload')
    );
  });

  test('with the server gone, a reload shows the window, and 2.5 gives 25', async () => {
    await server.stop();
    await visit();
    await replaceRadius(tab, '2.5');
    await tab.click('#Command1-0');
    assert.equal(await value(tab, 'Text2-1'), '25', inEngine('offline'));
  });

  test('a new build on the server shows within two visits, and the old one is removed', async () => {
    const [old] = await tab.evaluate(() => caches.keys());
    rebuild(folder);
    server = await serve(folder, new URL(origin).port);
    const rebuilt = () => tab.evaluate(() => document.documentElement.dataset.build === '2');
    await visit();
    if (!(await rebuilt())) {
      const taken = await tab.evaluate(newWorkerState, old, longestWait);
      assert.equal(taken, 'activated', inEngine(`the new worker: ${taken}`));
      await visit();
    }
    assert.equal(await rebuilt(), true, inEngine('the new build'));
    const names = await tab.evaluate(() => caches.keys());
    assert.deepEqual(names.length, 1, inEngine(names.join(', ')));
    assert.notEqual(names[0], old, inEngine('the old cache'));
  });
});
