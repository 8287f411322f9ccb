// SPDX-License-Identifier: MIT
// The page beyond the terminal's bytes: accessibility (axe-core, keyboard
// alone, zoom), and that it keeps to itself: nothing off its origin, no
// cookies, nothing stored but its own files, and no server needed once loaded.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  ARTIFACTS,
  SITE,
  axeViolations,
  ended,
  linesAsKeys,
  openPage,
  output,
  runNative,
  settle,
  typeKeys,
  useServerAndBrowser,
} from './harness.js';

const COMPLETE = [...Array(50).fill('2'), 'Y', 'Y', 'Y', 'Y', 'Y'];

const web = useServerAndBrowser();

// What has the focus, and whether it shows: its outline, or that of the
// terminal's frame when the focus is in the terminal.
async function focus(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const framed = element.closest('#terminal') ?? element;
    const style = getComputedStyle(framed);
    return {
      id: framed.id,
      outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
    };
  });
}

describe('accessibility', () => {
  it('axe-core finds no violation while a run waits and after it has ended', async () => {
    const page = await web.openPage();
    assert.deepEqual(await axeViolations(page), []);
    await typeKeys(page, linesAsKeys(['1', 'x']));
    await ended(page);
    assert.deepEqual(await axeViolations(page), []);
    await page.close();
  });

  it('the terminal is in screen-reader mode and every control has a label', async () => {
    const page = await web.openPage();
    const found = await page.evaluate(() => ({
      screenReaderMode: zptiPage.terminal.options.screenReaderMode,
      tree: document.querySelector('#terminal .xterm-accessibility-tree') !== null,
      input: zptiPage.terminal.textarea.getAttribute('aria-label'),
      progress: document.querySelector('label[for="progress-bar"]').textContent,
      buttons: [...document.querySelectorAll('button')]
        .filter((button) => button.offsetParent !== null)
        .map((button) => button.getAttribute('aria-label') ?? button.textContent),
    }));
    assert.equal(found.screenReaderMode, true);
    assert.equal(found.tree, true);
    assert.match(found.input, /terminal/i);
    assert.equal(found.progress, 'Progress');
    assert.deepEqual(found.buttons, [
      'Show as reading text',
      'Answer 1',
      'Answer 2',
      'Save transcript',
      'Save answers',
      'Start again',
    ]);
    await page.close();
  });

  it('works by keyboard alone, with the focus always visible', async () => {
    const page = await web.openPage();
    // The page opens with the terminal ready for typing.
    assert.deepEqual(await focus(page), { id: 'terminal', outline: true });
    // Past the answer pad to the buttons, and back.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Answer 1');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focus(page), { id: 'save', outline: true });
    await page.keyboard.down('Shift');
    for (let step = 0; step < 3; step += 1) await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.deepEqual(await focus(page), { id: 'terminal', outline: true });
    await page.keyboard.type('2');
    await page.keyboard.press('Enter');
    await settle(page);
    await page.keyboard.type('x');
    await page.keyboard.press('Enter');
    await ended(page);
    assert.equal(await output(page), runNative('2\nx\n').output, 'Tab typed nothing');
    for (let step = 0; step < 3; step += 1) await page.keyboard.press('Tab');
    assert.deepEqual(await focus(page), { id: 'again', outline: true });
    await page.keyboard.press('Space');
    await settle(page);
    assert.deepEqual(await focus(page), { id: 'terminal', outline: true });
    await page.close();
  });

  it('reads at 200% zoom: the reading view fits the width, nothing scrolls sideways', async () => {
    const page = await web.browser.newPage();
    // A 1280 x 800 window at 200%: 80 columns of a readable font do not fit.
    await page.setViewport({ width: 640, height: 400, deviceScaleFactor: 2 });
    await page.goto(web.server.url);
    await settle(page);
    await typeKeys(page, linesAsKeys(['1', 'x']));
    await ended(page);
    const layout = await page.evaluate(() => {
      const width = document.documentElement.clientWidth;
      const right = (selector) => document.querySelector(selector).getBoundingClientRect().right;
      return {
        view: document.body.dataset.view,
        width,
        scrollWidth: document.documentElement.scrollWidth,
        reading: right('#reading'),
        note: right('#note'),
        again: right('#again'),
        font: parseFloat(getComputedStyle(document.getElementById('reading')).fontSize),
      };
    });
    assert.equal(layout.view, 'reading');
    assert.ok(layout.scrollWidth <= layout.width, `page ${layout.scrollWidth} > ${layout.width}`);
    for (const part of ['reading', 'note', 'again']) {
      assert.ok(layout[part] <= layout.width, `${part} ends at ${layout[part]} of ${layout.width}`);
    }
    assert.ok(layout.font >= 14, `the reading view's font is ${layout.font} px`);
    mkdirSync(ARTIFACTS, { recursive: true });
    await page.screenshot({ path: join(ARTIFACTS, 'zoom-200.png'), fullPage: true });
    await page.close();
  });

  it('says how a run ended in words, not by colour alone', async () => {
    const page = await web.openPage();
    await typeKeys(page, linesAsKeys(COMPLETE));
    await ended(page);
    const said = await page.evaluate(() => ({
      note: document.getElementById('note').textContent,
      progress: document.getElementById('progress-text').textContent,
      live: document.getElementById('note').getAttribute('role'),
    }));
    assert.match(said.note, /complete/);
    assert.equal(said.progress, 'Complete');
    assert.equal(said.live, 'status');
    await page.close();
  });
});

