// The page fits the phone: the game's screen is the viewport times the device pixel ratio, the
// CSS safe-area insets reach the game in screen pixels, a rotation changes the screen, and a
// double tap neither zooms, scrolls nor selects.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, drive, animationFrames } from './support.mjs';

const env = useServedPage();

test('the screen follows the viewport, its pixel ratio, its insets and a rotation', async () => {
  const { page, context, problems } = await openGame(env.browser, env.server.url);
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  let screen = (await drive(page, { cmd: 'state' })).screen;
  assert.deepEqual([screen.width, screen.height], [1080, 1920]);
  assert.deepEqual(screen.safeArea, { top: 0, bottom: 0, left: 0, right: 0 });

  // A notch on top and a home bar below, as a phone's browser reports them.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 30, bottom: 20, left: 0, right: 0 } });
  await animationFrames(page, 3);
  screen = (await drive(page, { cmd: 'state' })).screen;
  assert.deepEqual(screen.safeArea, { top: 90, bottom: 60, left: 0, right: 0 });

  // Turned on its side.
  await page.setViewportSize({ width: 640, height: 360 });
  await animationFrames(page, 3);
  screen = (await drive(page, { cmd: 'state' })).screen;
  assert.deepEqual([screen.width, screen.height], [1920, 1080]);
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  assert.deepEqual(canvas, [1920, 1080], 'the canvas has a pixel for every screen pixel');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a double tap neither zooms, scrolls nor selects text', async () => {
  const { page, context, problems } = await openGame(env.browser, env.server.url);
  await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 });
  for (const [x, y] of [[180, 120], [60, 600]]) {
    await page.touchscreen.tap(x, y);
    await page.touchscreen.tap(x, y);
  }
  await animationFrames(page, 5);
  const view = await page.evaluate(() => ({
    scale: window.visualViewport.scale,
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    selected: String(window.getSelection()),
  }));
  assert.deepEqual(view, { scale: 1, scrollX: 0, scrollY: 0, selected: '' });
  assert.deepEqual(problems, []);
  await context.close();
});
