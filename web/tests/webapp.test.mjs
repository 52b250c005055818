// The page as a phone's web app: a loading screen in the game's look with real progress over
// what the first frame needs (not emscripten's status text) that goes at the first frame; a
// manifest with the game's icons; files sent precompressed to a browser that accepts them; a
// second visit that starts with the network cut (the service worker); the screen kept on during
// a match.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { useServedPage, openGame, drive, animationFrames, phone, watchProblems, serve, site } from './support.mjs';

const env = useServedPage();

test('the loading screen shows real progress, never the runtime\'s own text, and goes at the first frame', { timeout: 120000 }, async () => {
  const context = await env.browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const problems = watchProblems(page);
  // Slow enough that the progress is seen between its ends.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 2e6, uploadThroughput: 2e6 });
  await page.goto(env.server.url);
  const during = await page.waitForFunction(() => {
    const loading = Module.daubPage && Module.daubPage.loading;
    const screen = document.getElementById('loading');
    if (!loading || !screen || loading.loaded < loading.total * 0.05 || loading.loaded > loading.total * 0.95) return null;
    return { caption: screen.textContent, value: Number(screen.getAttribute('aria-valuenow')), ...loading };
  }, null, { timeout: 60000 }).then((h) => h.jsonValue());
  assert.ok(during.value >= 5 && during.value <= 95, `part way: ${during.value} %`);
  assert.match(during.caption, /Loading… \d+%/);
  assert.doesNotMatch(during.caption, /Downloading|data\.\.\./);

  await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.firstFrame, null, { timeout: 60000 });
  const shown = await page.evaluate(() => Module.daubPage.loading.shown);
  assert.ok(shown.every((v, i) => i === 0 || v >= shown[i - 1]), 'the progress never goes back');
  assert.equal(shown[shown.length - 1], 100);
  // The whole wasm and data file were counted, as they unpack (the transfer is compressed).
  const loading = await page.evaluate(() => Module.daubPage.loading);
  assert.equal(loading.loaded, loading.total);
  await page.waitForFunction(() => !document.getElementById('loading'), null, { timeout: 5000 });
  assert.deepEqual(problems, []);
  await context.close();
});

