// The messages between Daub (in an iframe) and its host page, protocol 2 (see README.md), and the
// small host library (daub-host.js). Every message is a plain object with `daub: 2` and a `type`.

export type Protocol = 2;

export interface MatchRecord {
  /** Seeds the match's random stream; a whole number from 0. */
  seed: number;
  /** Rule keys and texts; the game reads the last value: "1Card" or "2Card". */
  rules?: Record<string, string>;
  /** Played for cash; absent when the platform does not say. */
  cash?: boolean;
  /** Names the match; each id is played once. */
  matchId: string;
  /** 1 to 256 characters issued for this match alone; the game makes one when absent. */
  nonce?: string;
}

// ---- From the game to the host ----
export interface GameHello { daub: Protocol; type: 'hello'; protocol: number; build?: string }
export interface Loading { daub: Protocol; type: 'loading'; progress: number }
export interface Ready { daub: Protocol; type: 'ready'; build: string }
export interface GameError { daub: Protocol; type: 'error'; reason: string }
export interface Launched { daub: Protocol; type: 'launched' }
export interface Score {
  daub: Protocol;
  type: 'score';
  matchId: string;
  score: number;
  /** The game's version and commit. */
  build: string;
  /** The match's input log (JSON lines); verify it with `daub verify`. Absent only when no log was kept. */
  log?: string;
  /** The host's exit ended the match before its end: the score so far. */
  abandoned?: true;
}
export interface HandOver {
  daub: Protocol;
  type: 'handOver';
  kind: 'results' | 'return' | 'abandoned';
  matchId: string;
  score?: number;
  /** Why a match was abandoned without a score (the page went away during it). */
  reason?: string;
}
export interface Refused {
  daub: Protocol;
  type: 'refused';
  /** The type of the message refused ("" when it had none). */
  about: string;
  reason: string;
  /** The match the refused `beginMatch` named, when it named one. */
  matchId?: string;
}
export interface InterstitialRequest { daub: Protocol; type: 'interstitial'; placement: string; matchId: string }
export type GameMessage =
  | GameHello | Loading | Ready | GameError | Launched | Score | HandOver | Refused | InterstitialRequest;

// ---- From the host to the game ----
export interface HostHello { daub: Protocol; type: 'hello'; protocol: Protocol }
export interface BeginMatch { daub: Protocol; type: 'beginMatch'; match: MatchRecord }
export interface ScoreAnswer { daub: Protocol; type: 'scoreAnswer'; matchId: string; accepted: boolean; reason?: string }
export interface Exit { daub: Protocol; type: 'exit' }
export interface Mute { daub: Protocol; type: 'mute' | 'unmute' }
export interface InterstitialAnswer { daub: Protocol; type: 'interstitialAnswer'; result: 'closed' | 'failed' }
export type HostMessage = HostHello | BeginMatch | ScoreAnswer | Exit | Mute | InterstitialAnswer;

// ---- The host library ----
export interface DaubHostOptions {
  /** The game frame's origin (default: this page's). */
  origin?: string;
  onHello?(message: GameHello): void;
  onLoading?(progress: number): void;
  onReady?(message: Ready): void;
  onError?(reason: string): void;
  onLaunched?(message: Launched): void;
  onScore?(message: Score): void;
  onHandOver?(message: HandOver): void;
  onRefused?(message: Refused): void;
  onInterstitial?(message: InterstitialRequest): void;
  /** A message the host's rules do not take (a second score, a forged launched, ...). */
  onIgnored?(message: unknown, why: string): void;
}

export declare class DaubHost {
  static readonly PROTOCOL: Protocol;
  constructor(frame: HTMLIFrameElement, options?: DaubHostOptions);
  /** The match id begun and not yet handed over, or null. */
  readonly running: string | null;
  /** False while another match runs, or when the id was issued before. */
  begin(match: MatchRecord): boolean;
  answer(matchId: string, accepted: boolean, reason?: string): void;
  answerInterstitial(result: 'closed' | 'failed'): void;
  exit(): void;
  mute(): void;
  unmute(): void;
  close(): void;
}
