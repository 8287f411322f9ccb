// SPDX-License-Identifier: MIT
// Sessions typed (and pasted) into the page, checked against the native
// program: its output byte for byte through a pipe, and at a Unix terminal
// what the terminal receives and what its screen shows.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  ARTIFACTS,
  ended,
  linesAsKeys,
  output,
  runNative,
  runNativeAtTerminal,
  screen,
  screenRows,
  settle,
  typeKeys,
  useServerAndBrowser,
} from './harness.js';

const web = useServerAndBrowser();

const ENTER = { press: 'Enter' };
const BACKSPACE = { press: 'Backspace' };
const CTRL_U = { ctrl: 'u' };
const CTRL_D = { ctrl: 'd' };
const CTRL_Z = { ctrl: 'z' };

// One line of a session three ways: the keys typed into the page, the same
// keys at a Unix terminal (Backspace is DEL there; byte 26 is typed as
// Ctrl-V Ctrl-Z), and the bytes the program gets.
const plain = (line) => ({ keys: linesAsKeys([line]), tty: `${line}\r`, input: `${line}\n` });
const SESSION_LINES = (() => {
  const lines = [];
  for (let item = 1; item <= 50; item += 1) lines.push(plain(String(((item * 7) % 3) + 1)));
  // Editing on the way: a wrong digit taken back, a line killed, keys that
  // send escape sequences (which a Unix terminal would type into the line).
  lines[2] = { keys: ['39', BACKSPACE, ENTER], tty: '39\x7f\r', input: '3\n' };
  lines[6] = { keys: ['x 2', CTRL_U, '1', ENTER], tty: 'x 2\x15' + '1\r', input: '1\n' };
  lines[9] = {
    keys: ['2', { press: 'ArrowLeft' }, { press: 'ArrowUp' }, { press: 'F2' }, { press: 'Home' }, ENTER],
    tty: '2\r',
    input: '2\n',
  };
  lines[12] = plain('  1 ');
  // Two answers on one line, so one line less.
  lines.splice(20, 2, plain('1 2'));
  lines.push(...['Y', 'y', 'Y', 'Y', 'Y', 'Y'].map(plain));
  return lines;
})();

const keysOf = (lines) => lines.flatMap((line) => line.keys);
const inputOf = (lines) => lines.map((line) => line.input).join('');

// What a Unix terminal shows, less the carriage return that its output
// processing puts before each line feed of the program's CR LF.
const terminalStream = (shown) => shown.replaceAll('\r\r\n', '\r\n');

async function rendered(page, stream) {
  await page.evaluate(async (bytes) => {
    const element = document.createElement('div');
    document.body.append(element);
    const Terminal = zptiPage.terminal.constructor;
    window.nativeTerminal = new Terminal({ cols: 80, rows: 25, scrollback: 2000 });
    window.nativeTerminal.open(element);
    await new Promise((done) => window.nativeTerminal.write(bytes, done));
  }, stream);
  return screenRows(page, 'nativeTerminal');
}

async function progressText(page) {
  return page.$eval('#progress-text', (element) => element.textContent);
}

async function noteText(page) {
  return page.$eval('#note', (element) => element.textContent);
}