test('the manifest names the game and its icons, which are the sizes they say', async () => {
  const request = (await env.browser.newContext()).request;
  const page = await (await request.get(env.server.url)).text();
  assert.match(page, /<link rel="manifest" href="manifest.webmanifest">/);
  const response = await request.get(env.server.url + 'manifest.webmanifest');
  assert.equal(response.status(), 200);
  assert.match(response.headers()['content-type'], /^application\/manifest\+json/);
  const manifest = await response.json();
  assert.equal(manifest.name, 'Daub');
  assert.equal(manifest.start_url, './');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
  const sizes = new Set();
  for (const icon of manifest.icons) {
    const png = await (await request.get(new URL(icon.src, env.server.url).href)).body();
    assert.deepEqual([...png.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(''), 'PNG', icon.src);
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
    assert.equal(png[25], 6, `${icon.src} has an alpha channel (RGBA)`);
    sizes.add(icon.sizes);
  }
  assert.ok(sizes.has('192x192') && sizes.has('512x512'));
});

test('files go precompressed to a browser that accepts it, and plain to one that does not', async () => {
  const request = (await env.browser.newContext()).request;
  for (const [accept, coding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['identity', undefined]]) {
    const response = await request.get(env.server.url + 'daub.wasm', { headers: { 'Accept-Encoding': accept } });
    assert.equal(response.status(), 200);
    assert.equal(response.headers()['content-encoding'], coding, accept);
    assert.equal(response.headers()['content-type'], 'application/wasm');
    assert.match(response.headers().vary || '', /Accept-Encoding/);
  }
  // What arrives is the wasm itself, whatever its coding.
  const plain = await (await request.get(env.server.url + 'daub.wasm', { headers: { 'Accept-Encoding': 'identity' } })).body();
  assert.deepEqual([...plain.subarray(0, 4)], [0, 0x61, 0x73, 0x6d]);
  const gz = await fetch(env.server.url + 'daub.wasm', { headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(gz.headers.get('content-encoding'), 'gzip');
  assert.ok(Number(gz.headers.get('content-length')) < plain.length * 0.5);
  assert.ok(zlib.gunzipSync(Buffer.from(await (await request.get(env.server.url + 'daub.wasm.gz')).body())).equals(plain));
});

test('after one visit the game starts with the network cut, its sounds too', { timeout: 180000 }, async () => {
  const context = await env.browser.newContext(phone);
  const first = await context.newPage();
  await first.goto(env.server.url);
  // The page's files are kept once the visit has them all (the sounds come last).
  await first.waitForFunction(() => Module.daubPage.offlineReady === true, null, { timeout: 120000 });
  const build = await first.evaluate(() => Module.daubBuild);
  assert.deepEqual(await first.evaluate(() => caches.keys()), [`daub-${build}`], 'one cache, named after the build');
  const sounds = await first.evaluate(() => Module.daubPage.soundsFetched);
  await first.close();

  await context.setOffline(true);
  const page = await context.newPage();
  const problems = watchProblems(page);
  await page.goto(env.server.url);
  await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.menu, null, { timeout: 60000 });
  assert.equal((await page.evaluate(() => window.daubDrive({ cmd: 'state' }))).scene, 'Menu');
  await page.waitForFunction(() => Module.daubPage.soundsDone, null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => Module.daubPage.soundsFetched), sounds, 'every sound, from the kept files');
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker served the page');
  assert.deepEqual(problems, []);
  await context.close();
});

test("a new build's files replace the old ones kept for offline", { timeout: 300000 }, async () => {
  // A copy of the page to build "again": the same files under a new build's name.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'daub-site-'));
  fs.cpSync(site, folder, { recursive: true });
  const server = await serve(folder);
  const context = await env.browser.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => Module.daubPage.offlineReady === true, null, { timeout: 120000 });
    const old = await page.evaluate(() => Module.daubBuild);

    for (const name of ['index.html', 'sw.js']) {
      const file = path.join(folder, name);
      fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(old, 'rebuilt'));
      // Built later: a server tells files apart by their time to the second.
      const later = new Date(Date.now() + 10000);
      fs.utimesSync(file, later, later);
      for (const packed of ['.gz', '.br']) fs.rmSync(file + packed, { force: true });
    }
    // The visit after it, online, still starts from the kept files and brings the new ones in.
    // Chromium looks for the new worker about a minute after that visit (measured: 63 s whether
    // the page asks for an update or not), so the wait allows three on a busy machine.
    await page.reload();
    for (const started = Date.now(); ; await page.waitForTimeout(250)) {
      if ((await page.evaluate(() => caches.keys())).join() === 'daub-rebuilt') break;
      assert.ok(Date.now() - started < 200000, 'the new build was kept in time');
    }
    await page.reload();
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.daubBuild, null, { timeout: 60000 });
    assert.equal(await page.evaluate(() => Module.daubBuild), 'rebuilt');
  } finally {
    await context.close();
    server.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('the screen is kept on during a match and let go after it', { timeout: 300000 }, async () => {
  const context = await env.browser.newContext({ ...phone, serviceWorkers: 'block' });
  await context.addInitScript(() => {
    // Headless Chromium has no screen to keep on; a phone's wake lock is stood in for.
    window.wakeLocks = [];
    Object.defineProperty(navigator, 'wakeLock', {
      value: {
        request(type) {
          const sentinel = new EventTarget();
          sentinel.type = type;
          sentinel.released = false;
          sentinel.release = () => {
            sentinel.released = true;
            sentinel.dispatchEvent(new Event('release'));
            return Promise.resolve();
          };
          window.wakeLocks.push(sentinel);
          return Promise.resolve(sentinel);
        },
      },
    });
  });
  const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
  const held = async () => {
    await animationFrames(page, 2);
    return page.evaluate(() => window.wakeLocks.filter((l) => !l.released && l.type === 'screen').length);
  };
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  assert.equal(await held(), 0, 'not on the menu');
  await drive(page, { cmd: 'settings', set: { TutorialIsPassed: 1 } });
  assert.equal((await drive(page, { cmd: 'beginMatch', seed: 4242, rules: { mode: '1Card' } })).ok, true);
  assert.equal((await drive(page, { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 })).met, true);
  assert.equal(await held(), 1, 'held in the match');

  // The browser lets it go while the page is hidden; shown again, the page takes it again.
  await page.evaluate(() => window.wakeLocks.forEach((l) => l.release()));
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  assert.equal(await held(), 0);
  await setHidden(false);
  assert.equal(await held(), 1, 'taken again when shown');

  // Over: the match's scene closes once the score is handed in, and the lock goes with it.
  assert.equal((await drive(page, { cmd: 'until', condition: { gameFinished: true }, maxSeconds: 200 })).met, true);
  await drive(page, { cmd: 'step', seconds: 4 });
  await drive(page, { cmd: 'tap', path: 'SubmitScoreBTN' });
  await drive(page, { cmd: 'step', seconds: 6 });
  assert.notEqual((await drive(page, { cmd: 'state' })).scene, 'Game');
  assert.equal(await held(), 0, 'let go after the match');
  assert.deepEqual(problems, []);
  await context.close();
});
