#include "FrontFixture.h"

#include "engine/Log.h"
#include "engine/Ui.h"
#include "frontend/SettingsPanelController.h"
#include "presentation/AudioManager.h"
#include "presentation/Vibration.h"
#include "scenes/front/FrontScenes.h"
#include "scenes/game/GameScene.h"

namespace daub::testing {

FrontFixture::FrontFixture() {
  auto device = std::make_unique<RecordingAudioDevice>();
  audio = device.get();
  engine.SetAudioDevice(std::move(device));
  auto tournament = std::make_unique<ScriptedTournament>();
  platform = tournament.get();
  TournamentPlatform::Install(std::move(tournament));
  auto motor = std::make_unique<RecordingVibration>();
  vibration = motor.get();
  VibrationDevice::Install(std::move(motor));
  auto adService = std::make_unique<LocalAdService>();
  ads = adService.get();
  AdService::Install(std::move(adService));
  engine.AddService([](float dt) { TournamentPlatform::Instance().Update(dt); });
  engine.AddService([](float dt) { AdService::Instance().Update(dt); });

  engine.RegisterScene("Init", BuildInitScene);
  engine.RegisterScene("Menu", BuildMenuScene);
  engine.RegisterScene("Game", BuildGameScene);
  engine.RegisterScene("Dummy", BuildDummyScene);

  Log::ClearMemory();
  // Process-wide flags start as they do in a fresh process.
  SettingsPanelController::isHapticFeedbackEnabled = 0;
  Vibration::isEnabled = false;
  SettingsPanelController::voiceID = 0;
  AudioManager::globalSoundState = false;
  AudioManager::globalMusicState = false;
}

FrontFixture::~FrontFixture() {
  // The services go first: nothing may call back into a dying engine.
  TournamentPlatform::Install(nullptr);
  AdService::Install(nullptr);
  VibrationDevice::Install(nullptr);
}

void FrontFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.StepFixed();
}

void FrontFixture::StepSeconds(float seconds) {
  const int frames = static_cast<int>(seconds / engine.fixedFrameTime + 0.5f);
  Step(frames);
}

bool FrontFixture::StepUntilScene(const std::string& scene, float maxSeconds) {
  for (float t = 0; t < maxSeconds; t += engine.fixedFrameTime) {
    if (engine.ActiveSceneName() == scene && engine.PendingSceneName().empty()) return true;
    engine.StepFixed();
  }
  return engine.ActiveSceneName() == scene;
}

void FrontFixture::BootToMenu() {
  engine.LoadScene("Init");
  ASSERT_TRUE(StepUntilScene("Menu"));
  Step();
}

SceneObject& FrontFixture::At(const std::string& path) {
  const auto found = engine.FindByPath(path);
  if (found.size() != 1) {
    ADD_FAILURE() << path << " matches " << found.size() << " active objects";
    static SceneObject* none = nullptr;
    if (none == nullptr) none = &engine.CreateObject("<none>");
    return *none;
  }
  return *found.front();
}

bool FrontFixture::IsShown(const std::string& path) { return !engine.FindByPath(path).empty(); }

std::string FrontFixture::TextOf(const std::string& path) {
  SceneObject& o = At(path);
  const auto* text = o.GetComponentInChildren<Text>();
  return text != nullptr ? text->Content() : std::string("<no text>");
}

std::string FrontFixture::Tap(const std::string& path) {
  const Screen& screen = engine.GetScreen();
  const Rect r =
      UiLayout::ScreenRect(At(path), static_cast<float>(screen.width), static_cast<float>(screen.height));
  const TapResult result = engine.Input().DispatchTap(r.Center());
  return result.fired != nullptr ? result.fired->Name() : std::string();
}

std::string FrontFixture::Touch(const std::string& path) {
  const Vec2 centre = engine.Input().TouchRect(At(path)).Center();
  std::string fired;
  const Connection taps = engine.Input().onTap.Subscribe([&](Vec2, const TapResult& result) {
    if (result.fired != nullptr) fired = result.fired->Name();
  });
  engine.Input().Pointers().Press(1, centre);
  engine.Input().Pointers().Release(1, centre);
  return fired;
}

std::vector<RecordingAudioDevice::Record> FrontFixture::OneShots() const {
  std::vector<RecordingAudioDevice::Record> out;
  for (const auto& r : audio->Plays()) {
    if (!r.loop) out.push_back(r);
  }
  return out;
}

std::vector<nlohmann::json> FrontFixture::Only(const std::vector<nlohmann::json>& events,
                                               const std::string& key) {
  std::vector<nlohmann::json> out;
  for (const auto& e : events) {
    if (e.contains(key)) out.push_back(e);
  }
  return out;
}

bool FrontFixture::LogHas(const std::string& text) {
  for (const LogLine& line : Log::Lines()) {
    if (line.text == text) return true;
  }
  return false;
}

}  // namespace daub::testing
