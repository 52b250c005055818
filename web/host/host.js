// A small tournament platform for Daub in a host page, built on daub-host.js (see README.md): it
// begins a match when the player presses PLAY, takes the score with its log, answers it, shows
// its own results after the hand-over, and shows the interstitials the game asks for. The score
// it gets is the client's claim; a real platform keeps the log and re-derives the score on its
// server (`daub verify`) before it pays anything. `?drive` in this page's address opens the game
// driven (time moved by window.daubDrive), for tests.
(function () {
  const frame = document.getElementById('game');
  const status = document.getElementById('status');
  const results = document.getElementById('results');
  const summary = document.getElementById('summary');
  const origin = window.location.origin;
  const driven = new URLSearchParams(window.location.search).has('drive');

  // What the host saw, for its page and for tests. Tests may set window.daubHostNextMatch (fields
  // of the next record), window.daubHostAnswer (a function of the score message returning
  // {accepted, reason}, or null to leave it unanswered) and window.daubHostInterstitial ("closed",
  // "failed" or "none").
  const log = (window.daubHost = {
    launches: 0, issued: [], scores: [], handOvers: [], refusals: [], ignored: [], errors: [],
    interstitials: [], loading: [], ready: false, hello: null, matches: 0,
  });

  // A value issued with this match alone: the log names it, so no other match's log can stand in.
  function randomNonce() {
    const bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, function (b) { return b.toString(16).padStart(2, '0'); }).join('');
  }

  function scoreText(m) { return m.abandoned ? m.score + ' (abandoned)' : String(m.score); }

  const host = (window.daubHostLink = new DaubHost(frame, {
    origin: origin,
    onHello: function (m) { log.hello = m; },
    onLoading: function (progress) {
      log.loading.push(progress);
      status.textContent = 'loading ' + Math.round(progress * 100) + '%';
    },
    onReady: function () {
      log.ready = true;
      status.textContent = 'waiting for the player';
    },
    onError: function (reason) {
      log.errors.push(reason);
      status.textContent = 'the game failed: ' + reason;
    },
    onLaunched: function () {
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
      if (!host.begin(match)) return;
      log.issued.push(match);
      status.textContent = 'playing ' + match.matchId;
    },
    onScore: function (m) {
      log.scores.push({ matchId: m.matchId, score: m.score, build: m.build, log: m.log, abandoned: m.abandoned === true });
      status.textContent = 'score ' + scoreText(m);
      if (m.abandoned) return;  // no answer: the match is over already
      const answer = window.daubHostAnswer ? window.daubHostAnswer(m) : { accepted: true };
      if (answer) host.answer(m.matchId, answer.accepted, answer.reason);
    },
    onHandOver: function (m) {
      log.handOvers.push({ matchId: m.matchId, kind: m.kind, score: m.score });
      const scored = log.scores.find(function (s) { return s.matchId === m.matchId; });
      summary.textContent = scored ? 'Your score: ' + scoreText(scored) : 'The match ended without a score.';
      results.style.display = 'block';
    },
    onRefused: function (m) {
      log.refusals.push(m.reason);
      status.textContent = 'refused: ' + m.reason;
    },
    onInterstitial: function (m) {
      log.interstitials.push(m);
      const answer = window.daubHostInterstitial || 'closed';
      if (answer === 'none') return;
      // A real platform shows its own ad here; the sample's is a second of the page's colour.
      setTimeout(function () { host.answerInterstitial(answer); }, driven ? 0 : 1000);
    },
    onIgnored: function (m, why) { log.ignored.push(why); },
  }));

  frame.src = '../index.html?host=' + encodeURIComponent(origin) + (driven ? '&drive' : '');

  document.getElementById('again').addEventListener('click', function () {
    results.style.display = 'none';
    status.textContent = 'waiting for the player';
    host.exit();
  });
})();
