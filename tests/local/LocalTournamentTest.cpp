#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "local/LocalTournament.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// The game's side, as its match delegate behaves: a match opens "Game", an exit opens "Menu".
class Delegate : public MatchDelegate {
 public:
  explicit Delegate(Engine& engine) : engine_(engine) {}
  void OnMatchWillBegin(const MatchInfo& info) override {
    begun.push_back(info);
    engine_.LoadScene("Game");
  }
  void OnPlatformWillExit() override {
    ++exits;
    engine_.LoadScene("Menu");
  }
  void OnProgressionRoomEnter() override {}
  std::vector<MatchInfo> begun;
  int exits = 0;

 private:
  Engine& engine_;
};

class LocalTournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"Menu", "Game", "Dummy", LocalTournament::kLobbyScene, LocalTournament::kResultsScene}) {
      engine.RegisterScene(name, [name](Engine& e) { e.CreateObject(std::string(name) + "Root"); });
    }
    engine.LoadScene("Menu");
    Install(false);
  }
  void TearDown() override {
    engine.RemoveService(service_);
    TournamentPlatform::Install(nullptr);
  }
  void Install(bool fail) {
    engine.RemoveService(service_);
    auto p = std::make_unique<LocalTournament>(dir_ / "history.json", 11, fail);
    platform = p.get();
    TournamentPlatform::Install(std::move(p));
    service_ = engine.AddService([this](float dt) { platform->Update(dt); });
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.StepFixed();
  }
  void Launch() {
    platform->Launch(delegate);
    Seconds(0.1f);
  }
  // What the game does at the end of a match: submit, wait, hand over, tidy up.
  void PlayToTheEnd(int score, bool viaResults) {
    platform->SubmitScore(
        score, [] {}, [](std::string) {});
    Seconds(1.0f);
    if (viaResults) {
      platform->DisplayTournamentResultsWithScore(score);
    } else {
      platform->ReturnToPlatform();
    }
  }

  test::TempDir dir_{"daub-local-platform"};
  Engine engine;
  std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>(engine);
  LocalTournament* platform = nullptr;
  int service_ = 0;
};

TEST_F(LocalTournamentTest, LaunchOpensTheLobbyWithTheGamesCardChoice) {
  engine.Settings().SetInt("GameMode", 2);
  Launch();
  EXPECT_EQ(engine.ActiveSceneName(), LocalTournament::kLobbyScene);
  EXPECT_EQ(platform->GetChoice().cards, 2);
  EXPECT_EQ(platform->Launches(), 1);
}

// The menu's card buttons store 1 or 2, its PLAY button 0: a count is taken, PLAY keeps the
// lobby on the cards it offered last, and the player may still change them there.
TEST_F(LocalTournamentTest, PlayFromTheMenuKeepsTheLobbysLastCardsAndACardButtonSetsThem) {
  const struct {
    const char* menu;
    std::optional<int> stored;  // none: the key was never written
    int lobbyCards;             // the lobby's choice before the launch
    int cards;
  } cases[] = {
      {"2 CARDS", 2, 1, 2}, {"1 CARD", 1, 2, 1},      {"PLAY", 0, 2, 2},
      {"PLAY", 0, 1, 1},    {"first PLAY", {}, 2, 2},
  };
  for (const auto& c : cases) {
    engine.Settings().DeleteKey("GameMode");
    if (c.stored) engine.Settings().SetInt("GameMode", *c.stored);
    platform->GetChoice().cards = c.lobbyCards;
    Launch();
    EXPECT_EQ(platform->GetChoice().cards, c.cards) << c.menu << " over a lobby on " << c.lobbyCards;
    platform->BackToGame();
    Seconds(0.1f);
  }
}

TEST_F(LocalTournamentTest, AFreshStartOffersTheCardsOfTheLastMatchPlayed) {
  engine.Settings().SetInt("GameMode", 2);
  Launch();
  ASSERT_TRUE(platform->Play());
  Seconds(0.1f);
  PlayToTheEnd(500, false);
  Seconds(2.0f);
  ASSERT_FALSE(platform->History().Records().empty());
  ASSERT_EQ(platform->History().Records().back().cards, 2);

  Install(false);  // the next run of the game, on the same history
  engine.Settings().SetInt("GameMode", 0);
  Launch();
  EXPECT_EQ(platform->GetChoice().cards, 2);
}

