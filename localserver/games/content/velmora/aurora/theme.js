// Velmora's content package: a second look, downloaded on demand.
THEMES.aurora = {
  top: '#06263a',
  bottom: '#0f8f86',
  gems: ['#5ef2d0', '#b8f25e', '#6fd3ff', '#f7a8ff', '#fff3a1', '#9fb0ff'],
};
