// The plausibility rule at its edges: what a person can just do passes, one step beyond fails.
#include <gtest/gtest.h>

#include "headless/Plausibility.h"

namespace daub {
namespace {

// A log whose header and frames are those of a real match at 60 frames a second.
InputLog RealLog() {
  InputLog log;
  Time t;
  t.frameCount = 8;
  t.unscaledTime = t.time = 8.0 / 60;
  t.deltaTime = t.unscaledDeltaTime = 1.0f / 60;
  log.start.time = t;
  log.frameTimes.assign(7200, 1.0f / 60);
  return log;
}

// A daub of ball `number` at `at` seconds, the ball called `reaction` seconds before.
ReplayedTap Daub(double at, double reaction, int number = 7) {
  return ReplayedTap{at, number, number, at - reaction, false, true};
}

TEST(Plausibility, EachRuleHoldsUpToItsFigureAndFailsBeyond) {
  struct Case {
    std::string name;
    std::vector<ReplayedTap> taps;
    std::string says;  // empty: plausible
  };
  auto fastDaubs = [](int n) {
    std::vector<ReplayedTap> taps;
    for (int i = 0; i < n; ++i) taps.push_back(Daub(10.0 + 3 * i, 0.05, 10 + i));
    return taps;
  };
  auto cellsAt = [](int cells, int frames) {
    std::vector<ReplayedTap> taps;
    for (int f = 0; f < frames; ++f) {
      for (int c = 0; c < cells; ++c) taps.push_back(ReplayedTap{20.0 + f, 20 + c, 1, 0, false, true});
    }
    return taps;
  };
  auto tapsInASecond = [](int n) {
    std::vector<ReplayedTap> taps;
    for (int i = 0; i < n; ++i) taps.push_back(ReplayedTap{30.0 + 0.99 * i / n, 0, 0, 0, false, true});
    return taps;
  };
  const std::vector<Case> cases{
      {"human reactions", {Daub(10, 0.25), Daub(13, 0.101, 8), Daub(16, 0.6, 9)}, ""},
      {"two lucky anticipations", fastDaubs(2), ""},
      {"three", fastDaubs(3), "3 daubs of the newest ball came sooner than 100 ms"},
      {"fast, but on a booster panel",
       {ReplayedTap{5, 7, 7, 4.99, true, true}, ReplayedTap{9, 8, 8, 8.99, true, true},
        ReplayedTap{12, 9, 9, 11.99, true, true}},
       ""},
      {"fast, but an older ball",
       {ReplayedTap{5, 3, 7, 4.99, false, true}, ReplayedTap{9, 4, 8, 8.99, false, true},
        ReplayedTap{12, 5, 9, 11.99, false, true}},
       ""},
      {"two cells in one frame, three times", cellsAt(2, 3), ""},
      {"two cells in one frame, four times", cellsAt(2, 4), "in 4 frames several board cells"},
      {"three cells in one frame", cellsAt(3, 1), "3 board cells were tapped in one frame"},
      {"fifteen taps in a second", tapsInASecond(15), ""},
      {"sixteen", tapsInASecond(16), "16 taps came within one second"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> reasons = Plausibility::Judge(RealLog(), c.taps);
    if (c.says.empty()) {
      EXPECT_TRUE(reasons.empty()) << c.name << ": " << (reasons.empty() ? "" : reasons[0]);
      continue;
    }
    ASSERT_EQ(reasons.size(), 1u) << c.name;
    EXPECT_NE(reasons[0].find(c.says), std::string::npos) << c.name << ": " << reasons[0];
  }
}

// Newest-ball daubs three seconds apart, each `reaction` seconds after its ball was called.
std::vector<ReplayedTap> Reactions(const std::vector<double>& reactions) {
  std::vector<ReplayedTap> taps;
  for (std::size_t i = 0; i < reactions.size(); ++i)
    taps.push_back(Daub(10.0 + 3.0 * static_cast<double>(i), reactions[i], static_cast<int>(i % 75) + 1));
  return taps;
}

// `calls` balls 2.5 s apart; the first `onBoard` of them are on the board and daubed `reaction`
// seconds after their call, except the one at `missed` (if any). The last ball, on the board and
// never daubed, has its turn cut short by the end of the match.
std::vector<CalledBall> Balls(int calls, int onBoard, double reaction, int missed = -1) {
  std::vector<CalledBall> balls;
  for (int i = 0; i < calls; ++i) {
    CalledBall ball{i + 1, 10.0 + 2.5 * i, i < onBoard, std::nullopt};
    if (ball.onBoard && i != missed) ball.newestDaubTime = ball.realTime + reaction;
    balls.push_back(ball);
  }
  balls.push_back(CalledBall{75, 10.0 + 2.5 * calls, true, std::nullopt});
  return balls;
}

TEST(Plausibility, WholeMatchJudgementsHoldUpToTheirFiguresAndFailBeyond) {
  struct Case {
    std::string name;
    std::vector<double> reactions;
    std::vector<CalledBall> balls;
    std::string says;  // empty: plausible
  };
  // A person's pace: a median of 0.55 s, the quartiles 0.2 s apart.
  const std::vector<double> person{0.35, 0.42, 0.48, 0.5, 0.55, 0.55, 0.6, 0.7, 0.85, 1.3};
  auto repeat = [](const std::vector<double>& pattern, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(pattern[static_cast<std::size_t>(i) % pattern.size()]);
    return out;
  };
  const std::vector<Case> cases{
      {"a person's pace", person, Balls(48, 15, 0.55, 3), ""},
      {"nine script-fast reactions say too little", repeat({0.15}, 9), {}, ""},
      {"median just over the search floor",
       {0.215, 0.22, 0.225, 0.23, 0.245, 0.245, 0.25, 0.26, 0.3, 0.4},
       {},
       ""},
      {"median just under it",
       {0.215, 0.22, 0.225, 0.23, 0.235, 0.235, 0.25, 0.26, 0.3, 0.4},
       {},
       "the median of 10 reactions to the newest ball is 235 ms"},
      {"a quarter sooner than the best-case search",
       {0.2, 0.2, 0.2, 0.3, 0.4, 0.5, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
       {},
       ""},
      {"more than a quarter",
       {0.2, 0.2, 0.2, 0.3, 0.4, 0.5, 0.5, 0.6, 0.7, 0.8},
       {},
       "3 of 10 reactions to the newest ball came sooner than 210 ms"},
      {"a narrow spread on too few reactions", repeat({0.59, 0.6, 0.61}, 19), {}, ""},
      {"quartiles 45 ms apart", repeat({0.55, 0.57, 0.6, 0.62, 0.64}, 20), {}, ""},
      {"quartiles 20 ms apart",
       repeat({0.59, 0.6, 0.61}, 20),
       {},
       "the middle half of 20 reactions to the newest ball spans 20 ms"},
      {"a clean run",
       {},
       Balls(40, 10, 0.59),
       "all 10 balls on the boards, of 40 called before the last, were daubed within 600 ms"},
      {"one slow reaction", {}, Balls(40, 10, 0.61), ""},
      {"one miss", {}, Balls(40, 10, 0.3, 9), ""},
      {"a clean run of 39 calls before the last", {}, Balls(39, 10, 0.3), ""},
      {"a clean run over 9 balls on the boards", {}, Balls(48, 9, 0.3), ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> reasons = Plausibility::Judge(RealLog(), Reactions(c.reactions), c.balls);
    if (c.says.empty()) {
      EXPECT_TRUE(reasons.empty()) << c.name << ": " << (reasons.empty() ? "" : reasons[0]);
      continue;
    }
    ASSERT_EQ(reasons.size(), 1u) << c.name;
    EXPECT_NE(reasons[0].find(c.says), std::string::npos) << c.name << ": " << reasons[0];
  }
}

TEST(Plausibility, FrameTimesOutsideARealDevicesAreNamed) {
  struct Case {
    float dt;
    bool plausible;
  };
  for (const Case& c : {Case{1.0f / 60, true}, Case{0.25f, true}, Case{0.001f, true}, Case{0.3f, false},
                        Case{0.0f, false}, Case{0.0005f, false}}) {
    InputLog log = RealLog();
    log.frameTimes[100] = c.dt;
    const auto reasons = Plausibility::Judge(log, {});
    EXPECT_EQ(reasons.empty(), c.plausible) << c.dt << (reasons.empty() ? "" : ": " + reasons[0]);
    if (!reasons.empty()) {
      EXPECT_NE(reasons[0].find("1 frame lasts from"), std::string::npos) << reasons[0];
    }
  }
}

}  // namespace
}  // namespace daub
