// SPDX-License-Identifier: MIT
// The page around the program: the terminal, the progress line fed by the
// program itself, the note at the end, and the two buttons.
import { Terminal } from './xterm.js';
import createZpti from './zpti.js';
import { COLUMNS, LineDiscipline } from './line_discipline.js';
import { ERROR_CODE, ITEM_COUNT, PHASE, RUN_END } from './contract.js';

const ROWS = 25;

// The progress line's words for each phase.
const PHASE_NAMES = {
  [PHASE.INTRODUCTION]: 'Introduction',
  [PHASE.QUESTIONS]: 'Questions',
  [PHASE.SCORE_SUMMARY]: 'Your score table',
  [PHASE.TYPE_PROFILE]: 'Your type and its profile',
  [PHASE.IMPLICATIONS]: 'Descriptions of your preferences',
};

const { COMPLETED, FAILED, NOT_ENOUGH_MEMORY } = RUN_END;

// What each failure report means.
const FAILURE_CAUSES = {
  [ERROR_CODE.END_OF_INPUT]:
    'the input had ended when the program went to read an answer or a reply',
  [ERROR_CODE.BAD_NUMBER]:
    'an answer was not a number the program accepts (such as a letter, a point or a number ' +
    'beyond -32767 to 32767), or the input ended while it waited for a number after an ' +
    'earlier answer',
  [ERROR_CODE.LONG_TOKEN]: 'an answer had more than 30 number characters in a row',
};

const elements = {
  terminal: document.getElementById('terminal'),
  bar: document.getElementById('progress-bar'),
  progress: document.getElementById('progress-text'),
  note: document.getElementById('note'),
  save: document.getElementById('save'),
  again: document.getElementById('again'),
};

const terminal = new Terminal({
  cols: COLUMNS,
  rows: ROWS,
  screenReaderMode: true,
  cursorBlink: false,
  scrollback: 2000,
  fontFamily: 'DejaVu Sans Mono, Liberation Mono, Menlo, Consolas, monospace',
  fontSize: 16,
});
terminal.open(elements.terminal);
terminal.textarea.setAttribute('aria-label', 'Questionnaire terminal: type your answers here');

// Tab leaves the terminal, as in the rest of the page; with a selection,
// Ctrl-C copies it; Ctrl-V is the browser's paste.
terminal.attachCustomKeyEventHandler((event) => {
  if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
  if (event.ctrlKey && !event.altKey && (event.key === 'v' || event.key === 'V')) return false;
  if (event.ctrlKey && (event.key === 'c' || event.key === 'C') && terminal.hasSelection()) {
    return false;
  }
  return true;
});

// The font follows the width, so that the 80 columns fit the page at any
// zoom, within readable bounds; below them the terminal scrolls sideways.
const SMALLEST_FONT = 10;
const LARGEST_FONT = 18;
function fitFont() {
  const width = elements.terminal.parentElement.clientWidth - 12;
  const cell = terminal.options.fontSize * COLUMNS;
  const measured = elements.terminal.querySelector('.xterm-screen')?.offsetWidth || cell * 0.6;
  const perPixel = measured / cell;
  const fitted = Math.floor(width / (COLUMNS * perPixel));
  const size = Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, fitted));
  if (size !== terminal.options.fontSize) terminal.options.fontSize = size;
}
new ResizeObserver(fitFont).observe(elements.terminal.parentElement);
fitFont();

// The program is compiled once; every run is a fresh instance of it, so a
// new run needs nothing from the server.
const compiled = fetch('zpti.wasm').then((response) => {
  if (!response.ok) throw new Error(`zpti.wasm: ${response.status}`);
  return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
});

let session = null;

// One run of the program from its start to its end.
class Session {
  constructor() {
    // Everything written to the terminal, and the program's output alone.
    this.screen = [];
    this.output = [];
    this.phase = 0;
    this.item = 0;
    this.end = null;
    this.exitStatus = null;
    this.discipline = new LineDiscipline((text) => {
      this.screen.push(text);
      terminal.write(text);
    });
    this.ended = this.run();
  }

