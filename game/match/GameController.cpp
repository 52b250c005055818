/*
 * Turns the platform's begin and exit callbacks into scene loads through one helper.
 */
#include "game/match/GameController.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {
namespace {

// Without a current engine the request is dropped, so a callback outside its lifetime does
// nothing.
void Load(const char* scene) {
  if (Engine* engine = Engine::CurrentOrNull()) engine->LoadScene(scene);
}

}  // namespace

void GameController::OnMatchWillBegin(const MatchInfo&) {
  Log::Info(">> OnMatchWillBegin load game scene");
  Load("Game");
}

void GameController::OnPlatformWillExit() {
  Log::Info(">> OnPlatformWillExit load main menu scene");
  Load("Menu");
}

void GameController::OnProgressionRoomEnter() {}

}  // namespace daub
