// Stands in for the tournament platform's own screens in `daub play`: each launch from the menu
// begins a practice match at once (the menu's board choice as its rule, no cash flag), and a
// hand-over at the end of a match returns to the game's menu shortly after.
#pragma once

namespace daub {

class Engine;
class ScriptedTournament;

class PracticeMatches {
 public:
  PracticeMatches(Engine& engine, ScriptedTournament& tournament);
  ~PracticeMatches();
  PracticeMatches(const PracticeMatches&) = delete;
  PracticeMatches& operator=(const PracticeMatches&) = delete;

  // How long the platform "shows its results" before it gives control back.
  static constexpr float kResultsSeconds = 1.0f;

 private:
  void Tick(float unscaledDt);
  void BeginPracticeMatch();

  Engine& engine_;
  ScriptedTournament& tournament_;
  int service_ = 0;
  int launchesSeen_ = 0;
  int handOversSeen_ = 0;
  float exitIn_ = -1;
};

}  // namespace daub
