// Fair play through `daub drive`, as a player reaches it: nothing a player does after the end of
// a match changes its score, a booster panel's held clock cannot be used to play, booster slots
// look unusable while they are, full boards end the match, and the stored audio toggles, haptic
// choice and advertisement cycle hold from one match to the next.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

class FairPlay : public ::testing::Test {
 protected:
  FairPlay() { Restart(); }
  // A fresh driver (and a fresh data folder unless one is given).
  void Restart(std::vector<std::string> args = {"--dev", "--seed", "5"}, std::filesystem::path dataDir = {}) {
    driver.reset();
    driver = std::make_unique<test::DriveClient>(test::DriveClient::Options{std::move(args), dataDir, 120});
    events.clear();
  }

  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver->CommandOk(cmd, std::move(fields));
  }
  json State() { return driver->State(events); }
  // The name of the object whose button took the tap, or null.
  json Tap(const std::string& path) { return Cmd("tap", {{"path", path}})["hit"]; }
  void Step(int frames) { Cmd("step", {{"frames", frames}}); }
  void StartMatch(const std::string& rules = "1Card", bool cash = true) {
    ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
    Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", rules}}}, {"cash", cash}});
    ASSERT_EQ(Cmd("until", {{"clockStarted", true}, {"maxSeconds", 20}})["met"], true);
  }
  // The development key F fills the bar by 0.55: two presses stack one booster.
  void StackABooster() {
    for (int i = 0; i < 2; ++i) {
      Cmd("key", {{"key", "F"}});
      Step(1);
    }
  }
  // An open cell of board 0 holding a called number (the newest when `newest`), or -1.
  static int CalledOpenCell(const json& s, bool newest = false) {
    const json& board = s["boards"][0];
    const json& called = s["balls"]["spawnedNumbers"];
    for (int i = 0; i < 25; ++i) {
      const json& n = board["numbers"][static_cast<std::size_t>(i)];
      if (i == 12 || board["cells"][static_cast<std::size_t>(i)]["look"] != "open") continue;
      if (newest ? (!called.empty() && n == called.back())
                 : std::find(called.begin(), called.end(), n) != called.end())
        return i;
    }
    return -1;
  }
  static std::string Cell(int index) { return "Board_0/Button_" + std::to_string(index); }
  static int FirstSlotWith(const json& s, int kind) {
    const json& slots = s["boosters"]["slots"];
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i]["hasAlreadyBooster"] == true && (kind < 0 || slots[i]["associatedID"] == kind))
        return static_cast<int>(i);
    }
    return -1;
  }
  // Stacks and spends boosters until one of `kind` is stacked; false if none came.
  bool StackKind(int kind) {
    for (int round = 0; round < 30; ++round) {
      json s = State();
      if (FirstSlotWith(s, kind) >= 0) return true;
      const int other = FirstSlotWith(s, -1);
      if (other < 0) {
        StackABooster();
        continue;
      }
      // Spend the other kind; a panel it opens runs out on its own.
      Tap("BoosterSlot_" + std::to_string(other));
      Cmd("until", {{"condition", {{"log", "totoal Decision Time"}}}, {"maxSeconds", 0.1}});
      for (int wait = 0; wait < 40 && State()["match"]["gameIsPaused"] == true; ++wait) Step(30);
    }
    return false;
  }
  // Steps until the newest ball (or, unless `newest`, any called ball) stands open on board 0.
  bool UntilCalledOnBoard(bool newest) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (CalledOpenCell(Cmd("state"), newest) >= 0) return true;
      Step(1);
    }
    return false;
  }
  // The scores handed to the platform so far.
  std::vector<int> Submitted() {
    State();
    std::vector<int> scores;
    for (const json& e : events) {
      if (e.contains("platform") && e["platform"] == "submitScore") scores.push_back(e["score"]);
    }
    return scores;
  }
  std::size_t EventsNamed(const std::string& key, std::size_t from = 0) const {
    return static_cast<std::size_t>(std::count_if(events.begin() + static_cast<std::ptrdiff_t>(from),
                                                  events.end(),
                                                  [&](const json& e) { return e.contains(key); }));
  }

  std::unique_ptr<test::DriveClient> driver;
  std::vector<json> events;
};

