// A match on a phone is played on the wall clock: whatever the phone's speed, a 2:00 match lasts
// 2:00 of real time and each ball's countdown its 2.5 s, a stalled page catches up instead of
// slowing the match down, and the log the host gets with the score re-plays natively to that
// score. Played in real time with real touches, once at full speed (with a 3 s stall of the
// page and a 4 s freeze of the tab) and once under 6x CPU throttling, side by side: about two
// and a half minutes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, phone, watchProblems, verifyNatively } from './support.mjs';

const env = useServedPage();
const kMatchSeconds = 120;
const kBallSeconds = 2.5;

// Taps at a game object's centre with a real touch on the host page.
async function touch(page, frame, path) {
  const r = await frame.evaluate((p) => window.daubDrive({ cmd: 'object', path: p }), path);
  if (!r.ok) throw new Error(`no ${path}: ${JSON.stringify(r)}`);
  const box = await (await page.$('#game')).boundingBox();
  const scale = box.width / (await frame.evaluate(() => window.daubDrive({ cmd: 'state' }).screen.width));
  await page.touchscreen.tap(box.x + (r.rect.x + r.rect.width / 2) * scale, box.y + (r.rect.y + r.rect.height / 2) * scale);
}

async function playInRealTime(browser, url, { throttle, seed, stallAtSecond, freezeAtSecond }) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const problems = watchProblems(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.goto(url + 'host/index.html');
  await page.evaluate((s) => { window.daubHostNextMatch = { seed: s, rules: { Mode: '1Card' }, cash: true }; }, seed);
  const frame = await (await page.waitForSelector('#game')).contentFrame();
  await frame.waitForFunction(() => typeof window.daubDrive === 'function', null, { timeout: 120000 });
  const state = () => frame.evaluate(() => window.daubDrive({ cmd: 'state' }));
  const until = (check, what, timeout = 60000) =>
    frame.waitForFunction(check, null, { timeout, polling: 100 }).catch(() => { throw new Error(`never: ${what}`); });

  // Watched, not driven: time is the clock's, and the driver will not step it.
  const refused = await frame.evaluate(() => window.daubDrive({ cmd: 'step', frames: 10 }));
  assert.equal(refused.error?.type, 'unavailable', JSON.stringify(refused));

  await until(() => window.daubDrive({ cmd: 'state' }).scene === 'Menu', 'the menu');
  await frame.evaluate(() => window.daubDrive({ cmd: 'settings', set: { TutorialIsPassed: 1 } }));
  await touch(page, frame, 'PlayButton');
  await until(() => window.daubDrive({ cmd: 'state' }).scene === 'Game', 'the game scene');
  await until(() => window.daubDrive({ cmd: 'find', name: 'IntoThemeStartBtn' }).objects.length > 0, 'the intro');
  await touch(page, frame, 'IntoThemeStartBtn');

  // The player: taps the newest ball's cell when it is on the board, after a person's reaction
  // (0.5 to 0.9 s, varied) and not every time (a person misses some): the verifier judges that too.
  const cells = [];
  for (let i = 0; i < 25; i++) cells.push(`Board_0/Button_${i}`);
  let started = null;
  let startedSceneTime = 0;
  let finished = null;
  let finishedSceneTime = 0;
  const balls = [];  // wall-clock seconds at which each ball was first seen
  let stalled = false;
  let frozen = false;
  let tapped = 0;
  while (finished === null) {
    const s = await state();
    const now = Date.now() / 1000;
    if (started === null && s.match.gameIsStarted) {
      started = now;
      startedSceneTime = s.sceneTime;
    }
    if (s.match.gameIsFinished) {
      finished = now;
      finishedSceneTime = s.sceneTime;
      break;
    }
    while (balls.length < s.balls.spawnedNumbers.length) balls.push(now);
    const newest = s.balls.spawnedNumbers.at(-1);
    const board = s.boards.find((b) => b.shown) || s.boards[0];
    const at = board ? board.numbers.indexOf(newest) : -1;
    const calledAt = balls[s.balls.spawnedNumbers.length - 1];
    const reaction = 0.5 + ((s.balls.spawnedNumbers.length * 7919) % 41) / 100;
    const skipped = s.balls.spawnedNumbers.length % 5 === 0;
    if (newest && at >= 0 && board.cells[at].look === 'open' && !skipped && now - calledAt >= reaction) {
      await touch(page, frame, cells[at]);
      tapped++;
    }
    if (!stalled && stallAtSecond !== undefined && started !== null && now - started > stallAtSecond) {
      stalled = true;
      // The page's thread is busy for 3 s: no frame, no input; the match's clock must run on.
      await frame.evaluate(() => { const t = performance.now(); while (performance.now() - t < 3000); });
    }
    if (!frozen && freezeAtSecond !== undefined && started !== null && now - started > freezeAtSecond) {
      frozen = true;
      // The browser freezes the tab for 4 s (as a phone does with a tab in the background).
      await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
      await new Promise((r) => setTimeout(r, 4000));
      await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    }
    if (started !== null && now - started > kMatchSeconds + 30) throw new Error('the match did not end in time');
    await new Promise((r) => setTimeout(r, 120));
  }
  await page.waitForFunction(() => window.daubHost.scores.length === 1, null, { timeout: 30000, polling: 100 });
  const host = await page.evaluate(() => window.daubHost);
  await context.close();
  return { throttle, started, finished, startedSceneTime, finishedSceneTime, balls, tapped, host, problems };
}

