/*
 * Drives the menu scene and its tutorial through simulated taps and stepped time, then reads the
 * outcome from panel visibility, label texts, stored preferences, log lines, sound events and the
 * fake platform's launch count. The menu tests share one path: a play tap either opens the
 * tutorial or, once TutorialIsPassed is stored, starts the hand-over, which ends in a platform
 * launch after a delay. Sound events pile up until they are taken, so tests drain them before the
 * action they measure. A second fixture builds the tutorial alone, to show what it does when no
 * menu is there to store the pass or start play.
 */
#include "FrontFixture.h"
#include "engine/Log.h"
#include "frontend/MenuController.h"
#include "frontend/TutorialController.h"
#include "game/match/GameController.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"
#include "scenes/front/SceneContent.h"

namespace daub::testing {
namespace {

// Each test begins with the menu already booted, so what start-up logged, played and stored is
// there before the first line of the test body.
class Menu : public FrontFixture {
 protected:
  void SetUp() override { BootToMenu(); }
  int PageCount() const { return static_cast<int>(content::TutorialPages().size()); }
  // Taking the events also empties the queue, so a second call returns only the sounds played
  // since the first. The order of play is kept, which lets a test compare the whole sequence.
  std::vector<int> SoundsPlayed() {
    std::vector<int> out;
    for (const auto& e : Only(TakeEvents(), "sound")) out.push_back(e["sound"]);
    return out;
  }
  // Searches from the newest record backwards, so the latest mute or unmute decides. If the device
  // was never told either, the music counts as not muted.
  bool MusicMuted() const {
    for (auto it = audio->Records().rbegin(); it != audio->Records().rend(); ++it) {
      if (it->op == "mute") return it->muted;
    }
    return false;
  }
};

TEST_F(Menu, WakesWithFullSpeedAndEveryPanelHidden) {
  engine.GetTime().timeScale = 0.001f;  // as a match's settings panel leaves it
  engine.LoadScene("Menu");
  Step();
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 1.0f);
  for (const char* panel : {"SettingsPanel", "TutorialPanel", "FaderPanel", "LoadingPanel"}) {
    EXPECT_FALSE(IsShown(panel)) << panel;
  }
  EXPECT_TRUE(IsShown("PlayButton"));
}

TEST_F(Menu, FirstPlayRunsTheTutorialThenHandsOverToThePlatform) {
  // Drops what booting left in the queue; otherwise its events could mix with the four sounds
  // counted below.
  TakeEvents();
  EXPECT_EQ(Tap("PlayButton"), "PlayButton");
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{0, 0, 0, 0}))
      << "play, mode, the tutorial's opening, its first page";
  ASSERT_TRUE(IsShown("TutorialPanel"));
  EXPECT_FALSE(Prefs().HasKey("GameMode")) << "no start was accepted";
  EXPECT_EQ(TextOf("TutorialPanel/PageCounter"), "1 / " + std::to_string(PageCount()));
  EXPECT_EQ(TextOf("TutorialButton"), "NEXT");
  EXPECT_EQ(TextOf("TutorialPanel/Header"), content::TutorialPages()[0].header);
  EXPECT_EQ(At("TutorialPanel/Slide").GetComponent<Image>()->Sprite(), "tutorial/0");

  // The tutorial already shows page 1, so the loop taps once less than there are pages: with 5
  // pages, four taps lead to "5 / 5". The counter is one-based while the slide sprites are
  // zero-based, so that last page shows "tutorial/4".
  for (int page = 2; page <= PageCount(); ++page) {
    EXPECT_EQ(Tap("TutorialButton"), "TutorialButton");
    EXPECT_EQ(TextOf("TutorialPanel/PageCounter"),
              std::to_string(page) + " / " + std::to_string(PageCount()));
    EXPECT_EQ(TextOf("TutorialButton"), page == PageCount() ? "LETS PLAY" : "NEXT");
  }
  EXPECT_TRUE(LogHas(">> Player is playing first time "));
  EXPECT_EQ(At("TutorialPanel/Slide").GetComponent<Image>()->Sprite(),
            "tutorial/" + std::to_string(PageCount() - 1));
  // Reaching the last page does not count as passing. The key appears only with the next tap, the
  // one on LETS PLAY.
  EXPECT_FALSE(Prefs().HasKey("TutorialIsPassed"));

  Tap("TutorialButton");
  EXPECT_TRUE(LogHas(">> Directly Start Game Scene "));
  // The fallback of -1 is no valid value for these keys, so a missing key fails the check instead
  // of looking like a stored 0.
  EXPECT_EQ(Prefs().GetInt("TutorialIsPassed", -1), 1);
  EXPECT_EQ(Prefs().GetInt("GameMode", -1), 0);
  EXPECT_FALSE(IsShown("TutorialPanel"));
  EXPECT_FALSE(IsShown("PlayButton"));
  EXPECT_EQ(At("ButtonHolder").GetComponent<Animator>()->CurrentState(), "HideEverything");

  // The hand-over is checked in two stages. After 0.45 s the loading panel covers the menu but
  // nothing has been launched; 1.5 s later, 1.95 s after the tap, exactly one launch has happened.
  StepSeconds(0.45f);
  EXPECT_TRUE(IsShown("LoadingPanel"));
  EXPECT_FALSE(IsShown("ButtonHolder")) << "the menu's buttons are gone before the hand-over";
  EXPECT_EQ(platform->Launches(), 0);
  StepSeconds(1.5f);
  EXPECT_EQ(platform->Launches(), 1);
  EXPECT_NE(dynamic_cast<GameController*>(platform->Delegate().get()), nullptr);
  EXPECT_TRUE(MusicMuted()) << "the menu music runs on silently while the platform has the screen";
  EXPECT_EQ(engine.ActiveSceneName(), "Menu") << "the menu never opens the game itself";
}

