// SPDX-License-Identifier: MIT
// The page on phones and the result at every width: the reading view at 375
// and 320 px with touch, answering by taps and by a phone keyboard's input
// events, switching views mid-run, the result panel against the native
// program's score table, printing, "Save answers", reload protection,
// loading, and starting offline. Screenshots of each view go to
// build/web/screenshots/.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  NATIVE,
  ROOT,
  axeViolations,
  download,
  ended,
  linesAsKeys,
  output,
  runNative,
  settle,
  typeKeys,
  useServerAndBrowser,
} from './harness.js';

const SCREENSHOTS = process.env.ZPTI_SCREENSHOTS ?? join(ROOT, 'build/web/screenshots');
const PHONES = [
  { width: 375, height: 667 },
  { width: 320, height: 568 },
];
const DESKTOP = { width: 1280, height: 900 };

const web = useServerAndBrowser();

// A page in a browser context of its own (no service worker or cache from
// another test), at `size`, with touch for a phone; waits for the first item.
async function open({ width, height }, { touch = width < 600, hold = [] } = {}) {
  const context = await web.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.fetched = [];
  page.on('request', (request) => page.fetched.push(new URL(request.url()).pathname));
  await page.setViewport({
    width,
    height,
    isMobile: touch,
    hasTouch: touch,
    deviceScaleFactor: touch ? 2 : 1,
  });
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
  };
  if (hold.length > 0) return page;
  await page.goto(web.server.url);
  await settle(page);
  return page;
}

async function shot(page, name) {
  mkdirSync(SCREENSHOTS, { recursive: true });
  await page.screenshot({ path: join(SCREENSHOTS, `${name}.png`) });
}

// A small seeded generator, so that a failing set of answers comes back.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

const padLabels = (page) =>
  page.$$eval('#pad button', (buttons) =>
    buttons.map((button) => button.getAttribute('aria-label')),
  );

// The reading view redraws at the next frame after a change: waits until
// it has, since a frame asked for later runs after it.
const drawn = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));

// Taps `label` on the answer pad and waits for the program's next wait.
async function tap(page, label) {
  await page.tap(`#pad button[aria-label="${label}"]`);
  await settle(page);
}

// Answers every item by taps, each a random one of the options the pad
// offers; returns the answers as typed lines.
async function tapAnswers(page, random, check = async () => {}) {
  const lines = [];
  for (let item = 1; item <= 50; item += 1) {
    const labels = await padLabels(page);
    assert.ok(labels.length === 2 || labels.length === 3, `item ${item}: ${labels}`);
    const answer = 1 + Math.floor(random() * labels.length);
    await tap(page, `Answer ${answer}`);
    lines.push(String(answer));
    await check(item);
  }
  return lines;
}

// The score table and type of the native program's output, as the result
// panel should show them.
function nativeResult(text) {
  const rows = [...text.matchAll(/^ *([A-Za-z]+) +(\d+) +(\d+) +(\d+) +([A-Za-z]+)\r$/gm)];
  if (rows.length === 0) return null;
  const points = {};
  for (const [index, row] of rows.entries()) {
    points['ESTJ'[index]] = Number(row[2]);
    points['INFP'[index]] = Number(row[4]);
  }
  const type = /^([EI]) ([SN]) ([TF]) ([JP])\r$/m.exec(text).slice(1).join('');
  return { type, points };
}