  async run() {
    let module;
    try {
      module = await createZpti({
        instantiateWasm: (imports, receive) => {
          compiled
            .then((wasm) => WebAssembly.instantiate(wasm, imports).then((i) => receive(i, wasm)))
            .catch((error) => this.fail(error));
          return {};
        },
        print: () => {},
        printErr: () => {},
        zptiRead: (size) => this.discipline.read(size),
        zptiWrite: (bytes) => {
          this.output.push(bytes);
          this.discipline.output(bytes);
        },
        zptiPhase: (phase) => this.showPhase(phase),
        zptiItem: (number) => this.showItem(number),
        zptiEnd: (end, code) => {
          this.end = { end, code };
        },
      });
      this.exitStatus = await module.ccall('main', 'number', [], [], { async: true });
    } catch (error) {
      this.fail(error);
    }
    this.finish();
  }

  showPhase(phase) {
    this.phase = phase;
    if (phase === PHASE.QUESTIONS) return; // The items tell their own numbers.
    if (phase > PHASE.QUESTIONS) elements.bar.value = ITEM_COUNT;
    elements.progress.textContent = PHASE_NAMES[phase] ?? '';
  }

  showItem(number) {
    this.item = number;
    elements.bar.value = number - 1;
    elements.progress.textContent = `Item ${number} of ${ITEM_COUNT}`;
  }

  fail(error) {
    if (this.end === null) this.end = { end: -1, code: 0, error: String(error) };
  }

  // Where the run stopped, in words.
  where() {
    if (this.phase === PHASE.QUESTIONS) return `at item ${this.item} of ${ITEM_COUNT}`;
    if (this.phase > PHASE.QUESTIONS) return `at the ${PHASE_NAMES[this.phase].toLowerCase()}`;
    return 'before the first item';
  }

  finish() {
    this.discipline.close();
    const { end, code, error } = this.end ?? { end: -1, code: 0, error: 'no end was reported' };
    let progress;
    let note;
    if (end === COMPLETED) {
      progress = 'Complete';
      elements.bar.value = ITEM_COUNT;
      note = 'The questionnaire is complete. Your scores, your type and its profile are in the terminal above.';
    } else if (end === FAILED) {
      progress = `Stopped ${this.where()}`;
      const cause = FAILURE_CAUSES[code] ?? 'the input could not be read';
      note = `The run stopped ${this.where()} with error code ${code}: ${cause}.`;
    } else if (end === NOT_ENOUGH_MEMORY) {
      progress = 'Not started';
      note = 'The program could not get the memory it needs, so it asked nothing.';
    } else {
      progress = 'Stopped';
      note = `The program stopped unexpectedly (${error}).`;
    }
    if (this.exitStatus !== null) note += ` Exit status ${this.exitStatus}.`;
    note += ' You can save the transcript or start again.';
    elements.progress.textContent = progress;
    elements.note.textContent = note;
    elements.again.hidden = false;
    document.body.dataset.run = 'ended';
  }

  transcript() {
    return this.discipline.transcript;
  }
}

function start() {
  terminal.reset();
  elements.bar.value = 0;
  elements.progress.textContent = 'Loading';
  elements.note.textContent = '';
  elements.again.hidden = true;
  document.body.dataset.run = 'running';
  session = new Session();
  terminal.focus();
  return session.ended;
}

terminal.onData((data) => session.discipline.receive(data));

elements.save.addEventListener('click', () => {
  const blob = new Blob([session.transcript()], { type: 'text/plain' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = 'zpti-transcript.txt';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});

elements.again.addEventListener('click', () => start());

function latin1(bytes) {
  let text = '';
  for (const byte of bytes) text += String.fromCharCode(byte);
  return text;
}

// For the page's tests: what a run shows, and a way to hand it input as
// bytes, past the editing of the terminal.
window.zptiPage = {
  terminal,
  get idle() {
    return session.discipline.idle;
  },
  get ended() {
    return session.ended.then(() => ({ ...session.end, exitStatus: session.exitStatus }));
  },
  output: () => session.output.map(latin1).join(''),
  screen: () => session.screen.join(''),
  transcript: () => session.transcript(),
  supply: (text) => session.discipline.supply(Uint8Array.from(text, (c) => c.charCodeAt(0))),
  supplyEnd: () => session.discipline.supplyEnd(),
  restart: () => {
    start();
  },
};

start();
