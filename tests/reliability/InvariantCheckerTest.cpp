// The invariant checker: whole matches by every bot keep every invariant, and each kind of fault
// planted in a match (a number called twice, a board cell out of its column, a negative clock,
// a wrong or second submission, something of the match left on the objects that live across
// scenes, a match that never ends) is caught and named.
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/App.h"
#include "bots/BotFactory.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/view/MatchReadModel.h"
#include "headless/InvariantChecker.h"
#include "headless/MatchHost.h"
#include "platform/tournament/ScriptedTournament.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"

namespace daub {
namespace {

MatchStart StartFor(const std::string& rules, std::optional<bool> cash, std::int64_t index) {
  SimOptions sim;
  sim.bot = "idle";
  sim.rules = rules;
  sim.cash = cash;
  return SimCommand::StartOf(AppOptions{}, sim, index);
}

TEST(InvariantChecker, WholeMatchesByEveryBotKeepEveryInvariant) {
  Log::SetSink(Log::Sink::None);
  std::int64_t index = 0;
  for (const std::string& bot : BotFactory::Names()) {
    for (const char* rules : {"1Card", "2Card"}) {
      SCOPED_TRACE(bot + " " + rules);
      const MatchStart start =
          StartFor(rules, index % 2 == 0 ? std::optional<bool>(false) : std::nullopt, index);
      BotMatch match(start, BotFactory::Make(bot, 11 + static_cast<std::uint64_t>(index)), 1.0f / 60);
      const MatchOutcome outcome = match.Run(BotMatch::kDefaultMaxFrames, true);
      ++index;
      EXPECT_TRUE(outcome.finished);
      EXPECT_TRUE(outcome.checked);
      EXPECT_TRUE(outcome.invariantFailures.empty()) << outcome.invariantFailures.front();
    }
  }
}

// A component that runs a routine which never ends, to stand for one the match forgot.
class Loiterer : public Component {
 public:
  void Start() override { StartRoutine(Forever()); }

 private:
  static Routine Forever() {
    for (;;) co_await NextFrame{};
  }
};

struct Fault {
  const char* what;
  const char* caught;                   // a part of the failure's text
  std::function<void(Engine&)> plant;   // once the clock runs
  std::function<void(Engine&)> atOver;  // as the game-over panel opens (optional)
  bool playToTheEnd = true;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class PlantedFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(PlantedFaults, AreCaught) {
  Log::SetSink(Log::Sink::None);
  const Fault& fault = GetParam();
  MatchHost host(StartFor("1Card", true, 3), {});
  ASSERT_TRUE(host.Begin());
  Engine& engine = host.GetEngine();
  ScriptedTournament& tournament = host.GetApp().Platform().Tournament();
  InvariantChecker checker(engine, tournament);
  const auto step = [&] {
    host.Step(1.0f / 60);
    checker.AfterFrame();
  };
  // Two balls into the match (the shared lists still hold the last match's until it opens).
  const auto twoBallsIn = [&] {
    return engine.ActiveSceneName() == "Game" && GameManager::gameIsStarted &&
           BingoNumberGenerator::spawnedNumbers.size() >= 2;
  };
  for (int i = 0; i < 60 * 30 && !twoBallsIn(); ++i) step();
  ASSERT_TRUE(twoBallsIn());
  // Looked at as the frame's end state, before the game's next frame can paint over it: the
  // match's read model is written again as at a frame's end.
  fault.plant(engine);
  MatchReadModel::Refresh();
  checker.AfterFrame();
  step();
  if (fault.playToTheEnd) {
    GameManager::instance->EndTheGameImmediately();
    if (fault.atOver) {
      for (int i = 0; i < 120 && !GameManager::instance->gameoverPanel->ActiveSelf(); ++i) step();
      fault.atOver(engine);
    }
    for (int i = 0; i < 60 * 20 && engine.ActiveSceneName() != "Dummy"; ++i) step();
    step();
    step();
  }
  checker.AtEnd();
  ASSERT_FALSE(checker.Held()) << fault.what << " went unnoticed";
  bool named = false;
  for (const std::string& f : checker.Failures()) named = named || f.find(fault.caught) != std::string::npos;
  EXPECT_TRUE(named) << "expected \"" << fault.caught << "\" among: " << checker.Failures().front();
}

SceneObject& Lasting(Engine& engine) { return *engine.FindWithTag("AudioManager"); }

Fault Planted(const char* what, const char* caught, std::function<void(Engine&)> plant,
              std::function<void(Engine&)> atOver = nullptr, bool playToTheEnd = true) {
  return Fault{what, caught, std::move(plant), std::move(atOver), playToTheEnd};
}

const Fault kFaults[] = {
    Planted("a number called twice", "called twice",
            [](Engine&) {
              BingoNumberGenerator::spawnedNumbers.push_back(BingoNumberGenerator::spawnedNumbers[0]);
            }),
    Planted("a number outside 1..75", "outside 1..75",
            [](Engine&) { BingoNumberGenerator::spawnedNumbers.push_back(76); }),
    Planted("a board cell outside its column", "outside its column",
            [](Engine& e) {
              e.FindByPath("Board_0/Button_0").front()->GetComponent<BingoButtonController>()->SetNumber(16);
            }),
    Planted(
        "a board number twice", "twice",
        [](Engine& e) {
          const int n =
              e.FindByPath("Board_0/Button_0").front()->GetComponent<BingoButtonController>()->numberValue;
          e.FindByPath("Board_0/Button_5").front()->GetComponent<BingoButtonController>()->SetNumber(n);
        }),
    Planted("a negative clock", "negative time",
            [](Engine&) { GameManager::instance->gameTimeUI->SetContent("-0:01"); }),
    Planted("a score that is not the ledger's", "the ledger's total",
            [](Engine&) {
              TournamentPlatform::Instance().SubmitScore(ScoreManager::GetTotalScore() + 100, nullptr,
                                                         nullptr);
            }),
    Planted(
        "a second submission", "2 submissions", [](Engine&) {},
        [](Engine&) {
          TournamentPlatform::Instance().SubmitScore(ScoreManager::GetTotalScore(), nullptr, nullptr);
        }),
    Planted("an object of the match left on a lasting object", "grew",
            [](Engine& e) { e.CreateObject("Forgotten", &Lasting(e)); }),
    Planted("an object of the match kept across scenes", "live across scenes",
            [](Engine& e) { e.MarkPersistent(e.CreateObject("Stray")); }),
    Planted("a routine of the match left running", "routines run on the lasting objects",
            [](Engine& e) { Lasting(e).AddComponent<Loiterer>(); }),
    Planted(
        "a match that never ends", "0 hand-overs", [](Engine&) {}, nullptr, false),
};

INSTANTIATE_TEST_SUITE_P(Kinds, PlantedFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace daub
