// A driven page is `daub drive` in a page: its address takes the driver's options (refused as
// the command line refuses them), `quit` ends the session as natively, and it draws for a
// person watching, never once per request.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { useServedPage, openGame, drive, animationFrames, phone, NativeDriver, nativeBinary } from './support.mjs';

const env = useServedPage();

test('bad options in the address are refused with the reason, as on the command line', async () => {
  const cases = [
    ['seed=-1', /seed: '-1' is not a whole number/],
    ['seed=', /seed: must not be empty/],
    ['dt=0', /dt: '0' is not a number of seconds/],
    ['safe-area=900,900', /safe-area: '900,900' is not TOP,BOTTOM/],
    ['dev=yes', /dev: takes no value/],
  ];
  const context = await env.browser.newContext(phone);
  for (const [query, reason] of cases) {
    const { page } = await openGame(env.browser, env.server.url, `?drive&${query}`, context);
    const reply = await drive(page, { cmd: 'hello' });
    assert.equal(reply.ok, false, query);
    assert.equal(reply.error.type, 'badRequest', query);
    assert.match(reply.error.message, reason, query);
    await page.close();
  }
  await context.close();
});

test('the page draws once its requests pause, and for a screenshot; never once per request', { timeout: 120000 }, async () => {
  const { page, context, problems } = await openGame(env.browser, env.server.url);
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  await page.waitForFunction(() => Module.daubPage.drivenDraws >= 1, null, { timeout: 10000 });
  const draws = () => page.evaluate(() => Module.daubPage.drivenDraws);
  const before = await draws();

  // One request per round trip, as a test script sends them.
  const requests = 100;
  const started = Date.now();
  for (let i = 0; i < requests; i++) await drive(page, { cmd: 'step', frames: 1 });
  const perRequest = (Date.now() - started) / requests;
  assert.equal(await draws(), before, 'no picture while the requests keep coming');
  console.log(`# driven page: ${perRequest.toFixed(1)} ms a request (step 1 frame, one round trip each)`);

  await page.waitForTimeout(400);
  await animationFrames(page, 2);
  assert.equal(await draws(), before + 1, 'one picture once they pause');
  await animationFrames(page, 5);
  assert.equal(await draws(), before + 1, 'and no more while nothing changes');

  assert.equal((await drive(page, { cmd: 'screenshot', out: '/tmp/shot.png' })).ok, true);
  assert.equal(await draws(), before + 2, 'a screenshot draws the canvas at once');
  assert.deepEqual(problems, []);
  await context.close();
});

// Opens the settings panel and drags the music slider, with no frame after it.
const dragMusic = [
  { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 },
  { cmd: 'tap', path: 'SettingsButton' },
  { cmd: 'step', seconds: 1 },
  { cmd: 'slide', path: 'MusicSlider', value: 0.25 },
];

test('quit ends the session and writes what it has not saved, as natively', { timeout: 120000 }, async () => {
  const native = new NativeDriver();
  let nativeSettings;
  try {
    for (const r of dragMusic) assert.equal((await native.send(r)).ok, true, JSON.stringify(r));
    assert.equal((await native.send({ cmd: 'quit' })).ok, true);
    await new Promise((resolve) => (native.child.exitCode !== null ? resolve() : native.child.on('exit', resolve)));
    // What the next session on that folder starts with.
    const next = spawnSync(nativeBinary, ['drive', '--data-dir', native.dataDir], { input: '{"cmd":"settings"}\n', encoding: 'utf8' });
    nativeSettings = JSON.parse(next.stdout).settings;
  } finally {
    native.close();
  }

  const context = await env.browser.newContext(phone);
  const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
  for (const r of dragMusic) assert.equal((await drive(page, r)).ok, true, JSON.stringify(r));
  assert.deepEqual(await drive(page, { cmd: 'quit' }), { ok: true });
  const after = await drive(page, { cmd: 'state' });
  assert.equal(after.ok, false);
  assert.match(after.error.message, /session has ended/);
  assert.equal(await page.evaluate(() => Module.daubPage.sessionEnded), true);
  await page.waitForFunction(() => Module.daubPage.isStored());
  await page.close();

  const again = await openGame(env.browser, env.server.url, '?drive', context);
  assert.equal((await drive(again.page, dragMusic[0])).met, true);
  const stored = (await drive(again.page, { cmd: 'settings' })).settings;
  assert.deepEqual(stored, nativeSettings, 'the next session starts with what native quit left');
  assert.deepEqual([...problems, ...again.problems], []);
  await context.close();
});
