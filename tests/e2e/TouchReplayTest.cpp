// A person's finger recorded and re-played: its taps are logged as touches, at the moment they
// acted, and the replay hits the same cells through the touch areas, so the score re-derives;
// the same points re-played as exact taps miss, so the log's mark is what makes it exact.
#include <algorithm>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "boot/App.h"
#include "boot/PlatformServices.h"
#include "bots/Bot.h"
#include "bots/BotView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "headless/LogReplay.h"
#include "replay/InputLogReader.h"
#include "replay/InputRecorder.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// Lands a finger on the newest ball's cell just outside its art, in the gap the cell's touch
// area covers, and on the intro's and the game over's buttons at their centres.
class FingerBot : public Bot {
 public:
  std::string Name() const override { return "finger"; }
  void Think(BotView& view) override {
    if (!view.InGame()) return;
    InputDispatcher& input = view.GetEngine().Input();
    for (const char* name : {"IntoThemeStartBtn", "SubmitScoreBTN"}) {
      SceneObject* o = view.Find(name);
      if (o != nullptr && BotView::Tappable(*o) && pressed_.insert(name).second)
        Touch(input, input.DrawnRect(*o).Center());
    }
    const int newest = view.NewestBall();
    const int cell = view.CellOf(0, newest);
    if (cell < 0 || !daubed_.insert(newest).second) return;
    const SceneObject* o = view.CellObject(0, cell);
    if (o == nullptr) return;
    const Rect art = input.DrawnRect(*o);
    ASSERT_LT(input.TouchRect(*o).x, art.x - 1) << "the touch area reaches into the gap";
    Touch(input, {art.x - 1, art.y + art.height / 2});
  }

 private:
  void Touch(InputDispatcher& input, Vec2 at) {
    input.QueuePointer(PointerInput::Phase::Press, 1, at);
    input.QueuePointer(PointerInput::Phase::Release, 1, at);
  }
  std::set<int> daubed_;
  std::set<std::string> pressed_;
};

InputLog RecordFingerMatch(const std::filesystem::path& file) {
  Log::SetSink(Log::Sink::None);
  AppOptions options;
  SimOptions sim;
  sim.rules = "1Card";
  sim.cash = true;
  const MatchStart start = SimCommand::StartOf(options, sim, 0);
  BotMatch match(start, std::make_unique<FingerBot>(), options.dt);
  {
    App& app = match.Host().GetApp();
    InputRecorder recorder(match.Host().GetEngine(), app.Platform().Tournament(), app.Platform().Ads(),
                           InputRecorder::Options{file, false});
    match.Run();
  }
  Log::SetSink(Log::Sink::Stderr);
  std::ifstream in(file);
  return InputLogReader::Read(in);
}

TEST(TouchReplay, AFingersTapsReplayThroughTheTouchAreasAndOnlyThere) {
  test::TempDir dir;
  const InputLog log = RecordFingerMatch(dir / "finger.jsonl");
  ASSERT_TRUE(log.HasScore());
  const auto daubs = std::count_if(log.taps.begin(), log.taps.end(), [](const LoggedTap& t) {
    return t.touch && t.hit.has_value() && t.hit->find("Button_") != std::string::npos;
  });
  EXPECT_GE(daubs, 5) << "cells daubed by a finger in their gaps";
  EXPECT_TRUE(std::all_of(log.taps.begin(), log.taps.end(), [](const LoggedTap& t) { return t.touch; }));

  const ReplayOutcome replayed = LogReplay::Run(log);
  EXPECT_TRUE(replayed.tapDifferences.empty()) << replayed.tapDifferences.front();
  EXPECT_EQ(replayed.match.score, log.score);

  InputLog exact = log;
  for (LoggedTap& t : exact.taps) t.touch = false;
  EXPECT_FALSE(LogReplay::Run(exact).tapDifferences.empty()) << "exact taps at those points hit no cell";
}

}  // namespace
}  // namespace daub
