#include "FrontFixture.h"
#include "frontend/SettingsPanelController.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/match/GameController.h"
#include "game/match/GameManager.h"
#include "presentation/AudioManager.h"
#include "presentation/ThemeController.h"
#include "scenes/front/SceneContent.h"

namespace daub::testing {
namespace {

// The front end's pieces inside real matches: the in-game settings panel, the theme and music,
// the caller, and the interstitial of every third non-cash match.
class InGame : public FrontFixture {
 protected:
  void SetUp() override {
    Prefs().SetInt("TutorialIsPassed", 1);
    BootToMenu();
  }
  // The platform begins a match (launched as the menu does); the game scene opens on its intro.
  void Begin(std::optional<bool> cash) {
    if (!platform->IsLaunched()) platform->Launch(std::make_shared<GameController>());
    ASSERT_TRUE(
        platform->BeginMatch(MatchInfo{++seed, cash, {{"mode", "1Card"}}, "m" + std::to_string(seed)}));
    ASSERT_TRUE(StepUntilScene("Game"));
  }
  void WaitForTheClock() {
    for (int i = 0; i < 60 * 30 && !GameManager::gameIsStarted; ++i) Step();
    ASSERT_TRUE(GameManager::gameIsStarted);
  }
  void PlayUntilStarted(std::optional<bool> cash) {
    Begin(cash);
    WaitForTheClock();
  }
  void EndFromTheSettingsPanel() {
    ASSERT_EQ(Tap("SettingsButton"), "SettingsButton");
    ASSERT_EQ(Tap("EndGameButton"), "EndGameButton");
  }
  // Plays a match to its end and waits until the game has handed over and cleaned up.
  void PlayAMatch(std::optional<bool> cash) {
    PlayUntilStarted(cash);
    EndFromTheSettingsPanel();
    ASSERT_TRUE(StepUntilScene("Dummy", 20));
  }
  // The ad operations and the hand-over, in order.
  std::vector<std::string> HandOverOps(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
      if (e.contains("ads") && e["ads"] != "initialize") out.push_back("ads:" + e["ads"].get<std::string>());
      if (e.contains("platform") &&
          (e["platform"] == "returnToPlatform" || e["platform"] == "displayResults")) {
        out.push_back("platform:" + e["platform"].get<std::string>());
      }
    }
    return out;
  }
  std::uint64_t seed = 40;
};

// The panel over a match holds the clock and says so; its RESUME (what a finger aims at beside
// the old close button) closes it and gives the clock back.
TEST_F(InGame, ThePanelOverAMatchSaysPausedAndResumeGivesTheClockBack) {
  PlayUntilStarted(true);
  Tap("SettingsButton");
  EXPECT_EQ(TextOf("SettingsPanel/Card/Title"), "PAUSED");
  EXPECT_TRUE(IsShown("CloseButton/ResumePill"));
  const float left = GameManager::instance->remainingTime;
  StepSeconds(2);
  EXPECT_NEAR(GameManager::instance->remainingTime, left, 0.01f) << "the clock is held";
  EXPECT_EQ(Touch("CloseButton"), "CloseButton");
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  EXPECT_FALSE(IsShown("SettingsPanel"));
}

// A finger can slip onto END GAME: a touch asks first, and only the second answer ends the match.
// A bot's or the driver's exact tap ends it at once (the test below).
TEST_F(InGame, AFingerOnEndGameIsAskedFirst) {
  struct Case {
    const char* name;
    const char* answer;
    bool ends;
  };
  for (const Case& c :
       {Case{"keeps playing", "KeepPlayingButton", false}, Case{"ends", "EndGameConfirmButton", true}}) {
    SCOPED_TRACE(c.name);
    if (GameManager::instance == nullptr || GameManager::gameIsFinished) PlayUntilStarted(true);
    Tap("SettingsButton");
    ASSERT_EQ(Touch("EndGameButton"), "EndGameButton");
    EXPECT_FALSE(GameManager::gameIsFinished) << "asked, not ended";
    EXPECT_TRUE(IsShown("EndGameQuestion"));
    EXPECT_EQ(Touch("EndGameButton"), "") << "the question covers the panel";
    ASSERT_EQ(Touch(c.answer), c.answer);
    EXPECT_EQ(GameManager::gameIsFinished, c.ends);
    EXPECT_FALSE(IsShown("EndGameQuestion"));
    EXPECT_EQ(IsShown("SettingsPanel"), !c.ends);
    if (!c.ends) {
      Tap("CloseButton");
      Tap("SettingsButton");
      EXPECT_FALSE(IsShown("EndGameQuestion")) << "a panel opened again asks nothing";
      Tap("CloseButton");
    }
  }
}

TEST_F(InGame, EndGameButtonRestoresTimeAndShowsTheGameOverHalfASecondLater) {
  PlayUntilStarted(true);
  Tap("SettingsButton");
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0.001f);
  EXPECT_TRUE(IsShown("SettingsPanel"));
  TakeEvents();
  Tap("EndGameButton");
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  EXPECT_TRUE(LogHas("Vop ClickOnEndGameButton"));
  EXPECT_TRUE(GameManager::gameIsFinished);
  EXPECT_FLOAT_EQ(GameManager::instance->remainingTime, 0);
  EXPECT_FALSE(IsShown("SettingsPanel"));
  EXPECT_EQ(Only(TakeEvents(), "sound").front()["sound"], 0);
  StepSeconds(0.45f);
  EXPECT_FALSE(IsShown("GameoverPanel"));
  StepSeconds(0.1f);
  EXPECT_TRUE(IsShown("GameoverPanel"));
}

