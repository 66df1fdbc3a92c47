// Velmora: fit the falling gems into full rows. Coins buy a blast; a content package adds a theme.
const COLUMNS = 8;
const ROWS = 15;
const ROWS_PER_LEVEL = 6;
const BLAST_PRICE = 10;
const SHAPES = ['##', '###', '##/#.', '###/.#.', '##/##', '###/#..', '###/..#', '#.#/###'].map(shape =>
  shape.split('/').map(row => [...row].map(mark => mark === '#')));
const THEMES = {
  night: { top: '#2a1c68', bottom: '#6d42d9', gems: ['#ffd23f', '#3aa9ff', '#1fbf8f', '#ff5277', '#ff8500', '#b69cff'] },
};

// The well holds a gem's colour number, or -1.
const emptyRow = () => Array(COLUMNS).fill(-1);
const freshGame = () => ({ score: 0, rows: 0, well: Array.from({ length: ROWS }, emptyRow) });
const state = { best: 0, theme: 'night', ...freshGame() };
let theme = THEMES.night;
let piece = null;
let next = randomPiece();
let fallen = 0;
let sparks = [];
let paying = false;

const level = () => 1 + Math.floor(state.rows / ROWS_PER_LEVEL);
const playing = () => piece && !Kit.dialogOpen && !paying;
const gemsOf = ({ shape, x, y }) => shape.flatMap((row, dy) => row.flatMap((set, dx) => (set ? [[x + dx, y + dy]] : [])));
const fits = candidate => gemsOf(candidate).every(([x, y]) => state.well[y]?.[x] === -1);

function randomPiece() {
  const shape = pick(SHAPES);
  return { shape, colour: Math.floor(Math.random() * 6), x: (COLUMNS - shape[0].length) >> 1, y: 0 };
}

function change(changes) {
  if (!fits({ ...piece, ...changes })) return false;
  Object.assign(piece, changes);
  return true;
}

function landing() {
  let { y } = piece;
  while (fits({ ...piece, y: y + 1 })) y++;
  return y;
}

function showAndSave() {
  state.best = Math.max(state.best, state.score);
  $('score').textContent = state.score;
  $('best').textContent = state.best;
  $('level').textContent = level();
  Bridge.save(state);
}

function burst(rows) {
  for (const y of rows) {
    state.well[y].forEach((colour, x) => {
      if (colour >= 0) sparks.push({ x, y, colour, vx: Math.random() * 8 - 4, vy: -Math.random() * 9, life: 1 });
    });
    state.well.splice(y, 1);
    state.well.unshift(emptyRow());
  }
  Kit.beep(...[523, 659, 784, 1047].slice(0, rows.length + 1));
}

async function bringNext() {
  piece = null;
  if (!fits(next)) {
    const { score } = state;
    Bridge.save({ ...state, ...freshGame() });
    await Kit.dialog('The well is full', `You scored ${score}.\nYour best is ${state.best}.`, 'Play again');
    Object.assign(state, freshGame());
    showAndSave();
  }
  [piece, next, fallen] = [next, randomPiece(), 0];
}

function land() {
  for (const [x, y] of gemsOf(piece)) state.well[y][x] = piece.colour;
  const full = [...state.well.keys()].filter(y => !state.well[y].includes(-1));
  const before = level();
  state.score += 5 + 50 * full.length ** 2 * before;
  state.rows += full.length;
  if (full.length) burst(full);
  else Kit.beep(196);
  if (level() > before) {
    Bridge.report('PassLevel');
    Kit.tip(`Level ${level()}`);
  }
  grip = null;
  showAndSave();
  bringNext();
}

const MOVES = {
  left: () => change({ x: piece.x - 1 }),
  right: () => change({ x: piece.x + 1 }),
  down: () => change({ y: piece.y + 1 }) || land(),
  drop: () => change({ y: landing() }) && land(),
  turn() {
    const shape = piece.shape[0].map((_, x) => piece.shape.map(row => row[x]).reverse());
    [0, -1, 1, -2].some(kick => change({ shape, x: piece.x + kick }));
  },
  async blast() {
    if (state.well[ROWS - 1].every(colour => colour < 0)) return Kit.tip('Nothing to blast yet');
    paying = true;
    const { result, briskocoin } = await Bridge.ask('costbriskocoin', 'callbackCostBriskoCoin', { briskocoin: BLAST_PRICE });
    paying = false;
    $('coins').textContent = briskocoin ?? '-';
    if (!result) return Kit.tip(briskocoin >= BLAST_PRICE ? 'Could not pay: try again' : 'Not enough coins');
    burst([ROWS - 3, ROWS - 2, ROWS - 1]);
    while (!fits(piece) && piece.y < ROWS - piece.shape.length) piece.y++;
    Bridge.report('UseBoost');
    showAndSave();
  },
  pause: () => Kit.dialog('Paused', 'Drag to move, tap to turn, pull down to drop.\nOr use the arrow keys and Space.', 'Resume'),
};
const act = move => playing() && MOVES[move]?.();

function drawGem(pen, colour, x, y) {
  Kit.box(pen, theme.gems[colour], x + 0.04, y + 0.04, 0.92, 0.92, 0.2);
  Kit.box(pen, '#0002', x + 0.04, y + 0.78, 0.92, 0.18, [0, 0, 0.2, 0.2]);
  Kit.box(pen, '#fff8', x + 0.2, y + 0.18, 0.36, 0.12, 0.06);
}

