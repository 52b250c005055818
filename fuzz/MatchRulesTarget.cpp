// Fuzz target "match_rules": the real game, headless, given a match record it has never seen:
// any rules (keys and values), a cash flag that is true, false or absent, any seed, stored
// settings in and out of range, a platform and an ad service that answer as the input says, and
// taps anywhere for a bounded number of frames. The game never crashes, resolves the mode to one
// or two boards, and submits and hands over at most once per match.
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "boot/App.h"
#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "game/match/GameController.h"
#include "game/match/GameManager.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub::fuzz {
namespace {

// A whole match, game over included, is about 8,300 frames; the bound lets the fuzzer reach the
// end now and then.
constexpr int kMaxFrames = 10000;

void StoreFuzzedSettings(FuzzInput& in, SettingsStore& store) {
  for (const char* key : {"GameMode", "z_game", "voiceID", "IsHapticEnabled", "TutorialIsPassed", "Inited"}) {
    if (!in.Bool()) continue;
    // Mostly values near the range the game writes, sometimes anything.
    store.SetInt(key,
                 in.Bool() ? static_cast<int>(in.Int(-2, 5)) : static_cast<int>(in.Int(INT_MIN, INT_MAX)));
  }
  static const float kFloats[] = {-3.0f, 0.0f, 0.5f, 1.0f, 7.0f, NAN, INFINITY, -INFINITY, 1e30f};
  for (const char* key : {"MusicVolume", "SoundVolume"}) {
    if (in.Bool()) store.SetFloat(key, kFloats[in.Int(0, std::size(kFloats) - 1)]);
  }
}

MatchInfo FuzzedMatch(FuzzInput& in, int number) {
  MatchInfo info;
  info.seed = in.Word();
  const auto rules = in.Int(0, 3);
  for (std::int64_t i = 0; i < rules; ++i) {
    std::string key = in.Pick({"GameMode", "mode", ""}, 24);
    std::string value = in.Pick({"1Card", "2Card", "", "2card", "2Card "}, 40);
    info.rules.emplace_back(std::move(key), std::move(value));
  }
  switch (in.Int(0, 2)) {
    case 0:
      break;  // the platform does not say
    case 1:
      info.cash = true;
      break;
    default:
      info.cash = false;
  }
  info.matchId = fmt::format("fuzz-{}", number);
  return info;
}

void ScriptServices(FuzzInput& in, ScriptedTournament& tournament, LocalAdService& ads) {
  static const ScriptedTournament::SubmitBehaviour kBehaviours[] = {
      ScriptedTournament::SubmitBehaviour::Success, ScriptedTournament::SubmitBehaviour::Failure,
      ScriptedTournament::SubmitBehaviour::Silent};
  tournament.SetSubmitBehaviour(kBehaviours[in.Int(0, 2)], static_cast<float>(in.Int(0, 40)) * 0.25f);
  ads.SetLoadOutcome(in.Bool() ? LocalAdService::LoadOutcome::Fail : LocalAdService::LoadOutcome::Ok);
  static const LocalAdService::ShowOutcome kShows[] = {LocalAdService::ShowOutcome::Completed,
                                                       LocalAdService::ShowOutcome::Skipped,
                                                       LocalAdService::ShowOutcome::Fail};
  ads.SetShowOutcome(kShows[in.Int(0, 2)]);
}

void CheckMatchState(Engine& engine, const ScriptedTournament& tournament, int matchesBegun) {
  Expect(tournament.Submissions() <= matchesBegun, "more submissions than matches");
  Expect(tournament.HandOvers() <= matchesBegun, "more hand-overs than matches");
  if (GameManager::instance == nullptr) return;
  Expect(GameManager::gameMode == 1 || GameManager::gameMode == 2, "the game mode is neither 1 nor 2");
  const int stored = engine.Settings().GetInt("GameMode", 1);
  Expect(stored == 1 || stored == 2, "a stored game mode other than 1 or 2 reached a match");
  Expect(GameManager::activeBoardID >= 0 && GameManager::activeBoardID < GameManager::gameMode,
         "the board in view does not exist");
  Expect(std::isfinite(GameManager::instance->remainingTime), "the clock is not a number");
}

}  // namespace

int RunMatchRulesInput(const std::uint8_t* data, std::size_t size) {
  QuietLog();
  FuzzInput in(data, size);
  App::Config config;
  config.storage = App::Storage::InMemoryUnlessGiven;
  config.options.seed = in.Word();
  App app(std::move(config));
  Engine& engine = app.GetEngine();
  StoreFuzzedSettings(in, engine.Settings());
  app.Boot();
  for (int i = 0; i < 120 && engine.ActiveSceneName() != "Menu"; ++i) engine.StepFixed();
  Expect(engine.ActiveSceneName() == "Menu", "the game did not reach the menu");

  ScriptedTournament& tournament = app.Platform().Tournament();
  ScriptServices(in, tournament, app.Platform().Ads());
  tournament.Launch(std::make_shared<GameController>());
  int matchesBegun = 0;
  tournament.BeginMatch(FuzzedMatch(in, ++matchesBegun));

  const Screen& screen = engine.GetScreen();
  int frames = 0;
  while (!in.Empty() && frames < kMaxFrames) {
    const std::uint8_t op = in.Byte();
    if (op < 0x80) {
      // A few frames, or (rarely) a long stretch, so that matches can run to their end.
      const int n = op < 0x7f ? op % 16 + 1 : 600;
      for (int i = 0; i < n && frames < kMaxFrames; ++i, ++frames) engine.StepFixed();
    } else if (op < 0xf8) {
      const auto x = static_cast<float>(in.Int(0, screen.width));
      const auto y = static_cast<float>(in.Int(0, screen.height));
      engine.Input().DispatchTap({x, y});
    } else if (op < 0xfc) {
      ScriptServices(in, tournament, app.Platform().Ads());
    } else if (op < 0xfe) {
      // The platform begins another match, whatever state this one is in.
      tournament.BeginMatch(FuzzedMatch(in, ++matchesBegun));
    } else {
      tournament.Exit();
    }
    CheckMatchState(engine, tournament, matchesBegun);
  }
  return 0;
}

}  // namespace daub::fuzz
