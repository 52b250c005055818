// What the phone shows is the game: screenshots of the menu and of a match hold the colours
// the desktop's own renderer gives at the same points (within a tolerance for the two
// renderers' smoothing), not a blank or single-coloured canvas.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { useServedPage, openGame, drive, animationFrames, probePixels, NativeDriver } from './support.mjs';

const env = useServedPage();

// A grid of points over the whole screen, in CSS pixels.
const grid = [];
for (let y = 20; y < 640; y += 40) for (let x = 20; x < 360; x += 40) grid.push([x, y]);
const tolerance = 40;
const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

async function compare(page, nativePng, what) {
  // A driven page draws its canvas when a request asks for the picture.
  assert.equal((await drive(page, { cmd: 'screenshot', out: '/tmp/page.png' })).ok, true);
  await animationFrames(page, 3);
  const shot = await page.screenshot();
  const seen = await probePixels(page, shot, grid);
  const distinct = new Set(seen.map((p) => p.join(','))).size;
  assert.ok(distinct >= 4, `${what}: the canvas shows several colours (${distinct})`);
  const expected = await probePixels(page, fs.readFileSync(nativePng), grid);
  const matching = seen.filter((p, i) => near(p, expected[i])).length;
  // Text and edges differ between the renderers; the picture as a whole must not.
  assert.ok(matching >= grid.length * 0.85, `${what}: ${matching} of ${grid.length} probes match the desktop's picture`);
}

test('the menu and a match on screen look as the desktop draws them', { timeout: 120000 }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'daub-shots-'));
  const script = [
    { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 },
    { cmd: 'step', seconds: 2 },
    { cmd: 'screenshot', out: path.join(folder, 'menu.png') },
    { cmd: 'beginMatch', seed: 4242, rules: { mode: '2Card' } },
    { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 },
    { cmd: 'step', seconds: 1 },
    { cmd: 'screenshot', out: path.join(folder, 'match.png') },
  ];
  const native = new NativeDriver(['--device', 'Browser']);
  try {
    for (const r of script) assert.equal((await native.send(r)).ok, true, JSON.stringify(r));
  } finally {
    native.close();
  }

  const { page, context, problems } = await openGame(env.browser, env.server.url);
  for (const r of script.slice(0, 2)) await drive(page, r);
  await compare(page, path.join(folder, 'menu.png'), 'menu');
  for (const r of script.slice(3, 6)) await drive(page, r);
  await compare(page, path.join(folder, 'match.png'), 'match');
  assert.deepEqual(problems, []);
  await context.close();
  fs.rmSync(folder, { recursive: true, force: true });
});
