// SPDX-License-Identifier: MIT
// The reading view's layout: the session (the program's output and the
// lines typed) as blocks of page text that reflow to any width. It knows
// nothing of the browser; page.js turns its blocks into elements.
//
// The program writes its texts as lines of at most 79 characters, the
// paragraphs broken by hand, and separates them by empty lines. Here a line
// break inside a block is taken as a soft one, to be joined with a blank,
// when the line before it is prose and was full: the first word of the next
// line would not have fitted after it within 79 columns, so the break was
// made for the width. A line that starts with a blank starts a paragraph;
// option lines, the rows of the score table and lines with typed text always
// stand on their own.

const WIDTH = 79;
const OPTION = /^\s*([1-9])\.\s+(.*)$/;
// A row of the score table: a pole, three numbers, the other pole.
const TABLE_ROW = /^\s*[A-Za-z]+\s+\d+\s+\d+\s+\d+\s+[A-Za-z]+\s*$/;
// Leading blanks from which a line is centred, as the title is.
const CENTRED = 20;

// Splits `segments` ({typed, text}, in order) into lines, each a list of
// parts {typed, text}; the last line may be unfinished.
export function sessionLines(segments) {
  const lines = [[]];
  for (const { typed, text } of segments) {
    const pieces = text.split('\r\n');
    pieces.forEach((piece, index) => {
      if (index > 0) lines.push([]);
      if (piece !== '') lines[lines.length - 1].push({ typed, text: piece });
    });
  }
  if (lines[lines.length - 1].length === 0) lines.pop();
  return lines;
}

const plain = (line) => line.map((part) => part.text).join('');
const isTyped = (line) => line.some((part) => part.typed);

function kindOf(line) {
  if (isTyped(line)) return 'typed';
  const text = plain(line);
  if (TABLE_ROW.test(text)) return 'table';
  if (OPTION.test(text)) return 'option';
  return 'text';
}

// Whether `next` goes on the paragraph that `previous` is part of.
function continues(previous, next) {
  if (/^\s/.test(next)) return false;
  const firstWord = next.split(/\s/, 1)[0];
  return previous.trimEnd().length + 1 + firstWord.length > WIDTH;
}

// The blocks of the session: each a list of pieces, one of
//   {kind: 'text', text, indent: 'none' | 'first' | 'centred'}  a paragraph
//   {kind: 'option', number, text}                               an option
//   {kind: 'table', rows: [text]}                                the score table
//   {kind: 'typed', parts: [{typed, text}]}                      a line with typed text
export function readingBlocks(segments) {
  const blocks = [];
  let block = null;
  let previous = null; // the last line's kind and text, within the block
  for (const line of sessionLines(segments)) {
    const text = plain(line);
    if (text.trim() === '' && !isTyped(line)) {
      block = null;
      previous = null;
      continue;
    }
    if (block === null) {
      block = [];
      blocks.push(block);
    }
    const kind = kindOf(line);
    const last = block[block.length - 1];
    if (kind === 'text' && previous?.kind === 'text' && continues(previous.text, text)) {
      last.text = `${last.text.trimEnd()} ${text.trim()}`;
    } else if (kind === 'text') {
      const blanks = text.length - text.trimStart().length;
      const indent = blanks >= CENTRED ? 'centred' : blanks > 0 ? 'first' : 'none';
      block.push({ kind, text: text.trim(), indent });
    } else if (kind === 'table' && last?.kind === 'table') {
      last.rows.push(text.trimEnd());
    } else if (kind === 'table') {
      block.push({ kind, rows: [text.trimEnd()] });
    } else if (kind === 'option') {
      const [, number, rest] = OPTION.exec(text);
      block.push({ kind, number: Number(number), text: rest.trimEnd() });
    } else {
      block.push({ kind, parts: line });
    }
    previous = { kind, text };
  }
  return blocks;
}
