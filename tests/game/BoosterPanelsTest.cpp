// The booster panels: Daub Anywhere, Select Extra Ball and the Daub Now panel that follows it.
#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "tests/game/BoosterFixture.h"

namespace daub::test {
namespace {

using Kind = Booster::boosterTypes;

// Exercises the panels without a running match, so their effect on the shared pause flags and on
// totalDecisionTime can be read without a clock consuming it. Daub Anywhere and Select Extra Ball
// are opened as a player would, by stacking the booster and tapping its slot, while Daub Now is
// also opened directly with a chosen number. An open panel pauses the game and holds the balls,
// then returns the seconds it used when it closes. Select Extra Ball passes both the number and
// the pause on to Daub Now.
class DaubAnywhere : public BoosterFixture {
 protected:
  void Open() {
    Stack(Kind::DoubAnywhere);
    Step();
    UseSlotHolding(Kind::DoubAnywhere);
  }
  Text& TimerText() { return *Boosters().daubAnywherePanel->GetComponent<DaubAnywhereController>()->timerUI; }
};

TEST_F(DaubAnywhere, OpensPausedAndHoldsTheBalls) {
  Open();
  EXPECT_TRUE(Shown(Boosters().daubAnywherePanel));
  EXPECT_TRUE(BoosterController::isDaubAnywhereEnabled);
  EXPECT_TRUE(GameManager::gameIsPaused);
  EXPECT_TRUE(GameManager::pauseTimerOnTopBall);
  EXPECT_EQ(CountSound(Events(), 3), 1);
  // The timer shows whole seconds rounded down: one frame into ten seconds leaves about 9.98,
  // shown as "9", and 0.5 s left shows as "0".
  EXPECT_EQ(TimerText().Content(), "9") << "from the first frame";
  ASSERT_NE(DaubAnywhereController::instance, nullptr);
}

TEST_F(DaubAnywhere, TimeOutGivesTheFullTenSecondsBackAndResumesTheGame) {
  Open();
  StepSeconds(9.5f);
  EXPECT_EQ(TimerText().Content(), "0") << "in its last second";
  EXPECT_TRUE(BoosterController::isDaubAnywhereEnabled);
  StepSeconds(0.6f);
  EXPECT_FALSE(Shown(Boosters().daubAnywherePanel));
  EXPECT_FALSE(BoosterController::isDaubAnywhereEnabled);
  EXPECT_FALSE(GameManager::gameIsPaused);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  // Exactly ten, although summed frame times could differ slightly, because a time-out hands back
  // the fixed full length.
  EXPECT_EQ(GameManager::totalDecisionTime, 10);
  EXPECT_EQ(DaubAnywhereController::daubAnywhereDecisionTime, 0);
  EXPECT_TRUE(Boosters().readyToUseBoosterIDs.empty()) << "spent without a daub";
}

TEST_F(DaubAnywhere, DecisionTimeGivenBackIsTheTimeSpentSoFar) {
  Open();
  StepSeconds(3.2f);
  const float spent = DaubAnywhereController::daubAnywhereDecisionTime;
  EXPECT_NEAR(spent, 3.2f, 1.5f / 60);
  // Passing -1 returns the measured time, while 2 returns exactly two seconds, so the total goes
  // from about 3.2 to about 5.2.
  DaubAnywhereController::instance->AddDaubAnywhereDecisionTimeToTotalDecisionTime(-1);
  EXPECT_FLOAT_EQ(GameManager::totalDecisionTime, spent);
  DaubAnywhereController::instance->AddDaubAnywhereDecisionTimeToTotalDecisionTime(2);
  EXPECT_FLOAT_EQ(GameManager::totalDecisionTime, spent + 2);
}

class SelectExtraBall : public BoosterFixture {
 protected:
  // A random draw stacks this booster whatever the board holds, so the board may change after.
  void Open(std::optional<std::vector<int>> freeNumbersInView = std::nullopt) {
    Stack(Kind::SelectExtraBall);
    // This has to happen before the slot is tapped, since the panel picks its candidates when it
    // opens. Without a list the board keeps its own numbers; a list that is given but empty leaves
    // it with none.
    if (freeNumbersInView) SetFreeNumbers(GameManager::activeBoardID, *freeNumbersInView);
    Step();
    UseSlotHolding(Kind::SelectExtraBall);
  }
  std::vector<int> ShownCandidates() {
    std::vector<int> numbers;
    for (int i = 0; i < 4; ++i) {
      auto found = engine.FindByPath("ExtraBall_" + std::to_string(i));
      // Candidates that do not exist are skipped, so the length of the result tells how many balls
      // are on show, in slot order.
      if (!found.empty())
        numbers.push_back(std::stoi(found.front()->FindChild("Number")->GetComponent<Text>()->Content()));
    }
    return numbers;
  }
};

TEST_F(SelectExtraBall, OffersFourDistinctFreeNumbersOfTheBoardWithTheirLettersAndPictures) {
  const std::vector<int> free = boards[0]->AllFreeNumbers();
  ASSERT_EQ(free.size(), 24u) << "a filled board without its centre";
  Open();
  EXPECT_TRUE(BoosterController::isExtraBallEnabled);
  EXPECT_TRUE(GameManager::gameIsPaused);
  EXPECT_TRUE(GameManager::pauseTimerOnTopBall);
  EXPECT_EQ(CountSound(Events(), 3), 1);
  const auto offered = ExtraBallPanel().boosterFreeNumbers;
  EXPECT_EQ(ShownCandidates(), offered);
  ASSERT_EQ(offered.size(), 4u);
  EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 4u);
  const char* letters = "BINGO";
  for (int i = 0; i < 4; ++i) {
    const int n = offered[static_cast<std::size_t>(i)];
    EXPECT_NE(std::find(free.begin(), free.end(), n), free.end()) << n;
    SceneObject& ball = Find("ExtraBall_" + std::to_string(i));
    // Integer division puts fifteen numbers in each column: 15 gives 14 / 15 = 0 for B, 16 gives 1
    // for I, and 75 gives 4 for O.
    const int column = (n - 1) / 15;
    EXPECT_EQ(ball.FindChild("Letter")->GetComponent<Text>()->Content(), std::string(1, letters[column]))
        << n;
    EXPECT_EQ(ball.GetComponent<Image>()->Sprite(), std::string("ball/") + letters[column]) << n;
  }
  EXPECT_EQ(ExtraBallPanel().timerUI->Content(), "9");
}

TEST_F(SelectExtraBall, ColumnRulesForLettersAndPictures) {
  struct Case {
    int number;
    const char* letter;
    int icon;
  };
  // Both ends of each column are tried, plus the nearest numbers outside 1 to 75. Those get an
  // empty letter but icon 0, the same as column B, so only the letter reveals a number out of
  // range.
  for (const Case c : {Case{1, "B", 0}, Case{15, "B", 0}, Case{16, "I", 1}, Case{30, "I", 1},
                       Case{31, "N", 2}, Case{45, "N", 2}, Case{46, "G", 3}, Case{60, "G", 3},
                       Case{61, "O", 4}, Case{75, "O", 4}, Case{0, "", 0}, Case{76, "", 0}}) {
    EXPECT_EQ(SelectExtraBallController::GetBallLetterFromNumber(c.number), c.letter) << c.number;
    EXPECT_EQ(SelectExtraBallController::GetBallIconIdFromNumber(c.number), c.icon) << c.number;
  }
}

TEST_F(SelectExtraBall, TwoFreeNumbersOfferTwoAndLowerTheOfferForTheRestOfTheMatch) {
  Open({{7, 66}});
  auto offered = ExtraBallPanel().boosterFreeNumbers;
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<int>{7, 66}));
  EXPECT_EQ(ShownCandidates().size(), 2u);
  EXPECT_EQ(ExtraBallPanel().FreeNumber, 2);
  EXPECT_TRUE(LogHas(">>> Exception on Using ExtraBall Booster!2"));
  EXPECT_TRUE(LogHas(">>> New Free Number !2"));
  Tap(Find("ExtraBall_0"));
  // The tap has opened Daub Now, which must be closed before the booster can be opened afresh.
  Boosters().HideDaubNowPanel();

  // Ten free numbers would be plenty for four candidates, so an offer of two can only come from
  // the lowered FreeNumber.
  SetFreeNumbers(0, {1, 2, 3, 17, 18, 33, 34, 50, 51, 70});
  Open();
  EXPECT_EQ(ExtraBallPanel().boosterFreeNumbers.size(), 2u) << "the lowered offer stays";
  EXPECT_EQ(ShownCandidates().size(), 2u);
}

