// SPDX-License-Identifier: MIT
// The terminal's line discipline. A page has no tty, so this does what one
// does for a console program: it echoes what is typed, lets the line be
// edited until Enter hands it over, and passes the program's output through
// to the terminal. It knows nothing of the browser: it is given a function
// that writes to the terminal.
import { END_OF_INPUT_BYTE, LINE_LIMIT } from './contract.js';

export const COLUMNS = 80;

const TAB = 9;
const LINE_FEED = 10;
const CARRIAGE_RETURN = 13;

// The keys with a meaning here, as a terminal driver keeps its control
// characters: what the terminal sends for each, and what it does. Any other
// printable ASCII character is typed into the line; anything else is not.
const CONTROL_KEYS = new Map([
  ['\r', (discipline) => discipline.endLine()], // Enter
  ['\n', (discipline) => discipline.endLine()],
  ['\x7f', (discipline) => discipline.eraseCharacter()], // Backspace
  ['\b', (discipline) => discipline.eraseCharacter()], // Ctrl-H
  ['\x15', (discipline) => discipline.eraseLine()], // Ctrl-U
  ['\x17', (discipline) => discipline.eraseWord()], // Ctrl-W
  ['\x04', (discipline) => discipline.endOfFile()], // Ctrl-D
  ['\x1a', (discipline) => discipline.type(END_OF_INPUT_BYTE, '^Z')], // Ctrl-Z
  ['\t', (discipline) => discipline.typeTab()],
]);

// An escape sequence, dropped wherever it stands in what the terminal sends:
// CSI with its parameters (arrows, function keys, the markers of a bracketed
// paste), SS3 and its letter, a control string such as an OSC title up to
// its terminator (BEL or ST) or the end of the data, or ESC with one
// character (Alt and a key).
const ESCAPE_SEQUENCE = /\x1b(?:\[[0-?]*[ -/]*[@-~]|O.|[\]PX^_][^\x07\x1b]*(?:\x07|\x1b\\)?|.)?/gs;

// Whether Ctrl-W takes `byte` for part of a word: letters, digits and the
// underscore, as the Linux terminal driver has it.
const isWordByte = (byte) =>
  (byte >= 48 && byte <= 57) || (byte >= 65 && byte <= 90) || (byte >= 97 && byte <= 122) ||
  byte === 95;

// A position on the screen: the row counted from where the current line's
// editing began, the column, and whether the cursor waits at the right
// margin for the next character to wrap it onto the next row.
class Cursor {
  constructor() {
    this.row = 0;
    this.column = 0;
    this.pendingWrap = false;
  }

  // Moves past one character cell.
  advance() {
    if (this.pendingWrap) {
      this.row += 1;
      this.column = 0;
      this.pendingWrap = false;
    }
    if (this.column === COLUMNS - 1) {
      this.pendingWrap = true;
    } else {
      this.column += 1;
    }
  }

  // The cell the next character will be written to.
  nextCell() {
    return this.pendingWrap
      ? { row: this.row + 1, column: 0 }
      : { row: this.row, column: this.column };
  }
}

export class LineDiscipline {
  // `write(text)` puts text on the terminal, in order.
  constructor(write) {
    this.write = write;
    this.cursor = new Cursor();
    // Keys received but not yet worked through: they wait until the program
    // reads, so that lines pasted together are echoed one by one, each after
    // the output that came before the program asked for it. They are kept as
    // the strings received, the first taken from `next` on, so that taking
    // one costs the same however many wait behind it.
    this.pending = [];
    this.next = 0;
    // The line being edited: its bytes, and for each the cell where its echo
    // starts and how many cells it takes.
    this.line = [];
    // Input handed over and not yet read: Uint8Arrays, and null for the end.
    this.input = [];
    // The read the program is waiting on, if any.
    this.reader = null;
    this.inputEnded = false;
    this.closed = false;
    // Whether characters of the current line went over without a line end
    // (Ctrl-D in the middle of a line).
    this.partOfLineHandedOver = false;
    // The session as plain text: the output and each line as handed over.
    this.transcript = '';
  }

  // The program's output: straight to the terminal.
  output(bytes) {
    let text = '';
    for (const byte of bytes) {
      text += String.fromCharCode(byte);
      if (byte === CARRIAGE_RETURN) {
        this.cursor.column = 0;
        this.cursor.pendingWrap = false;
      } else if (byte >= 32 && byte !== 127) {
        this.cursor.advance();
      }
    }
    this.transcript += text;
    this.write(text);
  }

  // What the terminal sends for keys typed or text pasted.
  receive(data) {
    if (this.closed || this.inputEnded) return;
    // An escape sequence would otherwise be typed into the line as text.
    const keys = data.replace(ESCAPE_SEQUENCE, '').replace(/\r\n/g, '\r');
    if (keys !== '') this.pending.push(keys);
    this.work();
  }

  // The program reads at most `size` bytes; resolves with what was handed
  // over, or with no bytes once the input has ended.
  read(size) {
    return new Promise((resolve) => {
      this.reader = { size, resolve };
      this.deliver();
      this.work();
    });
  }

