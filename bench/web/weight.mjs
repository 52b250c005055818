// The page's weight and start-up, measured in headless Chromium on this machine, each figure
// against its budget (exit 1 when one is over):
// - the whole first download (page, script, wasm, fonts, every sound) and the wasm gzipped, in
//   decimal megabytes (1 MB = 1,000,000 bytes);
// - the time from navigation to the first frame and to the menu over a phone's slow link
//   (Chromium's network emulation: 1.6 Mbps down, 750 kbps up, 150 ms latency), the median and
//   the worst of DAUB_WEIGHT_LOADS cold loads (default 3), and the menu on this machine's own
//   loopback;
// - the page's JS heap after a whole match;
// - the game's own work per frame during a match at 4x CPU throttling: the page's animation
//   frame callbacks (the game's step, its draw list and its GL calls) read from a trace; the
//   compositing that headless Chromium does in software afterwards is not the game's and is left
//   out.
// A benchmark, not a test: run it by hand or from bench/web-weight.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launchBrowser, phone, site } from '../../web/tests/support.mjs';

const MB = 1e6;
const budgets = {
  downloadMB: 6,
  wasmGzipMB: 1.0,
  jsHeapMB: 30,
  menuSecondsLocal: 2,
  slowFirstFrameSeconds: 6,
  slowMenuSeconds: 6,
  slowMenuSecondsWorst: 6,
  frameWorkMsMedian: 2,
};
const loads = Number(process.env.DAUB_WEIGHT_LOADS || 3);
// A phone on a slow mobile link, as Chromium emulates one (bytes per second).
const slowLink = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

const server = await serve(site);
const browser = await launchBrowser();
const figures = {};

// A fresh context (nothing cached), the page's marks in seconds, and the bytes it fetched.
async function coldLoad(link) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  if (link) await cdp.send('Network.emulateNetworkConditions', link);
  const traffic = { bytes: 0, files: 0 };
  cdp.on('Network.loadingFinished', (e) => {
    traffic.bytes += e.encodedDataLength;
    traffic.files++;
  });
  await page.goto(server.url);
  await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.menu, null, { timeout: 120000 });
  const marks = await page.evaluate(() => Module.daubPage.marks);
  return { context, page, cdp, traffic, firstFrame: marks.firstFrame / 1000, menu: marks.menu / 1000 };
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const percentile = (list, share) => [...list].sort((a, b) => a - b)[Math.min(list.length - 1, Math.floor(list.length * share))];

try {
  // Over the slow link.
  const firstFrames = [];
  const menus = [];
  for (let i = 0; i < loads; i++) {
    const load = await coldLoad(slowLink);
    firstFrames.push(load.firstFrame);
    menus.push(load.menu);
    await load.context.close();
  }
  figures.slowFirstFrameSeconds = median(firstFrames);
  figures.slowMenuSeconds = median(menus);
  figures.slowMenuSecondsWorst = Math.max(...menus);

  // On the loopback: the menu, everything a first visit fetches, a match and its heap.
  const load = await coldLoad(null);
  figures.menuSecondsLocal = load.menu;
  const { page, context, cdp } = load;
  await page.waitForFunction(() => Module.daubPage.soundsDone, null, { timeout: 120000 });
  await page.waitForTimeout(200);
  figures.downloadMB = load.traffic.bytes / MB;
  figures.downloadFiles = load.traffic.files;

  // The game's work per frame in a match on the clock, with the CPU four times slower.
  const watch = (r) => page.evaluate((x) => window.daubDrive(x), r);
  await watch({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
  await watch({ cmd: 'beginMatch', seed: 4242, rules: { mode: '2Card' } });
  await page.waitForFunction(() => window.daubDrive({ cmd: 'state' }).match?.gameIsStarted === true, null, { timeout: 60000, polling: 250 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const traced = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline', transferMode: 'ReportEvents' });
  await page.waitForTimeout(6000);
  await cdp.send('Tracing.end');
  await traced;
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const frames = events.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X').map((e) => e.dur / 1000);
  figures.framesTraced = frames.length;
  figures.frameWorkMsMedian = median(frames);
  figures.frameWorkMsP90 = percentile(frames, 0.9);

  // The rest of the match, through the driver as the page lets an observer, then the heap.
  await page.waitForFunction(() => window.daubDrive({ cmd: 'state' }).match?.gameIsFinished === true, null, { timeout: 300000, polling: 1000 });
  await page.waitForTimeout(4000);
  await watch({ cmd: 'tap', path: 'SubmitScoreBTN' });
  await page.waitForTimeout(6000);
  await cdp.send('HeapProfiler.collectGarbage');
  figures.jsHeapMB = (await cdp.send('Runtime.getHeapUsage')).usedSize / MB;
  figures.wasmMemoryMB = (await page.evaluate(() => Module.HEAPU8.length)) / MB;
  await context.close();

  const wasm = fs.readFileSync(path.join(site, 'daub.wasm'));
  figures.wasmMB = wasm.length / MB;
  // As served: the build's own gzip -9 form beside it, else gzip -9 here.
  const gz = path.join(site, 'daub.wasm.gz');
  figures.wasmGzipBytes = fs.existsSync(gz) ? fs.statSync(gz).size : zlib.gzipSync(wasm, { level: 9 }).length;
  figures.wasmGzipMB = figures.wasmGzipBytes / MB;
  const brotli = path.join(site, 'daub.wasm.br');
  if (fs.existsSync(brotli)) figures.wasmBrotliMB = fs.statSync(brotli).size / MB;
} finally {
  await browser.close();
  server.stop();
}

let over = 0;
const show = (name, unit, digits = 2) => {
  if (figures[name] === undefined) return;
  const budget = budgets[name];
  const fits = budget === undefined || figures[name] <= budget;
  if (!fits) over++;
  const verdict = budget === undefined ? '' : `  (budget ${budget} ${unit}: ${fits ? 'ok' : 'OVER'})`;
  console.log(`${name.padEnd(22)} ${figures[name].toFixed(digits)} ${unit}${verdict}`);
};
show('downloadMB', 'MB');
show('downloadFiles', 'files', 0);
show('wasmMB', 'MB');
show('wasmGzipMB', 'MB', 3);
show('wasmGzipBytes', 'bytes', 0);
show('wasmBrotliMB', 'MB', 3);
show('jsHeapMB', 'MB');
show('wasmMemoryMB', 'MB');
show('menuSecondsLocal', 's');
show('slowFirstFrameSeconds', 's');
show('slowMenuSeconds', 's');
show('slowMenuSecondsWorst', 's');
show('framesTraced', 'frames', 0);
show('frameWorkMsMedian', 'ms');
show('frameWorkMsP90', 'ms');
process.exit(over > 0 ? 1 : 0);
