// SPDX-License-Identifier: MIT
// The page around the program: its two views of the session (reading text
// that fits any screen, and the 80-column terminal), the answer pad, the
// progress line fed by the program itself, the result panel, the note at
// the end, and the buttons.
import createZpti from './zpti.js';
import { COLUMNS, LineDiscipline } from './line_discipline.js';
import { ERROR_CODE, ITEM_COUNT, LINE_LIMIT, PHASE, RUN_END } from './contract.js';
import { readingBlocks } from './reading.js';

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

// The poles in the program's order, with the names the result panel gives them.
const POLES = [
  ['E', 'Extraversion'],
  ['I', 'Introversion'],
  ['S', 'Sensing'],
  ['N', 'Intuition'],
  ['T', 'Thinking'],
  ['F', 'Feeling'],
  ['J', 'Judging'],
  ['P', 'Perceptive'],
];

// The smallest terminal font that reads well; where 80 columns of it do not
// fit, the page opens in the reading view.
const READABLE_FONT = 14;
const TERMINAL_FONTS = 'DejaVu Sans Mono, Liberation Mono, Menlo, Consolas, monospace';
// The terminal's font follows the width within these bounds; below them it
// scrolls sideways.
const SMALLEST_FONT = 10;
const LARGEST_FONT = 18;
// Stands in the answer box for byte 26 (Ctrl-Z), which has no character.
const END_OF_INPUT_SIGN = '\u241a';

const $ = (id) => document.getElementById(id);
const elements = {
  reading: $('reading'),
  typing: $('typing'),
  line: $('line'),
  terminal: $('terminal'),
  pad: $('pad'),
  view: $('view'),
  bar: $('progress-bar'),
  progress: $('progress-text'),
  result: $('result'),
  note: $('note'),
  details: $('details'),
  detailsText: $('details-text'),
  save: $('save'),
  saveAnswers: $('save-answers'),
  again: $('again'),
};

const latin1 = (bytes) => {
  let text = '';
  for (const byte of bytes) text += String.fromCharCode(byte);
  return text;
};

// The width of a character of the terminal's font at `size` px.
function characterWidth(size) {
  const context = document.createElement('canvas').getContext('2d');
  context.font = `${size}px ${TERMINAL_FONTS}`;
  return context.measureText('W'.repeat(COLUMNS)).width / COLUMNS;
}

// The width the terminal has, inside its frame.
function terminalRoom() {
  const style = getComputedStyle(document.body);
  return (
    document.body.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 12
  );
}

const terminalFits = () => COLUMNS * characterWidth(READABLE_FONT) <= terminalRoom();

// The terminal, loaded when it is first shown: a phone that stays in the
// reading view never downloads it.
let terminal = null;
let terminalLoading = null;

function fittedFont() {
  const fitted = Math.floor(terminalRoom() / (COLUMNS * (characterWidth(100) / 100)));
  return Math.max(SMALLEST_FONT, Math.min(LARGEST_FONT, fitted));
}

// Gives the terminal's frame the size it will have, so that nothing moves
// when the terminal appears in it.
function sizeTerminalFrame() {
  const size = terminal?.options.fontSize ?? fittedFont();
  const probe = document.createElement('span');
  probe.style.cssText = `position:absolute;visibility:hidden;font:${size}px ${TERMINAL_FONTS};line-height:normal`;
  probe.textContent = 'W'.repeat(COLUMNS);
  document.body.append(probe);
  const { width, height } = probe.getBoundingClientRect();
  probe.remove();
  const screen = elements.terminal.querySelector('.xterm-screen');
  const rows = screen?.offsetHeight || ROWS * Math.ceil(height);
  const columns = screen?.offsetWidth || Math.ceil(width);
  elements.terminal.style.minHeight = `${rows + 8}px`;
  elements.terminal.style.minWidth = `min(100%, ${columns + 8}px)`;
}

function fitFont() {
  if (terminal === null) return;
  const size = fittedFont();
  if (size !== terminal.options.fontSize) terminal.options.fontSize = size;
  sizeTerminalFrame();
}