TEST_F(LocalTournamentTest, LobbyChoicesBecomeTheMatchRecordAndRulesTheGameReads) {
  struct Case {
    bool cash;
    int cards;
    std::optional<std::uint64_t> seed;
    const char* mode;
  };
  for (const Case& c :
       {Case{false, 1, 77, "1Card"}, Case{true, 2, 123456, "2Card"}, Case{true, 1, std::nullopt, "1Card"}}) {
    Launch();
    platform->GetChoice() = {c.cash, c.cards, c.seed};
    ASSERT_TRUE(platform->Play());
    Seconds(0.1f);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    const MatchInfo& info = platform->GetMatchInfo();
    EXPECT_EQ(delegate->begun.back().seed, info.seed);
    EXPECT_EQ(info.cash, std::optional<bool>(c.cash));
    ASSERT_FALSE(info.rules.empty());
    EXPECT_EQ(info.rules.back().second, c.mode);  // the game reads the last rule's value
    if (c.seed) {
      EXPECT_EQ(info.seed, *c.seed);
    } else {
      EXPECT_GE(info.seed, 1u);
      EXPECT_LE(info.seed, LocalTournament::kMaxSeed);
    }
    // The match random is the seed's own portable stream.
    Pcg32 expected(info.seed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(platform->MatchRandomFloat(), expected.NextFloat());
    PlayToTheEnd(10, false);
    Seconds(1.5f);
  }
}

TEST_F(LocalTournamentTest, TheSameSeedDealsTheSameMatch) {
  Launch();
  platform->GetChoice().seed = 4242;
  platform->Play();
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(platform->MatchRandomFloat());
  PlayToTheEnd(1, false);
  Seconds(1.5f);
  platform->Play();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(platform->MatchRandomFloat(), first[static_cast<std::size_t>(i)]);
}

TEST_F(LocalTournamentTest, ResultsWaitForTheGameToTidyUpThenShowTheSubmittedScore) {
  Launch();
  platform->GetChoice().seed = 5;
  platform->Play();
  Seconds(0.1f);
  PlayToTheEnd(9876, false);
  // Still the game scene: the results wait for its clean-up scene.
  engine.StepFixed();
  EXPECT_EQ(engine.ActiveSceneName(), "Game");
  engine.LoadScene("Dummy");
  Seconds(0.1f);
  EXPECT_EQ(engine.ActiveSceneName(), LocalTournament::kResultsScene);
  ASSERT_TRUE(platform->LastResult().has_value());
  EXPECT_EQ(platform->LastResult()->score, 9876);
  EXPECT_EQ(platform->LastResult()->submission, "accepted");
  EXPECT_EQ(platform->LastResult()->seed, 5u);
  EXPECT_TRUE(platform->LastResult()->seedChosen);
  EXPECT_TRUE(platform->EndReplay());
}

// The game may hand over before the platform has answered its submission; the answer that comes
// later still reaches the results and the history while no other match has begun, and never
// passes for the next match's answer.
TEST_F(LocalTournamentTest, AnAnswerAfterTheHandOverUpdatesTheRecordAndNotTheNextMatch) {
  Launch();
  platform->Play();
  Seconds(0.1f);
  platform->SubmitScore(
      4321, [] {}, [](std::string) {});
  platform->ReturnToPlatform();  // at once, before the answer
  ASSERT_TRUE(platform->LastResult().has_value());
  EXPECT_EQ(platform->LastResult()->submission, "unanswered");
  Seconds(LocalTournament::kSubmitDelaySeconds + 0.2f);
  EXPECT_EQ(platform->LastResult()->submission, "accepted");
  ASSERT_EQ(platform->History().Records().size(), 1u);
  EXPECT_EQ(platform->History().Records()[0].submission, "accepted");
  {
    LocalTournament reloaded(dir_ / "history.json", 11, false);
    EXPECT_EQ(reloaded.History().Records().at(0).submission, "accepted") << "saved, not only shown";
  }

  // A second match handed over unanswered, whose answer arrives while a third match runs: the
  // session waits for the third match's score by then, so the answer is ignored, not taken for it.
  platform->Play();
  Seconds(0.1f);
  platform->SubmitScore(
      10, [] {}, [](std::string) {});
  platform->ReturnToPlatform();
  platform->Play();
  Seconds(LocalTournament::kSubmitDelaySeconds + 0.2f);
  EXPECT_EQ(platform->History().Records().back().submission, "unanswered");
  platform->ReturnToPlatform();  // the third match never submitted
  ASSERT_EQ(platform->History().Records().size(), 3u);
  EXPECT_EQ(platform->History().Records().back().submission, "unanswered");
}

TEST_F(LocalTournamentTest, AGameThatNeverTidiesUpStillGetsItsResults) {
  Launch();
  platform->Play();
  Seconds(0.1f);
  PlayToTheEnd(3, false);
  Seconds(LocalTournament::kResultsWaitSeconds + 0.1f);
  EXPECT_EQ(engine.ActiveSceneName(), LocalTournament::kResultsScene);
}

TEST_F(LocalTournamentTest, AFailedSubmissionTakesTheResultsPathAndIsRecordedAsFailed) {
  Install(true);
  Launch();
  platform->Play();
  Seconds(0.1f);
  bool failed = false;
  bool succeeded = false;
  platform->SubmitScore(
      555, [&] { succeeded = true; }, [&](const std::string& why) { failed = !why.empty(); });
  Seconds(LocalTournament::kSubmitDelaySeconds * 0.5f);
  EXPECT_FALSE(failed) << "the answer comes after a short delay";
  Seconds(LocalTournament::kSubmitDelaySeconds);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
  // The game, told of the failure, reports the score again through the results.
  platform->DisplayTournamentResultsWithScore(555);
  engine.LoadScene("Dummy");
  Seconds(0.1f);
  EXPECT_EQ(engine.ActiveSceneName(), LocalTournament::kResultsScene);
  EXPECT_EQ(platform->LastResult()->submission, "failed");
  EXPECT_EQ(platform->LastResult()->score, 555);
  EXPECT_FALSE(platform->EndReplay());
  EXPECT_EQ(platform->History().BestScore(), std::nullopt);
}

TEST_F(LocalTournamentTest, HistoryCarriesOverToTheNextRunAndBackGoesToTheGamesMenu) {
  Launch();
  platform->GetChoice().seed = 31;
  platform->Play();
  PlayToTheEnd(700, false);
  Seconds(1.5f);
  Install(false);  // a new run of the program
  ASSERT_EQ(platform->History().Records().size(), 1u);
  EXPECT_EQ(platform->LastSeed(), 31u);
  Launch();
  platform->BackToGame();
  Seconds(0.1f);
  EXPECT_EQ(delegate->exits, 1);
  EXPECT_EQ(engine.ActiveSceneName(), "Menu");
}

}  // namespace
}  // namespace daub
