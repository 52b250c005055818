// A challenge in the page: the local platform's bot plays the lobby's seed in a Web Worker (a
// page has no child processes), and the results set the same score against the player's that
// `daub sim` on that seed gives natively.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { useServedPage, openGame, drive, animationFrames, nativeBinary } from './support.mjs';

const env = useServedPage();

test('the challenge bot plays the seed in a worker and its score is the one daub sim gives', { timeout: 300000 }, async () => {
  const sim = JSON.parse(execFileSync(nativeBinary, ['sim', '--match-seed', '2', '--bot', 'human', '--matches', '1',
    '--rules', '1Card', '--cash', 'false', '--json'], { encoding: 'utf8' }));
  const botScore = sim.score.max;
  assert.ok(botScore > 0);

  const { page, context, problems } = await openGame(env.browser, env.server.url, '?drive=local');
  const ok = async (request) => {
    const reply = await drive(page, request);
    assert.equal(reply.ok, true, `${JSON.stringify(request)}: ${JSON.stringify(reply)}`);
    return reply;
  };
  const tap = async (path) => {
    assert.equal((await ok({ cmd: 'tap', path })).hit, path);
    await ok({ cmd: 'step', frames: 2 });
  };
  assert.equal((await ok({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 3 })).met, true);
  await ok({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
  await ok({ cmd: 'step', frames: 1 });
  await tap('PlayButton');
  assert.equal((await ok({ cmd: 'until', condition: { scene: 'PlatformLobby' }, maxSeconds: 5 })).met, true);
  await ok({ cmd: 'step', frames: 2 });
  await tap('OneCardButton');
  await tap('PracticeButton');
  await tap('SeedPlusButton');
  await tap('SeedPlusButton');
  assert.equal((await ok({ cmd: 'object', path: 'SeedCard/SeedValue/SeedText' })).text, 'Seed 2');
  await tap('StartMatchButton');
  assert.equal((await ok({ cmd: 'until', condition: { scene: 'Game' }, maxSeconds: 2 })).met, true);

  // The player sits the match out.
  assert.equal((await ok({ cmd: 'until', condition: { scene: 'PlatformResults' }, maxSeconds: 400 })).met, true);
  // The worker plays on the page's real time, beside the game; its answer comes between frames.
  let line = (await ok({ cmd: 'object', path: 'ScoreCard/BotText' })).text;
  for (let i = 0; i < 2000 && !/\d/.test(line); i++) {
    await animationFrames(page, 1);
    await ok({ cmd: 'step', frames: 1 });
    line = (await ok({ cmd: 'object', path: 'ScoreCard/BotText' })).text;
  }
  assert.equal(Number(line.replace(/\D/g, '')), botScore, line);
  assert.equal((await ok({ cmd: 'object', path: 'ScoreCard/VerdictText' })).text, 'The bot wins');
  assert.deepEqual(problems, []);
  await context.close();
});