// The menu's tutorial goes back a page (not before the first) and can be skipped: a first player
// skipping goes on to play as the last page's button would take them.
TEST_F(Menu, TheTutorialGoesBackAPageAndSkippingItStartsPlay) {
  Tap("PlayButton");
  ASSERT_TRUE(IsShown("TutorialPanel"));
  EXPECT_FALSE(IsShown("TutorialBackButton")) << "nothing before the first page";
  for (int page = 2; page <= PageCount(); ++page) Tap("TutorialButton");
  ASSERT_EQ(TextOf("TutorialButton"), "LETS PLAY");
  EXPECT_EQ(Tap("TutorialBackButton"), "TutorialBackButton");
  EXPECT_EQ(TextOf("TutorialPanel/PageCounter"),
            std::to_string(PageCount() - 1) + " / " + std::to_string(PageCount()));
  // Page numbers start at 1 and the content list at 0, so the page before the last, number
  // PageCount() - 1, is found at index PageCount() - 2.
  EXPECT_EQ(TextOf("TutorialPanel/Header"),
            content::TutorialPages()[static_cast<std::size_t>(PageCount() - 2)].header);
  EXPECT_EQ(TextOf("TutorialButton"), "NEXT");
  EXPECT_FALSE(Prefs().HasKey("TutorialIsPassed"));

  EXPECT_EQ(Tap("TutorialSkipButton"), "TutorialSkipButton");
  EXPECT_FALSE(IsShown("TutorialPanel"));
  EXPECT_EQ(Prefs().GetInt("TutorialIsPassed", -1), 1);
  EXPECT_TRUE(LogHas(">> Directly Start Game Scene "));
  StepSeconds(2);
  EXPECT_EQ(platform->Launches(), 1) << "skipped into play";
}

TEST_F(Menu, ModeButtonBeforeTheTutorialOnlyOpensIt) {
  Tap("PlayModeButton_2");
  EXPECT_TRUE(IsShown("TutorialPanel"));
  EXPECT_FALSE(Prefs().HasKey("GameMode"));
  // Three seconds is longer than an accepted start needs to reach the platform, so zero launches
  // means that none is pending, not just that it is late.
  StepSeconds(3);
  EXPECT_EQ(platform->Launches(), 0);
}

TEST_F(Menu, ModeButtonAfterTheTutorialStoresItsModeAndStartsOnce) {
  // Marks the tutorial as passed before the tap, so that the mode button goes straight to starting
  // play.
  Prefs().SetInt("TutorialIsPassed", 1);
  Tap("PlayModeButton_2");
  EXPECT_EQ(Prefs().GetInt("GameMode", -1), 2);
  EXPECT_FALSE(IsShown("TutorialPanel"));
  // The first tap has already been accepted. A second one during the fade must neither launch
  // again nor replace the stored mode 2 with 1.
  Tap("PlayModeButton_1");  // while the buttons fade away
  StepSeconds(2.5f);
  EXPECT_EQ(platform->Launches(), 1);
  EXPECT_EQ(Prefs().GetInt("GameMode", -1), 2);
}

TEST_F(Menu, SettingsButtonOpensThePanelWithItsSound) {
  TakeEvents();
  Tap("SettingsButton");
  EXPECT_TRUE(IsShown("SettingsPanel"));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{16}));
  Tap("SettingsPanel/CloseButton");
  EXPECT_FALSE(IsShown("SettingsPanel"));
  EXPECT_EQ(SoundsPlayed(), (std::vector<int>{17}));
}

