#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "local/LocalTournament.h"
#include "local/PlatformResultsController.h"
#include "local/PlatformScenes.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// What the platform asked of the bot, and how the bot answers; the test keeps it after the
// platform took the bot.
struct FakeBotScript {
  std::vector<ChallengeBot::Match> starts;
  int stopsWhilePlaying = 0;
  ChallengeBot::Status answer = ChallengeBot::Status::Playing;
  int score = 0;
};

class FakeChallengeBot : public ChallengeBot {
 public:
  explicit FakeChallengeBot(std::shared_ptr<FakeBotScript> script) : script_(std::move(script)) {}
  void Start(const Match& match) override {
    script_->starts.push_back(match);
    running_ = true;
  }
  Status Poll() override { return running_ ? script_->answer : Status::Idle; }
  int Score() const override { return script_->score; }
  void Stop() override {
    if (running_ && script_->answer == Status::Playing) ++script_->stopsWhilePlaying;
    running_ = false;
  }

 private:
  std::shared_ptr<FakeBotScript> script_;
  bool running_ = false;
};

class Delegate : public MatchDelegate {
 public:
  explicit Delegate(Engine& engine) : engine_(engine) {}
  void OnMatchWillBegin(const MatchInfo&) override { engine_.LoadScene("Game"); }
  void OnPlatformWillExit() override { engine_.LoadScene("Menu"); }
  void OnProgressionRoomEnter() override {}

 private:
  Engine& engine_;
};

// The local platform with its real results screen and a fake bot.
class ChallengeResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Menu", "Game", "Dummy", LocalTournament::kLobbyScene})
      engine.RegisterScene(name, [name](Engine& e) { e.CreateObject(std::string(name) + "Root"); });
    engine.RegisterScene(LocalTournament::kResultsScene, &BuildPlatformResultsScene);
    engine.LoadScene("Menu");
    Install();
  }
  void TearDown() override {
    engine.RemoveService(service_);
    TournamentPlatform::Install(nullptr);
  }
  void Install() {
    engine.RemoveService(service_);
    auto p = std::make_unique<LocalTournament>(dir_ / "history.json", 3, false);
    p->SetChallengeBot(std::make_unique<FakeChallengeBot>(bot));
    platform = p.get();
    TournamentPlatform::Install(std::move(p));
    service_ = engine.AddService([this](float dt) { platform->Update(dt); });
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.StepFixed();
  }
  // A whole match from the lobby's choice to the results screen, as the game plays it.
  void PlayToTheResults(LocalTournament::Choice choice, int score) {
    platform->Launch(delegate);
    Seconds(0.1f);
    platform->GetChoice() = choice;
    ASSERT_TRUE(platform->Play());
    Seconds(0.1f);
    platform->SubmitScore(
        score, [] {}, [](std::string) {});
    Seconds(1.0f);
    platform->ReturnToPlatform();
    engine.LoadScene("Dummy");
    Seconds(0.1f);
    ASSERT_EQ(engine.ActiveSceneName(), LocalTournament::kResultsScene);
  }
  std::string TextOf(const std::string& name) {
    SceneObject* o = engine.FindByName(name);
    const Text* t = o != nullptr ? o->GetComponent<Text>() : nullptr;
    return t != nullptr ? t->Content() : "(no " + name + ")";
  }
  PlatformResultsController& Results() {
    return *engine.FindByName("PlatformResults")->GetComponent<PlatformResultsController>();
  }

  test::TempDir dir_{"daub-challenge"};
  Engine engine;
  std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>(engine);
  std::shared_ptr<FakeBotScript> bot = std::make_shared<FakeBotScript>();
  LocalTournament* platform = nullptr;
  int service_ = 0;
};

TEST_F(ChallengeResultsTest, ASeededMatchShowsHowTheBotDidOnTheSameSeed) {
  using S = ChallengeBot::Status;
  struct Case {
    S answer;
    int botScore;
    const char* botLine;
    const char* verdict;
  };
  for (const Case& c : {
           Case{S::Scored, 12345, "Bot on this seed: 12,345", "The bot wins"},
           Case{S::Scored, 899, "Bot on this seed: 899", "You beat the bot!"},
           Case{S::Scored, 900, "Bot on this seed: 900", "A tie with the bot"},
           Case{S::Scored, 0, "Bot on this seed: 0", "You beat the bot!"},
           Case{S::Playing, 0, "Bot playing...", ""},
           Case{S::Failed, 0, "Bot unavailable", ""},
       }) {
    SCOPED_TRACE(c.botLine);
    bot->answer = c.answer;
    bot->score = c.botScore;
    PlayToTheResults({false, 1, 4321}, 900);
    EXPECT_EQ(TextOf("BotText"), c.botLine);
    EXPECT_EQ(TextOf("VerdictText"), c.verdict);
    EXPECT_EQ(platform->LastResult()->botScore,
              c.answer == S::Scored ? std::optional<int>(c.botScore) : std::nullopt);
  }
}

