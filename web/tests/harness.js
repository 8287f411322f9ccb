// SPDX-License-Identifier: MIT
// What the browser tests share: a static server for the built page, the
// browser, the native program for comparison, and helpers to drive the page.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

// The test tools are installed in the build tree, on NODE_PATH, which only
// require searches.
const puppeteer = createRequire(import.meta.url)('puppeteer-core');
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = resolve(process.env.ZPTI_SITE ?? join(ROOT, 'build/web/site'));
export const NATIVE = resolve(process.env.ZPTI_NATIVE ?? join(ROOT, 'build/default/zpti'));
export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
// Screenshots and other artifacts of a test run.
export const ARTIFACTS = resolve(process.env.ZPTI_ARTIFACTS ?? join(ROOT, 'build/web-tests'));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain',
  '.md': 'text/markdown; charset=utf-8',
};

// Serves `root` on the loopback interface, as any static host would; keeps
// the paths asked for.
export async function startServer(root = SITE) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    let body;
    try {
      if (!file.startsWith(root) || !statSync(file).isFile()) throw new Error('not a file');
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
    });
    response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    origin: `http://127.0.0.1:${port}`,
    requests,
    close: () => new Promise((done) => server.close(done)),
  };
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'zpti-chromium-'));
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args,
    defaultViewport: { width: 1280, height: 900 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and waits until the program asks for its first answer.
// Errors on the page's console fail the test that looks at `errors`.
export async function openPage(browser, server) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(server.url);
  await settle(page);
  page.errors = errors;
  return page;
}

// Starts the page's server and a browser before the tests of the file that
// calls it, then runs `ready` with them, if given; stops both after the
// tests. `openPage` opens the page in them.
export function useServerAndBrowser(ready = async () => {}) {
  const web = {
    server: null,
    browser: null,
    openPage() {
      return openPage(this.browser, this.server);
    },
  };
  before(async () => {
    web.server = await startServer();
    web.browser = await launchBrowser();
    await ready(web);
  });
  after(async () => {
    await web.browser?.close();
    await web.server?.close();
  });
  return web;
}

// The accessibility rules the page is held to, each broken one with the
// elements that break it.
export async function axeViolations(page) {
  await page.evaluate(AXE);
  return page.evaluate(async () => {
    const result = await axe.run(document, {
      runOnly: {
        type: 'tag',
        values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
      },
    });
    return result.violations.map((violation) => ({
      id: violation.id,
      nodes: violation.nodes.map((node) => node.target.join(' ')),
    }));
  });
}

// Waits until the program waits for a key with nothing left to work
// through, or has ended.
export async function settle(page) {
  await page.waitForFunction(
    () => window.zptiPage !== undefined && (zptiPage.idle || document.body.dataset.run === 'ended'),
    { timeout: 20000, polling: 10 },
  );
}

// Clicks `selector` in `page` of `browser` and returns what it saves, its
// file's name and bytes, downloaded into a fresh folder.
export async function download(browser, page, selector) {
  const folder = mkdtempSync(join(tmpdir(), 'zpti-download-'));
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow',
      downloadPath: folder,
      eventsEnabled: true,
      browserContextId: page.browserContext().id,
    });
    const done = new Promise((resolve) => {
      cdp.on('Browser.downloadProgress', (event) => {
        if (event.state === 'completed') resolve();
      });
    });
    await page.click(selector);
    await done;
    await cdp.detach();
    const [name] = readdirSync(folder);
    return { name, bytes: readFileSync(join(folder, name), 'latin1') };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export async function ended(page) {
  await page.waitForFunction(() => document.body.dataset.run === 'ended', { timeout: 20000 });
  return page.evaluate(() => zptiPage.ended);
}

// Types `keys` key by key, into the view shown (the terminal or the reading
// view's answer box): strings are typed, {press: 'Enter'} presses a
// key, {ctrl: 'u'} a key with Ctrl. The page settles after each Enter and
// Ctrl-D, as a person would wait for the next question.
export async function typeKeys(page, keys) {
  await page.evaluate(() => zptiPage.focus());
  for (const key of keys) {
    if (typeof key === 'string') {
      await page.keyboard.type(key);
    } else if (key.press !== undefined) {
      await page.keyboard.press(key.press);
      if (key.press === 'Enter') await settle(page);
    } else if (key.ctrl !== undefined) {
      await page.keyboard.down('Control');
      await page.keyboard.press(key.ctrl);
      await page.keyboard.up('Control');
      if (key.ctrl === 'd') await settle(page);
    }
  }
}

// Lines typed one after another, each followed by Enter.
export function linesAsKeys(lines) {
  return lines.flatMap((line) => (line === '' ? [{ press: 'Enter' }] : [line, { press: 'Enter' }]));
}

// The terminal's buffer as text, scrollback included, each row's end
// trimmed (Backspace leaves blanks behind) and empty rows at the end dropped.
// `name` picks another terminal, kept in window[name].
export async function screenRows(page, name = null) {
  const rows = await page.evaluate((other) => {
    const buffer = (other === null ? zptiPage.terminal : window[other]).buffer.active;
    const result = [];
    for (let row = 0; row < buffer.length; row += 1) {
      result.push(buffer.getLine(row).translateToString(true).trimEnd());
    }
    return result;
  }, name);
  while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

export const output = (page) => page.evaluate(() => zptiPage.output());
export const screen = (page) => page.evaluate(() => zptiPage.screen());

// Bytes as a string of the characters U+0000 to U+00FF, as the page gives them.
export const latin1 = (buffer) => Buffer.from(buffer).toString('latin1');

// The native program reading `input` from a pipe: its output and status.
export function runNative(input) {
  const result = spawnSync(NATIVE, [], { input: Buffer.from(input, 'latin1'), timeout: 60000 });
  if (result.error) throw result.error;
  return { output: latin1(result.stdout), status: result.status, stderr: latin1(result.stderr) };
}

// The native program at a Unix terminal: `groups` of keys (latin1 strings)
// are typed one group at a time, each once the program waits for input.
// Returns everything the terminal showed.
export function runNativeAtTerminal(groups) {
  return new Promise((done, fail) => {
    const child = spawn('python3', [join(ROOT, 'web/tests/pty_session.py'), NATIVE], {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    const chunks = [];
    child.stdout.on('data', (chunk) => chunks.push(chunk));
    child.on('error', fail);
    child.on('close', (status) => {
      if (status !== 0) fail(new Error(`pty_session.py exited with ${status}`));
      else done(JSON.parse(Buffer.concat(chunks).toString('utf8')));
    });
    child.stdin.end(JSON.stringify(groups));
  });
}