// The clock running out, or End Game in the settings panel: from that frame on no cell, bingo
// call or booster changes the ledger, no ball is called, the caller is silent, and the score
// handed to the platform is the ledger of that moment.
TEST_F(FairPlay, NothingAPlayerDoesAfterTheEndChangesTheScore) {
  struct Case {
    std::string end;
  };
  for (const Case& c : {Case{"clock"}, Case{"end game"}}) {
    Restart();
    StartMatch();
    StackABooster();
    ASSERT_TRUE(UntilCalledOnBoard(false));
    if (c.end == "clock") {
      ASSERT_EQ(Cmd("until", {{"gameFinished", true}, {"maxSeconds", 200}})["met"], true) << c.end;
    } else {
      ASSERT_EQ(Tap("SettingsButton"), "SettingsButton");
      Step(2);
      ASSERT_EQ(Tap("EndGameButton"), "EndGameButton");
      Step(1);
    }
    json s = State();
    ASSERT_EQ(s["match"]["gameIsFinished"], true) << c.end;
    const int total = s["score"]["total"];
    const double extraTime = s["match"]["extraTime"];
    const std::size_t called = s["balls"]["spawnedNumbers"].size();
    const std::size_t eventsAtEnd = events.size();
    const int cell = CalledOpenCell(s);
    ASSERT_GE(cell, 0) << c.end << ": a called number left open to daub late";
    ASSERT_GE(FirstSlotWith(s, -1), 0) << c.end;
    for (int attempt = 0; attempt < 3; ++attempt) {
      EXPECT_TRUE(Tap(Cell(cell)).is_null()) << c.end;
      EXPECT_TRUE(Tap("BingoButton").is_null()) << c.end;
      EXPECT_TRUE(Tap("BoosterSlot_0").is_null()) << c.end;
      Step(20);
    }
    s = State();
    EXPECT_EQ(s["score"]["total"], total) << c.end;
    EXPECT_EQ(s["match"]["extraTime"], extraTime) << c.end;
    EXPECT_EQ(s["boards"][0]["cells"][static_cast<std::size_t>(cell)]["look"], "open") << c.end;
    EXPECT_EQ(s["balls"]["spawnedNumbers"].size(), called) << c.end;
    EXPECT_EQ(s["boosters"]["slots"][0]["dimmed"], true) << c.end << ": a booster that cannot be used";
    Cmd("step", {{"seconds", 3}});  // the game-over card's button is there and taps are back
    EXPECT_EQ(State()["eventSystemEnabled"], true);
    Tap(Cell(cell));
    Tap("BoosterSlot_0");
    EXPECT_EQ(State()["score"]["total"], total) << c.end;
    EXPECT_EQ(EventsNamed("voice", eventsAtEnd), 0u) << c.end << ": the caller said nothing more";
    EXPECT_EQ(Submitted(), (std::vector<int>{total})) << c.end;
  }
}

// End Game while a booster panel is open closes it at once and stops its countdown: an extra
// ball or a Daub Anywhere opened before the end cannot be taken after it.
TEST_F(FairPlay, OpenBoosterPanelsCloseAtTheEnd) {
  StartMatch();
  ASSERT_EQ(Cmd("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"], true);
  ASSERT_TRUE(StackKind(3) || StackKind(2)) << "no panel booster came";
  json s = State();
  const int slot = FirstSlotWith(s, 3) >= 0 ? FirstSlotWith(s, 3) : FirstSlotWith(s, 2);
  ASSERT_GE(slot, 0);
  ASSERT_EQ(Tap("BoosterSlot_" + std::to_string(slot)), "BoosterSlot_" + std::to_string(slot));
  Step(1);
  ASSERT_EQ(State()["match"]["gameIsPaused"], true);
  ASSERT_EQ(Tap("SettingsButton"), "SettingsButton");
  Step(2);
  ASSERT_EQ(Tap("EndGameButton"), "EndGameButton");
  Step(1);
  s = State();
  const int total = s["score"]["total"];
  for (const char* panel : {"daubNow", "selectExtraBall", "daubAnywhere"})
    EXPECT_EQ(s["boosters"][panel]["shown"], false) << panel;
  EXPECT_EQ(s["boosters"]["isDaubAnywhereEnabled"], false);
  EXPECT_EQ(s["boosters"]["isExtraBallEnabled"], false);
  EXPECT_EQ(s["match"]["gameIsPaused"], false);
  // Until the hand-over: the panel's countdown is stopped and never hands over a ball.
  Cmd("step", {{"seconds", 7}});
  s = State();
  ASSERT_EQ(s["scene"], "Game");
  EXPECT_EQ(s["boosters"]["daubNow"]["shown"], false);
  EXPECT_EQ(s["boosters"]["selectExtraBall"]["shown"], false);
  EXPECT_EQ(s["score"]["total"], total);
  EXPECT_EQ(s["match"]["clockText"], "00:00");
  EXPECT_EQ(Submitted(), (std::vector<int>{total}));
}

