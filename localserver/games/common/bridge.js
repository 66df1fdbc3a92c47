// The game's side of the Brisko bridge. Copy it into your game, and name the game's scheme on the
// page: <html data-scheme="mygame">. docs/bridge.md lists the commands.
const Bridge = {
  scheme: document.documentElement.dataset.scheme,
  // False in an ordinary browser, where the game still runs, without a save.
  hosted: new URLSearchParams(location.search).has('apphost'),
  waiting: {},

  // Calls the app by navigating to scheme://command?key=value. The page stays where it is.
  send(command, args = {}) {
    const query = Object.entries(args).map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&');
    if (Bridge.hosted) location.href = `${Bridge.scheme}://${command}${query && '?'}${query}`;
  },

  // The app answers, and gives notices, by calling a global function of the page.
  on(name, handler) {
    window[name] = handler;
  },

  // Sends a command and resolves with the argument of the next call of its reply function.
  ask(command, reply, args) {
    if (!Bridge.hosted) return Promise.resolve({ result: false });
    const queue = (Bridge.waiting[reply] ??= []);
    Bridge.on(reply, answer => queue.shift()?.(answer));
    return new Promise(resolve => {
      queue.push(resolve);
      Bridge.send(command, args);
    });
  },

  // The save of a game that has a storage section; {} on the first visit.
  async load() {
    const { storage } = await Bridge.ask('getstorage', 'callbackGetStorage');
    const block = 'Storage' + Bridge.scheme[0].toUpperCase() + Bridge.scheme.slice(1);
    return JSON.parse(JSON.parse(storage ?? '{}')[block]?.[Bridge.scheme] || '{}');
  },
  save: state => Bridge.ask('uploadstorage', 'callbackUploadStorage', { [Bridge.scheme]: JSON.stringify(state) }),

  // Until the game says this, the app shows its loading page in front of it.
  ready: () => Bridge.send('notifyprogress', { step: 'LandLobby', progress: 1 }),
  report: type => Bridge.send('notifyaction', { type }),
  leave: () => Bridge.send('backtogamecenter'),
};

Bridge.on('callbackOnBackButton', Bridge.leave);
Bridge.on('callbackApplicationPause', () => {});
Bridge.on('callbackApplicationQuit', () => {});
// The save was replaced by one from another device: start again from it.
Bridge.on('callbackReplacedConflict', () => Bridge.send('reload'));
