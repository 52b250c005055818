// Settings changed in the page are in the browser's storage once the save's write-back ends,
// and a reload of the page starts with them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, drive, phone } from './support.mjs';

const env = useServedPage();

test('settings changed through the settings panel survive a reload', async () => {
  const context = await env.browser.newContext(phone);
  let { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  const defaults = (await drive(page, { cmd: 'settings' })).settings;

  assert.equal((await drive(page, { cmd: 'tap', path: 'SettingsButton' })).ok, true);
  await drive(page, { cmd: 'step', seconds: 1 });
  for (const slider of ['MusicSlider', 'SoundSlider']) {
    const r = await drive(page, { cmd: 'slide', path: slider, value: 0.25 });
    assert.equal(r.ok, true, JSON.stringify(r));
  }
  await drive(page, { cmd: 'step', seconds: 1 });
  const changed = (await drive(page, { cmd: 'settings' })).settings;
  const keys = Object.keys(changed).filter((k) => changed[k] !== defaults[k]);
  assert.ok(keys.length >= 2, `the sliders changed stored settings: ${JSON.stringify(changed)}`);

  // The save started the write-back; it ends on its own, without the game's time moving.
  await page.waitForFunction(() => Module.daubPage.isStored() && Module.daubPage.writeBacks > 0);
  assert.equal(await page.evaluate(() => Module.daubPage.writeBackFailures), 0);

  await page.reload();
  await page.waitForFunction(() => typeof window.daubDrive === 'function');
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  const reloaded = (await drive(page, { cmd: 'settings' })).settings;
  for (const k of keys) assert.equal(reloaded[k], changed[k], `setting ${k} after the reload`);
  assert.deepEqual(problems, []);
  await context.close();
});
