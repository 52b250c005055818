// Follows one match from its first frame to the clean-up scene: counts its frames, notes the
// score submitted to the platform, takes the state at the hand-over, and sees the end. The
// recorder and the replay both call it at the same point of every frame (the end of the frame's
// timers, after the platform's own tick), so what they see is comparable bit for bit.
#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace daub {

class Engine;
class ScriptedTournament;

class MatchWatcher {
 public:
  static constexpr const char* kCleanUpScene = "Dummy";

  // Call as the match begins: later submissions and hand-overs are this match's.
  explicit MatchWatcher(const ScriptedTournament& tournament);

  // One frame of the match is done.
  void AfterFrame(const Engine& engine);

  std::int64_t Frames() const { return frames_; }
  std::optional<int> SubmittedScore() const { return score_; }
  // The frame in which the score was submitted; 0 before it.
  std::int64_t SubmitFrame() const { return submitFrame_; }
  bool HandedOver() const { return handOverFrame_ > 0; }
  std::int64_t HandOverFrame() const { return handOverFrame_; }
  // The state at the hand-over (null before it), with the frame and scene time it happened at.
  const nlohmann::json& FinalState() const { return finalState_; }
  // Handed over, and the clean-up scene is open.
  bool Finished() const { return finished_; }

 private:
  // The hand-over frame's snapshot, apart from the every-frame checks.
  void TakeHandOver(const Engine& engine);

  const ScriptedTournament& tournament_;
  int submissionsBefore_ = 0;
  int handOversBefore_ = 0;
  std::int64_t frames_ = 0;
  std::optional<int> score_;
  std::int64_t submitFrame_ = 0;
  std::int64_t handOverFrame_ = 0;
  nlohmann::json finalState_;
  bool finished_ = false;
};

}  // namespace daub
