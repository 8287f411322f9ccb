// SPDX-License-Identifier: MIT
// The page's line discipline on its own, without a browser: what it echoes
// and what it hands over for the keys a terminal sends. It is taken from the
// built page, beside the constants written from the program's headers.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { SITE } from './harness.js';

const fromSite = (file) => import(pathToFileURL(join(SITE, file)).href);
const { LineDiscipline } = await fromSite('line_discipline.js');
const { LINE_LIMIT } = await fromSite('contract.js');

const text = (bytes) => (bytes === null ? null : Buffer.from(bytes).toString('latin1'));

// Feeds `keys` (what the terminal sends, piece by piece) to a discipline
// whose program reads whenever it can; returns the echo and every piece
// handed over, null for the end.
async function session(pieces, { startColumn = 0 } = {}) {
  let echo = '';
  const discipline = new LineDiscipline((written) => {
    echo += written;
  });
  if (startColumn > 0) discipline.output(Uint8Array.from('>'.repeat(startColumn), () => 62));
  echo = '';
  const handed = [];
  let reading = true;
  const reader = (async () => {
    while (reading) {
      const bytes = await discipline.read(65536);
      if (bytes.length === 0) {
        handed.push(null);
        return;
      }
      handed.push(text(bytes));
    }
  })();
  for (const piece of pieces) {
    discipline.receive(piece);
    await new Promise((done) => setImmediate(done));
  }
  reading = false;
  const endedByKeys = discipline.inputEnded;
  discipline.supplyEnd();
  await reader;
  if (!endedByKeys) handed.pop();
  return { echo, handed, discipline };
}