function loadTerminal() {
  terminalLoading ??= (async () => {
    const style = document.createElement('link');
    style.rel = 'stylesheet';
    style.href = 'xterm.css';
    const styled = new Promise((done) => {
      style.onload = done;
      style.onerror = done;
    });
    document.head.prepend(style);
    const [{ Terminal }] = await Promise.all([import('./xterm.js'), styled]);
    elements.terminal.replaceChildren();
    terminal = new Terminal({
      cols: COLUMNS,
      rows: ROWS,
      screenReaderMode: true,
      cursorBlink: false,
      scrollback: 2000,
      fontFamily: TERMINAL_FONTS,
      fontSize: fittedFont(),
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
    terminal.onData((data) => session.discipline.receive(data));
    catchPhoneText(elements.terminal);
    terminal.write(session.screen.join(''));
    new ResizeObserver(fitFont).observe(elements.terminal.parentElement);
    fitFont();
    keepTerminalOffline();
  })();
  return terminalLoading;
}

// In screen-reader mode the terminal ignores text that comes as an input
// event without a key press: what phone keyboards send, behind a keydown
// with key code 229, or with no key event at all. Such text is handed to
// the line discipline here, once; the input element is emptied at once, so
// that the terminal, which after a keydown of code 229 looks a moment later
// for what changed in it, finds nothing to send again. The text of a
// composition is handed over here too, when it ends: the terminal reads it
// from the input element a moment later, and when a key such as Enter comes
// first, it reads the element at a stale place and loses the text.
function catchPhoneText(frame) {
  let pressed = false;
  let composing = false;
  frame.addEventListener('compositionstart', () => (composing = true), true);
  frame.addEventListener(
    'compositionend',
    (event) => {
      composing = false;
      if (event.data) session.discipline.receive(event.data);
      event.target.value = '';
    },
    true,
  );
  frame.addEventListener('keydown', () => (pressed = false), true);
  frame.addEventListener('keypress', () => (pressed = true), true);
  frame.addEventListener(
    'input',
    (event) => {
      const handled = pressed;
      pressed = false;
      if (handled || composing || event.isComposing) return;
      if (event.inputType === 'insertText' && event.data) {
        session.discipline.receive(event.data);
        event.target.value = '';
      }
    },
    true,
  );
}

// The answer box of the reading view, kept as the line being edited: every
// change of its text, however the keyboard made it (keys, insertText,
// composition), goes to the line discipline as the erasures and characters
// that turn the line into the box's text.
class AnswerBox {
  constructor(input) {
    this.input = input;
    // The line as handed to the discipline, one character per byte.
    this.sent = '';
    this.composing = false;
    input.addEventListener('compositionstart', () => (this.composing = true));
    input.addEventListener('compositionend', () => {
      this.composing = false;
      this.sync();
    });
    input.addEventListener('input', (event) => {
      if (!event.isComposing && !this.composing) this.sync();
    });
    input.addEventListener('keydown', (event) => this.keydown(event));
    input.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.enter();
    });
  }

  keydown(event) {
    if (event.key === 'Enter') {
      event.preventDefault();
      this.enter();
      return;
    }
    if (!event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === 'u') {
      event.preventDefault();
      this.clear();
    } else if (key === 'd') {
      event.preventDefault();
      this.sync();
      session.discipline.receive('\x04');
      this.reset();
    } else if (key === 'z') {
      event.preventDefault();
      this.sync();
      if (this.sent.length >= LINE_LIMIT) return;
      this.input.value = this.sent + END_OF_INPUT_SIGN;
      this.sync();
    }
  }

  // The box's text, less what cannot be typed, goes to the discipline as
  // the difference from what went before.
  sync() {
    const wanted = [...this.input.value]
      .filter((c) => (c >= ' ' && c <= '~') || c === END_OF_INPUT_SIGN)
      .join('')
      .slice(0, LINE_LIMIT);
    if (wanted !== this.input.value && !this.composing) this.input.value = wanted;
    let common = 0;
    while (
      common < this.sent.length &&
      common < wanted.length &&
      this.sent[common] === wanted[common]
    ) {
      common += 1;
    }
    const keys =
      '\x7f'.repeat(this.sent.length - common) +
      wanted.slice(common).replaceAll(END_OF_INPUT_SIGN, '\x1a');
    this.sent = wanted;
    if (keys !== '') session.discipline.receive(keys);
  }

  enter() {
    this.sync();
    session.discipline.receive('\r');
    this.reset();
  }

  // Erases the line, as Ctrl-U does.
  clear() {
    if (this.sent !== '') session.discipline.receive('\x15');
    this.reset();
  }

  reset() {
    this.sent = '';
    this.input.value = '';
  }

  // Takes over the line as the terminal view left it, one character a byte.
  adopt(line) {
    this.sent = line
      .map(({ byte }) =>
        byte === 26 ? END_OF_INPUT_SIGN : byte === 9 ? ' ' : String.fromCharCode(byte),
      )
      .join('');
    this.input.value = this.sent;
  }

  // Asks a phone for the keyboard that suits what is awaited.
  awaitNumber(number) {
    this.input.inputMode = number ? 'numeric' : 'text';
  }
}