// Select Extra Ball holds the clock and the ball countdowns: no board takes a daub meanwhile
// and the called-numbers grid stays shut; other stacked boosters look dimmed until it is over.
TEST_F(FairPlay, TheHeldClockOfSelectExtraBallCannotBeUsedToPlay) {
  StartMatch();
  ASSERT_EQ(Cmd("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"], true);
  ASSERT_TRUE(StackKind(3)) << "no Select Extra Ball came";
  StackABooster();  // a second booster, to be seen dimmed
  json s = State();
  const int extraBallSlot = FirstSlotWith(s, 3);
  int otherSlot = -1;
  for (int i = 0; i < 3; ++i) {
    if (i != extraBallSlot &&
        s["boosters"]["slots"][static_cast<std::size_t>(i)]["hasAlreadyBooster"] == true)
      otherSlot = i;
  }
  ASSERT_GE(otherSlot, 0);
  EXPECT_EQ(s["boosters"]["slots"][static_cast<std::size_t>(otherSlot)]["dimmed"], false);
  ASSERT_EQ(Tap("NumbersGridButton"), "NumbersGridButton");
  Step(1);
  ASSERT_EQ(State()["ui"]["gridShown"], true);
  ASSERT_TRUE(UntilCalledOnBoard(true));

  ASSERT_EQ(Tap("BoosterSlot_" + std::to_string(extraBallSlot)),
            "BoosterSlot_" + std::to_string(extraBallSlot));
  Step(1);
  s = State();
  ASSERT_EQ(s["boosters"]["selectExtraBall"]["shown"], true);
  EXPECT_EQ(s["ui"]["gridShown"], false) << "the open grid closes";
  EXPECT_EQ(s["boosters"]["slots"][static_cast<std::size_t>(otherSlot)]["dimmed"], true);
  const int total = s["score"]["total"];
  Cmd("step", {{"seconds", 8}});  // eight seconds into the held clock
  s = State();
  const int newest = CalledOpenCell(s, true);
  ASSERT_GE(newest, 0) << "the newest ball stands on the board, its countdown held";
  Tap(Cell(newest));
  Tap("NumbersGridButton");
  Step(1);
  s = State();
  EXPECT_EQ(s["score"]["total"], total) << "no daub while the clock is held";
  EXPECT_EQ(s["boards"][0]["cells"][static_cast<std::size_t>(newest)]["look"], "open");
  EXPECT_EQ(s["ui"]["gridShown"], false);

  // The extra ball's own Daub Now panel still takes its daub.
  ASSERT_EQ(Tap("ExtraBall_0"), "ExtraBall_0");
  Step(1);
  s = State();
  ASSERT_EQ(s["boosters"]["daubNow"]["shown"], true);
  EXPECT_EQ(s["boosters"]["slots"][static_cast<std::size_t>(otherSlot)]["dimmed"], true);
  const int number = s["boosters"]["daubNow"]["ballNumber"];
  int cell = -1;
  for (int i = 0; i < 25; ++i) {
    if (s["boards"][0]["numbers"][static_cast<std::size_t>(i)] == number) cell = i;
  }
  ASSERT_GE(cell, 0);
  Tap(Cell(cell));
  Step(1);
  s = State();
  EXPECT_GT(s["score"]["total"].get<int>(), total);
  EXPECT_EQ(s["match"]["gameIsPaused"], false);
  EXPECT_EQ(s["boosters"]["slots"][static_cast<std::size_t>(otherSlot)]["dimmed"], false) << "usable again";
}

// The advertisement cycle of matches not played for cash: a stored value outside it starts the
// cycle again instead of counting up for ever.
TEST_F(FairPlay, AZGameCounterOutsideItsCycleStartsTheCycleAgain) {
  struct Case {
    int stored;
    int after;
    bool advertisement;
  };
  const std::vector<Case> cases{{0, 1, false}, {2, 3, false},  {3, 0, true},
                                {4, 2, false}, {-7, 2, false}, {2147483647, 2, false}};
  for (const Case& c : cases) {
    Restart({});
    ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
    Cmd("settings", {{"set", {{"z_game", c.stored}}}});
    Cmd("beginMatch", {{"seed", 4}, {"rules", {{"mode", "1Card"}}}, {"cash", false}});
    Step(5);
    EXPECT_EQ(Cmd("settings")["settings"]["z_game"], c.after) << c.stored;
    EXPECT_EQ(State()["match"]["adConditionMathced"], c.advertisement) << c.stored;
  }
}

// Events that make a sound: effects, taunts and the caller (music tracks are not among them).
bool IsSoundEvent(const json& e) { return e.contains("sound") || e.contains("taunt") || e.contains("voice"); }

