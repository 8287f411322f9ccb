// SPDX-License-Identifier: MIT
// Measures the web edition at a desktop and on a phone (375 px, touch, in
// the reading view) beside a bare page that shows the same terminal with a
// fixed text (what the program shows before its first read) and no program:
// the gzip size of every file a first visit downloads (the service worker's
// included), and the time from navigation to the first item on the screen,
// each page loaded alternately with a cold cache in the same browser. Then
// the time the page takes to work through a pasted megabyte. Exits with 1 if
// a target is missed.
//
// Usage: node bench/web_bench.mjs [LOADS]   (run by bench/web.sh)
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { NATIVE, ROOT, SITE, launchBrowser, openPage, startServer } from '../web/tests/harness.js';

const LOADS = Number(process.argv[2] ?? 15);
const MOST_ADDED_GZIP = 40 * 1024;
const MOST_TIME_RATIO = 1.5;
// A megabyte of answer lines, pasted at the first item: the program reads
// every line (the dialogue passes over them), one at a time, each echoed.
const PASTE = '1\n'.repeat(500000);
const PASTES = 3;
const MOST_PASTE_MS = 10000;

// What the program writes before it first waits: all of its output for an
// empty input, less the failure report that follows.
const first = spawnSync(NATIVE, [], { input: '' }).stdout.toString('latin1');
const fixedText = first.slice(0, first.indexOf('\r\n? Error: '));
// Item 1's first option: once it is on the screen, the user can answer.
const marker = fixedText
  .split('\r\n')
  .find((line) => /^ *1\. /.test(line))
  .trim();

// The bare page: the page's own markup, style and terminal, with the text
// written straight into the terminal.
const bare = join(ROOT, 'build/web-bench/bare');
rmSync(bare, { recursive: true, force: true });
mkdirSync(bare, { recursive: true });
for (const file of ['index.html', 'style.css', 'xterm.css', 'xterm.js']) {
  copyFileSync(join(SITE, file), join(bare, file));
}
writeFileSync(
  join(bare, 'index.html'),
  readFileSync(join(SITE, 'index.html'), 'utf8')
    .replace('src="page.js"', 'src="bare.js"')
    .replace(
      '<link rel="stylesheet" href="style.css">',
      '<link rel="stylesheet" href="xterm.css">\n<link rel="stylesheet" href="style.css">',
    ),
);
writeFileSync(
  join(bare, 'bare.js'),
  `import { Terminal } from './xterm.js';
const terminal = new Terminal({ cols: 80, rows: 25, screenReaderMode: true, cursorBlink: false,
  scrollback: 2000, fontSize: 16,
  fontFamily: 'DejaVu Sans Mono, Liberation Mono, Menlo, Consolas, monospace' });
document.body.dataset.view = 'terminal';
document.getElementById('terminal').replaceChildren();
terminal.open(document.getElementById('terminal'));
terminal.write(${JSON.stringify(fixedText)});
terminal.focus();
`,
);

// Each page with the screen it is loaded on: the page at a desktop and on
// a phone (375 x 667, touch), and the bare page at the desktop.
const DESKTOP = { width: 1280, height: 900 };
const PHONE = { width: 375, height: 667, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const PAGES = {
  desktop: { root: SITE, viewport: DESKTOP },
  phone: { root: SITE, viewport: PHONE },
  bare: { root: bare, viewport: DESKTOP },
};
const gzipped = (root, file) => gzipSync(readFileSync(join(root, file)), { level: 9 }).length;
const kib = (bytes) => (bytes / 1024).toFixed(1);
const MOST_PHONE_GZIP = 60 * 1024;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Milliseconds from the start of navigation until the marker is in the
// terminal's rows or the reading view and the frame after that has been
// drawn; with `files`, waits for the service worker to have kept what it
// keeps, so that the server has served everything a first visit fetches.
async function timeToFirstItem(browser, url, viewport, files = false) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(
    (text) => {
      window.firstItemShown = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
          const shown =
            document.body.dataset.view === 'terminal'
              ? document.querySelector('.xterm-rows')
              : document.getElementById('reading');
          if (shown && shown.textContent.replaceAll('\u00a0', ' ').includes(text)) {
            observer.disconnect();
            requestAnimationFrame(() => resolve(performance.now()));
          }
        });
        observer.observe(document, { childList: true, subtree: true, characterData: true });
      });
    },
    marker.replace(/^\d\.\s+/, ''),
  );
  await page.goto(url);
  const time = await page.evaluate(() => window.firstItemShown);
  if (files) {
    await page.evaluate(async () => {
      if (!('serviceWorker' in navigator) || navigator.serviceWorker.getRegistrations === undefined)
        return;
      if ((await navigator.serviceWorker.getRegistrations()).length === 0) return;
      await navigator.serviceWorker.ready;
      await new Promise((resolve) => setTimeout(resolve, 300));
    });
  }
  await context.close();
  return time;
}

