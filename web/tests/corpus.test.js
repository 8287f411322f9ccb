// SPDX-License-Identifier: MIT
// The corpus of tests/corpus through the page: each input's bytes, handed
// over as a terminal hands them over (a line at a time, then the end) past
// the page's own editing, must make the program write exactly the expected
// output beside the input and end with status 0. The native program (ctest)
// and the Windows build (.ci/windows.sh) are held to the same files.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { ROOT, ended, output, runNative, useServerAndBrowser } from './harness.js';

const CORPUS = join(ROOT, 'tests/corpus');

function corpus() {
  return readdirSync(CORPUS)
    .filter((file) => file.endsWith('.in'))
    .sort()
    .map((file) => {
      const name = file.slice(0, -'.in'.length);
      const read = (suffix) => readFileSync(join(CORPUS, name + suffix), 'latin1');
      return { name, input: read('.in'), expected: read('.out') };
    });
}

// The input in the pieces a terminal hands over: each line with its line feed.
const pieces = (input) => input.match(/[^\n]*\n|[^\n]+$/g) ?? [];

const web = useServerAndBrowser();
let page;

describe('the corpus gives its expected outputs on the page', () => {
  it('opens the page', async () => {
    page = await web.openPage();
  });
  for (const { name, input, expected } of corpus()) {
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
      assert.equal(end.exitStatus, 0);
      const written = await output(page);
      assert.equal(written.length, expected.length);
      assert.ok(written === expected, 'the expected bytes');
    });
  }
  it('left no error on the page', () => assert.deepEqual(page.errors, []));
});

describe("the program's reads", () => {
  it('take no more than they asked for, however much the page hands over', async () => {
    const fresh = await web.openPage();
    // A module of its own, whose page hands over 2 MiB more than each of the
    // first two reads asks for: more than the whole heap.
    const run = await fresh.evaluate(async () => {
      const { default: createZpti } = await import('./zpti.js');
      const asked = [];
      const written = [];
      let end = null;
      const module = await createZpti({
        print: () => {},
        printErr: () => {},
        zptiRead: async (size) => {
          asked.push(size);
          if (asked.length > 2) return new Uint8Array(0);
          const bytes = new Uint8Array(size + 2 * 1024 * 1024);
          for (let at = 0; at < bytes.length; at += 2) bytes.set([0x31, 0x0a], at);
          return bytes;
        },
        zptiWrite: (bytes) => written.push(...bytes),
        // The rest of the hooks the program calls, which the page uses for
        // its progress line, answer pad and result.
        zptiPhase: () => {},
        zptiItem: () => {},
        zptiItemOptions: () => {},
        zptiScores: () => {},
        zptiProfileLine: () => {},
        zptiEnd: (kind, code) => {
          end = { kind, code };
        },
      });
      const status = await Promise.race([
        module.ccall('main', 'number', [], [], { async: true }),
        new Promise((done) => setTimeout(() => done('no end within 10 s'), 10000)),
      ]);
      return { asked, status, end, output: String.fromCharCode(...written) };
    });
    assert.equal(run.status, 0);
    assert.equal(run.asked.length, 3);
    // The program sees the bytes it asked for, and nothing more.
    const taken = run.asked
      .slice(0, 2)
      .map((size) => '1\n'.repeat(size).slice(0, size))
      .join('');
    assert.equal(run.output, runNative(taken).output);
    assert.deepEqual(fresh.errors, []);
    await fresh.close();
  });
});
