// SPDX-License-Identifier: MIT
// Raw inputs fed to both editions: the fuzz seeds and the end-to-end
// inputs. The page gets each input's bytes as a terminal hands them over,
// a line at a time and then the end, past its own editing; its program must
// write what the native one writes through a pipe, and end with the same
// status.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { ROOT, ended, output, runNative, useServerAndBrowser } from './harness.js';

const answers = (count) =>
  Array.from({ length: count }, (_, index) => `${(index % 3) + 1}\n`).join('');
const script = (answer, replies = 'N\n') => `${answer}\n`.repeat(50) + replies;

// Those of the end-to-end tests of the native program and of its Windows build.
const END_TO_END = {
  complete: answers(50) + 'Y\nY\nY\nY\nY\n',
  'two-lines':
    '1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2\n' +
    '2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1\nN\n',
  crlf: (answers(50) + 'Y\nY\nY\nY\nY\n').replaceAll('\n', '\r\n'),
  'passed-over': `0 -7 4 +2 2#11 16#3 \t\f\n\n${answers(47)}y n YN\n`,
  'long-input': `${' '.repeat(200000)}\n${answers(50)}N`,
  x: 'x\n',
  empty: '',
  'byte-26': '\x1a\n',
  'byte-26-in-line': '1 2\x1a3\n',
  'crlf-x': '1\r\n2\r\nx\r\n',
  'no-line-end': '1 2 3',
  'long-token': '1234567890123456789012345678901\n',
  'no-reply': answers(50),
  'no-reply-at-all': script('3', ''),
  'all-descriptions': script('2', 'Y\nY\nY\nY\nY\n'),
  'every-byte': Buffer.from(Array.from({ length: 256 * 8 }, (_, index) => index % 256)).toString(
    'latin1',
  ),
  'report-after-output': '1\n2\nx\n',
  'end-at-a-reply': answers(50).slice(0, -1),
  'end-after-Y': `${answers(50)}Y`,
  'end-mid-number': '1\n2',
  'end-after-blank': '1\n2 ',
  'bad-token': '1\n2\n1x',
  'lone-carriage-returns': '1\r2\r\r\n',
};

function corpus() {
  const inputs = [];
  const folder = join(ROOT, 'fuzz/corpus');
  for (const target of readdirSync(folder).sort()) {
    for (const name of readdirSync(join(folder, target)).sort()) {
      inputs.push([`${target}/${name}`, readFileSync(join(folder, target, name), 'latin1')]);
    }
  }
  for (const [name, input] of Object.entries(END_TO_END)) inputs.push([`e2e/${name}`, input]);
  return inputs;
}

// The input in the pieces a terminal hands over: each line with its line feed.
const pieces = (input) => input.match(/[^\n]*\n|[^\n]+$/g) ?? [];

let page;
useServerAndBrowser(async (web) => {
  page = await web.openPage();
});

describe('raw inputs give identical bytes and status in both editions', () => {
  for (const [name, input] of corpus()) {
    it(name, async () => {
      await page.evaluate(
        (parts) => {
          zptiPage.restart();
          for (const part of parts) zptiPage.supply(part);
          zptiPage.supplyEnd();
        },
        pieces(input),
      );
      const end = await ended(page);
      const native = runNative(input);
      assert.equal(end.exitStatus, native.status);
      assert.equal(native.status, 0);
      assert.equal(native.stderr, '');
      const web = await output(page);
      assert.equal(web.length, native.output.length);
      assert.ok(web === native.output, 'the same bytes');
    });
  }
  it('left no error on the page', () => assert.deepEqual(page.errors, []));
});
