// The suites read their environment as a native program does (SDL_VIDEODRIVER=dummy, HOME, ...):
// emscripten otherwise gives a program only a made-up environment of its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