// The reading view: the session's blocks as page text, each redrawn only
// when it has changed.
class ReadingView {
  constructor(container) {
    this.container = container;
    this.shown = [];
    this.pending = false;
  }

  clear(text) {
    this.shown = [];
    const loading = document.createElement('p');
    loading.className = 'loading';
    loading.textContent = text;
    this.container.replaceChildren(loading);
  }

  // Redraws at the next frame; several changes in one frame draw once.
  // While the terminal is shown it is not drawn at all: showView draws it
  // when it is shown again, so a long paste at the terminal costs nothing here.
  update() {
    if (document.body.dataset.view !== 'reading') return;
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => {
      this.pending = false;
      this.draw();
    });
  }

  draw() {
    const blocks = readingBlocks(session.segments());
    if (blocks.length === 0) return;
    if (this.shown.length === 0) this.container.replaceChildren();
    const keys = blocks.map((block) => JSON.stringify(block));
    let same = 0;
    while (same < this.shown.length && same < keys.length && this.shown[same] === keys[same])
      same += 1;
    const nodes = this.container.children;
    while (nodes.length > same) nodes[nodes.length - 1].remove();
    for (let index = same; index < blocks.length; index += 1) {
      this.container.append(blockElement(blocks[index]));
    }
    this.shown = keys;
    showNewest();
  }
}

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function blockElement(block) {
  const node = element('div', 'block');
  for (const piece of block) {
    if (piece.kind === 'text') {
      node.append(element('p', piece.indent === 'none' ? '' : piece.indent, piece.text));
    } else if (piece.kind === 'option') {
      const option = element('p', 'option');
      option.append(element('span', 'number', `${piece.number}.`), element('span', '', piece.text));
      node.append(option);
    } else if (piece.kind === 'table') {
      node.append(element('pre', 'table', piece.rows.join('\n')));
    } else {
      const line = element('p', 'typed-line');
      for (const part of piece.parts) {
        line.append(
          part.typed ? element('span', 'typed', part.text) : document.createTextNode(part.text),
        );
      }
      node.append(line);
    }
  }
  return node;
}

// Keeps the newest text and the answer box in view, above the pad: the
// reading view scrolls to its foot, and the page as far as needed.
function showNewest() {
  if (document.body.dataset.view !== 'reading') return;
  const view = elements.reading;
  view.scrollTop = view.scrollHeight;
  const viewport = window.visualViewport?.height ?? window.innerHeight;
  const pad = elements.pad.hidden ? 0 : elements.pad.getBoundingClientRect().height;
  const foot = elements.typing.getBoundingClientRect().bottom;
  const room = viewport - pad;
  if (foot > room) window.scrollBy(0, Math.min(foot - room, view.getBoundingClientRect().top));
}

