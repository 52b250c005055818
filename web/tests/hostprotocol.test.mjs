// The host protocol as a platform's engineer meets it: every message the game gets is checked
// before the game sees it (version, form, size), and the match session keeps its rules whatever
// the host or a forger in the game's console sends: one match at a time, one score and one
// hand-over per match id, answers only for their own match and once, an exit that abandons a
// running match with its score and log, and a panel that says what became of the score. Played
// through the sample host (`host/index.html?drive`), its time stepped through daubDrive.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openHostPage } from './support.mjs';

const env = useServedPage();

async function openHost() {
  const g = await openHostPage(env);
  assert.equal((await g.drive({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  await g.drive({ cmd: 'settings', set: { TutorialIsPassed: 1 } });
  await g.settle();
  return g;
}

// PLAY, then the host begins the match; returns its record.
async function begin(g) {
  const issued = (await g.host()).issued.length;
  assert.equal((await g.drive({ cmd: 'tap', path: 'PlayButton' })).ok, true);
  for (let i = 0; i < 40 && (await g.host()).issued.length === issued; i++) await g.settle();
  for (let i = 0; i < 40 && (await g.drive({ cmd: 'state' })).scene !== 'Game'; i++) {
    await g.drive({ cmd: 'step', seconds: 0.25 });
    await g.settle();
  }
  assert.equal((await g.drive({ cmd: 'state' })).scene, 'Game');
  return (await g.host()).issued.at(-1);
}

// Plays the match to its game-over panel and its score's message.
async function toScore(g, matchId) {
  assert.equal((await g.drive({ cmd: 'until', condition: { gameFinished: true }, maxSeconds: 200 })).met, true);
  for (let i = 0; i < 20 && !(await g.host()).scores.some((s) => s.matchId === matchId); i++) {
    await g.drive({ cmd: 'step', seconds: 0.5 });
    await g.settle();
  }
}

const panelText = async (g) => (await g.drive({ cmd: 'object', path: 'SubmissionStatus' })).text;

// Steps until the host has the match's hand-over, then back to the menu through the host's exit.
async function toHandOver(g, matchId) {
  for (let i = 0; i < 60 && !(await g.host()).handOvers.some((h) => h.matchId === matchId); i++) {
    await g.drive({ cmd: 'step', seconds: 0.5 });
    await g.settle();
  }
  return (await g.host()).handOvers.find((h) => h.matchId === matchId);
}
async function backToMenu(g) {
  await g.page.evaluate(() => window.daubHostLink.exit());
  await g.settle();
  assert.equal((await g.drive({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
}

test('every host message is checked before it reaches the game', { timeout: 300000 }, async () => {
  const g = await openHost();
  const seen = await g.host();
  assert.equal(seen.hello.protocol, 2, 'the game names its protocol first');
  assert.ok(seen.loading.length > 0 && seen.ready, JSON.stringify(seen.loading));
  const cases = [
    { name: 'another version', message: { daub: 1, type: 'beginMatch', match: { seed: 1, matchId: 'x' } }, says: 'protocol 1 is not one' },
    { name: 'no version', message: { type: 'exit' }, says: 'protocol undefined is not one' },
    { name: 'a host of another protocol', message: { daub: 2, type: 'hello', protocol: 3 }, says: 'the host speaks protocol 3' },
    { name: 'an unknown type', message: { daub: 2, type: 'dance' }, says: "'dance' is not a message of protocol 2" },
    { name: 'not an object', message: 'beginMatch', says: 'a message must be an object' },
    { name: 'a list', message: [1, 2], says: 'a message must be an object' },
    { name: 'over 64 KB', message: { daub: 2, type: 'beginMatch', pad: 'x'.repeat(70000) }, says: 'over the limit of 65536' },
    { name: '2 MB', message: { daub: 2, type: 'beginMatch', pad: 'x'.repeat(2 * 1024 * 1024) }, says: 'over the limit' },
    { name: 'a record that is not one', message: { daub: 2, type: 'beginMatch', match: { seed: -3 } }, says: 'a match that is not one' },
    { name: 'no match id', message: { daub: 2, type: 'beginMatch', match: { seed: 3 } }, says: "'matchId' must name the match" },
    { name: 'an answer to no score', message: { daub: 2, type: 'scoreAnswer', matchId: 'm-1', accepted: true }, says: 'has no score waiting' },
    { name: 'an answer without a verdict', message: { daub: 2, type: 'scoreAnswer', matchId: 'm-1' }, says: "'accepted' must be true or false" },
  ];
  for (const c of cases) {
    const before = (await g.host()).refusals.length;
    await g.post(c.message);
    const refusals = (await g.host()).refusals;
    assert.equal(refusals.length, before + 1, `${c.name}: ${JSON.stringify(refusals)}`);
    assert.ok(refusals.at(-1).includes(c.says), `${c.name}: ${refusals.at(-1)}`);
    assert.equal((await g.drive({ cmd: 'state' })).scene, 'Menu', `${c.name}: nothing began`);
  }
  // Objects the structured clone carries but JSON cannot: refused, and the listener lives on.
  for (const [name, make] of [['cyclic', () => { const m = { daub: 2, type: 'exit' }; m.self = m; return m; }],
    ['a BigInt', () => ({ daub: 2, type: 'exit', n: 10n })]]) {
    const before = (await g.host()).refusals.length;
    await g.page.evaluate((source) => {
      const m = eval(source)();  // built in the page: a cycle or a BigInt cannot come from the test
      document.getElementById('game').contentWindow.postMessage(m, window.location.origin);
    }, `(${make.toString()})`);
    await g.settle();
    const refusals = (await g.host()).refusals;
    assert.equal(refusals.length, before + 1, name);
    assert.ok(refusals.at(-1).startsWith('not a message'), `${name}: ${refusals.at(-1)}`);
  }
  // A script error in the game's page reaches the host as an error with its reason.
  await g.frame.evaluate(() => setTimeout(() => { throw new Error('planted fault'); }, 0));
  await g.settle();
  const errors = (await g.host()).errors;
  assert.ok(errors.length === 1 && errors[0].includes('planted fault'), JSON.stringify(errors));
  await g.page.evaluate(() => { window.daubHost.errors = []; });
  // The driver keeps its own limit: a request over 1 MB is a badRequest, and the page lives on.
  const big = await g.drive({ cmd: 'state', pad: 'x'.repeat(1100000) });
  assert.equal(big.error?.type, 'badRequest', JSON.stringify(big).slice(0, 200));
  assert.equal((await g.drive({ cmd: 'hello' })).ok, true);
  assert.deepEqual((await g.host()).errors, []);
  // The planted fault is the page's one error.
  assert.deepEqual(g.problems.filter((p) => !p.includes('planted fault')), []);
  await g.context.close();
});

test('the match session keeps its rules whatever the host or a forger sends', { timeout: 600000 }, async () => {
  const g = await openHost();

  // A second begin while a match runs is refused, and the running match goes on; a forged
  // `launched` from the game's console does not make the host begin another.
  const first = await begin(g);
  await g.post({ daub: 2, type: 'beginMatch', match: { seed: 5, matchId: 'reroll-1' } });
  assert.ok((await g.host()).refusals.at(-1).includes(`match ${first.matchId} is still running`));
  await g.frame.evaluate(() => parent.postMessage({ daub: 2, type: 'launched' }, window.location.origin));
  await g.settle();
  assert.equal((await g.host()).issued.length, 1);
  assert.ok((await g.host()).ignored.some((why) => why.startsWith('launched while match')));
  await toScore(g, first.matchId);
  // Answered once: a second answer and an answer for another match are refused.
  await g.post({ daub: 2, type: 'scoreAnswer', matchId: first.matchId, accepted: false });
  assert.ok((await g.host()).refusals.at(-1).includes('answered already'));
  assert.equal(await panelText(g), 'Score accepted');
  assert.equal((await toHandOver(g, first.matchId)).kind, 'return');
  await backToMenu(g);

  // Refused: the panel says so and the hand-over reports the score again through the results.
  await g.page.evaluate(() => { window.daubHostAnswer = () => ({ accepted: false, reason: 'over the daily limit' }); });
  const refused = await begin(g);
  await toScore(g, refused.matchId);
  await g.settle();
  assert.equal(await panelText(g), 'Score refused: over the daily limit');
  assert.equal((await toHandOver(g, refused.matchId)).kind, 'results');
  await backToMenu(g);

  // Never answered: the panel waits in words, the hand-over takes the results path, and an
  // answer after 30 s is refused.
  await g.page.evaluate(() => { window.daubHostAnswer = () => null; });
  const silent = await begin(g);
  await toScore(g, silent.matchId);
  assert.equal(await panelText(g), 'Sending your score...');
  assert.equal((await toHandOver(g, silent.matchId)).kind, 'results');
  await g.drive({ cmd: 'step', seconds: 31 });
  await g.post({ daub: 2, type: 'scoreAnswer', matchId: silent.matchId, accepted: true });
  assert.ok((await g.host()).refusals.at(-1).includes('after its time ran out'), (await g.host()).refusals.at(-1));
  await backToMenu(g);

  // An exit mid-match abandons it: its score so far with its log, then its hand-over.
  await g.page.evaluate(() => { window.daubHostAnswer = null; });
  const left = await begin(g);
  await g.drive({ cmd: 'step', seconds: 20 });
  await backToMenu(g);
  const seen = await g.host();
  const abandoned = seen.scores.find((s) => s.matchId === left.matchId);
  assert.ok(abandoned && abandoned.abandoned, JSON.stringify(seen.scores.map((s) => [s.matchId, s.abandoned])));
  assert.equal(JSON.parse(abandoned.log.split('\n')[0]).match.matchId, left.matchId);
  assert.equal(seen.handOvers.find((h) => h.matchId === left.matchId).kind, 'abandoned');

  // A non-cash match's interstitial is the host's: the game asks, waits for the answer, then
  // hands over; a host that never answers holds the hand-over 60 s at most.
  for (const answer of ['closed', 'none']) {
    await g.page.evaluate((a) => {
      window.daubHostNextMatch = { cash: false };
      window.daubHostInterstitial = a;
      window.daubHost.interstitials = [];  // the earlier non-cash matches may have had theirs
    }, answer);
    await g.drive({ cmd: 'settings', set: { z_game: 3 } });
    const free = await begin(g);
    await toScore(g, free.matchId);
    for (let i = 0; i < 40 && (await g.host()).interstitials.length === 0; i++) {
      await g.drive({ cmd: 'step', seconds: 0.5 });
      await g.settle();
    }
    const asked = (await g.host()).interstitials.pop();
    assert.equal(asked?.matchId, free.matchId, answer);
    await g.page.evaluate(() => { window.daubHost.interstitials = []; });
    await g.settle();
    if (answer === 'none') {
      await g.drive({ cmd: 'step', seconds: 30 });
      await g.settle();
      assert.equal((await g.host()).handOvers.some((h) => h.matchId === free.matchId), false, 'held while the host shows it');
      await g.drive({ cmd: 'step', seconds: 31 });
    }
    assert.ok(await toHandOver(g, free.matchId), answer);
    await backToMenu(g);
  }
  await g.page.evaluate(() => { window.daubHostNextMatch = null; window.daubHostInterstitial = null; });

  // Exactly one score and one hand-over for every match the host began.
  for (const match of seen.issued) {
    assert.equal(seen.scores.filter((s) => s.matchId === match.matchId).length, 1, match.matchId);
    assert.equal(seen.handOvers.filter((h) => h.matchId === match.matchId).length, 1, match.matchId);
  }
  assert.deepEqual(seen.errors, []);
  assert.deepEqual(g.problems, []);
  await g.context.close();
});

// Reloads the game's page and waits for the new one (the old one's daubDrive must not answer).
async function reload(g) {
  await g.frame.evaluate(() => {
    window.daubOldPage = true;
    window.location.reload();
  });
  await g.frame.waitForFunction(() => typeof window.daubDrive === 'function' && !window.daubOldPage, null,
    { timeout: 30000, polling: 100 });
}

test('a match left by a reload is said to the player and reported to the host as abandoned', { timeout: 300000 }, async () => {
  const g = await openHost();
  const left = await begin(g);
  await g.drive({ cmd: 'step', seconds: 10 });
  await g.settle();
  // The game's page goes away mid-match and comes back (the host page stays).
  await reload(g);
  assert.equal((await g.drive({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  for (let i = 0; i < 20 && !(await g.host()).handOvers.some((h) => h.matchId === left.matchId); i++) await g.settle();
  const handOver = (await g.host()).handOvers.find((h) => h.matchId === left.matchId);
  assert.equal(handOver?.kind, 'abandoned', JSON.stringify((await g.host()).handOvers));
  const notice = await g.frame.evaluate(() => document.getElementById('daub-notice')?.textContent || '');
  assert.ok(notice.includes('left before its end'), notice);
  // Said once: the next start has nothing to say.
  await reload(g);
  assert.equal((await g.drive({ cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  await g.settle();
  assert.equal((await g.host()).handOvers.filter((h) => h.matchId === left.matchId).length, 1);
  await g.context.close();
});
