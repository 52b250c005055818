// The challenge bot's worker: a second instance of the game that runs one `daub sim` command
// line and posts back its exit status and standard output.
var output = [];
var queued = [];
var ready = false;
var Module = {
  noInitialRun: true,
  print: function (line) { output.push(line); },
  printErr: function () {},
  onRuntimeInitialized: function () {
    ready = true;
    run();
  },
};
function run() {
  while (ready && queued.length > 0) {
    const args = queued.shift();
    output = [];
    let status = -1;
    try {
      status = Module.ccall('daub_run_command', 'number', ['string'], [JSON.stringify(args)]);
    } catch (e) {
      status = -1;
    }
    postMessage({ status: status, output: output.join('\n') });
  }
}
onmessage = function (event) {
  queued.push(event.data.args);
  run();
};
importScripts('daub.js');