function frame(pen, seconds) {
  if (playing() && (fallen += seconds) > Math.max(0.12, 0.8 * 0.86 ** (level() - 1))) {
    fallen = 0;
    MOVES.down();
  }
  pen.clearRect(0, 0, COLUMNS + 1, ROWS);
  for (let x = 1; x < COLUMNS; x++) Kit.box(pen, '#ffffff14', x - 0.015, 0, 0.03, ROWS, 0);
  state.well.forEach((row, y) => row.forEach((colour, x) => colour >= 0 && drawGem(pen, colour, x, y)));
  if (piece) {
    Object.assign(pen, { strokeStyle: theme.gems[piece.colour] + 'aa', lineWidth: 0.06 });
    for (const [x, y] of gemsOf({ ...piece, y: landing() })) {
      Kit.box(pen, '#ffffff10', x + 0.09, y + 0.09, 0.82, 0.82, 0.18);
      pen.stroke();
    }
    for (const cell of gemsOf(piece)) drawGem(pen, piece.colour, ...cell);
  }
  sparks = sparks.filter(spark => (spark.life -= seconds * 1.5) > 0);
  for (const spark of sparks) {
    spark.x += spark.vx * seconds;
    spark.y += (spark.vy += 22 * seconds) * seconds;
    Kit.box(pen, theme.gems[spark.colour], spark.x, spark.y, spark.life, spark.life, 0.2);
  }
}

function drawNext(pen, _, width) {
  pen.clearRect(0, 0, width, 2.6);
  const centred = { ...next, x: (width - next.shape[0].length) / 2, y: (2.6 - next.shape.length) / 2 };
  for (const cell of gemsOf(centred)) drawGem(pen, next.colour, ...cell);
}

function useTheme(name) {
  theme = THEMES[name] ?? THEMES.night;
  for (const edge of ['top', 'bottom']) document.body.style.setProperty(`--${edge}`, theme[edge]);
  $('themeNote').textContent = THEMES.aurora ? (theme === THEMES.aurora ? 'On' : 'Off') : 'Get theme';
}

// Unpacked content lies in assets/<id>/ beside the page.
const loadAurora = () => new Promise(done => {
  Object.assign(element(document.head, 'script'), { onload: done, onerror: done, src: 'assets/aurora/theme.js' });
});

const downloadAurora = () => new Promise(resolve => {
  Bridge.on('callbackDownloadDLC', ({ error, progress }) => {
    $('themeNote').textContent = `${Math.round(progress * 100)}%`;
    if (error || progress >= 1) resolve(!error);
  });
  Bridge.send('downloaddlc', { id: 'aurora' });
});

$('theme').onclick = async () => {
  if (!THEMES.aurora) {
    $('theme').disabled = true;
    const unpack = async () => (await Bridge.ask('unzipdlc', 'callbackUnzipDLC', { id: 'aurora' })).result;
    if (Bridge.hosted && (await downloadAurora()) && (await unpack())) await loadAurora();
    else Kit.tip('The download failed');
    $('theme').disabled = false;
  }
  state.theme = theme === THEMES.night ? 'aurora' : 'night';
  useTheme(state.theme);
  showAndSave();
};

const KEYS = { ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'turn', ArrowDown: 'down', ' ': 'drop', b: 'blast', p: 'pause' };
addEventListener('keydown', ({ key, repeat }) => (repeat && !key.startsWith('Arrow')) || act(KEYS[key]));
for (const button of $('pad').children) button.onpointerdown = () => act(button.dataset.move);
for (const move of ['blast', 'pause']) $(move).onclick = () => act(move);
Bridge.on('callbackApplicationPause', ({ result }) => result && act('pause'));

let grip = null;
$('well').onpointerdown = ({ x, y }) => (grip = { x, y, moved: false });
addEventListener('pointermove', ({ x, y }) => {
  const cell = $('well').clientWidth / COLUMNS;
  while (grip && Math.abs(x - grip.x) >= cell) {
    act(x > grip.x ? 'right' : 'left');
    Object.assign(grip, { x: grip.x + Math.sign(x - grip.x) * cell, y, moved: true });
  }
  if (grip && y - grip.y > 2 * cell) act('drop');
});
addEventListener('pointerup', () => {
  if (grip && !grip.moved) act('turn');
  grip = null;
});

async function showCoins() {
  const { result, briskocoin } = await Bridge.ask('getbagdata', 'callbackGetBagData');
  $('coins').textContent = briskocoin ?? '-';
  if (!result && Bridge.hosted) setTimeout(showCoins, 3000);
}

useTheme('night');
addEventListener('load', async () => {
  Object.assign(state, await Bridge.load());
  const present = await Bridge.ask('isdlcfloderexist', 'callbackIsDLCFloderExist', { id: 'aurora' });
  const outdated = await Bridge.ask('hasnewdlc', 'callbackHasNewDLC', { id: 'aurora' });
  if (present.result && !outdated.result) await loadAurora();
  useTheme(state.theme);
  showAndSave();
  showCoins();
  Kit.animate($('well'), ROWS, frame);
  Kit.animate($('next'), 2.6, drawNext);
  Bridge.ready();
  bringNext();
});
