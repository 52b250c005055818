// The start-up shared by every subcommand: the engine with its screen, stored settings, random
// seed, audio device and platform services; the scenes registered; the start-up scene loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "boot/AppOptions.h"
#include "boot/PlatformServices.h"
#include "engine/Engine.h"

namespace daub {

class App {
 public:
  enum class Storage {
    DataFolder,          // the --data-dir folder, else the user's data folder (play, drive)
    InMemoryUnlessGiven  // the --data-dir folder when given, else nothing on disk (snapshot, sim)
  };
  struct Config {
    AppOptions options;
    Storage storage = Storage::DataFolder;
    std::uint64_t defaultSeed = 1;        // used when --seed is not given
    std::function<void(Engine&)> scenes;  // null: the game's scene catalog
    std::string startScene = "Init";
  };

  explicit App(Config config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Engine& GetEngine() { return *engine_; }
  const AppOptions& Options() const { return config_.options; }
  PlatformServices& Platform() { return *platform_; }
  std::uint64_t Seed() const { return seed_; }

  // Registers the scenes and asks for the start scene; it opens on the next frame.
  void Boot();
  // The two halves of Boot, for callers that check the scenes in between.
  void RegisterScenes();
  void LoadStartScene();

 private:
  Config config_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PlatformServices> platform_;
};

}  // namespace daub
