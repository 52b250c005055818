// The challenge bot's worker: a second instance of the game that plays the match it is sent
// ({seed, cards, cash}) as `daub sim --json` would and posts back its exit status and output. Its own names live in daubBot: the
// game's script defines globals of its own (run, among others) in this same scope.
var daubBot = { output: [], queued: [], ready: false };
var Module = {
  noInitialRun: true,
  print: function (line) { daubBot.output.push(line); },
  printErr: function () {},
  onRuntimeInitialized: function () {
    daubBot.ready = true;
    daubBot.runQueued();
  },
};
daubBot.runQueued = function () {
  while (daubBot.ready && daubBot.queued.length > 0) {
    const match = daubBot.queued.shift();
    daubBot.output = [];
    let status = -1;
    try {
      status = Module.ccall('daub_run_challenge', 'number', ['string'], [JSON.stringify(match)]);
    } catch (e) {
      status = -1;
    }
    postMessage({ status: status, output: daubBot.output.join('\n') });
  }
};
self.onmessage = function (event) {
  daubBot.queued.push(event.data.args);
  daubBot.runQueued();
};
importScripts('daub.js');
