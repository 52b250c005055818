// A real touch on the phone's screen is one tap: a called number's cell is daubed and scored
// once (the finger's event and the mouse event the browser makes of it are not two taps), and
// a touch on a number not called yet costs exactly one penalty.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, drive, animationFrames } from './support.mjs';

const env = useServedPage();

const daubs = (score) =>
  score.numberOfCorrectPerfectDaubs + score.numberOfCorrectFastDaubs + score.numberOfCorrectNormalDaubs;

// Touches the centre of a board cell as a finger would, and lets the page take the events in.
async function touchCell(page, index) {
  const cell = await drive(page, { cmd: 'object', path: `Board_0/Button_${index}` });
  assert.equal(cell.ok, true, JSON.stringify(cell));
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  await page.touchscreen.tap((cell.rect.x + cell.rect.width / 2) / ratio, (cell.rect.y + cell.rect.height / 2) / ratio);
  await animationFrames(page, 3);
  return drive(page, { cmd: 'step', frames: 2 });
}

test('a touch on a called number daubs it once; one on an uncalled number costs one penalty', async () => {
  const { page, context, problems } = await openGame(env.browser, env.server.url);
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  assert.equal((await drive(page, { cmd: 'beginMatch', seed: 4242, rules: { mode: '1Card' } })).ok, true);
  assert.equal((await drive(page, { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 })).met, true);

  // The first called number that is on the board.
  let state;
  let index = -1;
  for (let balls = 1; balls <= 20 && index < 0; balls++) {
    assert.equal((await drive(page, { cmd: 'until', condition: { ballsCalled: balls }, maxSeconds: 15 })).met, true);
    state = await drive(page, { cmd: 'state' });
    const called = state.balls.spawnedNumbers;
    index = state.boards[0].numbers.findIndex((n, i) => i !== 12 && called.includes(n));
  }
  assert.ok(index >= 0, 'a called number on the board');
  const before = state.score;
  assert.equal(daubs(before), 0);

  await touchCell(page, index);
  state = await drive(page, { cmd: 'state' });
  assert.equal(state.boards[0].cells[index].look, 'daubed');
  assert.deepEqual(state.boards[0].correctlyPressed, [index]);
  assert.equal(daubs(state.score), 1, 'scored once');
  assert.ok(state.score.gameScore > before.gameScore);
  assert.equal(state.score.noOfDaubPenalties, 0);

  // The same cell again: already daubed, nothing more.
  const once = state.score.gameScore;
  await touchCell(page, index);
  state = await drive(page, { cmd: 'state' });
  assert.equal(daubs(state.score), 1);
  assert.equal(state.score.gameScore, once);

  // A number nobody called yet.
  const called = state.balls.spawnedNumbers;
  const uncalled = state.boards[0].numbers.findIndex((n, i) => i !== 12 && !called.includes(n));
  assert.ok(uncalled >= 0);
  await touchCell(page, uncalled);
  state = await drive(page, { cmd: 'state' });
  assert.equal(state.score.noOfDaubPenalties, 1, 'exactly one penalty');
  assert.equal(state.boards[0].cells[uncalled].look, 'open');
  assert.equal(daubs(state.score), 1);
  assert.deepEqual(problems, []);
  await context.close();
});
