#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/tournament/MatchRandom.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {
namespace {

class NullDelegate : public MatchDelegate {
  void OnMatchWillBegin(const MatchInfo&) override {}
  void OnPlatformWillExit() override {}
  void OnProgressionRoomEnter() override {}
};

class MatchRandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto scripted = std::make_unique<ScriptedTournament>();
    platform = scripted.get();
    TournamentPlatform::Install(std::move(scripted));
    platform->Launch(std::make_shared<NullDelegate>());
  }
  void TearDown() override { TournamentPlatform::Install(nullptr); }
  void BeginMatch(std::uint64_t seed) { platform->BeginMatch(MatchInfo{seed, false, {}, "m"}); }

  Engine engine;
  ScriptedTournament* platform = nullptr;
};

TEST_F(MatchRandomTest, DrawsComeFromTheMatchStreamWhileAMatchIsInProgress) {
  BeginMatch(42);
  std::vector<float> fromGame;
  for (int i = 0; i < 5; ++i) fromGame.push_back(MatchRandom::Value());
  Pcg32 expected(42);
  for (float v : fromGame) EXPECT_EQ(v, expected.NextFloat());
}

TEST_F(MatchRandomTest, OutsideAMatchTheEngineStreamServes) {
  engine.Random().Seed(9);
  Pcg32 expected(9);
  EXPECT_EQ(MatchRandom::Value(), expected.NextFloat());
  BeginMatch(1);
  platform->ReturnToPlatform();
  EXPECT_EQ(MatchRandom::Value(), expected.NextFloat()) << "the hand-over ends the match stream's use";
}

TEST_F(MatchRandomTest, RangeStaysWithinItsBoundsAndCoversThem) {
  BeginMatch(3);
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 2000; ++i) {
    const int k = MatchRandom::Range(5, 15);
    ASSERT_GE(k, 5);
    ASSERT_LT(k, 15);
    ++seen[static_cast<std::size_t>(k - 5)];
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
  EXPECT_EQ(MatchRandom::Range(4, 4), 4);
  EXPECT_EQ(MatchRandom::Range(4, 2), 4);
}

TEST_F(MatchRandomTest, DrawWithoutRepetition) {
  BeginMatch(5);
  std::vector<int> list(75);
  std::iota(list.begin(), list.end(), 1);
  const std::vector<int> original = list;
  auto all = MatchRandom::GetRandomItemsFromList(list, 75);
  EXPECT_EQ(list, original) << "the list is left as it was";
  EXPECT_NE(all, original) << "a permutation, not the input order";
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, original);

  auto more = MatchRandom::GetRandomItemsFromList(std::vector<int>{1, 2, 3}, 10);
  std::sort(more.begin(), more.end());
  EXPECT_EQ(more, (std::vector<int>{1, 2, 3})) << "asking for more than the list holds gives all of it";
  EXPECT_TRUE(MatchRandom::GetRandomItemsFromList(std::vector<int>{}, 4).empty());
  EXPECT_EQ(MatchRandom::GetRandomItemsFromList(list, 5).size(), 5u);
}

}  // namespace
}  // namespace daub