// Milliseconds from the paste until the program waits with every key worked
// through; the work runs on the page's main thread.
async function timeToWorkThroughPaste(browser, server) {
  const page = await openPage(browser, server);
  const time = await page.evaluate(async (text) => {
    const start = performance.now();
    const data = new DataTransfer();
    data.setData('text/plain', text);
    zptiPage.terminal.textarea.dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
    );
    while (!zptiPage.idle) await new Promise((done) => setTimeout(done, 0));
    return performance.now() - start;
  }, PASTE);
  await page.close();
  return time;
}

const servers = {};
for (const [name, { root }] of Object.entries(PAGES)) servers[name] = await startServer(root);
const browser = await launchBrowser();
const times = { desktop: [], phone: [], bare: [] };
const fetched = {};
const pastes = [];
try {
  // One load of each first, not counted, so that the browser itself is
  // warm; the files it fetched are what that page downloads.
  for (const [name, { viewport }] of Object.entries(PAGES)) {
    servers[name].requests.length = 0;
    await timeToFirstItem(browser, servers[name].url, viewport, true);
    fetched[name] = [
      ...new Set(
        servers[name].requests.map((path) => (path === '/' ? 'index.html' : path.slice(1))),
      ),
    ].sort();
  }
  for (let load = 0; load < LOADS; load += 1) {
    for (const [name, { viewport }] of Object.entries(PAGES)) {
      times[name].push(await timeToFirstItem(browser, servers[name].url, viewport));
    }
  }
  for (let paste = 0; paste < PASTES; paste += 1) {
    pastes.push(await timeToWorkThroughPaste(browser, servers.desktop));
  }
} finally {
  await browser.close();
  for (const server of Object.values(servers)) await server.close();
}

let missed = 0;
const verdict = (met) => {
  if (!met) missed += 1;
  return met ? 'met' : 'MISSED';
};
const size = {};
for (const [name, { root }] of Object.entries(PAGES)) {
  size[name] = fetched[name].reduce((sum, file) => sum + gzipped(root, file), 0);
}
const chromium = spawnSync('chromium', ['--version']).stdout.toString().trim();
console.log(`${chromium}; node ${process.version}; ${LOADS} cold loads of each page, alternating`);
console.log('');
console.log('== what a first visit downloads, each file gzip -9 (KiB)');
for (const [name, { root }] of Object.entries(PAGES)) {
  const parts = fetched[name].map((file) => `${file} ${kib(gzipped(root, file))}`).join(', ');
  console.log(`${name.padEnd(7)} ${kib(size[name]).padStart(7)}   (${parts})`);
}
// As measured before the phone's page: the JavaScript and WebAssembly alone.
const code = (name) =>
  fetched[name]
    .filter((file) => /\.(js|wasm)$/.test(file) && file !== 'sw.js')
    .reduce((sum, file) => sum + gzipped(PAGES[name].root, file), 0);
const added = code('desktop') - code('bare');
console.log(
  `added   ${kib(added).padStart(7)}   desktop less bare, JavaScript and wasm, target <= ${kib(MOST_ADDED_GZIP)}  ${verdict(added <= MOST_ADDED_GZIP)}`,
);
console.log(
  `phone   ${kib(size.phone).padStart(7)}   in all, target <= ${kib(MOST_PHONE_GZIP)}  ${verdict(size.phone <= MOST_PHONE_GZIP)}`,
);
console.log('');
console.log('== navigation to the first item on the screen (ms)');
for (const name of Object.keys(PAGES)) {
  const values = times[name];
  console.log(
    `${name.padEnd(7)} median ${median(values).toFixed(0).padStart(5)}` +
      `   min ${Math.min(...values)
        .toFixed(0)
        .padStart(5)}   max ${Math.max(...values)
        .toFixed(0)
        .padStart(5)}`,
  );
}
const ratio = median(times.desktop) / median(times.bare);
console.log(
  `ratio   ${ratio.toFixed(2).padStart(12)}   desktop to bare, target <= ${MOST_TIME_RATIO}  ${verdict(ratio <= MOST_TIME_RATIO)}`,
);
const phoneRatio = median(times.phone) / median(times.desktop);
console.log(
  `phone   ${phoneRatio.toFixed(2).padStart(12)}   phone to desktop, target <= 1  ${verdict(phoneRatio <= 1)}`,
);
console.log('');
console.log(`== a pasted megabyte (${PASTE.length / 2} lines of "1") worked through (ms)`);
const paste = median(pastes);
console.log(
  `desktop median ${paste.toFixed(0).padStart(5)}   min ${Math.min(...pastes).toFixed(0).padStart(5)}` +
    `   max ${Math.max(...pastes).toFixed(0).padStart(5)}   target <= ${MOST_PASTE_MS}` +
    `  ${verdict(paste <= MOST_PASTE_MS)}`,
);
process.exit(missed > 0 ? 1 : 0);
