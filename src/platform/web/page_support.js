// The page's own helpers. The player's files in the browser: a folder of the program's file system
// kept in IndexedDB. Loaded once before the game starts; stored again after
// each file the game writes. A store asked for while one is under way runs
// again when it ends, so the last write is never left behind.
Module['sledloopStored'] = 0;

Module['sledloopKeep'] = function(folder, then) {
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(true, function(err) {
    if (err) console.error('sledloop: cannot load the player\'s files: ' + err);
    then();
  });
};

(function() {
  let storing = false;
  let again = false;
  Module['sledloopStore'] = function() {
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function(err) {
      storing = false;
      if (err)
        console.error('sledloop: cannot keep the player\'s files: ' + err);
      else
        Module['sledloopStored']++;
      if (again) {
        again = false;
        Module['sledloopStore']();
      }
    });
  };
})();

// SDL's audio asks for this helper, which this emscripten does not bring:
// browsers start sound only after a click or a key, so the audio context is
// resumed at the first of them.
// eslint-disable-next-line no-unused-vars
function autoResumeAudioContext(context) {
  const events = ['keydown', 'mousedown', 'touchend'];
  const resume = function() {
    if (context.state === 'suspended') context.resume();
    if (context.state !== 'suspended')
      events.forEach(function(name) { document.removeEventListener(name, resume, true); });
  };
  events.forEach(function(name) { document.addEventListener(name, resume, true); });
}
