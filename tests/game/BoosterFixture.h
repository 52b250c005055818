// A small game scene for the booster components: the booster part exactly as the game builds it,
// the players that record sounds, voices and texts, the score ledger, and two boards that fill
// themselves. A GameManager that never wakes stands in for the match's board lookup, so the
// clock, intro and ball calling stay out of the way; tests set the shared match state directly.
// The scripted platform and a recording motor are installed for the fixture's lifetime.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/boards/BingoBoardController.h"
#include "game/boosters/Booster.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "platform/haptics/RecordingVibration.h"
#include "platform/tournament/ScriptedTournament.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/VfxSpawner.h"
#include "presentation/Vibration.h"
#include "presentation/VoiceController.h"
#include "scenes/front/SceneContent.h"
#include "scenes/game/GameSceneParts.h"

namespace daub::test {

class BoosterFixture : public ::testing::Test {
 protected:
  ServiceSlot<TournamentPlatform>::Scoped platform{TournamentPlatform::Slot(),
                                                   std::make_unique<ScriptedTournament>()};
  ServiceSlot<VibrationDevice>::Scoped motor{VibrationDevice::Slot(), std::make_unique<RecordingVibration>()};
  Engine engine;
  GameSceneRefs refs;
  GameManager* gameManager = nullptr;
  std::vector<BingoBoardController*> boards;
  std::vector<nlohmann::json> events;
  std::int64_t firstLogLine = Log::LastNumber();

  void SetUp() override {
    ResetMatchState();
    Vibration::isEnabled = true;
    AudioManager::globalSoundState = true;
    engine.RegisterScene("BoosterTest", [this](Engine& e) { Build(e); });
    engine.LoadScene("BoosterTest");
    Step(6);  // wake, first frames, boards filled (they wait 0.05 s)
    GameManager::instance = gameManager;
    Events();  // start each test with an empty journal
  }

  void TearDown() override {
    if (GameManager::instance == gameManager) GameManager::instance = nullptr;
    Vibration::isEnabled = false;
    AudioManager::globalSoundState = false;
  }

  static void ResetMatchState() {
    GameManager::activeBoardID = 0;
    GameManager::gameIsPaused = GameManager::pauseTimerOnTopBall = false;
    GameManager::extraTime = GameManager::totalDecisionTime = 0;
  }

  void Build(Engine& e) {
    refs.engine = &e;
    refs.managers = &e.CreateObject("Managers");
    SceneObject& sfx = e.CreateObject("SfxPlayer", refs.managers);
    sfx.AddComponent<AudioSource>();
    auto& player = sfx.AddComponent<SfxPlayer>();
    player.availableSfx = content::SoundEffects();
    SceneObject& voice = e.CreateObject("VoiceController", refs.managers);
    voice.AddComponent<AudioSource>();
    auto& caller = voice.AddComponent<VoiceController>();
    caller.availableMaleVoice = content::Voice("male");
    caller.availableFemaleVoice = content::Voice("female");
    // Text templates that only need to exist: the spawner records what it shows.
    auto& spawner = refs.managers->AddComponent<VfxSpawner>();
    for (const char* name : {"GoodText", "BadText"})
      spawner.hudTextEffect.push_back({name, [](SceneObject&) {}});
    refs.managers->AddComponent<ScoreManager>();
    refs.canvas = &e.CreateObject("Canvas");
    refs.canvas->AddComponent<Canvas>();
    refs.canvas->AddComponent<CanvasScaler>().matchWidthOrHeight = 0;
    refs.canvasHolder = &Layer(e, "CanvasHolder", *refs.canvas);
    refs.topUi = &Layer(e, "TopUI", *refs.canvasHolder);
    refs.boardArea = &Layer(e, "BoardArea", *refs.canvasHolder);
    refs.bottomUi = &e.CreateObject("BottomUI", refs.canvasHolder);
    refs.bottomUi->EditRect()->sizeDelta = {1080, 300};
    refs.bottomUi->EditRect()->anchoredPosition = {0, -700, 0};
    refs.hud = &Layer(e, "HUD", *refs.canvasHolder);
    refs.panels = &Layer(e, "Panels", *refs.canvasHolder);
    BuildBoosterParts(refs);

    std::vector<Handle<SceneObject>> boardObjects;
    for (int id = 0; id < 2; ++id) {
      SceneObject& board = e.CreateObject("Board_" + std::to_string(id), refs.boardArea);
      auto& controller = board.AddComponent<BingoBoardController>();
      controller.boardID = id;
      boards.push_back(&controller);
      boardObjects.emplace_back(&board);
    }
    SceneObject& holder = e.CreateObject("SleepingGameManager");
    holder.SetActive(false);
    gameManager = &holder.AddComponent<GameManager>();
    gameManager->availableBingoBoards = boardObjects;
  }

