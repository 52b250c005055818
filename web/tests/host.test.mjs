// The host page plays the tournament platform through the page's messages: PLAY launches it,
// it begins a match with its own record, and for the whole match it receives exactly one score
// and one hand-over. The score comes with the match's input log, which the desktop's
// `daub verify` re-plays to the same score against the record the host issued; a score forged
// from the console has no log that backs it. The game's time is stepped through daubDrive
// inside the frame (the host page's `?drive`).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, phone, animationFrames, watchProblems, verifyNatively, openHostPage } from './support.mjs';

const env = useServedPage();

test('the host page gets exactly one score and one hand-over for a match', { timeout: 300000 }, async () => {
  const { context, page, drive, host, settle, problems } = await openHostPage(env);
  await page.evaluate(() => { window.daubHostNextMatch = { seed: 777, rules: { Mode: '1Card' }, cash: false }; });

  assert.equal((await drive({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  // A record that is not one is refused, and nothing begins.
  await page.evaluate(() => document.getElementById('game').contentWindow.postMessage(
    { daub: 1, type: 'beginMatch', match: { seed: -3, rules: { Mode: 1 } } }, window.location.origin));
  await settle();
  assert.equal((await host()).refusals.length, 1);
  assert.equal((await drive({ cmd: 'state' })).scene, 'Menu');
  await page.evaluate(() => { window.daubHost.refusals = []; });
  // A returning player: PLAY goes to the platform, not to the tutorial.
  await drive({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
  assert.equal((await drive({ cmd: 'tap', path: 'PlayButton' })).ok, true);
  for (let i = 0; i < 30 && (await drive({ cmd: 'state' })).scene !== 'Game'; i++) {
    await drive({ cmd: 'step', seconds: 0.25 });
    await settle();
  }
  assert.equal((await host()).launches, 1);
  assert.equal((await drive({ cmd: 'state' })).scene, 'Game', 'the host began the match');

  assert.equal((await drive({ cmd: 'until', condition: { gameFinished: true }, maxSeconds: 200 })).met, true);
  await drive({ cmd: 'step', seconds: 4 });
  await drive({ cmd: 'tap', path: 'SubmitScoreBTN' });
  for (let i = 0; i < 30 && (await host()).handOvers.length === 0; i++) {
    await settle();
    await drive({ cmd: 'step', seconds: 0.5 });
  }
  // Time goes on a while: nothing more may arrive.
  for (let i = 0; i < 10; i++) {
    await drive({ cmd: 'step', seconds: 1 });
    await settle();
  }
  const seen = await host();
  assert.equal(seen.scores.length, 1, JSON.stringify(seen));
  assert.equal(seen.handOvers.length, 1, JSON.stringify(seen));
  assert.equal(seen.handOvers[0].matchId, seen.scores[0].matchId);
  assert.ok(['results', 'return'].includes(seen.handOvers[0].kind));
  if (seen.handOvers[0].kind === 'results') assert.equal(seen.handOvers[0].score, seen.scores[0].score);
  assert.deepEqual(seen.refusals, []);

  // The score is a claim its log backs: re-played natively, against the record the host issued.
  const claim = seen.scores[0];
  assert.match(claim.build, /^\d+\.\d+\.\d+\+/);
  const issued = seen.issued[0];
  const record = { seed: issued.seed, rules: issued.rules, cash: issued.cash };
  const verdict = verifyNatively(claim.log, record);
  assert.equal(verdict.exit, 0, verdict.output);
  assert.equal(verdict.json.recomputedScore, claim.score);
  const header = JSON.parse(claim.log.split('\n')[0]);
  assert.equal(header.match.matchId, issued.matchId);
  assert.equal(header.match.nonce, issued.nonce);
  assert.equal(header.match.nonceBy, 'platform');
  // A score forged from the console: the log it would need does not re-play to it.
  const forgedLog = claim.log.replace(/"score":\d+/g, (m) => m.replace(/\d+/, String(claim.score + 5000)));
  const forged = verifyNatively(forgedLog, record);
  assert.equal(forged.exit, 1, forged.output);
  assert.notEqual(forged.json.recomputedScore, claim.score + 5000);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a host page of an origin the build does not list gets no platform', { timeout: 120000 }, async () => {
  const context = await env.browser.newContext(phone);
  const page = await context.newPage();
  const problems = watchProblems(page);
  // "localhost" and "127.0.0.1" are two origins: the host page on one frames the game on the other.
  const port = new URL(env.server.url).port;
  await page.goto(`http://localhost:${port}/host/index.html`);
  await page.evaluate((gameUrl) => { document.getElementById('game').src = gameUrl; },
    `http://127.0.0.1:${port}/index.html?host=${encodeURIComponent(`http://localhost:${port}`)}`);
  const frame = await (await page.waitForSelector('#game')).contentFrame();
  await frame.waitForURL(/127\.0\.0\.1/);
  await frame.waitForFunction(() => typeof window.daubDrive === 'function', null, { timeout: 30000 });
  // A game played on the clock: the driver only watches it, so wait for its scenes in real time.
  const drive = (r) => frame.evaluate((request) => window.daubDrive(request), r);
  const reach = (scene) => frame.waitForFunction((name) => window.daubDrive({ cmd: 'state' }).scene === name, scene,
    { timeout: 20000, polling: 100 });
  await reach('Menu');
  await drive({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
  await drive({ cmd: 'tap', path: 'PlayButton' });
  await reach('PlatformLobby');  // the local platform plays instead
  await animationFrames(frame, 3);
  assert.equal(await page.evaluate(() => window.daubHost.launches), 0);
  assert.deepEqual(problems, []);
  await context.close();
});
