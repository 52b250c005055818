// A small library for a page that hosts Daub as its tournament platform (see README.md): it speaks
// the game's messages (protocol 2), checks what comes back, and keeps the platform's side of the
// rules: a match is begun only when none is running, and each match id it issued yields exactly
// one score and one hand-over; anything else from the frame (a second score, a score for a match
// it never issued, a forged `launched` while a match runs) is ignored and reported to onIgnored.
// The score is the client's claim: keep the log that comes with it and verify it on a server.
(function (global) {
  const PROTOCOL = 2;

  function DaubHost(frame, options) {
    this.frame = frame;
    this.options = options || {};
    this.origin = this.options.origin || global.location.origin;
    this.running = null;       // the match id begun and not yet handed over
    this.matches = {};         // match id -> { scored, handedOver }
    this.gameProtocol = null;  // from the game's hello
    this.listener = this.receive.bind(this);
    global.addEventListener('message', this.listener);
  }

  DaubHost.PROTOCOL = PROTOCOL;

  DaubHost.prototype.close = function () { global.removeEventListener('message', this.listener); };

  DaubHost.prototype.send = function (message) {
    message.daub = PROTOCOL;
    this.frame.contentWindow.postMessage(message, this.origin);
  };

  DaubHost.prototype.call = function (name) {
    const handler = this.options[name];
    if (typeof handler === 'function') handler.apply(null, Array.prototype.slice.call(arguments, 1));
  };

  DaubHost.prototype.ignore = function (message, why) { this.call('onIgnored', message, why); };

  // Begins a match: { seed, rules, cash, matchId, nonce }. False while another match runs or when
  // the id was issued before.
  DaubHost.prototype.begin = function (match) {
    if (this.running !== null || !match || typeof match.matchId !== 'string' || this.matches[match.matchId]) return false;
    this.running = match.matchId;
    this.matches[match.matchId] = { scored: false, handedOver: false };
    this.send({ type: 'beginMatch', match: match });
    return true;
  };
  DaubHost.prototype.answer = function (matchId, accepted, reason) {
    const message = { type: 'scoreAnswer', matchId: matchId, accepted: accepted === true };
    if (reason !== undefined) message.reason = String(reason);
    this.send(message);
  };
  DaubHost.prototype.answerInterstitial = function (result) { this.send({ type: 'interstitialAnswer', result: result }); };
  DaubHost.prototype.exit = function () { this.send({ type: 'exit' }); };
  DaubHost.prototype.mute = function () { this.send({ type: 'mute' }); };
  DaubHost.prototype.unmute = function () { this.send({ type: 'unmute' }); };

  DaubHost.prototype.receive = function (event) {
    if (event.source !== this.frame.contentWindow || event.origin !== this.origin) return;
    const m = event.data;
    if (!m || typeof m !== 'object' || typeof m.type !== 'string') return;
    if (m.daub !== PROTOCOL) {
      this.ignore(m, 'protocol ' + m.daub + ' is not ' + PROTOCOL);
      return;
    }
    switch (m.type) {
      case 'hello':
        this.gameProtocol = m.protocol;
        if (m.protocol !== PROTOCOL) {
          this.call('onError', 'the game speaks protocol ' + m.protocol + ', this host ' + PROTOCOL);
          return;
        }
        this.send({ type: 'hello', protocol: PROTOCOL });
        this.call('onHello', m);
        return;
      case 'loading':
        this.call('onLoading', typeof m.progress === 'number' ? m.progress : 0);
        return;
      case 'ready':
        this.call('onReady', m);
        return;
      case 'error':
        this.call('onError', String(m.reason));
        return;
      case 'launched':
        if (this.running !== null) {
          this.ignore(m, 'launched while match ' + this.running + ' runs');
          return;
        }
        this.call('onLaunched', m);
        return;
      case 'score': {
        const match = this.matches[m.matchId];
        if (!match) return this.ignore(m, 'a score for a match this host never issued');
        if (match.scored) return this.ignore(m, 'a second score for match ' + m.matchId);
        match.scored = true;
        this.call('onScore', m);
        return;
      }
      case 'handOver': {
        const match = this.matches[m.matchId];
        if (!match) return this.ignore(m, 'a hand-over of a match this host never issued');
        if (match.handedOver) return this.ignore(m, 'a second hand-over of match ' + m.matchId);
        match.handedOver = true;
        if (this.running === m.matchId) this.running = null;
        this.call('onHandOver', m);
        return;
      }
      case 'refused':
        // The begin of the running match, refused, leaves no match running on this side either.
        if (m.about === 'beginMatch' && m.matchId === this.running) this.running = null;
        this.call('onRefused', m);
        return;
      case 'interstitial':
        this.call('onInterstitial', m);
        return;
      default:
        this.ignore(m, 'an unknown message');
    }
  };

  global.DaubHost = DaubHost;
})(window);