TEST_F(InGame, ClosingThePanelRestoresTimeAndTheTutorialStartsNothing) {
  PlayUntilStarted(true);
  Tap("SettingsButton");
  Tap("HowToPlayButton");
  ASSERT_TRUE(IsShown("TutorialPanel"));
  for (std::size_t i = 0; i < content::TutorialPages().size(); ++i) Tap("TutorialButton");
  EXPECT_FALSE(IsShown("TutorialPanel"));
  EXPECT_TRUE(IsShown("SettingsPanel"));
  Tap("CloseButton");
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  EXPECT_FALSE(GameManager::gameIsFinished);
  EXPECT_EQ(platform->Launches(), 1);
}

TEST_F(InGame, TheMatchPlaysItsThemesMusicAndCallsTheNumbers) {
  Begin(true);
  const int theme = ThemeController::randomBackgroundID;
  std::string music;
  for (const auto& r : audio->Plays()) {
    if (r.loop) music = r.clip;
  }
  EXPECT_EQ(music, content::MusicTracks()[static_cast<std::size_t>(theme) + 1]);
  EXPECT_FALSE(AudioManager::instance->GetComponent<AudioSource>()->Mute());
  EXPECT_EQ(TextOf("IntroThemeName"), content::Themes()[static_cast<std::size_t>(theme)].name);
  EXPECT_EQ(At("IntroMascot").GetComponent<Image>()->Sprite(),
            content::Themes()[static_cast<std::size_t>(theme)].mascot);
  WaitForTheClock();
  StepSeconds(6);
  const auto voices = Only(TakeEvents(), "voice");
  ASSERT_FALSE(voices.empty()) << "the caller says every called number";
  EXPECT_EQ(voices.front()["set"], "male");
  bool spoke = false;
  for (const auto& r : OneShots()) spoke = spoke || r.clip.rfind("voice/male/", 0) == 0;
  EXPECT_TRUE(spoke);
}

TEST_F(InGame, TheThirdNonCashMatchShowsItsInterstitialBeforeTheHandOver) {
  for (int match = 1; match <= 2; ++match) {
    PlayAMatch(false);
    EXPECT_EQ(HandOverOps(TakeEvents()), (std::vector<std::string>{"platform:returnToPlatform"})) << match;
  }
  PlayAMatch(false);
  EXPECT_EQ(HandOverOps(TakeEvents()),
            (std::vector<std::string>{"ads:load", "ads:show", "platform:returnToPlatform"}));
  EXPECT_EQ(Prefs().GetInt("z_game", -1), 0);
  // Cash matches never count.
  PlayAMatch(true);
  EXPECT_EQ(Prefs().GetInt("z_game", -1), 0);
}

TEST_F(InGame, AnInterstitialThatFailsHandsOverAllTheSame) {
  Prefs().SetInt("z_game", 3);
  ads->SetShowOutcome(LocalAdService::ShowOutcome::Fail);
  PlayAMatch(false);
  EXPECT_EQ(HandOverOps(TakeEvents()),
            (std::vector<std::string>{"ads:load", "ads:show", "platform:returnToPlatform"}));
  // And one that never loaded.
  Prefs().SetInt("z_game", 3);
  ads->SetShowOutcome(LocalAdService::ShowOutcome::Completed);
  ads->SetLoadOutcome(LocalAdService::LoadOutcome::Fail);
  PlayAMatch(false);
  EXPECT_EQ(HandOverOps(TakeEvents()),
            (std::vector<std::string>{"ads:load", "ads:show", "platform:returnToPlatform"}));
}

TEST_F(InGame, ADaubOfTheNewestBallBurstsWhereTheCellIsOnScreen) {
  PlayUntilStarted(true);
  auto* board = At("Board_0").GetComponent<BingoBoardController>();
  ASSERT_NE(board, nullptr);
  int cell = -1;
  for (int i = 0; i < 60 * 90 && cell < 0; ++i) {
    Step();
    if (BingoNumberGenerator::spawnedNumbers.empty()) continue;
    const auto numbers = board->CellNumbers();
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      if (k != 12 && numbers[k] == BingoNumberGenerator::spawnedNumbers.back()) cell = static_cast<int>(k);
    }
  }
  ASSERT_GE(cell, 0);
  TakeEvents();
  const std::string path = "Board_0/Button_" + std::to_string(cell);
  ASSERT_EQ(Tap(path), "Button_" + std::to_string(cell));
  ASSERT_EQ(Only(TakeEvents(), "particle"), (std::vector<nlohmann::json>{{{"particle", 0}}}));
  const Screen& screen = engine.GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  const Vec2 burst = UiLayout::ScreenRect(*engine.FindByName("Particle"), w, h).Center();
  const Vec2 target = UiLayout::ScreenRect(At(path), w, h).Center();
  EXPECT_NEAR(burst.x, target.x, 1.0f);
  EXPECT_NEAR(burst.y, target.y, 1.0f);
}

}  // namespace
}  // namespace daub::testing
