// Home: slide equal tiles together until one is big enough to become a house.
const SIZE = 4;
// Face, lip and text colour of 2, 4, 8 and so on.
const LOOKS = [
  ['#fff', '#e6d3ae', '#b5690a'], ['#ffd23f', '#e8960c', '#7a4200'], ['#ff8500', '#c75400'], ['#ff5277', '#d93560'],
  ['#7352e8', '#4a2fb0'], ['#3aa9ff', '#1f80d6'], ['#19b5c2', '#0e8590'], ['#c84fe0', '#9430ab'], ['#2b1f47', '#191424'],
];
const HOUSE_LOOK = ['#1fbf8f', '#0e8a65'];

const state = { level: 1, score: 0, best: 0 };
let tiles = [];
let busy = true;

const goal = () => Math.min(16 << state.level, 512);
const tileAt = (x, y) => tiles.find(tile => tile.x === x && tile.y === y);
const cells = Array.from({ length: SIZE * SIZE }, (_, i) => [i % SIZE, Math.floor(i / SIZE)]);

function place(view, x, y) {
  view.style.setProperty('--x', x);
  view.style.setProperty('--y', y);
  return view;
}

function addTile(x, y, value) {
  const view = place(element($('board'), 'div', 'tile'), x, y);
  const isHouse = value >= goal();
  const [face, lip, text = '#fff'] = isHouse ? HOUSE_LOOK : LOOKS[Math.log2(value) - 1];
  const top = element(view, 'div', 'face', isHouse ? '' : value);
  if (isHouse) top.append($('house').cloneNode(true));
  Object.assign(top.style, { background: face, color: text, boxShadow: `0 .4rem ${lip}` });
  tiles.push({ x, y, value, view });
}

function spawn() {
  addTile(...pick(cells.filter(cell => !tileAt(...cell))), Math.random() < 0.85 ? 2 : 4);
}

function remove(tile, delay = 0) {
  tiles = tiles.filter(other => other !== tile);
  setTimeout(() => tile.view.remove(), delay);
}

function showAndSave() {
  state.best = Math.max(state.best, state.score);
  $('score').textContent = state.score;
  $('best').textContent = state.best;
  $('level').textContent = `Level ${state.level}`;
  $('task').textContent = `Merge a ${goal()} to build a house`;
  $('bar').style.width = `${(100 * Math.log2(Math.max(...tiles.map(tile => tile.value)))) / Math.log2(goal())}%`;
  Bridge.save({ ...state, tiles: tiles.map(({ x, y, value }) => [x, y, value]) });
}

function newBoard() {
  tiles.forEach(tile => remove(tile));
  state.score = 0;
  spawn();
  spawn();
  showAndSave();
}

// Moves every tile as far as it goes; says whether anything moved.
function slide(dx, dy) {
  const merged = [];
  let moved = false;
  for (const tile of [...tiles].sort((a, b) => (b.x - a.x) * dx + (b.y - a.y) * dy)) {
    let { x, y } = tile;
    const inside = () => cells.some(([cx, cy]) => cx === x + dx && cy === y + dy);
    while (inside() && !tileAt(x + dx, y + dy)) [x, y] = [x + dx, y + dy];
    const next = tileAt(x + dx, y + dy);
    if (next?.value === tile.value && !merged.includes(next)) {
      ({ x, y } = next);
      [tile, next].forEach(half => remove(half, 160));
      addTile(x, y, tile.value * 2);
      merged.push(tiles.at(-1));
      state.score += tile.value * 2;
    }
    moved ||= x !== tile.x || y !== tile.y;
    place(Object.assign(tile, { x, y }).view, x, y);
  }
  if (merged.length) Kit.beep(260 + 50 * Math.log2(merged[0].value));
  return moved;
}

// Deals with a house or a full board, also one found in the save.
async function settle() {
  const house = tiles.find(tile => tile.value >= goal());
  const canMerge = ({ x, y, value }) => tileAt(x + 1, y)?.value === value || tileAt(x, y + 1)?.value === value;
  busy = true;
  if (house) {
    Kit.beep(523, 659, 784, 1047);
    await new Promise(resolve => setTimeout(resolve, 900));
    remove(house);
    state.score += 100 * state.level++;
    Bridge.report('PassLevel');
    Bridge.send('vibrate', { duration: 40 });
    showAndSave();
    Kit.tip(`House built! On to level ${state.level}`);
  } else if (tiles.length === cells.length && !tiles.some(canMerge)) {
    await Kit.dialog('No room left', `You scored ${state.score}.\nYour houses are safe.`, 'Try again');
    newBoard();
  }
  busy = false;
}

function move(dx, dy) {
  if (busy || Kit.dialogOpen || !slide(dx, dy)) return;
  spawn();
  showAndSave();
  settle();
}

const KEYS = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1], a: [-1, 0], d: [1, 0], w: [0, -1], s: [0, 1] };
addEventListener('keydown', ({ key }) => KEYS[key] && move(...KEYS[key]));

let grip = null;
addEventListener('pointerdown', event => (grip = event));
addEventListener('pointerup', () => (grip = null));
addEventListener('pointermove', ({ x, y }) => {
  if (!grip) return;
  const [dx, dy] = [x - grip.x, y - grip.y];
  if (Math.hypot(dx, dy) < $('board').clientWidth / 14) return;
  grip = null;
  if (Math.abs(dx) > Math.abs(dy)) move(Math.sign(dx), 0);
  else move(0, Math.sign(dy));
});

$('restart').onclick = async () => {
  if (!busy && (await Kit.dialog('New board?', 'You keep your level and your best score.', 'Keep playing', 'New board')) === 'New board') newBoard();
};

addEventListener('load', async () => {
  cells.forEach(cell => place(element($('board'), 'div', 'slot'), ...cell));
  const { tiles: saved = [], ...progress } = await Bridge.load();
  Object.assign(state, progress);
  saved.forEach(tile => addTile(...tile));
  if (tiles.length) showAndSave();
  else newBoard();
  Bridge.send('enablevibrate');
  Bridge.ready();
  settle();
});