// The menu's Sound and Music toggles: off is silent whatever the slider, through a match, its
// theme music, the settings panel and a restart; on plays at the slider's volume.
TEST_F(FairPlay, SoundAndMusicTogglesHoldThroughMatchesThemesAndRestarts) {
  test::TempDir data;
  Restart({}, data.Path());
  ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
  json audio = State()["audio"];
  EXPECT_EQ(audio["soundOn"], true);
  EXPECT_EQ(audio["musicMuted"], false);
  ASSERT_EQ(Tap("SoundToggle"), "SoundToggle");
  ASSERT_EQ(Tap("MusicToggle"), "MusicToggle");
  Step(1);
  audio = State()["audio"];
  EXPECT_EQ(audio["soundOn"], false);
  EXPECT_EQ(audio["musicOn"], false);
  EXPECT_EQ(audio["musicMuted"], true);

  Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", "1Card"}}}, {"cash", true}});
  const std::size_t matchStart = events.size();
  ASSERT_EQ(Cmd("until", {{"ballsCalled", 3}, {"maxSeconds", 30}})["met"], true);
  Tap(Cell(0));
  Tap("BingoButton");
  ASSERT_EQ(Tap("SettingsButton"), "SettingsButton");
  Step(2);
  Cmd("slide", {{"path", "MusicSlider"}, {"value", 1.0}});
  Cmd("slide", {{"path", "SoundSlider"}, {"value", 1.0}});
  ASSERT_EQ(Tap("CloseButton"), "CloseButton");
  Cmd("step", {{"seconds", 3}});
  json s = State();
  EXPECT_EQ(s["audio"]["musicMuted"], true) << "the theme's music stays off";
  EXPECT_GE(EventsNamed("music", matchStart), 1u) << "the theme's track was started";
  EXPECT_EQ(
      std::count_if(events.begin() + static_cast<std::ptrdiff_t>(matchStart), events.end(), IsSoundEvent), 0)
      << "no effect, taunt or caller with Sound Off";

  // The stored toggles hold after a restart, and switching them on plays at the sliders' volume.
  Restart({}, data.Path());
  ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
  EXPECT_EQ(Cmd("object", {{"path", "SoundToggle/State"}})["text"], "Off");
  EXPECT_EQ(Cmd("object", {{"path", "MusicToggle/State"}})["text"], "Off");
  EXPECT_EQ(State()["audio"]["musicMuted"], true);
  Cmd("settings", {{"set", {{"SoundVolume", 0.4}}}});
  ASSERT_EQ(Tap("SoundToggle"), "SoundToggle");
  ASSERT_EQ(Tap("MusicToggle"), "MusicToggle");
  Step(1);
  EXPECT_EQ(State()["audio"]["musicMuted"], false);
  const std::size_t before = events.size();
  Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", "1Card"}}}, {"cash", true}});
  ASSERT_EQ(Cmd("until", {{"ballsCalled", 3}, {"maxSeconds", 30}})["met"], true);
  s = State();
  EXPECT_EQ(s["audio"]["musicMuted"], false);
  int heard = 0;
  for (auto e = events.begin() + static_cast<std::ptrdiff_t>(before); e != events.end(); ++e) {
    if (!e->contains("sound")) continue;
    ++heard;
    EXPECT_NEAR((*e)["volume"].get<double>(), 0.4, 1e-6) << e->dump();
  }
  EXPECT_GT(heard, 0);
  EXPECT_GE(EventsNamed("voice", before), 1u) << "the caller speaks again";
}

// The haptic choice is read as a match opens, so one stored since the menu loaded holds.
TEST_F(FairPlay, AHapticChoiceStoredBeforeAMatchHoldsInIt) {
  struct Case {
    int atStartUp;
    int beforeMatch;
    bool vibrates;
  };
  for (const Case& c : {Case{1, 0, false}, Case{0, 1, true}, Case{1, 1, true}}) {
    Restart({});
    Cmd("settings", {{"set", {{"IsHapticEnabled", c.atStartUp}}}});
    ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
    Cmd("settings", {{"set", {{"IsHapticEnabled", c.beforeMatch}}}});
    Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", "1Card"}}}, {"cash", true}});
    State();
    const std::size_t matchStart = events.size();
    ASSERT_EQ(Cmd("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"], true);
    for (int cell : {0, 1, 2}) {
      Tap(Cell(cell));
      Step(20);
    }
    Tap("BingoButton");
    Step(1);
    State();
    EXPECT_EQ(EventsNamed("vibrate", matchStart) > 0, c.vibrates) << c.atStartUp << " then " << c.beforeMatch;
  }
}

}  // namespace
}  // namespace daub
