// A whole game scene under test: an engine with the game's scenes, a scripted tournament platform
// and the local ad service installed for the process, and helpers to begin a match, step time, tap objects by
// path and read what happened. One harness at a time: it owns the process's platform.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/PlatformServices.h"
#include "engine/Engine.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

class BingoBoardController;
class BingoButtonController;
class TopBallController;

// Flips the playable-centre rule for one test and puts it back.
class PlayableCentre {
 public:
  explicit PlayableCentre(bool playable);
  ~PlayableCentre();

 private:
  bool previous_;
};

class MatchHarness {
 public:
  explicit MatchHarness(Screen screen = {});
  ~MatchHarness();
  MatchHarness(const MatchHarness&) = delete;
  MatchHarness& operator=(const MatchHarness&) = delete;

  // Launches the platform (once) and begins a match; the game scene is open when it returns.
  void Begin(const std::string& rule = "1Card", std::optional<bool> cash = std::nullopt,
             std::uint64_t seed = 7);
  void BeginWith(MatchInfo info);
  // Begins and runs through the intro and countdown until the clock has started.
  void BeginAndStart(const std::string& rule = "1Card", std::optional<bool> cash = std::nullopt,
                     std::uint64_t seed = 7);

  void Frames(int n);
  void Seconds(float seconds);
  // Steps frame by frame until `done` holds; false when `maxSeconds` passed first.
  bool Until(const std::function<bool()>& done, float maxSeconds);

  SceneObject* Find(const std::string& path) const;
  // A tap at the centre of the object on screen, dispatched in the next frame's input phase.
  // Returns the name of the object whose button fired, or "" when none did.
  std::string Tap(const std::string& path);

  BingoBoardController* Board(int id) const;
  BingoButtonController* Cell(int board, int index) const;
  // The cell of `board` that holds `number`, or -1.
  int CellWithNumber(int board, int number) const;

  // Makes `numbers` the called numbers, the last one the newest ball, whose countdown has
  // `remaining` left. Nothing is called by itself while the match stays in its intro.
  TopBallController& SetCalled(const std::vector<int>& numbers, float remaining = 1);
  // All 75 numbers called, the newest being one that is on no board (so every daub is normal).
  void CallEverythingOffBoard();
  // A number on no board of the match, or 0.
  int NumberOnNoBoard() const;
  // Taps cell `index` of `board` as the cell's button would (the intro panel is not in the way).
  void Daub(int board, int index);
  int NumberAt(int board, int index) const;

  // Every journal event since the harness began (or since the last ClearEvents).
  const std::vector<nlohmann::json>& Events();
  void ClearEvents();
  std::vector<nlohmann::json> EventsWith(const std::string& key);
  int CountSound(int id);
  std::vector<std::string> Texts();
  std::vector<std::string> LogSince(std::int64_t line) const;
  // Lines written since the harness began (or since `since`, a log line number).
  bool LogContains(const std::string& text, std::int64_t since = -1) const;

  Engine engine;
  PlatformServices services{engine};  // the platform, ad service and vibration, ticked each frame
  ScriptedTournament* platform = nullptr;

 private:
  std::int64_t firstLogLine_ = 0;
  int matchesBegun_ = 0;
  std::vector<nlohmann::json> events_;
};

}  // namespace daub