describe('privacy and offline use', () => {
  it('runs as served by python3 -m http.server', async () => {
    const python = spawn('python3', ['-u', '-m', 'http.server', '-b', '127.0.0.1', '-d', SITE, '0'], {
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    try {
      const port = await new Promise((resolve, reject) => {
        python.stdout.on('data', (chunk) => {
          const found = /port (\d+)/.exec(String(chunk));
          if (found) resolve(Number(found[1]));
        });
        python.on('exit', () => reject(new Error('http.server ended')));
      });
      const page = await openPage(web.browser, { url: `http://127.0.0.1:${port}/` });
      await typeKeys(page, linesAsKeys(['3', 'x']));
      assert.equal((await ended(page)).code, 1114);
      assert.equal(await output(page), runNative('3\nx\n').output);
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      python.kill();
    }
  });

  it('asks nothing of any other origin, and stores nothing', async () => {
    const page = await web.browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(web.server.url);
    await settle(page);
    await typeKeys(page, linesAsKeys(COMPLETE));
    await ended(page);
    await page.click('#save');
    await page.click('#again');
    await settle(page);
    const foreign = requests.filter(
      (url) => !url.startsWith(`${web.server.origin}/`) && !url.startsWith('blob:') && !url.startsWith('data:'),
    );
    assert.deepEqual(foreign, []);
    const stored = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: (await caches.keys()).length,
      workers: (await navigator.serviceWorker.ready, await navigator.serviceWorker.getRegistrations()).length,
    }));
    // Nothing but the site's own files, kept for use offline.
    assert.deepEqual(stored, { cookie: '', local: 0, session: 0, databases: 0, caches: 1, workers: 1 });
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return { name: names[0], urls: (await cache.keys()).map((request) => request.url) };
    });
    assert.match(kept.name, /^zpti-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
    for (const url of kept.urls) {
      assert.ok(url.startsWith(`${web.server.origin}/`) && existsSync(join(SITE, new URL(url).pathname)), url);
    }
    assert.deepEqual(await page.cookies(), []);
    await page.close();
  });

  it('once loaded, runs and starts again without the server', async () => {
    const page = await web.openPage();
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    await page.setOfflineMode(true);
    await typeKeys(page, linesAsKeys(COMPLETE));
    const first = await ended(page);
    assert.equal(first.end, 0);
    await page.click('#again');
    await settle(page);
    await typeKeys(page, linesAsKeys(['1', 'x']));
    assert.equal((await ended(page)).code, 1114);
    assert.equal(await output(page), runNative('1\nx\n').output);
    assert.deepEqual(failed, []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
