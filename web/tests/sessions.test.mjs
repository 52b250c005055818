// A share of the end-to-end suite through the page: scripted `daub drive` sessions, each run by
// the desktop's driver with its command-line options and by the page with the same options in
// its address, give the same reply to every request, and the match the page recorded re-plays
// natively to its score. The sessions: the one-board match of tests/fixtures/identical (taps,
// boosters, a whole match to the hand-over), the development keys on a chosen seed (as the
// fair-play tests start), and a tablet with a notch on a coarser clock (as the screen-fit
// tests start).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { useServedPage, openGame, NativeDriver, verifyNatively, repo } from './support.mjs';

const env = useServedPage();

const fixture = (name) => fs.readFileSync(path.join(repo, 'tests', 'fixtures', 'identical', name), 'utf8')
  .split('\n').filter((line) => line.trim() !== '').map((line) => JSON.parse(line));

const sessions = [
  {
    name: 'the recorded one-board match',
    args: ['--device', 'Desktop'],
    address: '&device=Desktop',
    requests: fixture('drive-one-board.in.jsonl'),
    verifies: true,
  },
  {
    name: 'development keys on seed 5',
    args: ['--dev', '--seed', '5', '--device', 'Browser'],
    address: '&dev&seed=5',
    requests: [
      { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 10 },
      { cmd: 'beginMatch', seed: 21, rules: { mode: '1Card' }, cash: true },
      { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 20 },
      { cmd: 'key', key: 'F' }, { cmd: 'step', frames: 1 }, { cmd: 'key', key: 'F' }, { cmd: 'step', frames: 1 },
      { cmd: 'state' },
      { cmd: 'tap', path: 'BoosterSlot_0' }, { cmd: 'step', seconds: 2 },
      { cmd: 'state' },
      { cmd: 'key', key: 'E' },
      { cmd: 'until', condition: { gameFinished: true }, maxSeconds: 30 },
      { cmd: 'step', seconds: 4 },
      { cmd: 'state' },
      { cmd: 'quit' },
    ],
  },
  {
    name: 'a tablet with a notch, at 50 frames a second',
    args: ['--device', 'iPad8,1', '--safe-area', '141,102', '--dt', '0.02'],
    address: '&device=iPad8,1&safe-area=141,102&dt=0.02',
    requests: [
      { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 10 },
      { cmd: 'state' },
      { cmd: 'object', path: 'PlayButton' },
      { cmd: 'beginMatch', seed: 4242, rules: { mode: '2Card' }, cash: false },
      { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 20 },
      { cmd: 'step', seconds: 3 },
      { cmd: 'object', path: 'BingoButton' },
      { cmd: 'object', path: 'Board_1/Button_0' },
      { cmd: 'state' },
      { cmd: 'quit' },
    ],
  },
];

// `hello` names the build, which two builds of one commit may spell differently.
const comparable = (reply, request) => (request.cmd === 'hello' ? { ...reply, version: null, commit: null } : reply);

for (const s of sessions) {
  test(`${s.name}: the page replies as daub drive ${s.args.join(' ')}`, { timeout: 300000 }, async () => {
    const native = new NativeDriver(s.args);
    const nativeReplies = [];
    try {
      for (const r of s.requests) nativeReplies.push(await native.send(r));
    } finally {
      native.close();
    }
    // The recorded match taps some cells that are gone or not interactable by then, as a player would.
    if (!s.verifies) assert.ok(nativeReplies.every((r) => r.ok), 'the script runs natively');
    const finished = s.requests.findIndex((r) => r.gameFinished === true);
    if (finished >= 0) assert.equal(nativeReplies[finished].met, true, 'the match ran to its end');

    const { page, context, problems } = await openGame(env.browser, env.server.url, `?drive${s.address}`);
    const pageReplies = await page.evaluate((all) => all.map((r) => window.daubDrive(r)), s.requests);
    for (let i = 0; i < s.requests.length; i++) {
      assert.deepEqual(comparable(pageReplies[i], s.requests[i]), comparable(nativeReplies[i], s.requests[i]),
        `reply ${i} to ${JSON.stringify(s.requests[i])}`);
    }
    if (s.verifies) {
      const logs = await page.evaluate(() => Module.daubPage.matchLogs || []);
      assert.equal(logs.length, 1, 'the page recorded the match');
      // A script taps faster than a hand (exit 3, implausible); what counts is that it re-plays.
      const verdict = verifyNatively(logs[0]);
      assert.ok(verdict.exit === 0 || verdict.exit === 3, verdict.output);
      assert.deepEqual(verdict.json.differences, [], verdict.output);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}
