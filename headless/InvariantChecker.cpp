#include "headless/InvariantChecker.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {
namespace {

// Objects in the subtree of `root`, and the routines their components run.
void CountSubtree(const SceneObject& root, std::size_t& objects, std::size_t& routines) {
  ++objects;
  for (const auto& c : root.Components()) routines += c->RunningRoutineCount();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) CountSubtree(*root.Child(i), objects, routines);
}

// "MM:SS" with two digits each: what the clock may show.
bool IsClockText(const std::string& text) {
  if (text.size() != 5 || text[2] != ':') return false;
  for (const std::size_t i : {0u, 1u, 3u, 4u}) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

}  // namespace

InvariantChecker::InvariantChecker(Engine& engine, const ScriptedTournament& tournament)
    : engine_(engine),
      tournament_(tournament),
      submissionsBefore_(tournament.SubmissionAttempts()),
      handOversBefore_(tournament.HandOvers()),
      scene_(engine.ActiveSceneName()) {
  RememberRoots();
}

void InvariantChecker::Fail(const std::string& what) {
  const std::string line = fmt::format("frame {}: {}", frame_, what);
  // The same fault every frame is one fault.
  for (const auto& f : failures_) {
    if (f.substr(f.find(':')) == line.substr(line.find(':'))) return;
  }
  failures_.push_back(line);
}

std::int64_t InvariantChecker::TotalFromLedger(const MatchReadModel::Ledger& l) {
  std::int64_t total = std::int64_t{l.numberOfCorrectNormalDaubs} * Config::normalDaubScore +
                       std::int64_t{l.numberOfCorrectFastDaubs} * Config::fastDaubScore +
                       std::int64_t{l.numberOfCorrectPerfectDaubs} * Config::perfectDaubScore;
  total += l.speedyDaubsScore;
  total += std::int64_t{l.foundBingoPatterns} * Config::bingoPatternScore +
           std::int64_t{l.foundMultipleBingoPatternsAtOnce} * Config::multipleBingoPatternAtOnceScore;
  total += l.bonusBoosterScore;
  total += std::int64_t{Config::penaltyScore} * l.noOfDaubPenalties +
           std::int64_t{l.noOfIncorrectBingoChecks} * Config::incorrectBingoCheckScore;
  if (l.noOfBlackouts > 0) total += std::int64_t{l.noOfBlackouts} * Config::bingoBlackoutScore;
  return std::max<std::int64_t>(total, 0);
}

void InvariantChecker::AfterFrame() {
  ++frame_;
  if (engine_.ActiveSceneName() != scene_) OnSceneChange(engine_.ActiveSceneName());
  const MatchReadModel* model = MatchReadModel::Current();
  if (model != nullptr) ledger_ = model->ledger;  // the last one seen, for a submission after the scene
  if (scene_ == kMatchScene && model != nullptr && model->match.present) {
    CheckCalledNumbers(*model);
    CheckBoards(*model);  // every frame: a board's numbers must not change either
    CheckClock(*model);
    if (model->ledger.total < 0) Fail("the total is negative");
  }
  CheckSubmission();
  if (cleanedUp_ && !cleanUpChecked_ && ++framesInCleanUp_ >= 2) CheckCleanUp();
  RememberRoots();
}

void InvariantChecker::CheckCalledNumbers(const MatchReadModel& model) {
  const std::vector<int>& numbers = model.balls.called;
  if (numbers.size() < calledSeen_) {
    Fail("the list of called numbers shrank");
    calledSeen_ = 0;
    called_.reset();
  }
  for (; calledSeen_ < numbers.size(); ++calledSeen_) {
    const int n = numbers[calledSeen_];
    if (n < 1 || n > 75) {
      Fail(fmt::format("called number {} is outside 1..75", n));
    } else if (called_.test(static_cast<std::size_t>(n))) {
      Fail(fmt::format("number {} was called twice", n));
    } else {
      called_.set(static_cast<std::size_t>(n));
    }
  }
}

void InvariantChecker::CheckBoards(const MatchReadModel& model) {
  // The second board of a one-board match stays switched off and is never filled.
  const auto inPlay = [](const MatchReadModel::Board& b) { return b.present && b.shown; };
  bool any = false;
  for (const MatchReadModel::Board& board : model.boards) {
    if (!inPlay(board)) continue;
    any = true;
    // Filled when the scene opens; wait for it.
    if (std::count(board.numbers.begin(), board.numbers.end(), 0) > 1) return;
  }
  boardsChecked_ = any;
  for (const MatchReadModel::Board& board : model.boards) {
    if (!inPlay(board)) continue;
    const auto& cells = board.numbers;
    std::bitset<76> seen;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      if (i == MatchReadModel::kCentreCell) continue;  // the free centre holds no number
      const int column = i % 5;
      const int n = cells[static_cast<std::size_t>(i)];
      if (n < column * 15 + 1 || n > column * 15 + 15) {
        Fail(fmt::format("board {} cell {} holds {}, outside its column {}..{}", board.boardID, i, n,
                         column * 15 + 1, column * 15 + 15));
      } else if (seen.test(static_cast<std::size_t>(n))) {
        Fail(fmt::format("board {} holds {} twice", board.boardID, n));
      } else {
        seen.set(static_cast<std::size_t>(n));
      }
    }
  }
}

