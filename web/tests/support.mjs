// Shared pieces of the browser tests: the page served from 127.0.0.1 on a free port, Debian's
// Chromium found on PATH and driven by playwright-core in a phone's context, the page's
// window.daubDrive, and the desktop's `daub drive` for comparison. Time in the game moves only
// through driver requests; the tests wait on the page's own state, never on the clock.
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const site = process.env.DAUB_WEB_SITE || path.join(repo, 'build', 'web');
export const nativeBinary = process.env.DAUB_BINARY || path.join(repo, 'build', 'default', 'daub');

// The phone every test plays on: 360x640 CSS pixels at 3 device pixels each.
export const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const screenSize = { width: 1080, height: 1920 };

// Waits until `check` holds, polling every few milliseconds (for processes starting up, not
// for the game: the game's time never moves by itself in these tests).
async function eventually(check, what, limitMs = 20000) {
  const started = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - started > limitMs) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// The page's folder served on 127.0.0.1; stop() ends the server by its PID.
export async function serve(folder = site) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}: run make web`);
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'daub-serve-')), 'port');
  const server = spawn('python3', [path.join(repo, 'web', 'tools', 'serve.py'), folder, '--port-file', portFile], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DAUB_SERVE_QUIET: '1' },
  });
  const port = await eventually(() => fs.existsSync(portFile) && fs.readFileSync(portFile, 'utf8'), 'the web server');
  return {
    url: `http://127.0.0.1:${port}/`,
    stop() {
      try {
        if (server.exitCode === null) process.kill(server.pid, 'SIGTERM');
      } catch {
        // already gone
      }
      fs.rmSync(path.dirname(portFile), { recursive: true, force: true });
    },
  };
}

// Chromium from PATH (or DAUB_CHROMIUM), headless, with none of its background traffic.
export function findChromium() {
  if (process.env.DAUB_CHROMIUM) return process.env.DAUB_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (run scripts/setup, or set DAUB_CHROMIUM)');
}

export async function launchBrowser() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // Chromium will not start as root with its sandbox; nobody else loses it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// The served page and a browser for the tests of one file: `env.server.url`, `env.browser`.
export function useServedPage() {
  const env = {};
  before(async () => {
    env.server = await serve();
    env.browser = await launchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    env.server?.stop();
  });
  return env;
}

// A page of the game in a phone's context; `query` is added to the address ("?drive").
export async function openGame(browser, url, query = '?drive', context = null) {
  const ctx = context || (await browser.newContext(phone));
  const page = await ctx.newPage();
  const problems = watchProblems(page);
  await page.goto(url + query);
  await page.waitForFunction(() => typeof window.daubDrive === 'function', null, { timeout: 30000 });
  return { context: ctx, page, problems };
}

// Script errors and files the page asked for and did not get, as they happen.
export function watchProblems(page) {
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`);
  });
  return problems;
}

export async function drive(page, request) {
  return page.evaluate((r) => window.daubDrive(r), request);
}

// Lets the page run `n` animation frames (its events are pumped there; the game's time does
// not move while it is driven).
export async function animationFrames(page, n = 2) {
  await page.evaluate(
    (count) => new Promise((resolve) => {
      let left = count;
      const next = () => (--left <= 0 ? resolve() : requestAnimationFrame(next));
      requestAnimationFrame(next);
    }),
    n,
  );
}

// The desktop's `daub drive`, headless, on a fresh data folder, one request at a time.
export class NativeDriver {
  constructor(extraArgs = []) {
    this.dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'daub-native-'));
    this.child = spawn(nativeBinary, ['drive', '--data-dir', this.dataDir,
      '--screen', `${screenSize.width}x${screenSize.height}`, ...extraArgs], { stdio: ['pipe', 'pipe', 'ignore'] });
    this.lines = readline.createInterface({ input: this.child.stdout })[Symbol.asyncIterator]();
  }

  async send(request) {
    this.child.stdin.write(JSON.stringify(request) + '\n');
    const { value, done } = await this.lines.next();
    if (done) throw new Error('daub drive ended');
    return JSON.parse(value);
  }

  close() {
    this.child.stdin.end();
    if (this.child.exitCode === null) this.child.kill('SIGTERM');
    fs.rmSync(this.dataDir, { recursive: true, force: true });
  }
}

// The sample host page with the game driven in its frame (`host/index.html?drive`): `drive` sends
// the frame's daubDrive a request, `host` reads what the host saw (window.daubHost), `settle` lets
// messages between the two pages travel (they go between animation frames, and the game reads
// them on its own frame), `post` sends the game a message as the host page would.
export async function openHostPage(env) {
  const context = await env.browser.newContext(phone);
  const page = await context.newPage();
  const problems = watchProblems(page);
  await page.goto(env.server.url + 'host/index.html?drive');
  const frame = await (await page.waitForSelector('#game')).contentFrame();
  await frame.waitForFunction(() => typeof window.daubDrive === 'function', null, { timeout: 30000 });
  const drive = (r) => frame.evaluate((request) => window.daubDrive(request), r);
  const host = () => page.evaluate(() => window.daubHost);
  const settle = async () => {
    await animationFrames(frame, 2);
    await drive({ cmd: 'step', frames: 1 });
    await animationFrames(frame, 2);
  };
  const post = async (message) => {
    await page.evaluate((m) => document.getElementById('game').contentWindow.postMessage(m, window.location.origin), message);
    await settle();
  };
  return { context, page, frame, drive, host, settle, post, problems };
}

// `daub verify --json` of a log's text, with the match record when given: the exit status, the
// verdict and everything it printed.
export function verifyNatively(logText, record = null) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'daub-verify-'));
  try {
    const logFile = path.join(dir, 'match.jsonl');
    fs.writeFileSync(logFile, logText);
    const args = ['verify', logFile, '--json'];
    if (record) {
      fs.writeFileSync(path.join(dir, 'record.json'), JSON.stringify(record));
      args.push('--match-record', path.join(dir, 'record.json'));
    }
    const run = spawnSync(nativeBinary, args, { encoding: 'utf8' });
    let json = null;
    try {
      json = JSON.parse(run.stdout);
    } catch {
      // not a verdict: the output says why
    }
    return { exit: run.status, json, output: run.stdout + run.stderr };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Pixels of a PNG screenshot through the page's own canvas decoder: [r, g, b] at CSS points.
export async function probePixels(page, png, points) {
  return page.evaluate(
    async ({ data, points }) => {
      const image = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const scale = image.width / window.innerWidth;
      return points.map(([x, y]) => Array.from(g.getImageData(Math.floor(x * scale), Math.floor(y * scale), 1, 1).data.slice(0, 3)));
    },
    { data: png.toString('base64'), points },
  );
}
