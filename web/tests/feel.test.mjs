// How the game feels under a finger on the phones players bring, through real touch on a driven
// page: every control's touch area is a finger wide, a finger drags a slider, a press slid off a
// button fires nothing, END GAME asks first, the newest ball reads from the frame of its call,
// a bingo's floating texts cover neither the clock, the score nor each other, and a phone on its
// side is asked to turn upright. Each shape's
// screens are saved as pictures (DAUB_SHOTS, or a temporary folder) to be looked at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useServedPage, openGame, drive, animationFrames } from './support.mjs';

const env = useServedPage();
const shots = process.env.DAUB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'daub-feel-'));

const phone = { isMobile: true, hasTouch: true };
const shapes = [
  { name: '360x640', viewport: { width: 360, height: 640 }, deviceScaleFactor: 3 },
  { name: '412x915', viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625 },
  { name: '390x844-notch', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, insets: { top: 47, bottom: 34 } },
  { name: '820x1180', viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
  { name: '844x390', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, landscape: true },
];
const portrait = shapes.filter((s) => !s.landscape);
const finger = 48; // CSS px

async function open(shape) {
  const context = await env.browser.newContext({ ...phone, viewport: shape.viewport, deviceScaleFactor: shape.deviceScaleFactor });
  const game = await openGame(env.browser, env.server.url, '?drive', context);
  const cdp = await context.newCDPSession(game.page);
  if (shape.insets) {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 0, right: 0, ...shape.insets } });
    await animationFrames(game.page, 3);
  }
  const ratio = await game.page.evaluate(() => window.devicePixelRatio);
  assert.equal((await drive(game.page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
  await drive(game.page, { cmd: 'settings', set: { TutorialIsPassed: 1 } });
  await drive(game.page, { cmd: 'step', frames: 2 });
  return { ...game, cdp, ratio, shape };
}

const step = (g, frames = 2) => drive(g.page, { cmd: 'step', frames });
const read = async (g, p) => {
  const r = await drive(g.page, { cmd: 'object', path: p });
  assert.equal(r.ok, true, `${p}: ${JSON.stringify(r)}`);
  return r;
};
// The middle of what a touch on the object hits, in CSS px.
const aim = (g, o) => ({ x: (o.hitRect.x + o.hitRect.width / 2) / g.ratio, y: (o.hitRect.y + o.hitRect.height / 2) / g.ratio });

async function touch(g, p) {
  const at = aim(g, await read(g, p));
  await g.page.touchscreen.tap(at.x, at.y);
  await animationFrames(g.page, 3);
  await step(g, 2);
}

// One finger through CDP: down at `from`, moved to each of `path`, lifted at the last.
async function fingerDown(g, at) {
  await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await animationFrames(g.page, 2);
}
async function fingerMove(g, at) {
  await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await animationFrames(g.page, 2);
}
async function fingerUp(g) {
  await g.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await animationFrames(g.page, 2);
}

async function snapshot(g, what) {
  await animationFrames(g.page, 2);
  await g.page.screenshot({ path: path.join(shots, `${g.shape.name}-${what}.png`) });
}

async function startMatch(g, mode = '1Card', seed = 4242) {
  assert.equal((await drive(g.page, { cmd: 'beginMatch', seed, rules: { mode } })).ok, true);
  assert.equal((await drive(g.page, { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 })).met, true);
  await step(g, 30);
}

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
// Touch areas that meet edge to edge do not share a point a finger could mean for both.
const shrunk = (r) => ({ x: r.x + 0.5, y: r.y + 0.5, width: r.width - 1, height: r.height - 1 });

const menuControls = ['MusicToggle', 'SoundToggle', 'SettingsButton', 'PlayButton', 'PlayModeButton_1', 'PlayModeButton_2'];
const panelControls = ['CloseButton', 'MusicSlider', 'SoundSlider', 'HapticButton', 'VoicePrevButton', 'VoiceNextButton', 'HowToPlayButton'];
const matchControls = ['SettingsButton', 'NumbersGridButton', 'BingoButton', 'SelectBoardButton_0', 'SelectBoardButton_1',
  'BoosterSlot_0', 'BoosterSlot_1', 'BoosterSlot_2', ...Array.from({ length: 25 }, (_, i) => `Board_0/Button_${i}`)];
// The booster slots stand where bots tapping at random have always met them: 140 canvas units
// apart, their touch areas meet in the gaps at 46.7 CSS px wide on the 360 px phone (taller
// than a finger, and wider on every larger phone).
const narrowerBy = { BoosterSlot_0: 1.5, BoosterSlot_1: 1.5, BoosterSlot_2: 1.5 };

async function checkTouchAreas(g, names, where) {
  const areas = [];
  for (const name of names) {
    const o = await read(g, name);
    assert.ok(o.hitRect, `${where} ${name} takes touches`);
    const least = finger - (narrowerBy[name] || 0);
    assert.ok(o.hitRect.width / g.ratio >= least && o.hitRect.height / g.ratio >= finger - 0.01,
      `${g.shape.name} ${where} ${name}: ${(o.hitRect.width / g.ratio).toFixed(1)} x ${(o.hitRect.height / g.ratio).toFixed(1)} CSS px`);
    assert.ok(o.hitRect.width >= o.rect.width && o.hitRect.height >= o.rect.height, `${name}: at least its art`);
    areas.push({ name, r: o.hitRect });
  }
  for (let i = 0; i < areas.length; i++)
    for (let j = 0; j < i; j++)
      assert.ok(!overlaps(shrunk(areas[i].r), shrunk(areas[j].r)), `${g.shape.name} ${where}: ${areas[i].name} and ${areas[j].name} share touches`);
}

test('every control takes a finger-wide touch, clear of its neighbours, on every phone held upright', { timeout: 300000 }, async () => {
  for (const shape of portrait) {
    const g = await open(shape);
    await checkTouchAreas(g, menuControls, 'menu');
    await snapshot(g, 'menu');
    await touch(g, 'SettingsButton');
    await step(g, 40);
    await checkTouchAreas(g, panelControls, 'menu settings');
    await snapshot(g, 'settings');
    await touch(g, 'HowToPlayButton');
    await touch(g, 'TutorialButton');
    await checkTouchAreas(g, ['TutorialButton', 'TutorialBackButton', 'TutorialSkipButton'], 'tutorial');
    await snapshot(g, 'tutorial');
    await touch(g, 'TutorialSkipButton');
    assert.equal((await drive(g.page, { cmd: 'object', path: 'TutorialPanel' })).ok, false, 'skipped');
    await touch(g, 'CloseButton');
    await step(g, 30);
    await startMatch(g, '2Card');
    await checkTouchAreas(g, matchControls, 'match');
    await snapshot(g, 'match');
    await touch(g, 'SettingsButton');
    await step(g, 40);
    await checkTouchAreas(g, [...panelControls, 'EndGameButton'], 'match settings');
    await snapshot(g, 'paused');
    assert.deepEqual(g.problems, []);
    await g.context.close();
  }
});

test('a finger dragged along a slider moves it and stores where it was let go', { timeout: 120000 }, async () => {
  const g = await open(shapes[0]);
  await touch(g, 'SettingsButton');
  await step(g, 40);
  const slider = await read(g, 'MusicSlider');
  assert.equal(slider.value, 1);
  const y = (slider.rect.y + slider.rect.height / 2) / g.ratio;
  const right = (slider.rect.x + slider.rect.width) / g.ratio;
  // Pressed on the knob at the right end and moved 150 CSS px left in small steps.
  await fingerDown(g, { x: right, y });
  await step(g, 1);
  for (let dx = 15; dx <= 150; dx += 15) {
    await fingerMove(g, { x: right - dx, y: y + 20 }); // a finger drifts off the thin track
    await step(g, 1);
  }
  const moved = (await read(g, 'MusicSlider')).value;
  const expected = 1 - (150 * g.ratio) / slider.rect.width;
  assert.ok(Math.abs(moved - expected) < 0.02, `followed the finger: ${moved} for ${expected}`);
  await fingerUp(g);
  await step(g, 2);
  const stored = (await drive(g.page, { cmd: 'settings' })).settings.MusicVolume;
  assert.ok(Math.abs(stored - moved) < 1e-6, `stored ${stored}`);
  assert.deepEqual(g.problems, []);
  await g.context.close();
});

test('a button shows pressed under the finger, and a press slid off it fires nothing', { timeout: 120000 }, async () => {
  const g = await open(shapes[0]);
  await touch(g, 'SettingsButton');
  await step(g, 40);
  const howTo = await read(g, 'HowToPlayButton');
  const at = aim(g, howTo);
  await fingerDown(g, at);
  await step(g, 1);
  assert.equal((await read(g, 'HowToPlayButton')).pressed, true, 'pressed while the finger is on it');
  await fingerMove(g, { x: at.x, y: at.y + 120 });
  await step(g, 1);
  assert.equal((await read(g, 'HowToPlayButton')).pressed, false, 'let go of once the finger left');
  await fingerUp(g);
  await step(g, 10);
  assert.equal((await drive(g.page, { cmd: 'object', path: 'TutorialPanel' })).ok, false, 'no tutorial');
  // The same press lifted where it landed opens it.
  await fingerDown(g, at);
  await step(g, 1);
  await fingerUp(g);
  await step(g, 10);
  assert.equal((await read(g, 'TutorialPanel')).active, true);
  assert.deepEqual(g.problems, []);
  await g.context.close();
});

test('in a match the panel says PAUSED, RESUME closes it, and END GAME asks first', { timeout: 120000 }, async () => {
  const g = await open(shapes[0]);
  await startMatch(g);
  await touch(g, 'SettingsButton');
  await step(g, 40);
  assert.equal((await read(g, 'SettingsPanel/Card/Title')).text, 'PAUSED');
  const held = (await drive(g.page, { cmd: 'state' })).match;
  await step(g, 120);
  // Held: two seconds of the panel cost the match next to nothing (its time runs a thousandth as fast).
  const after = (await drive(g.page, { cmd: 'state' })).match.remainingTime;
  assert.ok(Math.abs(after - held.remainingTime) < 0.01, `the clock is held (${held.remainingTime} then ${after})`);
  await touch(g, 'EndGameButton');
  assert.equal((await read(g, 'EndGameQuestion')).active, true, 'asked');
  assert.equal((await drive(g.page, { cmd: 'state' })).match.gameIsFinished, false, 'not ended by one touch');
  await snapshot(g, 'end-game-question');
  await touch(g, 'KeepPlayingButton');
  assert.equal((await drive(g.page, { cmd: 'object', path: 'EndGameQuestion' })).ok, false);
  await touch(g, 'CloseButton'); // RESUME
  await step(g, 10);
  assert.equal((await drive(g.page, { cmd: 'object', path: 'SettingsPanel' })).ok, false, 'RESUME closed the panel');
  await touch(g, 'SettingsButton');
  await step(g, 40);
  await touch(g, 'EndGameButton');
  await touch(g, 'EndGameConfirmButton');
  assert.equal((await drive(g.page, { cmd: 'state' })).match.gameIsFinished, true, 'ended once confirmed');
  assert.deepEqual(g.problems, []);
  await g.context.close();
});

test('the newest ball is drawn whole from the frame of its call', { timeout: 120000 }, async () => {
  const g = await open(shapes[0]);
  await startMatch(g);
  for (const balls of [2, 3]) {
    assert.equal((await drive(g.page, { cmd: 'until', condition: { ballsCalled: balls }, maxSeconds: 10 })).met, true);
    const called = (await drive(g.page, { cmd: 'state' })).balls.spawnedNumbers;
    const n = called[called.length - 1];
    const name = `TopBall-${'BINGO'[Math.floor((n - 1) / 15)]}-${n}/Picture/Number`;
    for (let frame = 0; frame < 15; frame++) {
      const number = await read(g, name);
      assert.equal(number.text, String(n));
      assert.equal(number.opacity, 1, `frame ${frame} of ball ${n}`);
      await step(g, 1);
    }
  }
  assert.deepEqual(g.problems, []);
  await g.context.close();
});

// Plays the cells of called numbers with the driver until a pattern lights the BINGO button.
async function playToABingo(g) {
  const daubed = new Set();
  for (let balls = 1; balls < 60; balls++) {
    assert.equal((await drive(g.page, { cmd: 'until', condition: { ballsCalled: balls }, maxSeconds: 10 })).met, true);
    const state = await drive(g.page, { cmd: 'state' });
    const called = state.balls.spawnedNumbers;
    for (const [i, n] of state.boards[0].numbers.entries()) {
      if (i === 12 || daubed.has(i) || !called.includes(n)) continue;
      await drive(g.page, { cmd: 'tap', path: `Board_0/Button_${i}` });
      daubed.add(i);
      await step(g, 3);
    }
    if ((await read(g, 'BingoButton')).sprite !== 'bingo/plain') return;
  }
  assert.fail('no bingo');
}

test('a bingo burst of floating texts covers neither the clock, the score nor another text', { timeout: 240000 }, async () => {
  for (const shape of [shapes[0], shapes[2]]) {
    const g = await open(shape);
    await startMatch(g);
    await playToABingo(g);
    const clock = (await read(g, 'Clock')).rect;
    const score = (await read(g, 'ScoreBox')).rect;
    await touch(g, 'BingoButton');
    let most = 0;
    for (let frame = 0; frame < 80; frame += 4) {
      const texts = (await drive(g.page, { cmd: 'find', name: 'Backing' })).objects.map((o) => o.rect);
      most = Math.max(most, texts.length);
      for (const [i, t] of texts.entries()) {
        assert.ok(!overlaps(t, clock) && !overlaps(t, score), `${shape.name} frame ${frame}: a text on the clock or score`);
        for (let j = 0; j < i; j++) assert.ok(!overlaps(t, texts[j]), `${shape.name} frame ${frame}: two texts overlap`);
      }
      if (frame === 8) await snapshot(g, 'bingo');
      await step(g, 4);
    }
    assert.ok(most >= 3, `a burst of texts (${most})`);
    assert.deepEqual(g.problems, []);
    await g.context.close();
  }
});

test('the phone on its side is asked to turn upright, beside the game', { timeout: 120000 }, async () => {
  const g = await open(shapes[4]);
  assert.equal((await read(g, 'TurnUprightNotice')).active, true);
  await snapshot(g, 'menu');
  await startMatch(g, '2Card');
  const notice = (await read(g, 'TurnUprightNotice')).rect;
  assert.ok(!overlaps(notice, (await read(g, 'Board_0')).rect), 'clear of the board');
  await snapshot(g, 'match');
  assert.deepEqual(g.problems, []);
  await g.context.close();
});