TEST_F(SelectExtraBall, NoFreeNumberClosesAtOnceAndTheGameGoesOn) {
  Open({{}});
  EXPECT_FALSE(Shown(Boosters().selectExtraBallPanel));
  EXPECT_FALSE(Shown(Boosters().daubNowPanel));
  EXPECT_FALSE(BoosterController::isExtraBallEnabled);
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
  // Nothing follows to release the pause and the ball hold, so the panel must clear both flags
  // itself or the match would stay frozen.
  EXPECT_FALSE(GameManager::gameIsPaused);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  EXPECT_TRUE(Boosters().readyToUseBoosterIDs.empty()) << "the booster is lost";
  EXPECT_TRUE(LogHas(">>> New Free Number is Zero !0"));
}

TEST_F(SelectExtraBall, ATapHandsTheNumberToDaubNowAndGivesTheSecondsBack) {
  Open();
  StepSeconds(4.5f);
  const float spent = SelectExtraBallController::selectExtraBallDecisionTime;
  EXPECT_NEAR(spent, 4.5f, 1.5f / 60);
  // Candidate names follow the order of boosterFreeNumbers, so index 2 is the number on
  // ExtraBall_2.
  const int number = ExtraBallPanel().boosterFreeNumbers[2];
  Events();
  Tap(Find("ExtraBall_2"));
  // The tap is handled in the frame's input phase, before the panel's timer moves on, so the
  // returned time equals the value read before the tap.
  EXPECT_FLOAT_EQ(GameManager::totalDecisionTime, spent);
  EXPECT_TRUE(
      LogHas(fmt::format("<b><color=cyan>Restored {} seconds during ExtraBall booster!</color></b>", spent)));
  EXPECT_TRUE(LogHas(fmt::format("Selected ExtraBall Actual Number: {}", number)));
  EXPECT_FALSE(Shown(Boosters().selectExtraBallPanel));
  EXPECT_FALSE(BoosterController::isExtraBallEnabled);
  // Daub Now takes over the pause and the hold of the balls.
  EXPECT_TRUE(Shown(Boosters().daubNowPanel));
  EXPECT_TRUE(BoosterController::isDaubNowEnabled);
  EXPECT_TRUE(GameManager::gameIsPaused);
  EXPECT_TRUE(GameManager::pauseTimerOnTopBall);
  EXPECT_EQ(DaubNowPanelController::ballNumber, number);
  EXPECT_EQ(DaubNowPanel().daubNowBallNumberUI->Content(), std::to_string(number));
  EXPECT_EQ(DaubNowPanel().daubNowBallLetterUI->Content(),
            SelectExtraBallController::GetBallLetterFromNumber(number));
  const auto events = Events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                          [&](const auto& e) { return e.contains("voice") && e["voice"] == number - 1; }));
}

