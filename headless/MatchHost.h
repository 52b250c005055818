// One match in an engine of its own: a fresh application with in-memory settings and no
// renderer, booted to the menu, put in the state the match starts from, the platform launched with the game's
// match delegate and the match begun. The caller steps it frame by frame; a watcher follows the
// match to its hand-over and the clean-up scene, and every tap is counted on its way through.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "boot/AppOptions.h"
#include "engine/Events.h"
#include "engine/Input.h"
#include "replay/MatchStart.h"
#include "replay/MatchWatcher.h"

namespace daub {

class App;
class Engine;

class MatchHost {
 public:
  // Start-up reaches the menu in a few frames; more means something is wrong, and the match
  // begins anyway.
  static constexpr int kMaxBootFrames = 600;

  struct Options {
    bool journal = false;               // keep the event journal (nobody reads it in a simulation)
    bool snapshotAtSubmission = false;  // the watcher takes the state when the score is submitted
  };

  MatchHost(const MatchStart& start, Options options);
  ~MatchHost();
  MatchHost(const MatchHost&) = delete;
  MatchHost& operator=(const MatchHost&) = delete;

  // Launches the platform and begins the match; false if the platform refused.
  bool Begin();
  // One frame of `dt` seconds of real time.
  void Step(float dt);

  Engine& GetEngine();
  App& GetApp() { return *app_; }
  const MatchWatcher& Watcher() const { return *watcher_; }

  // Taps that reached a booster slot's button (a booster used), in all and by kind.
  int BoostersUsed() const { return boostersUsed_; }
  const std::array<int, 4>& BoostersUsedByKind() const { return boostersByKind_; }
  // Every tap dispatched, counted as it goes through: the host subscribes to the engine's taps
  // as it is made, so observers subscribed later hear of a tap once it is counted.
  int Taps() const { return taps_; }

 private:
  void Count(const TapResult& result);

  MatchStart start_;
  Options options_;
  std::unique_ptr<App> app_;
  std::unique_ptr<MatchWatcher> watcher_;
  int serviceId_ = 0;
  Connection tapsConnection_;
  int taps_ = 0;
  int boostersUsed_ = 0;
  std::array<int, 4> boostersByKind_{};
};

}  // namespace daub
