// Runs before the game starts: the saved files' folder on IndexedDB, the
// game's arguments from the page's address, and the page's visibility.
Module.arguments = Module.arguments || [];
(function () {
  var query = new URLSearchParams(location.search);
  var flags = { autoplay: '--autoplay', 'two-players': '--two-players', mute: '--mute', debug: '--debug' };
  var values = { seed: '--seed', matches: '--matches', 'log-level': '--log-level' };
  query.forEach(function (value, key) {
    if (flags[key] && value !== '0') Module.arguments.push(flags[key]);
    else if (values[key]) Module.arguments.push(values[key], value);
  });
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // SDL keeps its per-user folder under /libsdl: the preferences live there.
  var root = '/libsdl';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  var saves = { dirty: false, syncing: false, finished: 0 };
  Module.gfSaves = saves;
  var under = function (path) { return typeof path === 'string' && path.indexOf(root + '/') === 0; };
  // A write, removal or rename under the folder marks it for the next sync.
  var write = FS.write;
  FS.write = function (stream) {
    if (stream && under(stream.path)) saves.dirty = true;
    return write.apply(this, arguments);
  };
  ['unlink', 'rename', 'truncate'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path) {
      if (under(path)) saves.dirty = true;
      return original.apply(this, arguments);
    };
  });
  // The store is opened only after what IndexedDB holds has been read.
  addRunDependency('gf-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('Saved preferences could not be read from IndexedDB: ' + err);
    removeRunDependency('gf-saves');
  });
  document.addEventListener('visibilitychange', function () {
    var visible = document.visibilityState === 'visible';
    if (!visible) saves.dirty = true;
    if (Module._gf_page_visibility) Module._gf_page_visibility(visible ? 1 : 0);
  });
});
