// The page's storage keeps its word: a change made just before the page is hidden is stored,
// a second tab waits for the first instead of undoing its data, the game runs on (and says
// so) without IndexedDB or while the browser refuses a write, and only plain files inside the
// data folder are ever loaded. Each case runs in a browser context of its own (its own storage).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useServedPage, openGame, drive, phone, watchProblems } from './support.mjs';

const env = useServedPage();

async function toMenu(page) {
  assert.equal((await drive(page, { cmd: 'until', condition: { scene: 'Menu' }, maxSeconds: 5 })).met, true);
}

// Drags the music slider to `value` in the settings panel, with no frame after it: the change
// waits for the end of a frame to be saved.
async function dragMusic(page, value) {
  assert.equal((await drive(page, { cmd: 'tap', path: 'SettingsButton' })).ok, true);
  await drive(page, { cmd: 'step', seconds: 1 });
  const r = await drive(page, { cmd: 'slide', path: 'MusicSlider', value });
  assert.equal(r.ok, true, JSON.stringify(r));
}

// Keys whose value differs from `before`.
const changedKeys = (before, after) => Object.keys(after).filter((k) => after[k] !== before[k]);

// Headless Chromium never hides a tab, so the page is told it is hidden as a browser tells it.
const hide = (page) => page.evaluate(() => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
});

const stored = (page) => page.waitForFunction(() => Module.daubPage.isStored() && Module.daubPage.writeBacks > 0);
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('daub-notice');
  return box && !box.hidden ? box.textContent : '';
});

// A second tab of the same browser waits, says so, and starts with the first one's data once
// the first closes.
async function twoTabs(context) {
  const first = await openGame(env.browser, env.server.url, '?drive', context);
  await toMenu(first.page);
  const defaults = (await drive(first.page, { cmd: 'settings' })).settings;

  const second = await context.newPage();
  const secondProblems = watchProblems(second);
  await second.goto(env.server.url + '?drive');
  await second.waitForFunction(() => Module.daubPage.store && Module.daubPage.store.state === 'waiting');
  assert.match(await notice(second), /open in another tab/);
  assert.equal(await second.evaluate(() => typeof window.daubDrive), 'undefined', 'the waiting tab does not play');

  await dragMusic(first.page, 0.25);
  await drive(first.page, { cmd: 'step', frames: 2 });
  await stored(first.page);
  const played = (await drive(first.page, { cmd: 'settings' })).settings;
  assert.ok(changedKeys(defaults, played).length > 0);
  await first.page.close();

  await second.waitForFunction(() => typeof window.daubDrive === 'function', null, { timeout: 30000 });
  await toMenu(second);
  const taken = (await drive(second, { cmd: 'settings' })).settings;
  assert.deepEqual(taken, played, "the second tab starts with the first one's settings");
  assert.equal(await notice(second), '', 'the waiting notice is gone');
  assert.deepEqual([...first.problems, ...secondProblems], []);
}

// Entries planted in the game's IndexedDB database from the same origin, before the game opens.
async function plant(context, entries) {
  const page = await context.newPage();
  await page.goto(env.server.url + 'assets/sounds.json');
  await page.evaluate((list) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const t = open.result.transaction('FILE_DATA', 'readwrite');
      for (const [key, entry] of list) {
        const value = { timestamp: new Date(), mode: entry.mode };
        if (entry.text !== undefined) value.contents = entry.bytes ? new TextEncoder().encode(entry.text) : entry.text;
        t.objectStore('FILE_DATA').put(value, key);
      }
      t.oncomplete = () => { open.result.close(); resolve(); };
      t.onabort = () => reject(t.error);
    };
  }), entries);
  await page.close();
}

