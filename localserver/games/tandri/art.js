// Tandri's drawings, on a canvas 360 units high.
const GROUND = 286;

function disc(pen, colour, x, y, rx, ry = rx) {
  pen.fillStyle = colour;
  pen.beginPath();
  pen.ellipse(x, y, rx, ry, 0, 0, 2 * Math.PI);
  pen.fill();
}

function path(pen, colour, data, width = 0) {
  Object.assign(pen, { fillStyle: colour, strokeStyle: colour, lineWidth: width, lineCap: 'round', lineJoin: 'round' });
  if (width) pen.stroke(new Path2D(data));
  else pen.fill(new Path2D(data));
}

function at(pen, x, y, draw) {
  pen.save();
  pen.translate(x, y);
  draw();
  pen.restore();
}

function drawLand(pen, width, scroll) {
  // One drawing every `gap` units, moving at `depth` times the runner's speed.
  const layer = (depth, gap, draw) => {
    for (let i = Math.floor((scroll * depth) / gap) - 1; i * gap - scroll * depth < width + gap; i++) {
      at(pen, i * gap - scroll * depth, GROUND, () => draw(Math.abs(Math.sin(i * 12.9))));
    }
  };
  const sky = pen.createLinearGradient(0, 0, 0, GROUND);
  sky.addColorStop(0, '#4fbcff');
  sky.addColorStop(1, '#c4ecff');
  Kit.box(pen, sky, 0, 0, width, GROUND, 0);
  disc(pen, '#fff0a3', width * 0.8, 110, 34);
  layer(0.05, 270, chance => {
    const y = -205 + chance * 50;
    Kit.box(pen, '#fff', 0, y, 92, 26, 13);
    disc(pen, '#fff', 32, y, 19);
    disc(pen, '#fff', 60, y + 4, 15);
  });
  layer(0.1, 230, chance => path(pen, '#8ccbec', `M-170 0 0 ${-105 - chance * 60} 170 0Z`));
  layer(0.25, 420, () => disc(pen, '#86e0a4', 0, 20, 260, 70));
  layer(0.4, 520, () => disc(pen, '#5fd38d', 200, 20, 220, 56));
  layer(0.55, 390, chance => {
    Kit.box(pen, '#a9815a', -4, -50, 8, 50, 0);
    disc(pen, '#4dbf83', 0, -62, 22 + chance * 8);
  });
  Kit.box(pen, '#b9733d', 0, GROUND, width, 360 - GROUND, 0);
  Kit.box(pen, '#30b96d', 0, GROUND - 6, width, 26, 0);
  layer(1, 130, chance => Kit.box(pen, '#a46232', 0, 32 + chance * 28, 26, 7, 4));
}

const ART = {
  bolt(pen) {
    disc(pen, '#e8960c', 0, 2, 13);
    disc(pen, '#ffd23f', 0, 0, 13);
    disc(pen, '#ffa91f', 0, 0, 9.5);
    path(pen, '#fffbe6', 'M2-8-5 1.5H-1L-2 8 5-1.5H1Z');
  },
  crate(pen) {
    Kit.box(pen, '#8a4f22', -18, -18, 36, 36, 6);
    Kit.box(pen, '#e09a4e', -14, -14, 28, 28, 3);
    path(pen, '#8a4f22', 'M-13-13 13 13M13-13-13 13', 4);
  },
  burr(pen, time) {
    pen.rotate(-time * 6);
    for (let spike = 0; spike < 9; spike++) {
      pen.rotate((2 * Math.PI) / 9);
      path(pen, '#4a2fb0', 'M-6-12 0-22 6-12Z');
    }
    disc(pen, '#7352e8', 0, 0, 15);
    disc(pen, '#b69cff', -5, -5, 4);
  },
};

// The runner stands on (0, 0); `stride` turns once per two steps.
function drawRunner(pen, stride, time, shielded) {
  for (const phase of [stride, stride + Math.PI]) {
    const [swing, lift] = [Math.sin(phase) * 15, Math.max(0, Math.cos(phase)) * 9];
    path(pen, '#2b1f47', `M0-22 ${swing * 0.6 + 5} ${-12 - lift * 0.5} ${swing} ${-3 - lift}h5`, 6);
  }
  pen.translate(0, -42 - Math.abs(Math.sin(stride)) * 2);
  pen.rotate(0.14);
  const wave = Math.sin(time * 14) * 5;
  path(pen, '#ffd23f', `M-18 2Q-34 ${-wave} -52 ${wave}L-46 ${15 + wave}Q-32 ${15 - wave} -18 11Z`);
  path(pen, '#ff5277', 'M-4-22-9-35M5-22 6-35', 5);
  Kit.box(pen, '#ff5277', -21, -25, 42, 50, 20);
  Kit.box(pen, '#ffd23f', -22, 3, 44, 8, 3);
  for (const x of [4, 17]) {
    disc(pen, '#fff', x, -9, 7);
    disc(pen, '#2b1f47', x + 2, -9, 3.2);
  }
  if (shielded) disc(pen, '#ffffff66', 0, 2, 46 + Math.sin(time * 6) * 2);
}