describe('sessions against the native program', () => {
  it('a whole session typed key by key shows what the native program shows at a terminal', async () => {
    const page = await web.openPage();
    await typeKeys(page, keysOf(SESSION_LINES));
    const end = await ended(page);
    assert.deepEqual(end, { end: 0, code: 0, exitStatus: 0 });

    const native = runNative(inputOf(SESSION_LINES));
    assert.equal(native.status, 0);
    assert.equal(await output(page), native.output, "the program's output, byte for byte");

    const atTerminal = await runNativeAtTerminal(SESSION_LINES.map((line) => line.tty));
    assert.equal(atTerminal.status, 0);
    const expected = terminalStream(atTerminal.shown);
    assert.equal(await screen(page), expected, "what the terminal received: output and echo");
    assert.deepEqual(await screenRows(page), await rendered(page, expected), 'the screen');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('a pasted session goes over line by line, each echoed after its question', async () => {
    const lines = [...SESSION_LINES.slice(0, 50).map((line) => line.input.trimEnd()), 'N'];
    const page = await web.openPage();
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      zptiPage.terminal.textarea.dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
      );
    }, `${lines.join('\n')}\n`);
    assert.equal((await ended(page)).end, 0);
    const input = lines.map((line) => `${line}\n`).join('');
    assert.equal(await output(page), runNative(input).output);
    const atTerminal = await runNativeAtTerminal(lines.map((line) => `${line}\r`));
    assert.equal(await screen(page), terminalStream(atTerminal.shown));
    await page.close();
  });

  const failures = [
    { name: '1103: Ctrl-D before the first answer', keys: [CTRL_D], tty: ['\x04'], input: '',
      code: 1103, where: 'at item 1 of 50', cause: 'the input had ended' },
    { name: '1114: a letter for an answer', keys: linesAsKeys(['1', '2', 'x']),
      tty: ['1\r', '2\r', 'x\r'], input: '1\n2\nx\n', code: 1114, where: 'at item 3 of 50',
      cause: 'an answer was not a number the program accepts' },
    { name: '1114: Ctrl-D after an answer', keys: [...linesAsKeys(['1']), CTRL_D],
      tty: ['1\r', '\x04'], input: '1\n', code: 1114, where: 'at item 2 of 50',
      cause: 'or the input ended while it waited for a number' },
    { name: '1117: 31 number characters', keys: linesAsKeys(['1234567890123456789012345678901']),
      tty: ['1234567890123456789012345678901\r'], input: '1234567890123456789012345678901\n',
      code: 1117, where: 'at item 1 of 50', cause: 'more than 30 number characters in a row' },
  ];
  for (const test of failures) {
    it(`failure report ${test.name}`, async () => {
      const page = await web.openPage();
      await typeKeys(page, test.keys);
      assert.deepEqual(await ended(page), { end: 1, code: test.code, exitStatus: 0 });
      const native = runNative(test.input);
      assert.equal(native.status, 0);
      assert.equal(await output(page), native.output);
      assert.match(native.output, new RegExp(`Error Code ${test.code}\r\nPC = `));
      const atTerminal = await runNativeAtTerminal(test.tty);
      assert.equal(await screen(page), terminalStream(atTerminal.shown));
      assert.equal(await progressText(page), `Stopped ${test.where}`);
      // The note says it in plain words; the code stands in the details.
      const note = await noteText(page);
      assert.match(note, /the run has ended and the answers are lost/, note);
      assert.doesNotMatch(note, new RegExp(`exit status|error code|\\b${test.code}\\b`, 'i'), note);
      const details = await page.$eval('#details-text', (element) => element.textContent);
      assert.ok(details.includes(`The run stopped ${test.where}.`), details);
      assert.ok(details.includes(`error code ${test.code}: `), details);
      assert.ok(details.includes(test.cause), details);
      await page.close();
    });
  }

  const byte26 = [
    { name: 'alone after an answer', keys: [...linesAsKeys(['1']), CTRL_Z, ENTER],
      tty: ['1\r', '\x16\x1a\r'], input: '1\n\x1a\n' },
    { name: 'at the start of the first line', keys: [CTRL_Z, '1', ENTER],
      tty: ['\x16\x1a1\r'], input: '\x1a1\n' },
    { name: 'within a line', keys: ['1 2', CTRL_Z, '3', ENTER], tty: ['1 2\x16\x1a3\r'],
      input: '1 2\x1a3\n' },
    { name: 'typed and erased again', keys: ['1', CTRL_Z, BACKSPACE, ENTER, 'x', ENTER],
      tty: ['1\x16\x1a\x7f\r', 'x\r'], input: '1\nx\n' },
  ];
  for (const test of byte26) {
    it(`a line with byte 26 ${test.name}`, async () => {
      const page = await web.openPage();
      await typeKeys(page, test.keys);
      const end = await ended(page);
      const native = runNative(test.input);
      assert.equal(await output(page), native.output);
      assert.equal(end.code, Number(native.output.match(/Error Code (\d+)/)[1]));
      // A Unix terminal echoes Ctrl-V as "^" and a backspace, which the ^Z
      // then covers; the page types byte 26 without it.
      const atTerminal = await runNativeAtTerminal(test.tty);
      const expected = terminalStream(atTerminal.shown).replaceAll('^\b^Z', '^Z');
      assert.equal(await screen(page), expected);
      assert.deepEqual(await screenRows(page), await rendered(page, expected));
      await page.close();
    });
  }

  const answers = Array.from({ length: 50 }, (_, item) => String((item % 2) + 1));
  const dialogues = [
    { name: 'ended early with N', replies: ['N'], end: 0 },
    { name: 'ended early by the end of the input', replies: [CTRL_D], tty: ['\x04'], end: 1,
      code: 1103 },
    { name: 'passing over lower case, then every description', replies: ['y n', 'Y', 'Y', 'Y', 'Y', 'Y'],
      end: 0 },
    { name: 'ended late by the end of the input', replies: ['Y', 'Y', 'Y', 'Y', CTRL_D],
      tty: ['Y\r', 'Y\r', 'Y\r', 'Y\r', '\x04'], end: 1, code: 1103 },
    { name: 'ended late with N at the last description', replies: ['Y', 'Y', 'Y', 'N'], end: 0 },
  ];
  for (const test of dialogues) {
    it(`the dialogue ${test.name}`, async () => {
      const page = await web.openPage();
      const replies = test.replies.flatMap((reply) => (typeof reply === 'string' ? [reply, ENTER] : [reply]));
      await typeKeys(page, [...linesAsKeys(answers), ...replies]);
      const end = await ended(page);
      assert.equal(end.end, test.end);
      assert.equal(end.code, test.code ?? 0);
      const input = [...answers, ...test.replies.filter((reply) => typeof reply === 'string')]
        .map((line) => `${line}\n`)
        .join('');
      assert.equal(await output(page), runNative(input).output);
      const tty = test.tty ?? test.replies.map((reply) => `${reply}\r`);
      const atTerminal = await runNativeAtTerminal([...answers.map((line) => `${line}\r`), ...tty]);
      assert.equal(await screen(page), terminalStream(atTerminal.shown));
      if (test.end === 1) {
        assert.equal(await progressText(page), 'Stopped at the descriptions of your preferences');
      }
      await page.close();
    });
  }

  it('a line goes over as typed up to 126 characters, and Ctrl-D mid-line as at a terminal', async () => {
    const page = await web.openPage();
    const long = `${' '.repeat(125)}1`;
    await typeKeys(page, [long, '2222', ENTER, '1 2', CTRL_D, ' 1', ENTER, 'x', ENTER]);
    assert.equal((await ended(page)).code, 1114);
    // The native program, given the longer line, keeps its first 126 characters.
    assert.equal(await output(page), runNative(`${long}2222\n1 2 1\nx\n`).output);
    // The line wraps after 80 characters; its last is kept, the ones past
    // the limit are refused.
    assert.ok((await screenRows(page)).includes(`${' '.repeat(45)}1`));
    const atTerminal = await runNativeAtTerminal([`${long}\r`, '1 2\x04', ' 1\r', 'x\r']);
    assert.equal(await screen(page), terminalStream(atTerminal.shown));
    await page.close();
  });
});