// The compiled program, fetched once; every run is a fresh instance of it,
// so a new run needs nothing from the server.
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
    // The session in pieces, each the program's output or typed lines as
    // they went over; `seen` is how much of the transcript they cover.
    this.pieces = [];
    this.seen = 0;
    // Every byte the program took, in order.
    this.taken = [];
    this.lastLine = '';
    this.lastReadEnded = false;
    this.phase = 0;
    this.item = 0;
    this.options = {};
    this.scores = null;
    this.profile = [];
    this.end = null;
    this.exitStatus = null;
    this.discipline = new LineDiscipline((text) => {
      this.screen.push(text);
      terminal?.write(text);
      reading.update();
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
        zptiRead: (size) => this.read(size),
        zptiWrite: (bytes) => {
          this.keepTyped();
          this.output.push(bytes);
          this.discipline.output(bytes);
          this.pieces.push({ typed: false, text: this.discipline.transcript.slice(this.seen) });
          this.seen = this.discipline.transcript.length;
        },
        zptiPhase: (phase) => this.showPhase(phase),
        zptiItem: (number) => this.showItem(number),
        zptiItemOptions: (number, count) => {
          this.options[number] = count;
        },
        zptiScores: (totals, largest, type) => {
          this.scores = { totals, largest, type };
        },
        zptiProfileLine: (line) => {
          this.profile.push(latin1(line));
          if (this.profile.length === 5) showResult(this);
        },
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

  // Typed lines that went over since the last output.
  keepTyped() {
    const typed = this.discipline.transcript.slice(this.seen);
    if (typed !== '') this.pieces.push({ typed: true, text: typed });
    this.seen = this.discipline.transcript.length;
  }

  segments() {
    const typed = this.discipline.transcript.slice(this.seen);
    return typed === '' ? this.pieces : [...this.pieces, { typed: true, text: typed }];
  }

  async read(size) {
    const waiting = this.discipline.read(size);
    showPad();
    const bytes = await waiting;
    for (const byte of bytes) this.taken.push(byte);
    this.lastReadEnded = bytes.length === 0;
    if (bytes.length > 0) this.lastLine = latin1(bytes);
    showPad();
    return bytes;
  }

  // Whether answers have been given and the run has not ended.
  get underWay() {
    return (
      this.end === null &&
      this.exitStatus === null &&
      (this.taken.length > 0 || this.discipline.line.length > 0)
    );
  }

  // What the answer pad offers now: the options of the waiting item, or
  // Yes and No; nothing while the program is not waiting.
  padChoices() {
    if (this.end !== null || !this.discipline.idle) return [];
    if (this.phase === PHASE.QUESTIONS) {
      return Array.from({ length: this.options[this.item] ?? 2 }, (_, index) => ({
        label: String(index + 1),
        name: `Answer ${index + 1}`,
        keys: String(index + 1),
      }));
    }
    if (this.phase === PHASE.IMPLICATIONS) {
      return [
        { label: 'Yes', name: 'Yes', keys: 'Y' },
        { label: 'No', name: 'No', keys: 'N' },
      ];
    }
    return [];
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

  // What went wrong, in plain words.
  whatHappened(code) {
    const line = this.lastLine.replace(/\r?\n$/, '');
    if (this.lastReadEnded || line.includes('\x1a') || code === ERROR_CODE.END_OF_INPUT) {
      return 'The input ended before the questionnaire was finished';
    }
    const words = line.trim().split(/\s+/);
    const culprit =
      words.find((word) => !/^[+-]?\d+(#[0-9a-z]+)?$/i.test(word)) ??
      words[words.length - 1] ??
      line;
    const shown = culprit.length > 40 ? `${culprit.slice(0, 40)}…` : culprit;
    if (code === 1117) return `“${shown}” is too long to be one of the answers`;
    return `“${shown}” is not one of the answers`;
  }

  finish() {
    this.keepTyped();
    this.discipline.close();
    reading.update();
    showPad();
    const { end, code, error } = this.end ?? { end: -1, code: 0, error: 'no end was reported' };
    let progress;
    let note;
    let details = null;
    if (end === COMPLETED) {
      progress = 'Complete';
      elements.bar.value = ITEM_COUNT;
      note =
        'The questionnaire is complete. Your type, your scores and your profile are under ' +
        '“Your result”; you can print them, save the transcript or the answers, or start again.';
    } else if (end === FAILED) {
      progress = `Stopped ${this.where()}`;
      note = `${this.whatHappened(code)}; the run has ended and the answers are lost. You can save the transcript or start again.`;
      const cause = FAILURE_CAUSES[code] ?? 'the input could not be read';
      details = `The run stopped ${this.where()}. The program's failure report has error code ${code}: ${cause}.`;
    } else if (end === NOT_ENOUGH_MEMORY) {
      progress = 'Not started';
      note =
        'The program could not get the memory it needs, so it asked nothing. You can start again.';
    } else {
      progress = 'Stopped';
      note = 'The program stopped unexpectedly. You can save the transcript or start again.';
      details = String(error);
    }
    elements.progress.textContent = progress;
    elements.note.textContent = note;
    // The result, rather than the last description, is what a finished run
    // is for.
    if (end === COMPLETED) elements.result.scrollIntoView({ block: 'start' });
    elements.details.hidden = details === null;
    elements.detailsText.textContent = details ?? '';
    document.body.dataset.run = 'ended';
  }

  transcript() {
    return this.discipline.transcript;
  }

  // The type's letters after a complete run, such as "ENTJ".
  completedType() {
    if (this.end?.end !== COMPLETED || this.scores === null) return null;
    return typeLetters(this.scores.type);
  }
}

const typeLetters = (type) =>
  [0, 1, 2, 3]
    .map((dimension) => POLES[dimension * 2 + ((type >> (3 - dimension)) & 1)][0])
    .join('');

// The result panel, from what the program told once the score table was
// written: the type with its poles' names, each pair's points against each
// pole's largest total, and the profile.
function showResult(run) {
  const { totals, largest, type } = run.scores;
  const letters = typeLetters(type);
  const typeLine = $('result-type');
  typeLine.replaceChildren();
  typeLine.setAttribute('aria-label', `Your type: ${letters}`);
  const dimensions = $('result-dimensions');
  dimensions.replaceChildren();
  for (let dimension = 0; dimension < 4; dimension += 1) {
    const first = dimension * 2;
    const won = (type >> (3 - dimension)) & 1 ? first + 1 : first;
    const letter = element('span', 'letter');
    letter.append(element('b', '', POLES[won][0]), element('span', '', POLES[won][1]));
    typeLine.append(letter);

    const item = element('li');
    const margin = Math.abs(totals[first] - totals[first + 1]);
    item.append(element('h3', '', `${POLES[first][1]} or ${POLES[first + 1][1]}`));
    for (const pole of [first, first + 1]) {
      const row = element('div', pole === won ? 'pole winner' : 'pole');
      row.dataset.pole = POLES[pole][0];
      const bar = element('div', 'bar');
      bar.setAttribute('role', 'img');
      bar.setAttribute('aria-label', `${totals[pole]} of ${largest[pole]} points`);
      const fill = element('span');
      fill.style.width = `${(100 * totals[pole]) / Math.max(1, largest[pole])}%`;
      bar.append(fill);
      // A tie goes to the pair's first pole, as in the score table.
      const by = margin === 0 ? 'on a tie' : `by ${margin} point${margin === 1 ? '' : 's'}`;
      const said = pole === won ? ` — preferred, ${by}` : '';
      row.append(
        element('span', 'name', `${POLES[pole][1]} (${POLES[pole][0]})`),
        bar,
        element('span', 'figures', `${totals[pole]} of ${largest[pole]} points${said}`),
      );
      item.append(row);
    }
    dimensions.append(item);
  }
  $('result-profile').textContent = run.profile.map((line) => line.trim()).join(' ');
  elements.result.dataset.type = letters;
  elements.result.hidden = false;
}

// The answer pad: one button per answer the program takes now. A tap types
// the answer and Enter, after erasing whatever had been typed on the line.
function showPad() {
  const choices = session?.padChoices() ?? [];
  const key = choices.map((choice) => choice.keys).join('');
  if (elements.pad.dataset.keys !== key) {
    elements.pad.dataset.keys = key;
    const buttons = choices.map((choice) => {
      const button = element('button', '', choice.label);
      button.type = 'button';
      button.setAttribute('aria-label', choice.name);
      button.addEventListener('click', () => tap(choice.keys));
      return button;
    });
    elements.pad.replaceChildren(...buttons);
    answerBox.awaitNumber(session?.phase !== PHASE.IMPLICATIONS);
  }
  elements.pad.hidden = choices.length === 0;
}

function tap(keys) {
  if (!session.padChoices().some((choice) => choice.keys === keys)) return;
  if (session.discipline.line.length > 0) session.discipline.receive('\x15');
  answerBox.reset();
  session.discipline.receive(`${keys}\r`);
}

// The view: chosen by the reader, or else the one that fits the width.
let chosenView = null;

async function showView(view) {
  document.body.dataset.view = view;
  elements.view.textContent = view === 'reading' ? 'Show as a terminal' : 'Show as reading text';
  if (view === 'terminal') {
    sizeTerminalFrame();
    await loadTerminal();
    fitFont();
  } else {
    if (session !== null) answerBox.adopt(session.discipline.line);
    reading.update();
  }
}

function fittingView() {
  return terminalFits() ? 'terminal' : 'reading';
}

elements.view.addEventListener('click', async () => {
  chosenView = document.body.dataset.view === 'reading' ? 'terminal' : 'reading';
  await showView(chosenView);
  focusAnswer(false);
});

let viewDecided = false;
new ResizeObserver(() => {
  if (viewDecided && chosenView === null && fittingView() !== document.body.dataset.view)
    showView(fittingView());
}).observe(document.body);

// The phone keyboard narrows the visual viewport, not the window: the pad
// moves up by as much as it covers.
function followKeyboard() {
  const viewport = window.visualViewport;
  if (!viewport) return;
  const covered = Math.max(0, window.innerHeight - viewport.height - viewport.offsetTop);
  document.documentElement.style.setProperty('--keyboard', `${covered}px`);
}
window.visualViewport?.addEventListener('resize', followKeyboard);
window.visualViewport?.addEventListener('scroll', followKeyboard);

// Puts the focus where answers are typed; on a touch screen only when asked,
// since a phone would open its keyboard over the pad.
function focusAnswer(atStart) {
  if (atStart && matchMedia('(pointer: coarse)').matches) return;
  if (document.body.dataset.view === 'terminal') terminal?.focus();
  else elements.line.focus({ preventScroll: true });
}

const reading = new ReadingView(elements.reading);
const answerBox = new AnswerBox(elements.line);

function start() {
  terminal?.reset();
  reading.clear('Loading the questionnaire…');
  answerBox.reset();
  elements.bar.value = 0;
  elements.progress.textContent = 'Loading';
  elements.note.textContent = '';
  elements.details.hidden = true;
  elements.result.hidden = true;
  document.body.dataset.run = 'running';
  session = new Session();
  showPad();
  focusAnswer(true);
  return session.ended;
}

// The date of today as YYYY-MM-DD, for file names.
function today() {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

const transcriptName = () => {
  const type = session.completedType();
  return `zpti-${today()}${type ? `-${type}` : ''}.txt`;
};
const answersName = () => `zpti-answers-${today()}.txt`;

function download(bytes, name) {
  const blob = new Blob([bytes], { type: 'text/plain' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const asBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

elements.save.addEventListener('click', () =>
  download(asBytes(session.transcript()), transcriptName()),
);
elements.saveAnswers.addEventListener('click', () =>
  download(Uint8Array.from(session.taken), answersName()),
);

elements.again.addEventListener('click', () => {
  if (session.underWay && !window.confirm('Start again? The answers given so far will be lost.'))
    return;
  start();
});

// Leaving or reloading the page during a run loses its answers: ask first.
window.addEventListener('beforeunload', (event) => {
  if (!session?.underWay) return;
  event.preventDefault();
  event.returnValue = '';
});

// Works offline after the first visit: the site's files are kept by a
// service worker. Only where the browser allows one (HTTPS or localhost).
// The terminal's files are kept too once the terminal has been shown, since
// they may have come before the worker was there to keep them.
const keptOffline = 'serviceWorker' in navigator && window.isSecureContext;
if (keptOffline) navigator.serviceWorker.register('sw.js').catch(() => {});
function keepTerminalOffline() {
  if (!keptOffline) return;
  navigator.serviceWorker.ready.then((registration) =>
    registration.active?.postMessage({ keep: ['xterm.js', 'xterm.css'] }),
  );
}

// For the page's tests: what a run shows, and a way to hand it input as
// bytes, past the editing of the terminal.
function expose() {
  window.zptiPage = {
    get terminal() {
      return terminal;
    },
    get idle() {
      return session.discipline.idle;
    },
    get ended() {
      return session.ended.then(() => ({ ...session.end, exitStatus: session.exitStatus }));
    },
    output: () => session.output.map(latin1).join(''),
    screen: () => session.screen.join(''),
    transcript: () => session.transcript(),
    taken: () => latin1(session.taken),
    scores: () => session.scores,
    transcriptName,
    answersName,
    showView,
    focus: () => focusAnswer(false),
    supply: (text) => session.discipline.supply(asBytes(text)),
    supplyEnd: () => session.discipline.supplyEnd(),
    restart: () => {
      start();
    },
  };
}

start();
const firstView = fittingView();
viewDecided = true;
if (firstView === 'terminal') sizeTerminalFrame();
showView(firstView).then(() => {
  expose();
  focusAnswer(true);
});