TEST_F(ChallengeResultsTest, TheResultsSayWhenAScoreBeatsEveryEarlierOne) {
  struct Case {
    int score;
    const char* bestLine;
  };
  // Matches in order on one history: the first has nothing to beat, a tie is no news.
  for (const Case& c : {
           Case{500, "Best score here: 500"},
           Case{400, "Best score here: 500"},
           Case{1200, "New best score! (before: 500)"},
           Case{1200, "Best score here: 1,200"},
           Case{0, "Best score here: 1,200"},
       }) {
    SCOPED_TRACE(c.score);
    PlayToTheResults({false, 1, std::nullopt}, c.score);
    EXPECT_EQ(TextOf("BestText"), c.bestLine);
  }
}

TEST_F(ChallengeResultsTest, TheBotPlaysTheSeedAndRulesOfTheMatchAsItBegins) {
  platform->Launch(delegate);
  Seconds(0.1f);
  for (const LocalTournament::Choice& choice :
       {LocalTournament::Choice{false, 1, 17}, LocalTournament::Choice{true, 2, 999999}}) {
    platform->GetChoice() = choice;
    ASSERT_TRUE(platform->Play());
    ASSERT_FALSE(bot->starts.empty());
    EXPECT_EQ(bot->starts.back().seed, *choice.seed);
    EXPECT_EQ(bot->starts.back().cards, choice.cards);
    EXPECT_EQ(bot->starts.back().cash, choice.cash);
    EXPECT_EQ(platform->ChallengeStatus(), ChallengeBot::Status::Playing);
    platform->ReturnToPlatform();  // handed over while its bot still plays
  }
  // The second match's bot took over from the first one's, which was still playing.
  EXPECT_EQ(bot->stopsWhilePlaying, 1);
}

TEST_F(ChallengeResultsTest, AnUnseededMatchHasNoBot) {
  bot->answer = ChallengeBot::Status::Scored;
  bot->score = 5;
  PlayToTheResults({false, 1, std::nullopt}, 900);
  EXPECT_TRUE(bot->starts.empty());
  EXPECT_EQ(TextOf("BotText"), "");
  EXPECT_EQ(TextOf("VerdictText"), "");
  EXPECT_EQ(platform->LastResult()->botScore, std::nullopt);
}

TEST_F(ChallengeResultsTest, ABotThatAnswersWhileTheResultsAreShownUpdatesThemAndTheHistory) {
  PlayToTheResults({true, 2, 8}, 2000);
  EXPECT_EQ(TextOf("BotText"), "Bot playing...");
  bot->answer = ChallengeBot::Status::Scored;
  bot->score = 2500;
  Seconds(0.1f);
  EXPECT_EQ(TextOf("BotText"), "Bot on this seed: 2,500");
  EXPECT_EQ(TextOf("VerdictText"), "The bot wins");
  EXPECT_NE(TextOf("HistoryDetail_0").find("(bot 2,500)"), std::string::npos) << TextOf("HistoryDetail_0");
  // Kept in the history file for the next run.
  Install();
  ASSERT_EQ(platform->History().Records().size(), 1u);
  EXPECT_EQ(platform->History().Records().back().botScore, std::optional<int>(2500));
}

TEST_F(ChallengeResultsTest, LeavingTheResultsBeforeTheBotAnswersStopsIt) {
  const std::vector<std::pair<const char*, std::function<void(PlatformResultsController&)>>> exits = {
      {"lobby", [](PlatformResultsController& r) { r.Lobby(); }},
      {"menu", [](PlatformResultsController& r) { r.Menu(); }},
      {"play again", [](PlatformResultsController& r) { r.PlayAgain(); }},
  };
  for (const auto& [name, leave] : exits) {
    SCOPED_TRACE(name);
    *bot = FakeBotScript{};
    PlayToTheResults({false, 1, 55}, 10);
    leave(Results());
    Seconds(0.1f);
    EXPECT_EQ(bot->stopsWhilePlaying, 1);
    // Play again starts a bot of its own for the same seed.
    EXPECT_EQ(platform->ChallengeStatus(),
              std::string(name) == "play again" ? ChallengeBot::Status::Playing : ChallengeBot::Status::Idle);
  }
}

TEST_F(ChallengeResultsTest, TheGameQuittingStopsABotStillPlaying) {
  platform->Launch(delegate);
  Seconds(0.1f);
  platform->GetChoice().seed = 9;
  ASSERT_TRUE(platform->Play());
  engine.RemoveService(service_);
  TournamentPlatform::Install(nullptr);
  EXPECT_EQ(bot->stopsWhilePlaying, 1);
}

}  // namespace
}  // namespace daub
