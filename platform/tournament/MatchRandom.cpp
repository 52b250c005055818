#include "platform/tournament/MatchRandom.h"

#include "engine/Engine.h"
#include "platform/tournament/TournamentPlatform.h"

namespace daub {

float MatchRandom::Value() {
  TournamentPlatform& platform = TournamentPlatform::Instance();
  if (platform.IsMatchInProgress()) return platform.MatchRandomFloat();
  if (Engine* engine = Engine::CurrentOrNull()) return engine->Random().NextFloat();
  static Pcg32 fallback;  // no engine: unit tests of pure helpers
  return fallback.NextFloat();
}

int MatchRandom::Range(int a, int b) {
  if (b <= a) return a;
  const float u = Value();
  const int k = a + static_cast<int>(u * static_cast<float>(b - a));
  // u < 1 keeps k below b, except where the float product rounds up to (b - a).
  return k < b ? k : b - 1;
}

}  // namespace daub
