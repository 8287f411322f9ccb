// SPDX-License-Identifier: MIT
// The terminal's line discipline. A page has no tty, so this does what one
// does for a console program: it echoes what is typed, lets the line be
// edited until Enter hands it over, and passes the program's output through
// to the terminal. It knows nothing of the browser: it is given a function
// that writes to the terminal.

export const COLUMNS = 80;
// The longest line the console takes; further characters are refused.
export const LINE_LIMIT = 126;

const END_OF_INPUT = 26; // Ctrl-Z, typed into the line as a byte
const TAB = 9;
const LINE_FEED = 10;
const CARRIAGE_RETURN = 13;

// What the terminal sends for keys with a meaning here.
const ENTER = ['\r', '\n'];
const ERASE = ['\x7f', '\b'];
const KILL = '\x15'; // Ctrl-U
const END = '\x04'; // Ctrl-D
const CTRL_Z = '\x1a';

// An escape sequence: CSI with its parameters, SS3 and its letter, or ESC
// with one character (Alt and a key).
const ESCAPE_SEQUENCE = /\x1b(?:\[[0-?]*[ -/]*[@-~]|O.|.)?/gs;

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
    // the output that came before the program asked for it.
    this.keys = [];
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
    // An arrow or function key comes as one piece starting with ESC; it
    // would otherwise be typed into the line as text.
    if (data.startsWith('\x1b')) return;
    const keys = data.replace(ESCAPE_SEQUENCE, '').replace(/\r\n/g, '\r');
    for (const key of keys) this.keys.push(key);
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
    this.keys = [];
  }

  // Whether the program waits for a key with none left to work through.
  get idle() {
    return this.reader !== null && this.input.length === 0 && this.keys.length === 0;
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
    while (this.reader !== null && this.input.length === 0 && this.keys.length > 0) {
      this.key(this.keys.shift());
    }
  }

  key(key) {
    if (ENTER.includes(key)) {
      this.echo('\r\n');
      this.cursor = new Cursor();
      this.handOver([...this.lineBytes(), LINE_FEED], '\r\n');
    } else if (ERASE.includes(key)) {
      this.erase();
    } else if (key === KILL) {
      while (this.line.length > 0) this.erase();
    } else if (key === END) {
      if (this.line.length === 0) {
        // A line that went over in part ends with the input; as at a
        // terminal, what follows starts on a line of its own.
        if (this.partOfLineHandedOver) {
          this.echo('\r\n');
          this.transcript += '\r\n';
          this.cursor = new Cursor();
        }
        this.supplyEnd();
        this.keys = [];
      } else {
        // As at a Unix terminal: what was typed goes over without a line
        // end, and the line goes on from there.
        this.handOver(this.lineBytes(), '');
      }
    } else if (key === CTRL_Z) {
      this.type(END_OF_INPUT, '^Z');
    } else if (key === '\t') {
      const column = this.cursor.nextCell().column;
      this.type(TAB, ' '.repeat(Math.min(8 - (column % 8), COLUMNS - column)));
    } else if (key >= ' ' && key <= '~') {
      this.type(key.charCodeAt(0), key);
    }
    // Anything else, other control characters and letters beyond ASCII
    // included, is not typed.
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
  erase() {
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