  // Hands bytes to the program as they are, past the editing; a script
  // given to the page goes this way.
  supply(bytes) {
    if (this.inputEnded) return;
    this.input.push(bytes);
    this.deliver();
  }

  // Ends the input, as Ctrl-D at the start of a line does.
  supplyEnd() {
    if (this.inputEnded) return;
    this.inputEnded = true;
    this.input.push(null);
    this.deliver();
  }

  // The program has ended: keys are ignored from now on.
  close() {
    this.closed = true;
    this.dropKeys();
  }

  // Whether the program waits for a key with none left to work through.
  get idle() {
    return this.reader !== null && this.input.length === 0 && this.pending.length === 0;
  }

  deliver() {
    if (this.reader === null || this.input.length === 0) return;
    const { size, resolve } = this.reader;
    const piece = this.input[0];
    let bytes;
    if (piece === null) {
      bytes = new Uint8Array(0); // The end stays for every later read.
    } else if (piece.length <= size) {
      bytes = piece;
      this.input.shift();
    } else {
      bytes = piece.subarray(0, size);
      this.input[0] = piece.subarray(size);
    }
    this.reader = null;
    resolve(bytes);
  }

  // Works through the keys while the program waits and nothing else is
  // handed over yet.
  work() {
    while (this.reader !== null && this.input.length === 0 && this.pending.length > 0) {
      const keys = this.pending[0];
      const key = keys[this.next];
      this.next += 1;
      if (this.next === keys.length) {
        this.pending.shift();
        this.next = 0;
      }
      this.key(key);
    }
  }

  dropKeys() {
    this.pending = [];
    this.next = 0;
  }

  key(key) {
    const action = CONTROL_KEYS.get(key);
    if (action !== undefined) {
      action(this);
    } else if (key >= ' ' && key <= '~') {
      this.type(key.charCodeAt(0), key);
    }
  }

  endLine() {
    this.echo('\r\n');
    this.cursor = new Cursor();
    this.handOver([...this.lineBytes(), LINE_FEED], '\r\n');
  }

  endOfFile() {
    if (this.line.length === 0) {
      // A line that went over in part ends with the input; as at a
      // terminal, what follows starts on a line of its own.
      if (this.partOfLineHandedOver) {
        this.echo('\r\n');
        this.transcript += '\r\n';
        this.cursor = new Cursor();
      }
      this.supplyEnd();
      this.dropKeys();
    } else {
      // As at a Unix terminal: what was typed goes over without a line
      // end, and the line goes on from there.
      this.handOver(this.lineBytes(), '');
    }
  }

  typeTab() {
    const column = this.cursor.nextCell().column;
    this.type(TAB, ' '.repeat(Math.min(8 - (column % 8), COLUMNS - column)));
  }

  eraseLine() {
    while (this.line.length > 0) this.eraseCharacter();
  }

  // Erases back over anything but a word, then over the word before it.
  eraseWord() {
    let seenWord = false;
    while (this.line.length > 0) {
      if (isWordByte(this.line[this.line.length - 1].byte)) {
        seenWord = true;
      } else if (seenWord) {
        break;
      }
      this.eraseCharacter();
    }
  }

  lineBytes() {
    return this.line.map((entry) => entry.byte);
  }

  // Hands the edited line over and starts a new one; `ending` is what the
  // transcript shows after it.
  handOver(bytes, ending) {
    this.transcript += this.line.map((entry) => entry.shown).join('') + ending;
    this.partOfLineHandedOver = ending === '';
    this.line = [];
    this.input.push(Uint8Array.from(bytes));
    this.deliver();
  }

  type(byte, echo) {
    if (this.line.length >= LINE_LIMIT) return;
    if (this.line.length === 0) {
      // Rows are counted from the row where this line's editing starts.
      this.cursor.row = 0;
    }
    const start = this.cursor.nextCell();
    this.line.push({
      byte,
      start,
      width: echo.length,
      shown: byte === TAB ? '\t' : echo,
    });
    this.echo(echo);
    for (let cell = 0; cell < echo.length; cell += 1) this.cursor.advance();
  }

  // Erases the last character of the line from the screen and the line.
  eraseCharacter() {
    const entry = this.line.pop();
    if (entry === undefined) return;
    const cursor = this.cursor;
    if (
      !cursor.pendingWrap &&
      cursor.row === entry.start.row &&
      cursor.column === entry.start.column + entry.width
    ) {
      // On the same row, as a Unix terminal erases.
      this.echo('\b \b'.repeat(entry.width));
    } else {
      // Across the margin: back to where the character began, and clear
      // the rest of the screen, which holds nothing but this line.
      const up = cursor.row - entry.start.row;
      this.echo(
        '\r' +
          (up > 0 ? `\x1b[${up}A` : '') +
          (entry.start.column > 0 ? `\x1b[${entry.start.column}C` : '') +
          '\x1b[J',
      );
    }
    cursor.row = entry.start.row;
    cursor.column = entry.start.column;
    cursor.pendingWrap = false;
  }

  echo(text) {
    this.write(text);
  }
}