// With the pass already stored, the last page's button reads CLOSE instead of LETS PLAY, and
// pressing it must not start a match. The wait afterwards would expose a delayed launch.
TEST_F(Menu, TutorialFromTheSettingsAfterItWasPassedOnlyCloses) {
  Prefs().SetInt("TutorialIsPassed", 1);
  Tap("SettingsButton");
  Tap("HowToPlayButton");
  ASSERT_TRUE(IsShown("TutorialPanel"));
  for (int page = 2; page <= PageCount(); ++page) Tap("TutorialButton");
  EXPECT_EQ(TextOf("TutorialButton"), "CLOSE");
  Tap("TutorialButton");
  EXPECT_FALSE(IsShown("TutorialPanel"));
  StepSeconds(3);
  EXPECT_EQ(platform->Launches(), 0);
  // Opening it again starts from the first page.
  Tap("HowToPlayButton");
  EXPECT_EQ(TextOf("TutorialPanel/PageCounter"), "1 / " + std::to_string(PageCount()));
  EXPECT_EQ(TextOf("TutorialButton"), "NEXT");
}

TEST_F(Menu, AfterThePlatformExitsTheMenuIsFreshAgain) {
  Prefs().SetInt("TutorialIsPassed", 1);
  Tap("PlayButton");
  StepSeconds(2.5f);
  // The first launch has to be real before the exit is simulated, or the return to the menu would
  // prove nothing.
  ASSERT_EQ(platform->Launches(), 1);
  platform->Exit();
  ASSERT_TRUE(StepUntilScene("Menu"));
  Step();
  EXPECT_TRUE(IsShown("PlayButton"));
  EXPECT_FALSE(IsShown("LoadingPanel"));
  // A second full start shows that the guard against double starts does not outlast the visit to
  // the menu in which it was set.
  Tap("PlayButton");
  StepSeconds(2.5f);
  EXPECT_EQ(platform->Launches(), 2);
}

// A tutorial built by hand, outside any menu.
class LooseTutorial : public FrontFixture {
 protected:
  // Builds a tutorial with the given number of pages, numbered from 0 in their texts. The object
  // is switched off before the component is added, so that the labels and page lists are filled in
  // before the tutorial first shows itself. Callers activate it to bring up page one.
  TutorialController& Make(int pages) {
    SceneObject& o = engine.CreateObject("Tutorial");
    o.SetActive(false);
    auto& t = o.AddComponent<TutorialController>();
    t.tutorialButtonlabel = &engine.CreateObject("Label", &o).AddComponent<Text>();
    t.tutorialPageCounter = &engine.CreateObject("Counter", &o).AddComponent<Text>();
    for (int i = 0; i < pages; ++i) {
      t.availableSlides.push_back("tutorial/" + std::to_string(i));
      t.headers.push_back("H" + std::to_string(i));
      t.topTips.push_back("T" + std::to_string(i));
      t.bottomTips.push_back("B" + std::to_string(i));
    }
    return t;
  }
};

// A single page is first and last at once, so the final label must be set on showing, without any
// press to trigger it.
TEST_F(LooseTutorial, OnePageShowsItsCounterAndLastButtonAtOnce) {
  TutorialController& t = Make(1);
  t.Object().SetActive(true);
  EXPECT_EQ(t.tutorialPageCounter->Content(), "1 / 1");
  EXPECT_EQ(t.tutorialButtonlabel->Content(), "LETS PLAY");
  EXPECT_EQ(t.tutorialSlideCounter, 0);
  EXPECT_EQ(TutorialController::instance, &t);
}

TEST_F(LooseTutorial, WithoutAMenuTheFirstPassClosesWithoutStoringOrStarting) {
  TutorialController& t = Make(2);
  t.Object().SetActive(true);
  t.UpdateTutorial();
  EXPECT_EQ(t.tutorialButtonlabel->Content(), "LETS PLAY");
  // The first press moved from page 1 to page 2; this one is made on the last page and finishes
  // the tutorial. The start is still logged, but with no menu present nothing is stored or
  // launched.
  t.UpdateTutorial();
  EXPECT_TRUE(LogHas(">> Directly Start Game Scene "));
  EXPECT_FALSE(t.Object().ActiveSelf());
  EXPECT_FALSE(Prefs().HasKey("TutorialIsPassed"));
  EXPECT_EQ(platform->Launches(), 0);
}

TEST_F(LooseTutorial, EachShowStartsAtTheFirstPageWithOneClick) {
  // The player and its effects must exist before the tutorial is shown, because the test counts
  // the sound made by the show itself.
  SceneObject& sfx = engine.CreateObject("Sfx");
  sfx.AddComponent<AudioSource>();
  sfx.AddComponent<SfxPlayer>().availableSfx = content::SoundEffects();
  TutorialController& t = Make(3);
  t.Object().SetActive(true);
  // Leaves the first page so that the return to 0 after hiding and showing again is visible.
  // Without this step the counter would be 0 anyway.
  t.UpdateTutorial();
  EXPECT_EQ(t.tutorialSlideCounter, 1);
  t.Object().SetActive(false);
  TakeEvents();
  t.Object().SetActive(true);
  EXPECT_EQ(t.tutorialSlideCounter, 0);
  EXPECT_EQ(t.tutorialButtonlabel->Content(), "NEXT");
  EXPECT_EQ(Only(TakeEvents(), "sound").size(), 1u);
}

}  // namespace
}  // namespace daub::testing
