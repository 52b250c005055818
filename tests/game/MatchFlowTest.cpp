#include <gtest/gtest.h>

#include "game/balls/BingoNumberGenerator.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

TEST(MatchFlow, IdleMatchRunsToTheHandOverAndTheCleanUpScene) {
  MatchHarness h;
  h.Begin();
  EXPECT_EQ(h.engine.ActiveSceneName(), "Game");
  ASSERT_TRUE(h.Until([] { return GameManager::gameIsStarted; }, 10));
  EXPECT_TRUE(h.Until([] { return GameManager::gameIsFinished; }, 125));
  EXPECT_TRUE(h.Until([&] { return h.engine.ActiveSceneName() == "Dummy"; }, 15));
  EXPECT_EQ(h.platform->Submissions(), 1);
  EXPECT_EQ(h.platform->HandOvers(), 1);
  if (std::getenv("DUMP_LOG"))
    for (const auto& l : h.LogSince(0)) printf("%s\n", l.c_str());
  if (std::getenv("DUMP_LOG"))
    for (const auto& e : h.Events()) printf("%s\n", e.dump().c_str());
}

}  // namespace
}  // namespace daub
