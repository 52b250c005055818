// The page is the same game as the desktop: a whole two-board match played by a script through
// the desktop's `daub drive` gives, request for request, the very replies the page gives to
// window.daubDrive.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, NativeDriver } from './support.mjs';

const env = useServedPage();

// Plays a two-board match on `send`, daubing every called number on both boards, calling
// bingo when it lights, submitting at the end; returns every request it made.
async function playMatch(send) {
  const requests = [];
  const ask = async (request) => {
    requests.push(request);
    return send(request);
  };
  await ask({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 });
  await ask({ cmd: 'settings' });
  await ask({ cmd: 'beginMatch', seed: 4242, rules: { mode: '2Card' }, cash: false });
  await ask({ cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 });
  for (let round = 0; round < 400; round++) {
    const state = await ask({ cmd: 'state' });
    if (!state.match || state.match.gameIsFinished) break;
    const called = new Set(state.balls.spawnedNumbers);
    for (const board of [0, 1]) {
      const cells = state.boards[board].cells;
      const todo = state.boards[board].numbers.map((n, i) => i).filter((i) => called.has(state.boards[board].numbers[i]) && cells[i].look === 'open');
      if (todo.length === 0) continue;
      await ask({ cmd: 'tap', path: `SelectBoardButton_${board}` });
      await ask({ cmd: 'step', frames: 1 });
      for (const i of todo) await ask({ cmd: 'tap', path: `Board_${board}/Button_${i}` });
      await ask({ cmd: 'step', frames: 1 });
      if ((await ask({ cmd: 'state' })).ui.bingoButtonSprite === 1) await ask({ cmd: 'tap', path: 'BingoButton' });
    }
    await ask({ cmd: 'step', seconds: 0.5 });
  }
  await ask({ cmd: 'until', condition: { gameFinished: true }, maxSeconds: 200 });
  await ask({ cmd: 'state' });
  await ask({ cmd: 'step', seconds: 4 });
  await ask({ cmd: 'tap', path: 'SubmitScoreBTN' });
  await ask({ cmd: 'step', seconds: 4 });
  await ask({ cmd: 'state' });
  return requests;
}

test('a whole two-board match gives the same replies natively and in the page', { timeout: 600000 }, async () => {
  const native = new NativeDriver(['--device', 'Browser']);
  const nativeReplies = [];
  let requests;
  try {
    requests = await playMatch(async (r) => {
      const reply = await native.send(r);
      nativeReplies.push(reply);
      return reply;
    });
  } finally {
    native.close();
  }
  const final = nativeReplies.filter((r) => r.match).pop();
  assert.equal(final.match.gameIsFinished, true, 'the script played the match to its end');
  assert.ok(final.score.total > 0);
  assert.ok(final.boards[1].correctlyPressed.length > 0, 'both boards were played');

  const { page, context, problems } = await openGame(env.browser, env.server.url);
  // In one go: the page draws once afterwards, not once per request.
  const pageReplies = await page.evaluate((all) => all.map((r) => window.daubDrive(r)), requests);
  assert.equal(pageReplies.length, nativeReplies.length);
  for (let i = 0; i < requests.length; i++)
    assert.deepEqual(pageReplies[i], nativeReplies[i], `reply ${i} to ${JSON.stringify(requests[i])}`);
  assert.deepEqual(problems, []);
  await context.close();
});
