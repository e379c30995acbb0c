// Runs before the program starts: per-user storage, fonts and log levels. Every failure here gives one line and the town
// goes on with what it has.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.TOYTOWN_FONT = "/fonts/font.ttc";
  // The per-user folder (prefs, analytics lines) lives in the browser's IndexedDB. It is
  // read in before the program starts and written back a moment after each change.
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  let stored = true;
  const refused = (why) => {
    if (!stored) return;
    stored = false;
    console.warn("Browser storage refused (" + why + "): prefs and analytics are kept for this visit only");
  };
  addRunDependency("storage");
  try {
    FS.syncfs(true, (error) => {
      if (error) refused(error.message || error);
      removeRunDependency("storage");
    });
  } catch (e) {
    refused(e.message || e);
    removeRunDependency("storage");
  }
  let writing = false;
  const store = () => {
    if (!stored || writing) return;
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) refused(error.message || error);
    });
  };
  setInterval(store, 2000);
  document.addEventListener("visibilitychange", () => { if (document.hidden) store(); });
  window.addEventListener("pagehide", store);
});

// SDL cancels every touch event it takes, the browser's touchcancel too, which cannot be
// cancelled; the browser reports each such try as an error. It is a no-op: skip it.
(function () {
  const preventDefault = Event.prototype.preventDefault;
  Event.prototype.preventDefault = function () {
    if (this.cancelable) preventDefault.call(this);
  };
})();

// The program's own error lines are the console's errors; the rest are plain lines.
Module.print = (line) => console.log(line);
Module.printErr = (line) => (line.startsWith("[error]") ? console.error : console.warn)(line);

Module.monitorRunDependencies = (left) => {
  if (Module.setStatus) Module.setStatus(left ? "Loading the town…" : "");
};
