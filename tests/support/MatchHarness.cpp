#include "tests/support/MatchHarness.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/Config.h"
#include "game/match/GameController.h"
#include "game/match/GameManager.h"
#include "local/PlatformScenes.h"
#include "scenes/SceneCatalog.h"

namespace daub {
namespace {}  // namespace

PlayableCentre::PlayableCentre(bool playable) : previous_(Config::isMiddleButtonPlayable) {
  Config::isMiddleButtonPlayable = playable;
}

PlayableCentre::~PlayableCentre() { Config::isMiddleButtonPlayable = previous_; }

MatchHarness::MatchHarness(Screen screen) {
  Log::SetSink(Log::Sink::None);
  firstLogLine_ = Log::LastNumber();
  engine.SetScreen(std::move(screen));
  RegisterScenes(engine);
  RegisterPlatformScenes(engine);
  platform = &services.Tournament();
  // Boots as the game does: the start-up scene, then the menu.
  engine.LoadScene("Init");
  Until([this] { return engine.ActiveSceneName() == "Menu"; }, 10);
}

MatchHarness::~MatchHarness() = default;

void MatchHarness::Begin(const std::string& rule, std::optional<bool> cash, std::uint64_t seed) {
  BeginWith(MatchInfo{seed, cash, {{"mode", rule}}, "test"});
}

void MatchHarness::BeginWith(MatchInfo info) {
  if (!platform->IsLaunched()) platform->Launch(std::make_shared<GameController>());
  // One match at a time, each id once: the next match abandons a running one, as the platform's
  // exit does, and every match gets an id of its own.
  if (platform->IsMatchInProgress()) platform->Exit();
  info.matchId += fmt::format("-{}", ++matchesBegun_);
  platform->BeginMatch(std::move(info));
  engine.StepFixed();
}

void MatchHarness::BeginAndStart(const std::string& rule, std::optional<bool> cash, std::uint64_t seed) {
  Begin(rule, cash, seed);
  Until([] { return GameManager::gameIsStarted; }, 20);
}

void MatchHarness::Frames(int n) {
  for (int i = 0; i < n; ++i) engine.StepFixed();
}

void MatchHarness::Seconds(float seconds) {
  const int frames = static_cast<int>(seconds / engine.fixedFrameTime + 0.5f);
  Frames(frames);
}

bool MatchHarness::Until(const std::function<bool()>& done, float maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / engine.fixedFrameTime + 0.5f);
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine.StepFixed();
  }
  return done();
}

SceneObject* MatchHarness::Find(const std::string& path) const {
  const auto found = engine.FindByPath(path);
  return found.size() == 1 ? found.front() : nullptr;
}

std::string MatchHarness::Tap(const std::string& path) {
  SceneObject* target = Find(path);
  if (target == nullptr) return "";
  const Screen& screen = engine.GetScreen();
  const Rect rect =
      UiLayout::ScreenRect(*target, static_cast<float>(screen.width), static_cast<float>(screen.height));
  std::string fired;
  const Connection tapObserver = engine.Input().onTap.Subscribe([&fired](Vec2, const TapResult& result) {
    if (result.fired != nullptr) fired = result.fired->Name();
  });
  engine.Input().QueueTap(rect.Center());
  engine.StepFixed();
  return fired;
}

BingoBoardController* MatchHarness::Board(int id) const {
  SceneObject* board = Find("Board_" + std::to_string(id));
  return board != nullptr ? board->GetComponent<BingoBoardController>() : nullptr;
}

BingoButtonController* MatchHarness::Cell(int board, int index) const {
  SceneObject* cell = Find("Board_" + std::to_string(board) + "/Button_" + std::to_string(index));
  return cell != nullptr ? cell->GetComponent<BingoButtonController>() : nullptr;
}

int MatchHarness::CellWithNumber(int board, int number) const {
  const BingoBoardController* b = Board(board);
  if (b == nullptr) return -1;
  const auto numbers = b->CellNumbers();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] == number) return static_cast<int>(i);
  }
  return -1;
}

TopBallController& MatchHarness::SetCalled(const std::vector<int>& numbers, float remaining) {
  BingoNumberGenerator::spawnedNumbers = numbers;
  BingoNumberGenerator::spawnedBalls.clear();
  SceneObject& ball = engine.CreateObject("TestBall");
  auto& controller = ball.AddComponent<TopBallController>();
  controller.number = numbers.empty() ? 0 : numbers.back();
  controller.remainingTimePercent = remaining;
  controller.SetEnabled(false);  // holds its countdown where the test put it
  for (std::size_t i = 0; i < numbers.size(); ++i) BingoNumberGenerator::spawnedBalls.emplace_back(nullptr);
  if (!numbers.empty()) BingoNumberGenerator::spawnedBalls.back() = &controller;
  return controller;
}

int MatchHarness::NumberOnNoBoard() const {
  for (int n = 1; n <= 75; ++n) {
    bool onBoard = false;
    for (int b = 0; b < 2; ++b) {
      const BingoBoardController* board = Board(b);
      if (board == nullptr) continue;
      const auto numbers = board->CellNumbers();
      onBoard = onBoard || std::find(numbers.begin(), numbers.end(), n) != numbers.end();
    }
    if (!onBoard) return n;
  }
  return 0;
}

void MatchHarness::CallEverythingOffBoard() {
  const int newest = NumberOnNoBoard();
  std::vector<int> called;
  for (int n = 1; n <= 75; ++n) {
    if (n != newest) called.push_back(n);
  }
  called.push_back(newest);
  SetCalled(called, 1);
}

void MatchHarness::Daub(int board, int index) {
  if (BingoButtonController* cell = Cell(board, index)) cell->OnClick();
}

int MatchHarness::NumberAt(int board, int index) const {
  const BingoButtonController* cell = Cell(board, index);
  return cell != nullptr ? cell->numberValue : 0;
}

const std::vector<nlohmann::json>& MatchHarness::Events() {
  for (auto& e : engine.Events().Take()) events_.push_back(std::move(e));
  return events_;
}

void MatchHarness::ClearEvents() {
  Events();
  events_.clear();
}

std::vector<nlohmann::json> MatchHarness::EventsWith(const std::string& key) {
  std::vector<nlohmann::json> out;
  for (const auto& e : Events()) {
    if (e.contains(key)) out.push_back(e);
  }
  return out;
}

int MatchHarness::CountSound(int id) {
  int n = 0;
  for (const auto& e : EventsWith("sound")) n += e["sound"] == id ? 1 : 0;
  return n;
}

std::vector<std::string> MatchHarness::Texts() {
  std::vector<std::string> out;
  for (const auto& e : EventsWith("text")) out.push_back(e["text"].get<std::string>());
  return out;
}

std::vector<std::string> MatchHarness::LogSince(std::int64_t line) const {
  std::vector<std::string> out;
  for (const LogLine& l : Log::Lines()) {
    if (l.number > line) out.push_back(l.text);
  }
  return out;
}

bool MatchHarness::LogContains(const std::string& text, std::int64_t since) const {
  for (const auto& l : LogSince(since < 0 ? firstLogLine_ : since)) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace daub