  static SceneObject& Layer(Engine& e, const char* name, SceneObject& parent) {
    SceneObject& o = e.CreateObject(name, &parent);
    o.EditRect()->anchorMin = {0, 0};
    o.EditRect()->anchorMax = {1, 1};
    o.EditRect()->sizeDelta = {0, 0};
    return o;
  }

  // ---- time and input ----
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.StepFixed();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }
  // A finger on the object's centre, dispatched at the next frame's input phase.
  void Tap(SceneObject& object) {
    const Rect r = UiLayout::ScreenRect(object, static_cast<float>(engine.GetScreen().width),
                                        static_cast<float>(engine.GetScreen().height));
    engine.Input().QueueTap(r.Center());
    Step();
  }
  SceneObject& Find(const std::string& path) {
    auto found = engine.FindByPath(path);
    EXPECT_EQ(found.size(), 1u) << path;
    if (found.empty()) throw std::runtime_error("no object " + path);
    return *found.front();
  }

  // ---- the components ----
  BoosterController& Boosters() { return *BoosterController::instance; }
  BoosterButtonController& Slot(int i) {
    return *Boosters().availableBoosterButtonList[static_cast<std::size_t>(i)].Get();
  }
  float BarFill() { return Boosters().boosterBarUI->FillAmount(); }
  bool Shown(const Handle<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  SelectExtraBallController& ExtraBallPanel() {
    return *Boosters().selectExtraBallPanel->GetComponent<SelectExtraBallController>();
  }
  DaubNowPanelController& DaubNowPanel() {
    return *Boosters().daubNowPanel->GetComponent<DaubNowPanelController>();
  }
  // Stacks the named kind, as a full bar would if the draw had picked it.
  void Stack(Booster::boosterTypes kind) { Boosters().SpawnRandomBooster(static_cast<int>(kind)); }
  void UseSlotHolding(Booster::boosterTypes kind) {
    for (int i = 0; i < 3; ++i) {
      if (Slot(i).hasAlreadyBooster && Slot(i).associatedID == static_cast<int>(kind)) {
        Tap(Slot(i).Object());
        return;
      }
    }
    ADD_FAILURE() << "no slot holds booster " << static_cast<int>(kind);
  }
  // Leaves each board with exactly these free numbers (column lists B to O).
  void SetFreeNumbers(int board, const std::vector<int>& numbers) {
    BingoBoardController& b = *boards[static_cast<std::size_t>(board)];
    for (auto* list : {&b.column_B_FreeNumbers, &b.column_I_FreeNumbers, &b.column_N_FreeNumbers,
                       &b.column_G_FreeNumbers, &b.column_O_FreeNumbers}) {
      *list = std::make_shared<std::vector<int>>();
    }
    for (int n : numbers) {
      auto& list = n <= 15   ? b.column_B_FreeNumbers
                   : n <= 30 ? b.column_I_FreeNumbers
                   : n <= 45 ? b.column_N_FreeNumbers
                   : n <= 60 ? b.column_G_FreeNumbers
                             : b.column_O_FreeNumbers;
      list->push_back(n);
    }
  }

  // ---- what happened ----
  std::vector<nlohmann::json> Events() {
    for (auto& e : engine.Events().Take()) events.push_back(std::move(e));
    return std::exchange(events, {});
  }
  static int CountSound(const std::vector<nlohmann::json>& list, int id) {
    int n = 0;
    for (const auto& e : list) n += e.contains("sound") && e["sound"] == id ? 1 : 0;
    return n;
  }
  // A log line since the fixture began equal to `text`.
  bool LogHas(const std::string& text) const {
    for (const LogLine& line : Log::Lines()) {
      if (line.number > firstLogLine && line.text == text) return true;
    }
    return false;
  }
  static bool HasText(const std::vector<nlohmann::json>& list, const std::string& text,
                      const std::string& name) {
    for (const auto& e : list) {
      if (e.contains("text") && e["text"] == text && e["name"] == name) return true;
    }
    return false;
  }
};

}  // namespace daub::test