test('a match lasts its real two minutes at any speed and its log verifies natively', { timeout: 600000 }, async () => {
  const runs = await Promise.all([
    playInRealTime(env.browser, env.server.url, { throttle: 1, seed: 4242, stallAtSecond: 30, freezeAtSecond: 60 }),
    playInRealTime(env.browser, env.server.url, { throttle: 6, seed: 4343 }),
  ]);
  for (const run of runs) {
    const what = `at ${run.throttle}x`;
    const seconds = run.finished - run.started;
    assert.ok(Math.abs(seconds - kMatchSeconds) <= 2, `${what}: the match lasted ${seconds.toFixed(2)} s of real time`);
    const gameSeconds = run.finishedSceneTime - run.startedSceneTime;
    assert.ok(Math.abs(gameSeconds - seconds) <= 1.5, `${what}: ${gameSeconds.toFixed(2)} s of game time in ${seconds.toFixed(2)} s`);
    // The balls of the match, first to last: each countdown its real 2.5 s. The next ball comes
    // in the first frame after a countdown ends, so slow frames (a loaded machine, throttling)
    // add a fraction of a frame to each; a clock that slowed with them would add seconds.
    const perBall = (run.balls.at(-1) - run.balls[0]) / (run.balls.length - 1);
    assert.ok(run.balls.length >= 40, `${what}: ${run.balls.length} balls`);
    assert.ok(perBall >= kBallSeconds - 0.05 && perBall <= kBallSeconds + 0.25,
      `${what}: a ball every ${perBall.toFixed(3)} s`);
    assert.ok(run.tapped > 5, `${what}: ${run.tapped} daubs`);

    assert.equal(run.host.scores.length, 1);
    const claim = run.host.scores[0];
    const issued = run.host.issued[0];
    const verdict = verifyNatively(claim.log, issued);
    assert.equal(verdict.exit, 0, `${what}: ${verdict.output}`);
    assert.equal(verdict.json.recomputedScore, claim.score, what);
    assert.deepEqual(run.problems, [], what);
    console.log(`# ${what}: ${seconds.toFixed(2)} s real, ${gameSeconds.toFixed(2)} s game, a ball every ` +
      `${perBall.toFixed(3)} s, ${run.tapped} daubs, score ${claim.score}`);
  }
});
