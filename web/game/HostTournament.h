// The tournament platform played by the page's host: a page that frames the game with "?host"
// in its address, from an origin the build allows (see web/host/README.md for protocol 2's
// messages; the page's script has checked each one's form, size and version before it comes here). The game
// says when the player is ready, the host begins a match with its record (seed, rules, cash), the game sends
// its score and hands over, and the host shows its own results. Messages go only to and come only from the
// framing page of the origin "?host=ORIGIN" names (the game's own origin when it names none), and only when
// the build lists that origin (DAUB_WEB_HOST_ORIGINS) or it is the game's own: anyone can frame a page and
// write an address, so the address alone proves nothing. It counts and records everything the scripted
// platform does. The score goes to the host with the match's input log and the build that made it, so
// that the platform can re-derive the score itself (`daub verify`): it is sent once the page's
// recorder hands the log over, at the end of the frame the score was submitted in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/tournament/ScriptedTournament.h"

namespace daub {

class HostTournament : public ScriptedTournament {
 public:
  // The version of the messages (web/host/README.md); the host names its own in `hello`.
  static constexpr int kProtocol = 2;
  // Longest nonce a host may send: far beyond any honest one.
  static constexpr std::size_t kMaxNonceLength = 256;

  // The host's messages go through `post`; the page's is the framing window.
  explicit HostTournament(std::function<void(const nlohmann::json&)> post);
  ~HostTournament() override;
  // The installed platform when it is this one, else null.
  static HostTournament* Current();
  // The page address asks for a host.
  static bool IsAsked();
  // Sends a message to the framing page, to the origin the address names.
  static void PostToHost(const nlohmann::json& message);

  void Launch(std::shared_ptr<MatchDelegate> matchDelegate) override;
  void SubmitScore(int score, std::function<void()> onSuccess,
                   std::function<void(std::string)> onFailure) override;
  void DisplayTournamentResultsWithScore(int score) override;
  void ReturnToPlatform() override;
  void Update(float unscaledDt) override;

  // A message from the host, acted on at the next Update (on the game's frame).
  void Receive(const std::string& text);
  // The recorder's log of a match: with the score of that match waiting, the score goes now; the
  // log of a match the host's exit abandoned goes with its score so far.
  void TakeLog(const std::string& text, const MatchInfo& match);
  // The score of the match being played, for a match abandoned before its end.
  void SetScoreSoFar(std::function<int()> scoreSoFar) { scoreSoFar_ = std::move(scoreSoFar); }
  // The game's start-up is done and its menu is up.
  void SayReady();
  // The match `matchId` was left when the page went away: its hand-over, abandoned, without a
  // score (what it had scored went with the page).
  void ReportLeftMatch(const std::string& matchId);
  // The record of a match as the host sends it; nullopt (with `error`) when it is not one. A
  // record without a nonce gets a fresh random one of the game's.
  static std::optional<MatchInfo> ReadMatch(const nlohmann::json& match, std::string* error);
  static std::string FreshNonce();

 private:
  void Act(const nlohmann::json& message);
  void ActOnBegin(const nlohmann::json& message);
  void ActOnExit();
  void Refuse(const std::string& about, const std::string& reason, const std::string& matchId = {}) const;
  void Post(nlohmann::json message) const;

  std::function<void(const nlohmann::json&)> post_;
  std::vector<std::string> inbox_;
  std::optional<int> unsentScore_;  // submitted, waiting for its log
  std::function<int()> scoreSoFar_;
  std::optional<int> abandonedScore_;  // while an abandoned match's log is on its way
  bool isLogSent_ = false;
};

}  // namespace daub
