// SPDX-License-Identifier: MIT
// Sessions typed (and pasted) into the page, checked against the native
// program: its output byte for byte through a pipe, and, for the same keys
// typed at a Unix terminal, what the terminal receives and what its screen
// shows. Where the page differs from a terminal on purpose, the same keys
// show the difference.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  ARTIFACTS,
  download,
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
const TAB = { press: 'Tab' };
const CTRL_C = { ctrl: 'c' };
const CTRL_D = { ctrl: 'd' };
const CTRL_U = { ctrl: 'u' };
const CTRL_V = { ctrl: 'v' };
const CTRL_W = { ctrl: 'w' };
const CTRL_Z = { ctrl: 'z' };

// What a terminal sends for each key that is pressed rather than typed,
// as the page's terminal sends it too.
const SENT = {
  Enter: '\r',
  Backspace: '\x7f',
  Tab: '\t',
  ArrowUp: '\x1b[A',
  ArrowLeft: '\x1b[D',
  Home: '\x1b[H',
  Delete: '\x1b[3~',
  F2: '\x1bOQ',
};

// The same keys typed at a Unix terminal, in groups: each group is typed
// once the program waits for input, as the page settles after each Enter
// and Ctrl-D.
function terminalGroups(keys) {
  const groups = [''];
  for (const key of keys) {
    if (typeof key === 'string') {
      groups[groups.length - 1] += key;
    } else if (key.press !== undefined) {
      groups[groups.length - 1] += SENT[key.press];
      if (key.press === 'Enter') groups.push('');
    } else if (key.ctrl !== undefined) {
      groups[groups.length - 1] += String.fromCharCode(key.ctrl.charCodeAt(0) & 0x1f);
      if (key.ctrl === 'd') groups.push('');
    }
  }
  return groups.filter((group) => group !== '');
}

