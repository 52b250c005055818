// Sound in the page as a phone's browser allows it: the game starts without waiting for its
// sounds, fetches them after the first frame (effects and music first, then the caller's
// clips), and its audio runs once touched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, phone, watchProblems } from './support.mjs';

const env = useServedPage();

test('sounds come after the first frame, each once, and run once touched', { timeout: 120000 }, async () => {
  const context = await env.browser.newContext(phone);
  const page = await context.newPage();
  const problems = watchProblems(page);
  const sounds = [];
  page.on('request', (r) => {
    if (r.url().endsWith('.ogg')) sounds.push(r.url());
  });
  await page.goto(env.server.url);
  await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.firstFrame);
  // The device opens once the effects and music are in; the browser holds it until a touch.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, null, { timeout: 60000 });
  // Headless Chromium lets sound start without a gesture whatever its flags say, so whether
  // the device waits for the touch is not seen here; that it runs once touched is.

  await page.touchscreen.tap(180, 480);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });

  await page.waitForFunction(() => Module.daubPage.soundsDone, null, { timeout: 60000 });
  const list = await (await page.request.get(env.server.url + 'assets/sounds.json')).json();
  assert.equal(await page.evaluate(() => Module.daubPage.soundsFetched), list.early.length + list.late.length);
  assert.equal(sounds.length, list.early.length + list.late.length, 'each sound fetched once');
  assert.ok(list.late.some((f) => f.startsWith('voice/')), "the caller's clips are among the late ones");
  assert.deepEqual(problems, []);
  await context.close();
});

test('a hidden page is muted and ticked by a timer, and sounds again when shown', { timeout: 120000 }, async () => {
  const context = await env.browser.newContext(phone);
  const page = await context.newPage();
  const problems = watchProblems(page);
  await page.goto(env.server.url);
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, null, { timeout: 60000 });
  await page.touchscreen.tap(180, 480);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
  // Headless Chromium never hides a tab, so the page is told it is hidden as a browser tells it.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: 10000 });
  await page.waitForFunction(() => Module.daubPage.hiddenFrames >= 2, null, { timeout: 10000 });
  await setHidden(false);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
  const ticks = await page.evaluate(() => Module.daubPage.hiddenFrames);
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => Module.daubPage.hiddenFrames), ticks, 'no timer ticks once shown');
  assert.deepEqual(problems, []);
  await context.close();
});
