// A headless engine with the front-end scenes registered and every outside service replaced by
// its recording or scripted double, plus the few helpers the front-end tests share: stepping by
// seconds, tapping an object through the input dispatcher, reading texts and played clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "platform/ads/LocalAdService.h"
#include "platform/haptics/RecordingVibration.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub::testing {

class FrontFixture : public ::testing::Test {
 protected:
  FrontFixture();
  ~FrontFixture() override;

  // Replaces the in-memory store (call before the first step).
  void UseStore(std::unique_ptr<SettingsStore> store) { engine.SetSettings(std::move(store)); }
  SettingsStore& Prefs() { return engine.Settings(); }

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until the scene is open (at most `maxSeconds`); false if it never came.
  bool StepUntilScene(const std::string& scene, float maxSeconds = 5);
  // Boots as the application does: "Init", then the menu.
  void BootToMenu();

  // The one active object at `path`; fails the test when there is none or several.
  SceneObject& At(const std::string& path);
  bool IsShown(const std::string& path);
  std::string TextOf(const std::string& path);
  // A press and release at the object's centre, dispatched now; the name of the object whose
  // handler took it, or "" when none did.
  std::string Tap(const std::string& path);
  // A finger lands on the middle of what a touch on the object hits and lifts there at once.
  std::string Touch(const std::string& path);

  // Clips played once (not loops), in order.
  std::vector<RecordingAudioDevice::Record> OneShots() const;
  std::vector<nlohmann::json> TakeEvents() { return engine.Events().Take(); }
  static std::vector<nlohmann::json> Only(const std::vector<nlohmann::json>& events, const std::string& key);
  static bool LogHas(const std::string& text);

  Engine engine;
  RecordingAudioDevice* audio = nullptr;
  ScriptedTournament* platform = nullptr;
  RecordingVibration* vibration = nullptr;
  LocalAdService* ads = nullptr;
};

}  // namespace daub::testing
