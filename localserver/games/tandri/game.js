// Tandri: run, jump and gather bolts. A rewarded ad continues a run once.
const RUNNER_X = 130;
const UNITS_PER_METRE = 30;
const METRES_PER_STAGE = 200;
const SHIELD_PRICE = 15;

const state = { best: 0, bolts: 0 };
let run = freshRun();
let time = 0;

function freshRun() {
  return { going: false, over: false, x: 0, height: 0, rise: 0, jumps: 0, things: [], builtTo: 600, stage: 0, shield: false, safeUntil: 0, continued: false };
}

const metres = () => Math.floor(run.x / UNITS_PER_METRE);
const speed = () => Math.min(260 + run.x / 70, 480);

function save() {
  state.best = Math.max(state.best, metres());
  Bridge.save(state);
}

// Adds an obstacle with an arc of bolts over it, and leaves room to land behind it.
function build() {
  const x = run.builtTo;
  const stack = pick([['crate'], ['burr'], ['crate'], ...(run.stage ? [['crate', 'crate'], ['crate', 'crate', 'burr']] : [])]);
  stack.forEach((kind, floor) => run.things.push({ kind, x, height: 18 + floor * 36 }));
  for (const step of [-1, 0, 1]) {
    run.things.push({ kind: 'bolt', x: x + step * 44, height: 88 + stack.length * 30 - Math.abs(step) * 18 });
  }
  run.builtTo += speed() * (1.25 + Math.random() * 0.7);
}

function jump() {
  if (run.over || Kit.dialogOpen) return;
  if (!run.going) run.going = true;
  else if (run.jumps < 2) {
    run.rise = run.jumps++ ? 480 : 580;
    Kit.beep(330 * run.jumps);
  }
}

function buyShield() {
  if (run.over || run.shield || state.bolts < SHIELD_PRICE) return;
  state.bolts -= SHIELD_PRICE;
  run.shield = true;
  Bridge.report('CostGameCurrency');
  Kit.beep(440, 660, 880);
  save();
}

async function crash() {
  Object.assign(run, { going: false, over: true });
  Kit.beep(220, 165, 110);
  save();
  const canContinue = !run.continued && (await Bridge.ask('isrewardready', 'callbackIsRewardReady')).result;
  const labels = canContinue ? ['Watch an ad', 'Run again'] : ['Run again'];
  const text = `You ran ${metres()} m. Your best is ${state.best} m.${canContinue ? '\nWatch an ad to go on from here.' : ''}`;
  if ((await Kit.dialog('Ouch!', text, ...labels)) === 'Run again') {
    run = { ...freshRun(), going: true };
    return;
  }
  // An ad that cannot be shown sends no reply, so the game must not wait for one.
  const crashed = run;
  run = freshRun();
  Bridge.on('callbackPlayReward', ({ result }) => {
    if (!result) return Kit.tip('The ad was not finished');
    const things = crashed.things.filter(thing => thing.x > crashed.x + 400);
    run = { ...crashed, things, over: false, continued: true, height: 0, rise: 0, jumps: 0 };
    Kit.tip('Tap to go on!');
  });
  Bridge.send('playreward', { placement: 'continue' });
}

function touch(thing) {
  if (thing.kind === 'bolt') {
    thing.gone = true;
    state.bolts++;
    Kit.beep(988, 1319);
  } else if (run.shield) {
    Object.assign(run, { shield: false, safeUntil: time + 1 });
    Kit.beep(300, 200);
  } else if (time > run.safeUntil && !run.over) crash();
}

function advance(seconds) {
  run.x += speed() * seconds;
  run.height += (run.rise - 750 * seconds) * seconds;
  run.rise -= 1500 * seconds;
  if (run.height <= 0) Object.assign(run, { height: 0, rise: 0, jumps: 0 });
  for (const thing of run.things) {
    const reach = thing.kind === 'bolt' ? 10 : 0;
    if (Math.abs(thing.x - run.x) < 28 + reach && Math.abs(thing.height - run.height - 32) < 42 + reach) touch(thing);
  }
  run.things = run.things.filter(thing => !thing.gone && thing.x > run.x - RUNNER_X - 40);
  if (metres() >= (run.stage + 1) * METRES_PER_STAGE) {
    Kit.tip(`Stage ${++run.stage} cleared!`);
    Bridge.report('PassLevel');
    save();
  }
}

function frame(pen, seconds, width) {
  time += seconds;
  while (run.builtTo < run.x + width) build();
  if (run.going) advance(seconds);
  drawLand(pen, width, run.x);
  for (const { kind, x, height } of run.things) at(pen, x - run.x + RUNNER_X, GROUND - height, () => ART[kind](pen, time));
  disc(pen, '#0002', RUNNER_X, GROUND + 3, Math.max(10, 26 - run.height / 12), 5);
  pen.globalAlpha = time < run.safeUntil ? 0.5 : 1;
  at(pen, RUNNER_X, GROUND - run.height, () => drawRunner(pen, run.height ? 1.2 : run.x / 22 + 1.6, time, run.shield));
  pen.globalAlpha = 1;

  for (const [id, value] of Object.entries({ ...state, metres: metres() })) {
    if ($(id) && $(id).textContent !== `${value}`) $(id).textContent = value;
  }
  $('hint').hidden = run.over || (run.going && metres() > 30);
  $('shield').hidden = !$('hint').hidden;
  $('shield').disabled = run.shield || state.bolts < SHIELD_PRICE;
}

$('world').onpointerdown = jump;
$('shield').onclick = buyShield;
addEventListener('keydown', ({ key, repeat }) => {
  if (key === 's') buyShield();
  else if (!repeat && [' ', 'ArrowUp', 'w'].includes(key)) jump();
});

function leave() {
  save();
  Bridge.leave();
}
$('back').onclick = leave;
Bridge.on('callbackOnBackButton', leave);
Bridge.on('callbackApplicationPause', ({ result }) => {
  if (!result) return;
  run.going = false;
  save();
});

addEventListener('load', async () => {
  Object.assign(state, await Bridge.load());
  Kit.animate($('world'), 360, frame);
  Bridge.ready();
});
