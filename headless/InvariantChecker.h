// Watches one match, frame by frame, for what every match must keep whatever the player does:
// the called numbers are distinct and within 1..75; each board's numbers lie in their columns'
// ranges and are distinct; the clock never shows a negative time; the total is never negative;
// the score submitted equals the total worked out again from the ledger; there is one submission
// and one hand-over; the match ends in the clean-up scene; and nothing of the match (object,
// routine, tween) outlives its scene. Used by `daub sim --check` and by tests.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/view/MatchReadModel.h"

namespace daub {

class Engine;
class SceneObject;
class ScriptedTournament;

class InvariantChecker {
 public:
  static constexpr const char* kMatchScene = "Game";
  static constexpr const char* kCleanUpScene = "Dummy";

  // Call before the match begins: later submissions and hand-overs are this match's.
  InvariantChecker(Engine& engine, const ScriptedTournament& tournament);

  // One frame is done (call at the same point of every frame, after the platform's tick).
  void AfterFrame();
  // The match is over (handed over and cleaned up, or given up on): the end-of-match checks.
  void AtEnd();

  bool Held() const { return failures_.empty(); }
  // What broke, each once, with the frame it was first seen at.
  const std::vector<std::string>& Failures() const { return failures_; }
  std::int64_t Frames() const { return frame_; }

  // The final total as the ledger gives it, worked out here on its own (in 64 bits, so an
  // overflow shows as a mismatch instead of wrapping the same way twice).
  static std::int64_t TotalFromLedger(const MatchReadModel::Ledger& ledger);

 private:
  struct Survivors {
    std::vector<Handle<SceneObject>> roots;
    std::size_t objects = 0;
    std::size_t routines = 0;
  };
  void Fail(const std::string& what);
  void CheckCalledNumbers(const MatchReadModel& model);
  void CheckBoards(const MatchReadModel& model);
  void CheckClock(const MatchReadModel& model);
  void CheckSubmission();
  void OnSceneChange(const std::string& scene);
  void CheckCleanUp();
  Survivors SurvivorsOfLoad() const;
  void RememberRoots();

  Engine& engine_;
  const ScriptedTournament& tournament_;
  int submissionsBefore_ = 0;
  int handOversBefore_ = 0;
  std::int64_t frame_ = 0;
  std::vector<std::string> failures_;

  std::string scene_;
  std::vector<Handle<SceneObject>> previousRoots_;
  bool matchOpened_ = false;
  bool cleanedUp_ = false;
  bool cleanUpChecked_ = false;
  Survivors atMatchStart_;
  int framesInCleanUp_ = 0;

  std::size_t calledSeen_ = 0;
  std::bitset<76> called_;
  bool boardsChecked_ = false;
  int submissionsSeen_ = 0;
  MatchReadModel::Ledger ledger_;  // the match's ledger as last seen
};

}  // namespace daub