TEST_F(SelectExtraBall, TimeOutPicksOneOfTheOfferedNumbers) {
  Open();
  const auto offered = ExtraBallPanel().boosterFreeNumbers;
  StepSeconds(9.5f);
  EXPECT_EQ(ExtraBallPanel().timerUI->Content(), "0");
  // Together with the 9.5 s this passes the ten-second limit, yet leaves Daub Now well inside its
  // own five seconds, so it is still open for the checks.
  StepSeconds(0.6f);
  EXPECT_FALSE(Shown(Boosters().selectExtraBallPanel));
  ASSERT_TRUE(Shown(Boosters().daubNowPanel));
  EXPECT_NE(std::find(offered.begin(), offered.end(), DaubNowPanelController::ballNumber), offered.end());
  EXPECT_NEAR(GameManager::totalDecisionTime, 10, 1.5f / 60);
}

TEST_F(SelectExtraBall, TheBoardInViewSuppliesTheNumbers) {
  SetFreeNumbers(0, {1, 2, 3, 4, 5});
  // The two boards share no number, so a candidate below 61 would prove that the wrong board was
  // read.
  SetFreeNumbers(1, {61, 62, 63, 64, 65});
  GameManager::activeBoardID = 1;
  Open();
  for (int n : ExtraBallPanel().boosterFreeNumbers) EXPECT_GE(n, 61);
}