// One line of a session: the keys typed, and the bytes the program gets.
const plain = (line) => ({ keys: linesAsKeys([line]), input: `${line}\n` });
const SESSION_LINES = (() => {
  const lines = [];
  for (let item = 1; item <= 50; item += 1) lines.push(plain(String(((item * 7) % 3) + 1)));
  // Editing on the way: a wrong digit taken back, a line killed, words
  // erased.
  lines[2] = { keys: ['39', BACKSPACE, ENTER], input: '3\n' };
  lines[6] = { keys: ['x 2', CTRL_U, '1', ENTER], input: '1\n' };
  lines[9] = { keys: ['2 13', CTRL_W, ENTER], input: '2 \n' };
  lines[12] = plain('  1 ');
  lines[15] = { keys: ['x +3', CTRL_W, CTRL_W, CTRL_W, '3', ENTER], input: '3\n' };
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

// A paste into the page, as the browser hands it to the terminal.
async function paste(page, text) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    zptiPage.terminal.textarea.dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
    );
  }, text);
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

    const atTerminal = await runNativeAtTerminal(terminalGroups(keysOf(SESSION_LINES)));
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
    await paste(page, `${lines.join('\n')}\n`);
    assert.equal((await ended(page)).end, 0);
    const input = lines.map((line) => `${line}\n`).join('');
    assert.equal(await output(page), runNative(input).output);
    const atTerminal = await runNativeAtTerminal(lines.map((line) => `${line}\r`));
    assert.equal(await screen(page), terminalStream(atTerminal.shown));
    await page.close();
  });

  it('a paste that starts with escape sequences loses only them', async () => {
    // The markers of a bracketed paste and a title, as some terminals and
    // editors copy them along.
    const page = await web.openPage();
    await paste(page, '\x1b[200~\x1b]0;answers\x071\n2\n\x1b[201~x\n');
    assert.equal((await ended(page)).code, 1114);
    assert.equal(await output(page), runNative('1\n2\nx\n').output);
    await page.close();
  });

  const failures = [
    { name: '1103: Ctrl-D before the first answer', keys: [CTRL_D], input: '', code: 1103,
      where: 'at item 1 of 50', cause: 'the input had ended' },
    { name: '1114: a letter for an answer', keys: linesAsKeys(['1', '2', 'x']),
      input: '1\n2\nx\n', code: 1114, where: 'at item 3 of 50',
      cause: 'an answer was not a number the program accepts' },
    { name: '1114: Ctrl-D after an answer', keys: [...linesAsKeys(['1']), CTRL_D], input: '1\n',
      code: 1114, where: 'at item 2 of 50',
      cause: 'or the input ended while it waited for a number' },
    { name: '1117: 31 number characters', keys: linesAsKeys(['1234567890123456789012345678901']),
      input: '1234567890123456789012345678901\n', code: 1117, where: 'at item 1 of 50',
      cause: 'more than 30 number characters in a row' },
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
      const atTerminal = await runNativeAtTerminal(terminalGroups(test.keys));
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

  // Ctrl-Z on the page types byte 26 as Ctrl-V Ctrl-Z does at a terminal
  // (a difference of its own, below).
  const literally = (keys) => keys.flatMap((key) => (key === CTRL_Z ? [CTRL_V, CTRL_Z] : [key]));
  const byte26 = [
    { name: 'alone after an answer', keys: [...linesAsKeys(['1']), CTRL_Z, ENTER],
      input: '1\n\x1a\n' },
    { name: 'at the start of the first line', keys: [CTRL_Z, '1', ENTER], input: '\x1a1\n' },
    { name: 'within a line', keys: ['1 2', CTRL_Z, '3', ENTER], input: '1 2\x1a3\n' },
    { name: 'typed and erased again', keys: ['1', CTRL_Z, BACKSPACE, ENTER, 'x', ENTER],
      input: '1\nx\n' },
    { name: 'erased with the word before it', keys: ['1 2', CTRL_Z, CTRL_W, ENTER, 'x', ENTER],
      input: '1 \nx\n' },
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
      const atTerminal = await runNativeAtTerminal(terminalGroups(literally(test.keys)));
      const expected = terminalStream(atTerminal.shown).replaceAll('^\b^Z', '^Z');
      assert.equal(await screen(page), expected);
      assert.deepEqual(await screenRows(page), await rendered(page, expected));
      await page.close();
    });
  }

  const answers = Array.from({ length: 50 }, (_, item) => String((item % 2) + 1));
  const dialogues = [
    { name: 'ended early with N', replies: ['N'], end: 0 },
    { name: 'ended early by the end of the input', replies: [CTRL_D], end: 1, code: 1103 },
    { name: 'passing over lower case, then every description', replies: ['y n', 'Y', 'Y', 'Y', 'Y', 'Y'],
      end: 0 },
    { name: 'ended late by the end of the input', replies: ['Y', 'Y', 'Y', 'Y', CTRL_D], end: 1,
      code: 1103 },
    { name: 'ended late with N at the last description', replies: ['Y', 'Y', 'Y', 'N'], end: 0 },
  ];
  for (const test of dialogues) {
    it(`the dialogue ${test.name}`, async () => {
      const page = await web.openPage();
      const replies = test.replies.flatMap((reply) => (typeof reply === 'string' ? [reply, ENTER] : [reply]));
      const keys = [...linesAsKeys(answers), ...replies];
      await typeKeys(page, keys);
      const end = await ended(page);
      assert.equal(end.end, test.end);
      assert.equal(end.code, test.code ?? 0);
      const input = [...answers, ...test.replies.filter((reply) => typeof reply === 'string')]
        .map((line) => `${line}\n`)
        .join('');
      assert.equal(await output(page), runNative(input).output);
      const atTerminal = await runNativeAtTerminal(terminalGroups(keys));
      assert.equal(await screen(page), terminalStream(atTerminal.shown));
      if (test.end === 1) {
        assert.equal(await progressText(page), 'Stopped at the descriptions of your preferences');
      }
      await page.close();
    });
  }

  it('Ctrl-D in the middle of a line hands it over as at a terminal', async () => {
    const page = await web.openPage();
    const keys = ['1 2', CTRL_D, ' 1', ENTER, 'x', ENTER];
    await typeKeys(page, keys);
    assert.equal((await ended(page)).code, 1114);
    assert.equal(await output(page), runNative('1 2 1\nx\n').output);
    const atTerminal = await runNativeAtTerminal(terminalGroups(keys));
    assert.equal(await screen(page), terminalStream(atTerminal.shown));
    await page.close();
  });
});

