// The tournament edition's page (make web-tournament, build/web-tournament) offers a player's
// browser nothing but the game: no driver, no runtime methods, no way to play matches on the
// side (the challenge bot's worker), and a console with warnings and errors only. Skipped when
// that page is not built, unless DAUB_WEB_TOURNAMENT=1 asks for it (CI's tournament step).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { repo, serve, launchBrowser, phone, watchProblems } from './support.mjs';

const folder = path.join(repo, 'build', 'web-tournament');
const built = fs.existsSync(path.join(folder, 'daub.wasm'));
const required = process.env.DAUB_WEB_TOURNAMENT === '1';
const env = {};
before(async () => {
  if (!built && !required) return;
  env.server = await serve(folder);
  env.localServer = await serve();
  env.browser = await launchBrowser();
});
after(async () => {
  await env.browser?.close();
  env.server?.stop();
  env.localServer?.stop();
});

test('the tournament page exports nothing to play with and logs problems only', { skip: !built && !required && 'no build/web-tournament (make web-tournament)' }, async () => {
  const context = await env.browser.newContext(phone);
  // The engine's log reaches the console from the game's script.
  const startUp = async (url) => {
    const page = await context.newPage();
    const lines = [];
    // The browser's own notices (its deprecation of the ScriptProcessorNode SDL's sound opens,
    // once the sounds are in) are not the game's log.
    page.on('console', (m) => {
      if (m.location().url.endsWith('/daub.js') && !m.text().startsWith('Daub: ') && !/ is deprecated\. /.test(m.text()))
        lines.push(m.text());
    });
    const problems = watchProblems(page);
    await page.goto(url);
    await page.waitForFunction(() => Module.daubPage.marks && Module.daubPage.marks.menu, null, { timeout: 30000 });
    return { page, lines, problems };
  };
  const local = await startUp(env.localServer.url);
  assert.ok(local.lines.some((text) => !/^(Warning|Error): /.test(text)), 'the local page logs its start-up');
  await local.page.close();

  const { page, lines, problems } = await startUp(env.server.url + '?drive');
  assert.deepEqual(lines.filter((text) => !/^(Warning|Error): /.test(text)), [], 'only warnings and errors');

  const offered = await page.evaluate(() => ({
    drive: typeof window.daubDrive,
    runtime: ['FS', 'ccall', 'cwrap', 'UTF8ToString', 'stringToUTF8'].filter((name) => Module[name] !== undefined),
    runCommand: typeof Module._daub_run_command,
    bot: ['startBot', 'pollBot', 'stopBot'].filter((name) => Module.daubPage[name] !== undefined),
  }));
  assert.deepEqual(offered, { drive: 'undefined', runtime: [], runCommand: 'undefined', bot: [] });
  assert.deepEqual(problems, []);
  const worker = await page.evaluate(() => fetch('bot-worker.js').then((r) => r.status));
  assert.equal(worker, 404, 'the bot\'s worker is not served');

  await context.close();
});
