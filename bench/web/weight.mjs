// The page's weight and start-up, measured in headless Chromium on this machine: the whole
// first download (page, script, wasm, fonts, every sound), the wasm gzipped, the page's JS heap
// after a whole match, and how long after navigation the menu is drawn. Prints each figure with
// its budget and exits 1 when one is over it. A benchmark, not a test: run it by hand or from
// bench/web-weight.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launchBrowser, phone, site } from '../../web/tests/support.mjs';

const MB = 1024 * 1024;
const budgets = { downloadMB: 6, wasmGzipMB: 1.2, jsHeapMB: 30, menuSeconds: 2 };
const loads = Number(process.env.DAUB_WEIGHT_LOADS || 5);

const server = await serve(site);
const browser = await launchBrowser();
const figures = {};
try {
  // Start-up: a fresh context each time (nothing cached), the menu's mark from the page.
  const menuTimes = [];
  let downloaded = 0;
  let files = 0;
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    // Bytes as they came over the wire, headers included, for every request of the page.
    let bytes = 0;
    let count = 0;
    const network = await context.newCDPSession(page);
    await network.send('Network.enable');
    network.on('Network.loadingFinished', (e) => {
      bytes += e.encodedDataLength;
      count++;
    });
    await page.goto(server.url);
    await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.menu, null, { timeout: 60000 });
    menuTimes.push((await page.evaluate(() => Module.daubPage.marks.menu)) / 1000);
    if (i === 0) {
      // Everything a first visit fetches, the caller's clips included.
      await page.waitForFunction(() => Module.daubPage.soundsDone, null, { timeout: 120000 });
      await page.waitForTimeout(200);
      downloaded = bytes;
      files = count;

      // A whole one-card match played through the driver, then the heap as the page has it.
      const drive = (r) => page.evaluate((x) => window.daubDrive(x), r);
      await drive({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
      await drive({ cmd: 'beginMatch', seed: 4242, rules: { mode: '1Card' } });
      await drive({ cmd: 'until', condition: { gameFinished: true }, maxSeconds: 300 });
      await drive({ cmd: 'step', seconds: 4 });
      await drive({ cmd: 'tap', path: 'SubmitScoreBTN' });
      await drive({ cmd: 'step', seconds: 6 });
      const cdp = await context.newCDPSession(page);
      await cdp.send('HeapProfiler.collectGarbage');
      const heap = await cdp.send('Runtime.getHeapUsage');
      figures.jsHeapMB = heap.usedSize / MB;
      figures.wasmMemoryMB = (await page.evaluate(() => Module.HEAPU8.length)) / MB;
    }
    await context.close();
  }
  menuTimes.sort((a, b) => a - b);
  figures.menuSeconds = menuTimes[Math.floor(menuTimes.length / 2)];
  figures.menuSecondsWorst = menuTimes[menuTimes.length - 1];
  figures.downloadMB = downloaded / MB;
  figures.downloadFiles = files;
  const wasm = fs.readFileSync(path.join(site, 'daub.wasm'));
  figures.wasmMB = wasm.length / MB;
  figures.wasmGzipMB = zlib.gzipSync(wasm, { level: 9 }).length / MB;
} finally {
  await browser.close();
  server.stop();
}

let over = 0;
const show = (name, unit, digits = 2) => {
  const budget = budgets[name];
  const verdict = budget === undefined ? '' : figures[name] <= budget ? `  (budget ${budget} ${unit}: ok)` : `  (budget ${budget} ${unit}: OVER)`;
  if (budget !== undefined && figures[name] > budget) over++;
  console.log(`${name.padEnd(18)} ${figures[name].toFixed(digits)} ${unit}${verdict}`);
};
show('downloadMB', 'MB');
console.log(`downloadFiles      ${figures.downloadFiles}`);
show('wasmMB', 'MB');
show('wasmGzipMB', 'MB');
show('jsHeapMB', 'MB');
show('wasmMemoryMB', 'MB');
show('menuSeconds', 's');
show('menuSecondsWorst', 's');
process.exit(over > 0 ? 1 : 0);