describe('around the terminal', () => {
  it('the progress line follows the program from item to item and phase to phase', async () => {
    const page = await web.openPage();
    const bar = () => page.$eval('#progress-bar', (element) => element.value);
    assert.equal(await progressText(page), 'Item 1 of 50');
    await typeKeys(page, linesAsKeys(['1']));
    assert.equal(await progressText(page), 'Item 2 of 50');
    assert.equal(await bar(), 1);
    // Answers sharing a line move it on without a wait.
    await typeKeys(page, linesAsKeys(['1 2 2', '', '3']));
    assert.equal(await progressText(page), 'Item 6 of 50');
    await typeKeys(page, linesAsKeys(Array(20).fill('2')));
    assert.equal(await progressText(page), 'Item 26 of 50');
    await typeKeys(page, linesAsKeys(['1']));
    assert.equal(await progressText(page), 'Item 27 of 50', 'the first word pair');
    await typeKeys(page, linesAsKeys(Array(23).fill('1')));
    assert.equal(await progressText(page), 'Item 50 of 50');
    assert.equal(await bar(), 49);
    await typeKeys(page, linesAsKeys(['2']));
    assert.equal(await progressText(page), 'Descriptions of your preferences');
    assert.equal(await bar(), 50);
    await typeKeys(page, linesAsKeys(['N']));
    await ended(page);
    assert.equal(await progressText(page), 'Complete');
    assert.match(await noteText(page), /^The questionnaire is complete\./);
    await page.close();
  });

  it('"Save transcript" downloads the session as plain text, lines as handed over', async () => {
    const page = await web.openPage();
    const lines = [...Array(50).fill('3'), 'N'];
    await typeKeys(page, ['9', BACKSPACE, ...linesAsKeys(lines)]);
    await ended(page);
    const folder = mkdtempSync(join(tmpdir(), 'zpti-download-'));
    try {
      const cdp = await web.browser.target().createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', {
        behavior: 'allow',
        downloadPath: folder,
        eventsEnabled: true,
      });
      const done = new Promise((resolve) => {
        cdp.on('Browser.downloadProgress', (event) => {
          if (event.state === 'completed') resolve();
        });
      });
      await page.click('#save');
      await done;
      // Named with the date and, after a complete run, the type.
      const [name] = readdirSync(folder);
      assert.match(name, /^zpti-\d{4}-\d\d-\d\d-[EI][SN][TF][JP]\.txt$/);
      const transcript = readFileSync(join(folder, name), 'latin1');
      // The edited line shows as it went over: as at a terminal where it was
      // typed without the slip.
      const atTerminal = await runNativeAtTerminal(lines.map((line) => `${line}\r`));
      assert.equal(transcript, terminalStream(atTerminal.shown));
      assert.equal(transcript, await page.evaluate(() => zptiPage.transcript()));
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    await page.close();
  });

  it('"Start again" is always there and, once the run has ended, starts a fresh one', async () => {
    const page = await web.openPage();
    const again = () => page.$eval('#again', (element) => !element.hidden);
    assert.equal(await again(), true);
    await typeKeys(page, linesAsKeys(['2', 'x']));
    await ended(page);
    assert.equal(await again(), true);
    const first = await output(page);
    // By keyboard: from the terminal past the two save buttons to "Start again".
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'again');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await again(), true);
    assert.equal(await noteText(page), '');
    assert.equal(await progressText(page), 'Item 1 of 50');
    assert.equal(await page.evaluate(() => document.activeElement === zptiPage.terminal.textarea), true);
    const rows = await screenRows(page);
    assert.equal(rows[0], `${' '.repeat(24)}Zelvo-Pradun Type Indicator`);
    assert.ok(!rows.some((row) => row.includes('Error')), 'nothing of the first run is left');
    await typeKeys(page, linesAsKeys(['2', 'x']));
    await ended(page);
    assert.equal(await output(page), first);
    await page.close();
  });

  it('a finished run, kept as a screenshot', async () => {
    const page = await web.openPage();
    await typeKeys(page, linesAsKeys([...Array(50).fill('1'), 'Y', 'Y', 'Y', 'Y', 'Y']));
    await ended(page);
    mkdirSync(ARTIFACTS, { recursive: true });
    await page.screenshot({ path: join(ARTIFACTS, 'finished-run.png'), fullPage: true });
    assert.ok(readFileSync(join(ARTIFACTS, 'finished-run.png')).length > 10000);
    await page.close();
  });
});
