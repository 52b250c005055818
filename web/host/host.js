// A small tournament platform for Daub in a host page (see README.md): it begins a match when
// the player presses PLAY, accepts the score, and shows its own results after the hand-over.
// The score it gets is the client's claim; a real platform keeps the log that comes with it and
// re-derives the score on its server (`daub verify`) before it pays anything. `?drive` in this
// page's address opens the game driven (time moved by window.daubDrive), for tests.
(function () {
  const frame = document.getElementById('game');
  const status = document.getElementById('status');
  const results = document.getElementById('results');
  const origin = window.location.origin;
  const driven = new URLSearchParams(window.location.search).has('drive');
  frame.src = '../index.html?host=' + encodeURIComponent(origin) + (driven ? '&drive' : '');

  // What the host saw, for its page and for tests.
  const log = (window.daubHost = { launches: 0, issued: [], scores: [], handOvers: [], refusals: [], matches: 0 });
  const send = function (message) {
    message.daub = 1;
    frame.contentWindow.postMessage(message, origin);
  };

  window.addEventListener('message', function (event) {
    if (event.source !== frame.contentWindow || event.origin !== origin) return;
    const m = event.data;
    if (!m || m.daub !== 1) return;
    if (m.type === 'launched') {
      log.launches++;
      log.matches++;
      const match = {
        seed: Math.floor(Math.random() * 1000000),
        rules: { Mode: document.getElementById('mode').value },
        cash: document.getElementById('cash').checked,
        matchId: 'host-' + Date.now() + '-' + log.matches,
        nonce: randomNonce(),
      };
      if (window.daubHostNextMatch) Object.assign(match, window.daubHostNextMatch);
      log.issued.push(match);
      status.textContent = 'playing ' + match.matchId;
      send({ type: 'beginMatch', match: match });
    } else if (m.type === 'score') {
      log.scores.push({ matchId: m.matchId, score: m.score, build: m.build, log: m.log });
      status.textContent = 'score ' + m.score;
      send({ type: 'scoreAnswer', accepted: true });
    } else if (m.type === 'handOver') {
      log.handOvers.push({ matchId: m.matchId, kind: m.kind, score: m.score });
      document.getElementById('summary').textContent =
        m.kind === 'results' ? 'Your score: ' + m.score : 'The match ended without a score.';
      results.style.display = 'block';
    } else if (m.type === 'refused') {
      log.refusals.push(m.reason);
      status.textContent = 'refused: ' + m.reason;
    }
  });

  // A value issued with this match alone: the log names it, so no other match's log can stand in.
  function randomNonce() {
    const bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, function (b) { return b.toString(16).padStart(2, '0'); }).join('');
  }

  document.getElementById('again').addEventListener('click', function () {
    results.style.display = 'none';
    status.textContent = 'waiting for the player';
    send({ type: 'exit' });
  });
})();