void InvariantChecker::CheckClock(const MatchReadModel& model) {
  if (!model.match.hasClock) return;
  const std::string& text = model.match.clockText;
  if (text.find('-') != std::string::npos) {
    Fail(fmt::format("the clock shows a negative time \"{}\"", text));
  } else if (model.match.gameIsStarted && !IsClockText(text)) {
    Fail(fmt::format("the clock shows \"{}\"", text));
  }
}

void InvariantChecker::CheckSubmission() {
  const int submissions = tournament_.SubmissionAttempts() - submissionsBefore_;
  if (submissions == submissionsSeen_) return;
  submissionsSeen_ = submissions;
  if (submissions > 1) {
    Fail(fmt::format("{} submissions in one match", submissions));
    return;
  }
  const std::int64_t expected = TotalFromLedger(ledger_);
  const auto submitted = tournament_.LastSubmittedScore();
  if (!submitted || *submitted != expected) {
    Fail(fmt::format("submitted {} but the ledger's total is {}", submitted ? *submitted : -1, expected));
  }
  if (submitted && *submitted < 0) Fail("a negative score was submitted");
}

void InvariantChecker::RememberRoots() {
  previousRoots_.clear();
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) previousRoots_.emplace_back(engine_.Root(i));
}

// Roots that were there the frame before a load and are still there after it: the objects
// that live across scenes.
InvariantChecker::Survivors InvariantChecker::SurvivorsOfLoad() const {
  Survivors s;
  for (const auto& root : previousRoots_) {
    if (!root || root->Parent() != nullptr) continue;
    s.roots.push_back(root);
    CountSubtree(*root, s.objects, s.routines);
  }
  return s;
}

void InvariantChecker::OnSceneChange(const std::string& scene) {
  scene_ = scene;
  if (scene == kMatchScene && !matchOpened_) {
    matchOpened_ = true;
    atMatchStart_ = SurvivorsOfLoad();
  } else if (scene == kCleanUpScene && matchOpened_ && !cleanedUp_) {
    cleanedUp_ = true;
    const Survivors now = SurvivorsOfLoad();
    if (now.roots.size() != atMatchStart_.roots.size()) {
      Fail(fmt::format("{} objects live across scenes after the match, {} before it", now.roots.size(),
                       atMatchStart_.roots.size()));
    }
    if (now.objects != atMatchStart_.objects) {
      Fail(fmt::format("the objects that live across scenes grew from {} to {} during the match",
                       atMatchStart_.objects, now.objects));
    }
    if (now.routines > atMatchStart_.routines) {
      Fail(fmt::format("{} routines run on the lasting objects after the match, {} before it", now.routines,
                       atMatchStart_.routines));
    }
  }
}

// A frame into the clean-up scene (tweens of dead owners are dropped on their next advance):
// everything alive is the clean-up scene's or the lasting objects'.
void InvariantChecker::CheckCleanUp() {
  cleanUpChecked_ = true;
  std::size_t inTree = 0;
  std::size_t routines = 0;
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) CountSubtree(*engine_.Root(i), inTree, routines);
  if (engine_.LiveObjectCount() != inTree) {
    Fail(fmt::format("{} objects are alive but only {} are in the scene", engine_.LiveObjectCount(), inTree));
  }
  if (engine_.RunningRoutineCount() != routines) {
    Fail(fmt::format("{} routines run but only {} belong to objects in the scene",
                     engine_.RunningRoutineCount(), routines));
  }
  if (engine_.Tweens().Count() != 0) {
    Fail(fmt::format("{} tweens are left after the clean-up", engine_.Tweens().Count()));
  }
  // Whether the manager object itself lives, which no model of the match can say.
  if (GameManager::instance != nullptr) Fail("the match manager outlived its scene");
}

void InvariantChecker::AtEnd() {
  const int submissions = tournament_.SubmissionAttempts() - submissionsBefore_;
  const int handOvers = tournament_.HandOvers() - handOversBefore_;
  if (submissions != 1) Fail(fmt::format("{} submissions in the match", submissions));
  if (handOvers != 1) Fail(fmt::format("{} hand-overs in the match", handOvers));
  if (engine_.ActiveSceneName() != kCleanUpScene)
    Fail(fmt::format("the match ended in \"{}\", not \"{}\"", engine_.ActiveSceneName(), kCleanUpScene));
  if (!cleanUpChecked_ && cleanedUp_) CheckCleanUp();
  if (!boardsChecked_ && matchOpened_) Fail("the boards were never filled");
}

}  // namespace daub
