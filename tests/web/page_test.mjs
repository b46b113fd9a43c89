// The web page in a real headless Chromium, driven over its DevTools
// protocol: the title is drawn, START begins stage 1 and its clock runs, a
// setting changed on the page is kept in IndexedDB across a reload, and
// nothing is said on the console as an error.
//
//   node page_test.mjs DIST_FOLDER
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import WebSocket from 'ws';
import { serve } from './serve.mjs';

const chromium = process.env.SLEDLOOP_CHROMIUM ?? '/usr/bin/chromium';
// Only a bound for a test that hangs: every wait below is for a state.
const patience = 120_000;
const gameWidth = 957;
const gameHeight = 651;
const fieldHeight = 480;
// The START / RESTART button's middle, in the game's pixels.
const start = { x: 2 + 776 + 64, y: fieldHeight + 2 + 24 + 20 };

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

async function waitFor(what, probe) {
  const until = Date.now() + patience;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > until) throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

class DevTools {
  constructor(url) {
    this.socket = new WebSocket(url, { perMessageDeflate: false });
    this.next = 1;
    this.pending = new Map();
    this.listeners = [];
    this.socket.on('message', (data) => {
      const message = JSON.parse(data.toString());
      if (message.id && this.pending.has(message.id)) {
        const { resolve, reject } = this.pending.get(message.id);
        this.pending.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message.method, message.params);
      }
    });
  }
  opened() {
    return new Promise((resolve, reject) => {
      this.socket.once('open', resolve);
      this.socket.once('error', reject);
    });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  on(listener) {
    this.listeners.push(listener);
  }
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails)
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }
}

function launch(userData) {
  const browser = spawn(chromium, [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=user-gesture-required', '--window-size=1280,800',
    `--user-data-dir=${userData}`, '--remote-debugging-port=0', 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  const address = new Promise((resolve, reject) => {
    let said = '';
    browser.stderr.on('data', (chunk) => {
      said += chunk;
      const found = said.match(/DevTools listening on ws:\/\/([^/\s]+)\//);
      if (found) resolve(found[1]);
    });
    browser.once('exit', (code) => reject(new Error(`chromium ended (${code}): ${said}`)));
  });
  return { browser, address };
}

// The game's function NAME, once the page's program runs.
const game = (name) => `(typeof Module !== 'undefined' && Module.calledRun ? Module._${name}() : null)`;

// Samples of the game's picture on a grid over the field, from the canvas.
const fieldSamples = `(() => {
  const canvas = document.getElementById('canvas');
  const scale = canvas.width / ${gameWidth};
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const out = [];
  for (let y = 10; y < ${fieldHeight}; y += 20)
    for (let x = 10; x < ${gameWidth}; x += 20) {
      const at = (Math.floor(y * scale) * canvas.width + Math.floor(x * scale)) * 4;
      out.push((pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2]);
    }
  return out;
})()`;

async function clickGame(page, x, y) {
  const box = await page.evaluate(`(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / ${gameWidth} };
  })()`);
  const at = { x: box.left + (x + 0.5) * box.scale, y: box.top + (y + 0.5) * box.scale };
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at });
  await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', button: 'left', clickCount: 1, ...at });
  await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', button: 'left', clickCount: 1, ...at });
}

async function pressKey(page, key, code, keyCode) {
  const common = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  const text = key.length === 1 ? { text: key } : {};
  await page.send('Input.dispatchKeyEvent', { type: 'keyDown', ...text, ...common });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
}

async function openPage(page, url) {
  await page.send('Page.navigate', { url });
  await waitFor('the game to start', () => page.evaluate(game('sledloop_started')));
}

async function main() {
  const folder = process.argv[2];
  if (!folder) throw new Error('usage: node page_test.mjs DIST_FOLDER');
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const userData = mkdtempSync(join(tmpdir(), 'sledloop-chromium-'));
  const { browser, address } = launch(userData);
  try {
    const host = await address;
    const targets = await (await fetch(`http://${host}/json/list`)).json();
    const target = targets.find((t) => t.type === 'page');
    const page = new DevTools(target.webSocketDebuggerUrl);
    await page.opened();
    const errors = [];
    page.on((method, params) => {
      if (method === 'Runtime.exceptionThrown')
        errors.push(params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
      if (method === 'Runtime.consoleAPICalled' && params.type === 'error')
        errors.push(params.args.map((a) => a.value ?? a.description).join(' '));
      if (method === 'Log.entryAdded' && params.entry.level === 'error')
        errors.push(`${params.entry.text} ${params.entry.url ?? ''}`);
      if (method === 'Runtime.consoleAPICalled' && process.env.SLEDLOOP_VERBOSE)
        console.log('console:', params.args.map((a) => a.value ?? a.description).join(' '));
    });
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');

    await openPage(page, url);
    check(true, 'the page loads and its program starts');
    // The title: a picture of many colours over the field.
    const title = await waitFor('the title to be drawn', async () => {
      const samples = await page.evaluate(fieldSamples);
      return new Set(samples).size >= 8 ? samples : null;
    });
    check(new Set(title).size >= 8, `the title is drawn (${new Set(title).size} colours on the field)`);
    check((await page.evaluate(game('sledloop_muted'))) === 0, 'the sound is on at a first visit');

    // The first visit shows the help; a key closes it.
    if (await page.evaluate(game('sledloop_help_shown'))) {
      await pressKey(page, 'Escape', 'Escape', 27);
      await waitFor('the help to close', async () => (await page.evaluate(game('sledloop_help_shown'))) === 0);
    }
    await clickGame(page, start.x, start.y);
    await waitFor('stage 1 to begin', async () => (await page.evaluate(game('sledloop_stage'))) === 1);
    const running = await waitFor('the stage clock to run', async () => {
      const t = await page.evaluate(game('sledloop_game_time'));
      return t >= 1000 ? t : null;
    });
    check(running >= 1000, `START begins stage 1 and its clock runs (game time ${running} ms)`);
    const field = await page.evaluate(fieldSamples);
    const changed = field.filter((v, i) => v !== title[i]).length;
    check(changed > field.length / 4, `the stage replaces the title on the field (${changed} of ${field.length} samples changed)`);

    // Muting is a setting: written, then stored in IndexedDB.
    const storedBefore = await page.evaluate('Module.sledloopStored');
    await pressKey(page, 'm', 'KeyM', 77);
    await waitFor('the sound to be muted', async () => (await page.evaluate(game('sledloop_muted'))) === 1);
    await waitFor('the settings to be stored', async () => (await page.evaluate('Module.sledloopStored')) > storedBefore);

    await openPage(page, url);
    check((await page.evaluate(game('sledloop_muted'))) === 1, 'after a reload the sound is still muted (kept in IndexedDB)');
    check((await page.evaluate(game('sledloop_help_shown'))) === 0, 'after a reload the help is not shown again');

    check(errors.length === 0, `no error on the console${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    browser.kill();
    server.close();
    await new Promise((r) => (browser.exitCode !== null ? r() : browser.once('exit', r)));
    rmSync(userData, { recursive: true, force: true });
  }
  if (failures) {
    console.log(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('all checks passed');
}

main().catch((error) => {
  console.error(error.stack ?? String(error));
  process.exit(1);
});
