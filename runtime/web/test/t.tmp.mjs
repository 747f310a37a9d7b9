import {launchChromium} from './chromium.mjs';
const browser = await launchChromium();
for (const url of process.argv.slice(2)) {
  const rows = [];
  for (let i = 0; i < 12; ++i) {
    const tab = await browser.newPage();
    await tab.goto(url, {waitUntil: 'load'});
    const r = await tab.waitForFunction(() => {
      const fcp = performance.getEntriesByName('first-contentful-paint')[0];
      const nav = performance.getEntriesByType('navigation')[0];
      return fcp && [nav.responseEnd, nav.domInteractive, nav.domContentLoadedEventEnd, fcp.startTime].map(Math.round);
    });
    rows.push((await r.jsonValue()).join(' '));
    await tab.close();
  }
  console.log(url.slice(-20), rows.slice(4).join(' | '));
}
await browser.close();