// The page's deliberate differences from a terminal, as the README lists
// them: the same keys go to the page and to the native program at a
// terminal, and each row says what the program gets on either side.
describe('where the page differs from a terminal', () => {
  const differences = [
    {
      name: 'keys that send escape sequences are dropped; a terminal types them into the line',
      keys: ['2', { press: 'ArrowLeft' }, { press: 'ArrowUp' }, { press: 'Home' },
        { press: 'Delete' }, { press: 'F2' }, ENTER, 'x', ENTER],
      page: '2\nx\n',
      terminal: { input: '2\x1b[D\x1b[A\x1b[H\x1b[3~\x1bOQ\n' },
    },
    {
      name: 'Ctrl-C without a selection does nothing; at a terminal it stops the program',
      keys: ['1', CTRL_C, ENTER, 'x', ENTER],
      page: '1\nx\n',
      terminal: { signal: 2 },
    },
    {
      name: 'Tab leaves the terminal for the buttons; a terminal types it into the line',
      keys: ['1', TAB, '2', ENTER, 'x', ENTER],
      page: '12\nx\n',
      terminal: { input: '1\t2\nx\n' },
    },
    {
      name: 'Ctrl-Z types byte 26; at a terminal it stops the program',
      keys: ['1', CTRL_Z, ENTER],
      page: '1\x1a\n',
      terminal: { stopped: true },
    },
    {
      name: 'keys past the 126th of a line are refused; a terminal echoes them',
      keys: [`${' '.repeat(125)}1`, '2222', ENTER, 'x', ENTER],
      page: `${' '.repeat(125)}1\nx\n`,
      // The program keeps the first 126 characters there too.
      terminal: { input: `${' '.repeat(125)}12222\nx\n`, echoed: '2222' },
    },
  ];
  for (const test of differences) {
    it(test.name, async () => {
      const page = await web.openPage();
      // typeKeys gives the terminal the focus before each key, as a click on
      // it would.
      for (const key of test.keys) {
        await typeKeys(page, [key]);
        if (key === TAB) {
          const inTerminal = await page.evaluate(
            () => document.activeElement === zptiPage.terminal.textarea,
          );
          assert.equal(inTerminal, false, 'Tab took the focus out of the terminal');
        }
      }
      await ended(page);
      const onPage = runNative(test.page).output;
      assert.equal(await output(page), onPage, 'what the page hands the program');

      const atTerminal = await runNativeAtTerminal(terminalGroups(test.keys));
      const shown = terminalStream(atTerminal.shown);
      const expected = test.terminal;
      if (expected.input !== undefined) {
        assert.equal(atTerminal.status, 0);
        const report = runNative(expected.input).output.split('\r\n? Error: ')[1];
        assert.ok(shown.endsWith(`\r\n? Error: ${report}`), shown.slice(-300));
      } else if (expected.signal !== undefined) {
        assert.equal(atTerminal.status, -expected.signal);
        assert.ok(!shown.includes('? Error: '));
      } else {
        assert.equal(atTerminal.stopped, true);
      }
      if (expected.echoed !== undefined) {
        assert.equal(shown.replace(expected.echoed, ''), await screen(page), 'only the echo differs');
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  it('Ctrl-C with a selection copies it, and the run goes on', async () => {
    const page = await web.openPage();
    const copied = await page.evaluate(() => {
      window.copied = [];
      document.addEventListener('copy', (event) => {
        window.copied.push(event.clipboardData.getData('text/plain'));
      });
      zptiPage.terminal.selectAll();
      return zptiPage.terminal.getSelection();
    });
    await typeKeys(page, [CTRL_C]);
    assert.deepEqual(await page.evaluate(() => window.copied), [copied]);
    assert.match(copied, /Zelvo-Pradun Type Indicator/);
    await typeKeys(page, linesAsKeys(['1', 'x']));
    assert.equal((await ended(page)).code, 1114);
    assert.equal(await output(page), runNative('1\nx\n').output);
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
    const { name, bytes: transcript } = await download(web.browser, page, '#save');
    // Named with the date and, after a complete run, the type.
    assert.match(name, /^zpti-\d{4}-\d\d-\d\d-[EI][SN][TF][JP]\.txt$/);
    // The edited line shows as it went over: as at a terminal where it was
    // typed without the slip.
    const atTerminal = await runNativeAtTerminal(lines.map((line) => `${line}\r`));
    assert.equal(transcript, terminalStream(atTerminal.shown));
    assert.equal(transcript, await page.evaluate(() => zptiPage.transcript()));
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
