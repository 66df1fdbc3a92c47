// What the sample games share besides the bridge: a dialog, a tip, beeps and a sharp canvas.
const $ = id => document.getElementById(id);
const pick = list => list[Math.floor(Math.random() * list.length)];

function element(parent, tag, className = '', textContent = '') {
  return parent.appendChild(Object.assign(document.createElement(tag), { className, textContent }));
}

const Kit = {
  get dialogOpen() {
    return !!document.querySelector('.scrim');
  },

  // Resolves with the label that was pressed. The last one is the main button, which Enter presses.
  dialog(title, text, ...labels) {
    const scrim = element(document.body, 'div', 'scrim');
    const card = element(scrim, 'div', 'dialog');
    element(card, 'h2', '', title);
    element(card, 'p', '', text);
    const row = element(card, 'div', 'row');
    return new Promise(resolve => {
      for (const label of labels) {
        element(row, 'button', 'button', label).onclick = () => {
          scrim.remove();
          resolve(label);
        };
      }
      row.lastChild.classList.add('primary');
      // A key or finger that was still playing must not dismiss the dialog.
      scrim.onanimationend = () => {
        scrim.classList.add('settled');
        row.lastChild.focus();
      };
    });
  },

  tip(text) {
    document.querySelector('.tip')?.remove();
    const tip = element(document.body, 'div', 'tip', text);
    tip.onanimationend = () => tip.remove();
  },

  // Plays the frequencies one after another.
  beep(...notes) {
    const audio = (Kit.audio ??= new AudioContext());
    notes.forEach((frequency, i) => {
      const at = audio.currentTime + i * 0.08;
      const tone = new OscillatorNode(audio, { type: 'triangle', frequency });
      const volume = new GainNode(audio, { gain: 0 });
      volume.gain.setValueAtTime(0.12, at).exponentialRampToValueAtTime(0.001, at + 0.18);
      tone.connect(volume).connect(audio.destination);
      tone.start(at);
      tone.stop(at + 0.2);
    });
  },

  // Calls frame(pen, seconds, width) for every frame, on a canvas that is `height` units high.
  animate(canvas, height, frame) {
    const pen = canvas.getContext('2d');
    let last = performance.now();
    requestAnimationFrame(function next(now) {
      const [w, h] = [canvas.clientWidth, canvas.clientHeight].map(size => Math.max(1, Math.round(size * devicePixelRatio)));
      if (canvas.width !== w || canvas.height !== h) Object.assign(canvas, { width: w, height: h });
      pen.setTransform(h / height, 0, 0, h / height, 0, 0);
      frame(pen, Math.min(Math.max(now - last, 0) / 1000, 0.05), (w * height) / h);
      last = now;
      requestAnimationFrame(next);
    });
  },

  box(pen, colour, x, y, width, height, radius) {
    pen.fillStyle = colour;
    pen.beginPath();
    pen.roundRect(x, y, width, height, radius);
    pen.fill();
  },
};

$('back').onclick = Bridge.leave;
addEventListener('contextmenu', event => event.preventDefault());
// A pressed button would keep the focus, and the next Space meant for the game would press it again.
addEventListener('click', event => event.target.closest('button')?.blur());