// What zpti-score makes of an answer file's bytes: its type and each pole's
// points, in the form of nativeResult.
const SCORER = join(NATIVE, '..', 'src/scorer/zpti-score');
function scorerResult(bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'zpti-answers-'));
  try {
    const file = join(folder, 'answers.txt');
    writeFileSync(file, Buffer.from(bytes, 'latin1'));
    const run = spawnSync(SCORER, ['--format', 'jsonl', file], { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    const row = JSON.parse(run.stdout);
    const points = {};
    for (const pole of 'ESTJINFP') points[pole] = row[pole];
    return { type: row.type, points };
  } finally {
    rmSync(folder, { recursive: true });
  }
}

// What the result panel shows: the type and each pole's points.
async function panelResult(page) {
  return page.evaluate(() => {
    const result = document.getElementById('result');
    if (result.hidden) return null;
    const points = {};
    for (const row of result.querySelectorAll('.pole')) {
      points[row.dataset.pole] = Number(
        /^(\d+) of \d+ points/.exec(row.querySelector('.figures').textContent)[1],
      );
    }
    const letters = [...result.querySelectorAll('.letter b')]
      .map((letter) => letter.textContent)
      .join('');
    return { type: letters, points };
  });
}

// Where the page's layout leaves its width: any visible element that ends
// past the right edge or starts before the left, and any that scrolls.
async function overflow(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const found = [];
    if (document.documentElement.scrollWidth > width)
      found.push(`page ${document.documentElement.scrollWidth}`);
    for (const node of document.querySelectorAll('body *')) {
      const rect = node.getBoundingClientRect();
      if (rect.width === 0 || node.closest('[hidden]') || getComputedStyle(node).display === 'none')
        continue;
      if (rect.right > width + 0.5 || rect.left < -0.5)
        found.push(`${node.tagName}.${node.className} ${rect.left}..${rect.right}`);
      if (
        node.scrollWidth > node.clientWidth + 1 &&
        getComputedStyle(node).overflowX !== 'visible'
      ) {
        found.push(
          `${node.tagName}.${node.className} scrolls ${node.scrollWidth} > ${node.clientWidth}`,
        );
      }
    }
    return found;
  });
}

const input = (lines) => lines.map((line) => `${line}\n`).join('');