const file = 0o100644;
const cases = [
  {
    name: 'a change made just before the page is hidden is stored',
    async run(context) {
      const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(page);
      const defaults = (await drive(page, { cmd: 'settings' })).settings;
      await dragMusic(page, 0.25);
      await hide(page);
      await stored(page);
      await page.close();

      const again = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(again.page);
      const after = (await drive(again.page, { cmd: 'settings' })).settings;
      assert.ok(changedKeys(defaults, after).length > 0, `the slider's change was kept: ${JSON.stringify(after)}`);
      assert.deepEqual([...problems, ...again.problems], []);
    },
  },
  {
    name: 'a change made just before the tab is closed is stored',
    async run(context) {
      const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(page);
      const defaults = (await drive(page, { cmd: 'settings' })).settings;
      await dragMusic(page, 0.25);
      await page.close({ runBeforeUnload: true });

      const again = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(again.page);
      const after = (await drive(again.page, { cmd: 'settings' })).settings;
      assert.ok(changedKeys(defaults, after).length > 0, `the slider's change was kept: ${JSON.stringify(after)}`);
      assert.deepEqual([...problems, ...again.problems], []);
    },
  },
  { name: 'a second tab waits for the first and takes over its data', run: twoTabs },
  {
    name: 'a second tab waits for the first without the Web Locks API (a LAN address over http)',
    async run(context) {
      await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { configurable: true, get: () => undefined }));
      await twoTabs(context);
    },
  },
  {
    name: 'without IndexedDB the game runs, says saved: false, and tells the player',
    async run(context) {
      await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { configurable: true, value: undefined }));
      const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(page);
      assert.equal(await page.evaluate(() => Module.daubPage.store.state), 'none');
      const reply = await drive(page, { cmd: 'settings' });
      assert.equal(reply.saved, false, JSON.stringify(reply));
      assert.match(await notice(page), /cannot be kept/);
      // The game itself plays on.
      assert.equal((await drive(page, { cmd: 'beginMatch', seed: 4242, rules: { mode: '1Card' } })).ok, true);
      assert.equal((await drive(page, { cmd: 'until', condition: { clockStarted: true }, maxSeconds: 15 })).met, true);
      assert.deepEqual(problems, []);
    },
  },
  {
    name: 'a write the browser refuses gives saved: false and a notice, until one is taken again',
    async run(context) {
      const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(page);
      assert.equal((await drive(page, { cmd: 'settings' })).saved, true);
      await page.evaluate(() => {
        window.realPut = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      });
      await dragMusic(page, 0.25);
      await drive(page, { cmd: 'step', frames: 2 });
      await page.waitForFunction(() => Module.daubPage.store.state === 'failing');
      assert.equal((await drive(page, { cmd: 'settings' })).saved, false);
      assert.match(await notice(page), /refused/);

      await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
      await drive(page, { cmd: 'slide', path: 'MusicSlider', value: 0.5 });
      await drive(page, { cmd: 'step', frames: 2 });
      await stored(page);
      const reply = await drive(page, { cmd: 'settings' });
      assert.equal(reply.saved, true, 'stored again once the browser takes the writes');
      await page.close();

      const again = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(again.page);
      assert.deepEqual((await drive(again.page, { cmd: 'settings' })).settings, reply.settings);
      assert.deepEqual([...problems, ...again.problems], []);
    },
  },
  {
    name: 'only plain files inside the data folder are loaded; odd entries stop nothing',
    async run(context) {
      const settings = JSON.stringify({ format: 1, ints: {}, floats: { PlantedVolume: 0.5 } });
      await plant(context, [
        ['/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', { mode: file, text: 'not a font', bytes: true }],
        ['/data/../daub.data', { mode: file, text: 'x', bytes: true }],
        ['/data/odd.json', { mode: file, text: 'text, not bytes' }],
        ['/data/nothing', {}],
        ['/data/settings.json', { mode: file, text: settings, bytes: true }],
      ]);
      const { page, problems } = await openGame(env.browser, env.server.url, '?drive', context);
      await toMenu(page);
      const skipped = await page.evaluate(() => Module.daubPage.store.skipped.map((s) => s.path).sort());
      assert.deepEqual(skipped, ['/data/../daub.data', '/data/nothing', '/data/odd.json',
        '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf']);
      const lines = (await drive(page, { cmd: 'log' })).lines.map((l) => l.text);
      assert.deepEqual(lines.filter((t) => /font/i.test(t)), [], 'the fonts are the page\'s own');
      const reply = await drive(page, { cmd: 'settings', set: { PlantedVolume: 0.75 } });
      assert.equal(reply.settings.PlantedVolume, 0.75, 'the stored settings file was loaded');
      assert.equal(reply.saved, true);
      await stored(page);
      assert.equal(await page.evaluate(() => Module.daubPage.writeBackFailures), 0);
      assert.deepEqual(problems, []);
    },
  },
];

for (const c of cases) {
  test(c.name, { timeout: 120000 }, async () => {
    const context = await env.browser.newContext(phone);
    try {
      await c.run(context);
    } finally {
      await context.close();
    }
  });
}
