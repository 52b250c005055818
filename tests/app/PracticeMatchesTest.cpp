#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/play/PracticeMatches.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {
namespace {

class RecordingDelegate : public MatchDelegate {
 public:
  void OnMatchWillBegin(const MatchInfo& info) override {
    calls.push_back("begin " + info.rules.at(0).second);
  }
  void OnPlatformWillExit() override { calls.push_back("exit"); }
  void OnProgressionRoomEnter() override {}
  std::vector<std::string> calls;
};

TEST(PracticeMatches, ALaunchBeginsAMatchAndAHandOverReturnsToTheGame) {
  Log::SetSink(Log::Sink::None);
  Engine engine;
  ScriptedTournament tournament;
  PracticeMatches practice(engine, tournament);
  auto delegate = std::make_shared<RecordingDelegate>();

  engine.Settings().SetInt("GameMode", 2);
  tournament.Launch(delegate);
  engine.StepFixed();
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"begin 2Card"}));
  EXPECT_TRUE(tournament.IsMatchInProgress());
  EXPECT_FALSE(tournament.GetMatchInfo().cash.has_value()) << "a practice match is not a z game";

  tournament.ReturnToPlatform();
  for (int i = 0; i < 50; ++i) engine.StepFixed();
  EXPECT_EQ(delegate->calls.size(), 1u) << "the results stay up for a moment";
  for (int i = 0; i < 20; ++i) engine.StepFixed();
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"begin 2Card", "exit"}));

  engine.Settings().SetInt("GameMode", 1);
  tournament.Launch(delegate);
  engine.StepFixed();
  EXPECT_EQ(delegate->calls.back(), "begin 1Card");
}

}  // namespace
}  // namespace daub
