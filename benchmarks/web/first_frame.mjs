// Times, in headless Chromium (or, with ENGINE=firefox or webkit, in Firefox ESR or WebKitGTK's
// MiniBrowser, which needs a display), the way from navigation to the first frame that shows
// content (the first contentful paint), for zantovel.html, for the plain page of its window (the
// same controls at the same places in the same colours and font, as one would write them by
// hand: no script, nothing beside the window, made here from the page's own window and its
// style) and for the least page that looks like it (a panel of the same size with one label in
// the same font). Runs taking turns, 30 of each by default (RUNS), each in a fresh tab, after a
// few that warm the browser up; prints the medians and means and their ratios, and the page's
// size. Given a second page (that of an earlier commit), it runs that one in the same turns and
// compares the two. Then, in one more tab, the time from a press of the window's first button to
// the construction laid out again beside it, after a few presses that warm it up, against a
// frame at 60 Hz.
//   [ENGINE=firefox|webkit] node benchmarks/web/first_frame.mjs build/web/zantovel.html [EARLIER_PAGE]
import {mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {launchChromium} from '../../runtime/web/test/chromium.mjs';
import {launchEngine} from '../../runtime/web/test/engines.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const page = resolve(process.argv[2] ?? 'build/web/zantovel.html');

// The page's window alone, plain: its markup, and its style as the page's program gives it (the
// last of the page's style, from the window's size on), with the rules that any page of such a
// window needs.
function plainWindow(text) {
  const window = text.match(/<main id="zantovel"[^>]*>[\s\S]*?<\/main>/)[0];
  const style = text.match(/<style>[\s\S]*(:root\{--zantovel-window-width[\s\S]*?)<\/style>/)[1];
  return `<!DOCTYPE html>
<html lang="bg">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zantovel</title>
<style>
html, body { margin: 0; height: 100%; }
body { display: flex; align-items: center; justify-content: center; }
#zantovel { position: relative; }
#zantovel > * { position: absolute; box-sizing: border-box; margin: 0; font: inherit; }
#zantovel > [hidden] { display: none; }
#zantovel > label { overflow: hidden; white-space: nowrap; }
#zantovel > input { padding: 0 2px; }
#zantovel > textarea { padding: 4px; resize: none; white-space: pre-wrap; }
#zantovel > button { padding: 0; border: 2px outset #c0c0c0; }
${style}</style>
</head>
<body>
${window.replace(' aria-busy="true"', '')}
</body>
</html>
`;
}
const plainFolder = mkdtempSync(join(tmpdir(), 'zantovel-plain-'));
const plain = join(plainFolder, 'plain_window.html');
writeFileSync(plain, plainWindow(readFileSync(page, 'utf8')));

const pages = {zantovel: page, plain, least: join(here, 'least_page.html')};
if (process.argv[3]) {
  pages.earlier = resolve(process.argv[3]);
}
const names = Object.keys(pages);
const runs = Number(process.env.RUNS ?? 30);

// Each engine's tabs behind one interface: open(), and a tab's goto(url), evaluate(fn, ...args)
// and close().
async function launch(engine) {
  if (engine !== 'chromium') {
    return launchEngine(engine);
  }
  const browser = await launchChromium();
  return {
    name: 'Chromium',
    async open() {
      const tab = await browser.newPage();
      return {
        goto: (url) => tab.goto(url, {waitUntil: 'load'}),
        evaluate: async (fn, ...args) => {
          await tab.bringToFront();
          return tab.evaluate(fn, ...args);
        },
        close: () => tab.close(),
      };
    },
    close: () => browser.close(),
  };
}

// Asked again until it gives something.
async function until(tab, fn) {
  for (;;) {
    const value = await tab.evaluate(fn);
    if (value) {
      return value;
    }
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

const engine = await launch(process.env.ENGINE ?? 'chromium');
const times = Object.fromEntries(names.map((name) => [name, []]));
// The first few tabs of a browser are slower whatever they show: warmed up, and not counted.
const warmUp = 5;
for (let run = -warmUp; run < runs; ++run) {
  for (const name of run % 2 ? [...names].reverse() : names) {
    const tab = await engine.open();
    await tab.goto(pathToFileURL(pages[name]).href);
    const paint = await until(tab, () => {
      const entry = performance.getEntriesByName('first-contentful-paint')[0];
      return entry && entry.startTime;
    });
    if (run >= 0) {
      times[name].push(paint);
    }
    await tab.close();
  }
}
// The presses on the page, then on the earlier one, each in one tab open alone: WebKit's driver
// keeps one tab, and Firefox gives a tab behind another no frames.
const pressed = names.filter((name) => name !== 'least' && name !== 'plain');
const pressTimes = Object.fromEntries(pressed.map((name) => [name, []]));
const laterTimes = Object.fromEntries(pressed.map((name) => [name, []]));
for (const name of pressed) {
  const tab = await engine.open();
  await tab.goto(pathToFileURL(pages[name]).href);
  await until(tab, () => !document.getElementById('zantovel').hasAttribute('aria-busy'));
  for (let run = -warmUp; run < runs; ++run) {
    // The click runs the handler and the construction's update; reading a box lays it out.
    const time = await tab.evaluate(
      (radius) => {
        document.getElementById('Text2-0').value = radius;
        const start = performance.now();
        document.getElementById('Command1-0').click();
        document.getElementById('zantovel-companion').getBoundingClientRect();
        return performance.now() - start;
      },
      String(run % 2 ? 2.5 : 9999)
    );
    // What the press leaves for the next frame (an element busy until then), filled and laid
    // out again as that frame does it.
    const later = await tab.evaluate(
      () =>
        new Promise((resolve) => {
          const waiting = () => document.querySelector('[aria-busy]:not(#zantovel)');
          const fill = () => {
            if (waiting()) {
              requestAnimationFrame(fill);
              return;
            }
            const section = document.getElementById('construction-informatics');
            if (!section) {
              resolve(0);
              return;
            }
            const html = section.innerHTML;
            section.innerHTML = '';
            document.getElementById('zantovel-companion').getBoundingClientRect();
            const start = performance.now();
            section.innerHTML = html;
            document.getElementById('zantovel-companion').getBoundingClientRect();
            resolve(performance.now() - start);
          };
          fill();
        })
    );
    if (run >= 0) {
      pressTimes[name].push(time);
      laterTimes[name].push(later);
    }
  }
  await tab.close();
}
await engine.close();
rmSync(plainFolder, {recursive: true});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
// Headless Chromium paints on frame boundaries, so the medians move in steps; the means do not.
const figures = (name) =>
  `${median(times[name]).toFixed(1)} ms, mean ${mean(times[name]).toFixed(1)} ms`;
const ratios = (name, against) =>
  `${(median(times[name]) / median(times[against])).toFixed(2)}, ` +
  `of the means ${(mean(times[name]) / mean(times[against])).toFixed(2)}`;
console.log(`${engine.name}: first contentful paint, medians of ${runs} runs each:`);
console.log(`  zantovel.html  ${figures('zantovel')}`);
if (pages.earlier) {
  console.log(`  earlier page   ${figures('earlier')}`);
}
console.log(`  plain window   ${figures('plain')}`);
console.log(`  least page     ${figures('least')}`);
console.log(`  ratio to the plain window  ${ratios('zantovel', 'plain')} (aim: 1.05)`);
console.log(`  ratio to the least page    ${ratios('zantovel', 'least')} (bar: 1.1)`);
if (pages.earlier) {
  console.log(`  ratio to the earlier page  ${ratios('zantovel', 'earlier')} (bar: 1.05)`);
}
console.log(`zantovel.html: ${(statSync(page).size / 1024).toFixed(1)} KiB (bar: 256 KiB)`);
const timeFigures = (values) =>
  `median ${median(values).toFixed(2)} ms, longest ${Math.max(...values).toFixed(2)} ms`;
console.log('a press to the construction laid out (bar: a frame, 16.7 ms):');
console.log(`  zantovel.html  ${timeFigures(pressTimes.zantovel)}`);
if (pages.earlier) {
  console.log(`  earlier page   ${timeFigures(pressTimes.earlier)}`);
}
console.log('then, in the next frame, how the program holds R filled in and laid out:');
console.log(`  zantovel.html  ${timeFigures(laterTimes.zantovel)}`);
if (pages.earlier) {
  console.log(`  earlier page   ${timeFigures(laterTimes.earlier)}`);
}