class DaubNow : public BoosterFixture {
 protected:
  void Open(int number) {
    // Set by hand because no earlier panel has set it in this direct opening; the tests can then
    // see Daub Now release it.
    GameManager::pauseTimerOnTopBall = true;
    Boosters().daubNowPanel->SetActive(true);
    DaubNowPanel().ResolveBallData(number);
  }
};

TEST_F(DaubNow, CountsDownOverOneBallTimeAndGivesThatTimeBack) {
  Open(52);
  EXPECT_EQ(DaubNowPanel().daubNowBallLetterUI->Content(), "G");
  EXPECT_EQ(DaubNowPanel().daubNowBallIconUI->Sprite(), "ball/G");
  EXPECT_EQ(DaubNowPanel().daubNowBallNumberUI->Content(), "52");
  EXPECT_TRUE(GameManager::gameIsPaused);
  EXPECT_TRUE(BoosterController::isDaubNowEnabled);
  StepSeconds(2);
  // Two of five seconds are gone: 1 - 2 / 5 = 0.6. DaubTime counts up over the same span while
  // this share counts down.
  EXPECT_NEAR(DaubNowPanel().remainingTimePercent, 0.6f, 0.01f);
  EXPECT_NEAR(DaubNowPanel().daubNowBallTimerCircleUI->FillAmount(), 0.6f, 0.01f);
  EXPECT_NEAR(DaubNowPanelController::DaubTime, 2, 0.02f);
  StepSeconds(1);
  EXPECT_NEAR(DaubNowPanel().remainingTimePercent, 0.4f, 0.01f);
  // Brings the total to 5.05 s, a few frames past the end of the countdown.
  StepSeconds(2.05f);
  EXPECT_FALSE(Shown(Boosters().daubNowPanel));
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
  EXPECT_FALSE(GameManager::gameIsPaused);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  EXPECT_NEAR(GameManager::totalDecisionTime, 5, 0.02f);
  EXPECT_EQ(DaubNowPanelController::DaubTime, 0);
}

TEST_F(DaubNow, ANumberOffTheBoardKeepsTheDisplayButStillCountsDown) {
  Open(12);
  Boosters().HideDaubNowPanel();
  // 99 lies beyond the highest number, 75, so the text keeps the earlier "12" while ballNumber
  // still becomes 99. What is displayed and what is stored can therefore differ.
  Open(99);
  EXPECT_EQ(DaubNowPanel().daubNowBallNumberUI->Content(), "12");
  EXPECT_EQ(DaubNowPanelController::ballNumber, 99);
  StepSeconds(5.05f);
  EXPECT_FALSE(Shown(Boosters().daubNowPanel));
}

}  // namespace
}  // namespace daub::test