describe('the reading view on a phone', () => {
  for (const size of PHONES) {
    it(`at ${size.width}x${size.height}: fits the width, and a whole run by taps gives the native program's result`, async () => {
      const page = await open(size);
      const name = `reading-${size.width}`;
      await shot(page, `${name}-load`);
      const first = await page.evaluate(() => ({
        view: document.body.dataset.view,
        touchText: document.getElementById('keys').innerText,
        inputMode: document.getElementById('line').inputMode,
        font: parseFloat(getComputedStyle(document.querySelector('#reading p')).fontSize),
      }));
      assert.equal(first.view, 'reading');
      assert.match(first.touchText, /Tap the number/);
      assert.doesNotMatch(first.touchText, /Ctrl|Tab/, 'no keys a phone does not have');
      assert.equal(first.inputMode, 'numeric');
      assert.ok(first.font >= 14, `the reading font is ${first.font} px`);
      assert.deepEqual(await overflow(page), []);
      // Every tap target is at least 44 x 44 CSS px.
      const small = await page.$$eval('button, input', (targets) =>
        targets
          .filter((target) => target.getClientRects().length > 0)
          .map((target) => ({
            name: target.getAttribute('aria-label') ?? target.id,
            rect: target.getBoundingClientRect(),
          }))
          .filter(({ rect }) => rect.width < 44 || rect.height < 44)
          .map(({ name, rect }) => `${name} ${rect.width}x${rect.height}`),
      );
      assert.deepEqual(small, []);

      // After every answer the newest text is in view, above the pad.
      const inView = async (item) => {
        await drawn(page);
        const where = await page.evaluate(() => {
          const view = document.getElementById('reading').getBoundingClientRect();
          const last = document.querySelector('#reading .block:last-child').getBoundingClientRect();
          const pad = document.getElementById('pad');
          return {
            last: last.bottom,
            view: view.bottom,
            pad: pad.hidden ? window.innerHeight : pad.getBoundingClientRect().top,
            height: window.visualViewport.height,
          };
        });
        assert.ok(
          where.last <= where.view + 1 && where.view <= where.pad && where.pad <= where.height,
          `item ${item}: ${JSON.stringify(where)}`,
        );
        if (item === 3) await shot(page, `${name}-mid`);
        if (item === 3) assert.deepEqual(await overflow(page), []);
      };
      const answers = await tapAnswers(page, generator(size.width), inView);
      assert.deepEqual(await padLabels(page), ['Yes', 'No']);
      assert.equal(await page.$eval('#line', (line) => line.inputMode), 'text');
      for (let reply = 0; reply < 5; reply += 1) await tap(page, 'Yes');
      assert.equal((await ended(page)).end, 0);
      const typed = input([...answers, 'Y', 'Y', 'Y', 'Y', 'Y']);
      const native = runNative(typed);
      assert.equal(await output(page), native.output, "the program's output, byte for byte");
      assert.deepEqual(await panelResult(page), nativeResult(native.output));
      assert.deepEqual(await overflow(page), [], 'the descriptions, the table and the result fit');
      assert.ok(!page.fetched.some((path) => path.includes('xterm')), `fetched ${page.fetched}`);
      await page.$eval('#result', (result) => result.scrollIntoView());
      await shot(page, `${name}-result`);

      // The files the page saves: the answers score to the same result.
      const answersFile = await download(web.browser, page, '#save-answers');
      assert.match(answersFile.name, /^zpti-answers-\d{4}-\d\d-\d\d\.txt$/);
      assert.equal(answersFile.bytes, typed);
      assert.deepEqual(nativeResult(runNative(answersFile.bytes).output), await panelResult(page));
      assert.deepEqual(scorerResult(answersFile.bytes), await panelResult(page));
      const transcript = await download(web.browser, page, '#save');
      assert.equal(
        transcript.name,
        `zpti-${transcript.name.slice(5, 15)}-${nativeResult(native.output).type}.txt`,
      );
      assert.equal(transcript.bytes, await page.evaluate(() => zptiPage.transcript()));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('keeps each paragraph, option and table row as the rule says, for every text the program writes', async () => {
    const { readingBlocks } = await import('../reading.js');
    // Runs that between them write all sixteen profiles and all eight
    // descriptions, and the failure report.
    const random = generator(7);
    const types = new Map();
    for (let run = 0; types.size < 16 && run < 5000; run += 1) {
      const lines = Array.from({ length: 50 }, () => String(1 + Math.floor(random() * 2)));
      const text = runNative(input([...lines, 'Y', 'Y', 'Y', 'Y', 'Y'])).output;
      const { type } = nativeResult(text);
      if (!types.has(type)) types.set(type, text);
    }
    assert.equal(types.size, 16);
    const outputs = [...types.values(), runNative('1\n2\nx\n').output];
    // Blocks that stand as several lines on purpose: the word-pair heading's
    // two sentences, the reply prompts and the failure report.
    const severalLines = /^(In each pair|Do (you )?want to see|\? Error:)/;
    for (const text of outputs) {
      const blocks = readingBlocks([{ typed: false, text }]);
      const source = text
        .split('\r\n\r\n')
        .map((block) => block.split('\r\n').filter((line) => line.trim() !== ''));
      const sourceBlocks = source.filter((lines) => lines.length > 0);
      assert.equal(blocks.length, sourceBlocks.length);
      blocks.forEach((block, index) => {
        const lines = sourceBlocks[index];
        const options = lines.filter((line) => /^\s*\d\. /.test(line));
        const rows = lines.filter((line) => /\d+\s+\d+\s+\d+\s+\S+$/.test(line));
        const prose = lines.filter((line) => !options.includes(line) && !rows.includes(line));
        const texts = block.filter((piece) => piece.kind === 'text');
        assert.deepEqual(
          block
            .filter((piece) => piece.kind === 'option')
            .map((piece) => `${piece.number}. ${piece.text}`),
          options.map((line) => line.trim()),
        );
        if (rows.length > 0) {
          assert.deepEqual(block.find((piece) => piece.kind === 'table').rows, rows);
          assert.ok(Math.max(...rows.map((row) => row.length)) <= 36);
        }
        if (prose.length === 0) return;
        if (severalLines.test(prose[0].trim())) {
          assert.equal(texts.length, prose.length, prose[0]);
        } else {
          assert.deepEqual(
            texts.map((piece) => piece.text),
            [prose.map((line) => line.trim()).join(' ')],
            prose[0],
          );
        }
      });
    }
  });
});

describe('answering from a phone keyboard', () => {
  // Text arrives as a phone keyboard sends it: as insertText with no key
  // event, behind a keydown with key code 229, or as a composition.
  const ways = {
    insertText: async (page, cdp, text) => page.keyboard.sendCharacter(text),
    'key code 229': async (page, cdp, text) => {
      await cdp.send('Input.dispatchKeyEvent', {
        type: 'rawKeyDown',
        windowsVirtualKeyCode: 229,
        key: 'Unidentified',
      });
      await cdp.send('Input.insertText', { text });
      await cdp.send('Input.dispatchKeyEvent', {
        type: 'keyUp',
        windowsVirtualKeyCode: 229,
        key: 'Unidentified',
      });
    },
    composition: async (page, cdp, text) => {
      await cdp.send('Input.imeSetComposition', {
        text,
        selectionStart: text.length,
        selectionEnd: text.length,
      });
      await cdp.send('Input.insertText', { text });
    },
  };
  for (const view of ['reading', 'terminal']) {
    it(`reaches the program once per character in the ${view} view`, async () => {
      const page = await open(view === 'reading' ? PHONES[0] : DESKTOP);
      assert.equal(await page.evaluate(() => document.body.dataset.view), view);
      const cdp = await page.createCDPSession();
      await page.evaluate(() => zptiPage.focus());
      const names = Object.keys(ways);
      const lines = [];
      for (let item = 1; item <= 50; item += 1) {
        // Some answers in two pieces, and one with a slip erased.
        const text = item % 7 === 0 ? ` ${(item % 2) + 1}` : String((item % 2) + 1);
        await ways[names[item % names.length]](page, cdp, text);
        if (item === 10) {
          await ways.insertText(page, cdp, 'x');
          await page.keyboard.press('Backspace');
        }
        await page.keyboard.press('Enter');
        await settle(page);
        lines.push(text);
      }
      await ways.composition(page, cdp, 'N');
      await page.keyboard.press('Enter');
      lines.push('N');
      assert.equal((await ended(page)).end, 0);
      assert.equal(await page.evaluate(() => zptiPage.taken()), input(lines));
      assert.equal(await output(page), runNative(input(lines)).output);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('a typed slip in the reading view ends the run with a note in plain words', async () => {
    const page = await open(PHONES[0]);
    await typeKeys(page, linesAsKeys(['2', 'x']));
    const end = await ended(page);
    assert.deepEqual([end.end, end.code], [1, 1114]);
    const note = await page.$eval('#note', (element) => element.textContent);
    assert.match(
      note,
      /^“x” is not one of the answers; the run has ended and the answers are lost\./,
    );
    assert.equal(await output(page), runNative('2\nx\n').output);
    await page.close();
  });
});

describe('switching views', () => {
  it('mid-run keeps the run: the terminal shows what went before, and both views save the same transcript', async () => {
    const page = await open(PHONES[0]);
    const lines = [];
    for (let item = 0; item < 5; item += 1) {
      await tap(page, 'Answer 1');
      lines.push('1');
    }
    await page.tap('#view');
    await page.waitForFunction(
      () => document.body.dataset.view === 'terminal' && zptiPage.terminal !== null,
    );
    assert.ok(page.fetched.includes('/xterm.js'));
    const rows = await page.evaluate(() => {
      const buffer = zptiPage.terminal.buffer.active;
      return Array.from({ length: buffer.length }, (_, row) =>
        buffer.getLine(row).translateToString(true),
      );
    });
    assert.equal(rows.filter((row) => row.trim() === '1').length, 5, 'the five answers, echoed');
    assert.ok(rows.some((row) => row.includes('Zelvo-Pradun Type Indicator')));
    await shot(page, 'terminal-375-mid');
    // A line begun in the terminal is finished in the reading view's box.
    await typeKeys(page, [...linesAsKeys(['2']), '2 ']);
    await page.tap('#view');
    await page.waitForFunction(() => document.body.dataset.view === 'reading');
    assert.equal(await page.$eval('#line', (line) => line.value), '2 ');
    await typeKeys(page, ['1', { press: 'Enter' }]);
    lines.push('2', '2 1');
    await drawn(page);
    const typed = await page.$$eval('#reading .typed', (parts) =>
      parts.map((part) => part.textContent),
    );
    assert.deepEqual(typed, ['1', '1', '1', '1', '1', '2', '2 1']);
    for (let item = 9; item <= 50; item += 1) {
      await tap(page, 'Answer 2');
      lines.push('2');
    }
    await tap(page, 'No');
    lines.push('N');
    assert.equal((await ended(page)).end, 0);
    assert.equal(await output(page), runNative(input(lines)).output);
    const inReading = await download(web.browser, page, '#save');
    await page.tap('#view');
    const inTerminal = await download(web.browser, page, '#save');
    assert.equal(inTerminal.bytes, inReading.bytes);
    assert.equal(inTerminal.name, inReading.name);
    await page.close();
  });

  it('at the desktop, the reading view is there too, and axe-core finds nothing in either view', async () => {
    const page = await open(DESKTOP);
    await shot(page, 'terminal-1280-load');
    await page.click('#view');
    await page.waitForFunction(() => document.body.dataset.view === 'reading');
    assert.deepEqual(await axeViolations(page), []);
    await page.click('#pad button');
    await settle(page);
    await shot(page, 'reading-1280-mid');
    await page.click('#view');
    await page.waitForFunction(() => document.body.dataset.view === 'terminal');
    await typeKeys(page, linesAsKeys(Array(49).fill('1')));
    await shot(page, 'terminal-1280-mid');
    await typeKeys(page, linesAsKeys(['N']));
    await ended(page);
    assert.deepEqual(await axeViolations(page), []);
    await page.$eval('#result', (result) => result.scrollIntoView());
    await shot(page, 'terminal-1280-result');
    await page.click('#view');
    assert.deepEqual(await axeViolations(page), []);
    await page.close();
  });

  it('on a phone, axe-core finds nothing while waiting and after the end', async () => {
    const page = await open(PHONES[1]);
    assert.deepEqual(await axeViolations(page), []);
    await typeKeys(page, linesAsKeys([...Array(50).fill('2'), 'N']));
    await ended(page);
    assert.deepEqual(await axeViolations(page), []);
    await page.close();
  });
});

describe('the result', () => {
  it('shows the figures of the score table for every seed and for random answer sets', async () => {
    const page = await open(DESKTOP);
    const inputs = [];
    // The corpus of whole runs, every type among them.
    const corpus = join(ROOT, 'tests/corpus');
    for (const file of readdirSync(corpus).sort()) {
      if (file.endsWith('.in')) inputs.push(readFileSync(join(corpus, file), 'latin1'));
    }
    const random = generator(2026);
    for (let set = 0; set < 30; set += 1) {
      inputs.push(
        input([...Array.from({ length: 50 }, () => String(1 + Math.floor(random() * 3))), 'N']),
      );
    }
    let withTable = 0;
    for (const bytes of inputs) {
      await page.evaluate(() => zptiPage.restart());
      await settle(page);
      await page.evaluate((text) => {
        zptiPage.supply(text);
        zptiPage.supplyEnd();
      }, bytes);
      await ended(page);
      const expected = nativeResult(runNative(bytes).output);
      assert.deepEqual(await panelResult(page), expected);
      if (expected !== null) withTable += 1;
    }
    assert.ok(withTable >= 30, `${withTable} inputs reached the score table`);
    await page.close();
  });

  for (const format of ['A4', 'Letter']) {
    it(`prints on one ${format} page, without the terminal, the buttons or the instructions`, async () => {
      const page = await open(format === 'A4' ? DESKTOP : PHONES[0]);
      await typeKeys(page, linesAsKeys([...Array(50).fill('1'), 'Y', 'Y', 'Y', 'Y', 'Y']));
      await ended(page);
      await page.emulateMediaType('print');
      const shown = await page.evaluate(() =>
        Object.fromEntries(
          [
            'keys',
            'terminal',
            'reading',
            'pad',
            'note',
            'save',
            'again',
            'result',
            'result-profile',
          ].map((id) => [id, document.getElementById(id).getClientRects().length > 0]),
        ),
      );
      assert.deepEqual(shown, {
        keys: false,
        terminal: false,
        reading: false,
        pad: false,
        note: false,
        save: false,
        again: false,
        result: true,
        'result-profile': true,
      });
      await page.emulateMediaType(null);
      const pdf = await page.pdf({ format, printBackground: true });
      mkdirSync(SCREENSHOTS, { recursive: true });
      writeFileSync(join(SCREENSHOTS, `result-${format}.pdf`), pdf);
      const pages =
        Buffer.from(pdf)
          .toString('latin1')
          .match(/\/Type\s*\/Page(?!s)/g) ?? [];
      assert.equal(pages.length, 1);
      await page.close();
    });
  }
});

describe('protecting the run', () => {
  it('asks before a reload loses answers, and "Start again" asks while a run is under way', async () => {
    const page = await open(PHONES[0]);
    const dialogs = [];
    let answer = 'dismiss';
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.type());
      dialog[answer]();
    });
    // Before any answer, a reload asks nothing.
    await page.reload();
    await settle(page);
    assert.deepEqual(dialogs, []);
    await tap(page, 'Answer 1');
    await page.evaluate(() => setTimeout(() => location.reload(), 0));
    await page.waitForFunction(() => true);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(dialogs, ['beforeunload']);
    assert.equal(await page.evaluate(() => zptiPage.taken()), '1\n', 'the run is still there');
    await page.tap('#again');
    assert.deepEqual(dialogs, ['beforeunload', 'confirm']);
    assert.equal(await page.evaluate(() => zptiPage.taken()), '1\n');
    answer = 'accept';
    await page.tap('#again');
    await settle(page);
    assert.equal(await page.evaluate(() => zptiPage.taken()), '', 'a fresh run');
    assert.equal(
      await page.$eval('#progress-text', (element) => element.textContent),
      'Item 1 of 50',
    );
    await page.close();
  });

  for (const size of [PHONES[0], DESKTOP]) {
    it(`at ${size.width} px the view has its size while loading, and nothing moves when the program appears`, async () => {
      const page = await open(size, { hold: ['zpti.wasm', 'xterm.js'] });
      await page.setRequestInterception(true);
      const held = [];
      page.on('request', (request) => {
        if (/\/(zpti\.wasm|xterm\.js)$/.test(request.url())) held.push(request);
        else request.continue();
      });
      await page.goto(web.server.url, { waitUntil: 'domcontentloaded' });
      await new Promise((resolve) => setTimeout(resolve, 300));
      const loading = await page.evaluate(() => {
        const shown = [...document.querySelectorAll('#reading, #terminal')].find(
          (node) => node.getClientRects().length > 0,
        );
        return {
          text: shown.innerText,
          height: shown.getBoundingClientRect().height,
          id: shown.id,
        };
      });
      assert.match(loading.text, /Loading/);
      assert.ok(loading.height > 200, `${loading.id} is ${loading.height} px high while loading`);
      await shot(page, `${size.width < 600 ? 'reading-375' : 'terminal-1280'}-loading`);
      const before = await page.evaluate(() =>
        [...document.querySelectorAll('#reading, #terminal')]
          .find((node) => node.getClientRects().length > 0)
          .getBoundingClientRect(),
      );
      for (const request of held) request.continue();
      page.on('request', (request) => {
        if (/\/(zpti\.wasm|xterm\.js)$/.test(request.url())) request.continue();
      });
      await settle(page);
      const after = await page.evaluate(() =>
        [...document.querySelectorAll('#reading, #terminal')]
          .find((node) => node.getClientRects().length > 0)
          .getBoundingClientRect(),
      );
      assert.equal(Math.round(after.height), Math.round(before.height), 'the view kept its height');
      assert.equal(Math.round(after.width), Math.round(before.width), 'the view kept its width');
      await page.close();
    });
  }
});

describe('offline', () => {
  for (const size of [PHONES[0], DESKTOP]) {
    it(`at ${size.width} px, after the first visit, the page reloads and runs without the server`, async () => {
      const page = await open(size);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) =>
            navigator.serviceWorker.addEventListener('controllerchange', resolve),
          );
        }
      });
      // The terminal's files are kept once it has been shown.
      if (size === DESKTOP) {
        await page.waitForFunction(
          async () =>
            (await caches
              .open((await caches.keys())[0])
              .then((cache) => cache.match('xterm.js'))) !== undefined,
        );
      }
      await page.setOfflineMode(true);
      await page.reload();
      await settle(page);
      await typeKeys(page, linesAsKeys(['1', '2', 'x']));
      assert.equal((await ended(page)).code, 1114);
      assert.equal(await output(page), runNative('1\n2\nx\n').output);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
