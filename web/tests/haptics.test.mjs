// Vibration in the page: a daub vibrates through navigator.vibrate when the player has the
// switch on and never when it is off, and where the browser has no navigator.vibrate the
// settings panel offers no Vibration switch at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, drive, animationFrames, phone } from './support.mjs';

const env = useServedPage();

// A phone whose navigator.vibrate records its calls (wrapped before the game loads), or one
// whose browser has none.
async function phoneContext({ withVibrate }) {
  const context = await env.browser.newContext(phone);
  await context.addInitScript((keep) => {
    if (!keep) {
      delete Navigator.prototype.vibrate;
      return;
    }
    window.vibrations = [];
    const real = Navigator.prototype.vibrate;
    Navigator.prototype.vibrate = function (pattern) {
      window.vibrations.push(pattern);
      return real ? real.call(this, pattern) : true;
    };
  }, withVibrate);
  return context;
}

// Plays into a match on the driven page and daubs the first called number on the board with a
// real touch; returns the game's state after it.
async function daubACalledNumber(page) {
  assert.equal((await drive(page, { cmd: 'beginMatch', seed: 4242, rules: { mode: '1Card' } })).ok, true);
  assert.equal((await drive(page, { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 })).met, true);
  let index = -1;
  for (let balls = 1; balls <= 20 && index < 0; balls++) {
    assert.equal((await drive(page, { cmd: 'until', condition: { ballsCalled: balls }, maxSeconds: 15 })).met, true);
    const state = await drive(page, { cmd: 'state' });
    index = state.boards[0].numbers.findIndex((n, i) => i !== 12 && state.balls.spawnedNumbers.includes(n));
  }
  assert.ok(index >= 0, 'a called number on the board');
  const cell = await drive(page, { cmd: 'object', path: `Board_0/Button_${index}` });
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap((cell.rect.x + cell.rect.width / 2) / ratio, (cell.rect.y + cell.rect.height / 2) / ratio);
  await animationFrames(page, 3);
  await drive(page, { cmd: 'step', frames: 2 });
  const state = await drive(page, { cmd: 'state' });
  assert.deepEqual(state.boards[0].correctlyPressed, [index], 'the touch daubed the number');
  return state;
}

for (const haptics of [1, 0]) {
  test(`a daub with the Vibration switch ${haptics ? 'on vibrates the phone' : 'off never vibrates it'}`, async () => {
    const context = await phoneContext({ withVibrate: true });
    const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
    assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
    const set = await drive(page, { cmd: 'settings', set: { IsHapticEnabled: haptics, TutorialIsPassed: 1 } });
    assert.equal(set.settings.IsHapticEnabled, haptics);
    await daubACalledNumber(page);
    const calls = await page.evaluate(() => window.vibrations);
    if (haptics) {
      assert.ok(calls.length >= 1, 'navigator.vibrate was called');
      assert.ok(calls.every((ms) => Number.isInteger(ms) && ms > 0 && ms <= 200), JSON.stringify(calls));
    } else {
      assert.deepEqual(calls, []);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('the settings panel has a Vibration switch only where the browser can vibrate', async () => {
  for (const withVibrate of [true, false]) {
    const context = await phoneContext({ withVibrate });
    const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
    assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
    assert.equal((await drive(page, { cmd: 'tap', path: 'SettingsButton' })).hit, 'SettingsButton');
    await drive(page, { cmd: 'step', frames: 30 });
    assert.equal((await drive(page, { cmd: 'object', path: 'MusicSlider' })).ok, true, 'the panel is open');
    for (const name of ['HapticButton', 'HapticLabel']) {
      const reply = await drive(page, { cmd: 'object', path: name });
      assert.equal(reply.ok, withVibrate, `${name} with${withVibrate ? '' : 'out'} navigator.vibrate: ${JSON.stringify(reply)}`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  }
});