describe('line discipline', () => {
  const cases = [
    { name: 'Enter hands over the line and its line feed', keys: ['1', '2', '\r'],
      echo: '12\r\n', handed: ['12\n'] },
    { name: 'an empty line is a line feed', keys: ['\r'], echo: '\r\n', handed: ['\n'] },
    { name: 'Backspace erases on the screen and in the line', keys: ['1', 'x', '\x7f', '\r'],
      echo: '1x\b \b\r\n', handed: ['1\n'] },
    { name: 'Backspace at the start of a line does nothing', keys: ['\x7f', '1', '\r'],
      echo: '1\r\n', handed: ['1\n'] },
    { name: 'Ctrl-U erases the whole line', keys: ['a', 'b', 'c', '\x15', '2', '\r'],
      echo: 'abc\b \b\b \b\b \b2\r\n', handed: ['2\n'] },
    { name: 'Ctrl-Z types byte 26, shown as ^Z', keys: ['\x1a', '\r'], echo: '^Z\r\n',
      handed: ['\x1a\n'] },
    { name: 'erasing ^Z takes back both cells', keys: ['1', '\x1a', '\x7f', '\r'],
      echo: '1^Z\b \b\b \b\r\n', handed: ['1\n'] },
    { name: 'arrow and function keys are dropped whole',
      keys: ['1', '\x1b[D', '\x1b[A', '\x1bOP', '\x1b[15~', '\x1bx', '\x1b', '\r'],
      echo: '1\r\n', handed: ['1\n'] },
    { name: 'escape sequences inside pasted text are dropped', keys: ['1\x1b[C2\r'],
      echo: '12\r\n', handed: ['12\n'] },
    { name: 'a paste that starts with an escape sequence loses only the sequence',
      keys: ['\x1b[200~1\r2\r\x1b[201~', '\x1b[A3\r'], echo: '1\r\n2\r\n3\r\n',
      handed: ['1\n', '2\n', '3\n'] },
    { name: 'OSC strings are dropped up to BEL or ST, or to the end of the data',
      keys: ['\x1b]0;a title\x071\r', '\x1b]2;x 9\x1b\\2\r', '3\x1bP9 9\r', '4\r'],
      echo: '1\r\n2\r\n34\r\n', handed: ['1\n', '2\n', '34\n'] },
    { name: 'other control characters and non-ASCII letters are not typed',
      keys: ['\x01', '\x03', 'é', '\x00', '3', '\r'], echo: '3\r\n', handed: ['3\n'] },
    { name: 'Ctrl-D mid-line hands over what was typed, without a line end',
      keys: ['1', ' ', '2', '\x04', '3', '\r'], echo: '1 23\r\n', handed: ['1 2', '3\n'] },
    { name: 'Ctrl-D at the start of a line ends the input; later keys are ignored',
      keys: ['1', '\r', '\x04', '2', '\r'], echo: '1\r\n', handed: ['1\n', null] },
    { name: 'a second Ctrl-D straight after the first ends the input and the line on screen',
      keys: ['1', '\x04', '\x04'], echo: '1\r\n', handed: ['1', null] },
    { name: 'pasted lines go over one at a time', keys: ['1\r2\r\r3\r'],
      echo: '1\r\n2\r\n\r\n3\r\n', handed: ['1\n', '2\n', '\n', '3\n'] },
    { name: 'CR LF in pasted text is one line end', keys: ['1\r\n2\r\n'],
      echo: '1\r\n2\r\n', handed: ['1\n', '2\n'] },
    { name: 'Ctrl-W erases the last word, leaving the blank before it',
      keys: ['1 22', '\x17', '3\r'], echo: '1 22\b \b\b \b3\r\n', handed: ['1 3\n'] },
    { name: 'Ctrl-W erases blanks after the word, and the word',
      keys: ['1 2  ', '\x17', '\r'], echo: `1 2  ${'\b \b'.repeat(3)}\r\n`, handed: ['1 \n'] },
    { name: 'Ctrl-W stops at a sign or a #, as the Linux terminal driver does',
      keys: ['+2', '\x17', '\x7f', '2#11', '\x17', '1\r'],
      echo: `+2\b \b\b \b2#11${'\b \b'.repeat(2)}1\r\n`, handed: ['2#1\n'] },
    { name: 'Ctrl-W takes non-word characters before the first word with it',
      keys: ['x 1 .,', '\x17', '\r'], echo: `x 1 .,${'\b \b'.repeat(4)}\r\n`, handed: ['x \n'] },
    { name: 'Ctrl-W takes a tab and ^Z for blanks, and erases their cells',
      keys: ['1\t', '\x1a', '2', '\x17', '\x17', '\r'],
      echo: `1       ^Z2\b \b${'\b \b'.repeat(2 + 7 + 1)}\r\n`, handed: ['\n'] },
    { name: 'Ctrl-W on an empty line, or after Ctrl-D mid-line, erases nothing',
      keys: ['\x17', '1', '\x04', '\x17', '\r'], echo: '1\r\n', handed: ['1', '\n'] },
    { name: 'a tab goes over as itself and shows as blanks to the tab stop',
      keys: ['1', '\t', '2', '\r'], echo: '1       2\r\n', handed: ['1\t2\n'] },
  ];
  for (const test of cases) {
    it(test.name, async () => {
      const { echo, handed } = await session(test.keys);
      assert.equal(echo, test.echo);
      assert.deepEqual(handed, test.handed);
    });
  }

  it(`takes at most ${LINE_LIMIT} characters, refusing the rest silently`, async () => {
    const { echo, handed } = await session(['7'.repeat(130), '\x1a', '\r']);
    assert.equal(echo, `${'7'.repeat(LINE_LIMIT)}\r\n`);
    assert.deepEqual(handed, [`${'7'.repeat(LINE_LIMIT)}\n`]);
  });

  it('erases across the right margin by moving back and clearing the rest', async () => {
    // 81 characters: the last on the second row; 80: the cursor waits at
    // the margin; both erased back to the first row.
    const { echo, handed } = await session(['a'.repeat(81), '\x7f', '\x7f', '\x7f', '\r']);
    assert.equal(
      echo,
      `${'a'.repeat(81)}\b \b\r\x1b[1A\x1b[79C\x1b[J\b \b\r\n`,
    );
    assert.deepEqual(handed, [`${'a'.repeat(78)}\n`]);
  });

  it('counts columns from where the output left the cursor', async () => {
    const { echo } = await session(['abc', '\x15', '\r'], { startColumn: 78 });
    // a at 78, b at 79 (the cursor then waits), c on the next row.
    assert.equal(echo, 'abc\b \b\r\x1b[1A\x1b[79C\x1b[J\b \b\r\n');
  });

  it('keeps keys until the program reads, and the transcript shows lines as handed over', async () => {
    let echo = '';
    const discipline = new LineDiscipline((written) => {
      echo += written;
    });
    discipline.output(Uint8Array.from(Buffer.from('Item 1\r\n')));
    discipline.receive('1x\x7f\r2\r');
    assert.equal(echo, 'Item 1\r\n', 'nothing is echoed before the program reads');
    assert.equal(text(await discipline.read(100)), '1\n');
    assert.equal(echo, 'Item 1\r\n1x\b \b\r\n');
    discipline.output(Uint8Array.from(Buffer.from('Item 2\r\n')));
    assert.equal(text(await discipline.read(1)), '2');
    assert.equal(text(await discipline.read(100)), '\n');
    assert.equal(discipline.transcript, 'Item 1\r\n1\r\nItem 2\r\n2\r\n');
    assert.equal(discipline.idle, false);
    const pending = discipline.read(100);
    assert.equal(discipline.idle, true);
    discipline.close();
    discipline.receive('3\r');
    discipline.supplyEnd();
    assert.equal((await pending).length, 0);
  });
});
