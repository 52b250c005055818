// The page's entry points: main starts the game on the browser's animation frames; the others
// are called by the page's script (web/page/pre.js).
#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "web/game/HostTournament.h"
#include "web/game/WebGame.h"
#include "web/game/WorkerChallengeBot.h"

namespace {

void Frame() {
  if (auto* game = daub::WebGame::Current()) game->Frame();
}

}  // namespace

extern "C" {

// Called by the page about once a second while the tab is hidden, when animation frames stop.
EMSCRIPTEN_KEEPALIVE void daub_hidden_frame() {
  if (auto* game = daub::WebGame::Current()) game->HiddenFrame();
}

// Called back by the page once the sound effects and music are fetched.
EMSCRIPTEN_KEEPALIVE void daub_sounds_ready() {
  if (auto* game = daub::WebGame::Current()) game->SoundsReady();
}

// A message from the host page (already checked to come from the framing page of its origin).
EMSCRIPTEN_KEEPALIVE void daub_host_message(const char* text) {
  if (auto* host = daub::HostTournament::Current()) host->Receive(text);
}

// The page is being hidden or closed: what the game has not saved yet is saved now.
EMSCRIPTEN_KEEPALIVE void daub_save_now() {
  if (auto* game = daub::WebGame::Current()) game->SaveNow();
}

#ifndef DAUB_TOURNAMENT_BUILD
// Plays the challenge bot's match a message names, in the bot's worker (web/page/bot-worker.js);
// the summary goes to the page's print, as `daub sim --json` prints it.
EMSCRIPTEN_KEEPALIVE int daub_run_challenge(const char* message) {
  const int status = daub::WorkerChallengeBot::RunInWorker(message, std::cout, std::cerr);
  std::cout.flush();
  std::fflush(stdout);
  return status;
}

// One driver request in, its reply out (valid until the next call): window.daubDrive.
EMSCRIPTEN_KEEPALIVE const char* daub_drive(const char* request) {
  static std::string reply;
  auto* game = daub::WebGame::Current();
  if (game != nullptr) {
    reply = game->Drive(request);
  } else {
    const std::string& problem = daub::WebGame::StartProblem();
    reply = nlohmann::json{{"ok", false},
                           {"error",
                            {{"type", problem.empty() ? "unavailable" : "badRequest"},
                             {"message", problem.empty() ? "the game has not started" : problem}}}}
                .dump();
  }
  return reply.c_str();
}
#endif

}  // extern "C"

int main() {
  if (!daub::WebGame::Start()) return 1;
  // Every animation frame of the page; main returns, and the game lives on in the page.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
