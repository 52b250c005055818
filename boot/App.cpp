#include "boot/App.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "local/PlatformScenes.h"
#include "scenes/SceneCatalog.h"

namespace daub {

App::App(Config config) : config_(std::move(config)) {
  const AppOptions& o = config_.options;
  engine_ = std::make_unique<Engine>();
  engine_->fixedFrameTime = o.dt;
  engine_->devMode = o.dev;

  Screen screen = engine_->GetScreen();
  screen.width = o.screenWidth;
  screen.height = o.screenHeight;
  screen.deviceModel = o.deviceModel;
  screen.safeArea.top = o.safeAreaTop;
  screen.safeArea.bottom = o.safeAreaBottom;
  engine_->SetScreen(std::move(screen));

  if (o.dataDir) {
    engine_->SetSettings(std::make_unique<SettingsStore>(*o.dataDir));
  } else if (config_.storage == Storage::DataFolder) {
    engine_->SetSettings(std::make_unique<SettingsStore>(DefaultDataFolder()));
  } else {
    engine_->SetSettings(std::make_unique<SettingsStore>());
  }

  seed_ = o.seed.value_or(config_.defaultSeed);
  engine_->Random().Seed(seed_);
  // The real sound device comes with the desktop audio; until then every build records.
  engine_->SetAudioDevice(std::make_unique<RecordingAudioDevice>());
  platform_ = std::make_unique<PlatformServices>(*engine_, o.localPlatform, o.platformFailSubmit, seed_,
                                                 o.challengeBot);
}

App::~App() {
  // Services hold on to the engine; they go first.
  platform_.reset();
  engine_.reset();
}

void App::Boot() {
  RegisterScenes();
  LoadStartScene();
}

void App::RegisterScenes() {
  if (config_.scenes) {
    config_.scenes(*engine_);
  } else {
    daub::RegisterScenes(*engine_);
    RegisterPlatformScenes(*engine_);
  }
}

void App::LoadStartScene() { engine_->LoadScene(config_.startScene); }

}  // namespace daub
