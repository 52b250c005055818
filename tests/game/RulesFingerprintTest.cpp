// The rules version and the figures it stands for: a figure that decides a score cannot change
// while the version stays, since a verifier of the old version would call every new score forged.
#include <cstdint>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/match/Config.h"
#include "game/match/RulesFingerprint.h"
#include "game/match/RulesVersion.h"

namespace daub {
namespace {

// Every rules version that has been in play, with the fingerprint of its figures. Never edit a
// row: a new version gets a new one.
const std::map<int, std::uint64_t> kFingerprints{
    {1, 0x366d683328e7f533ULL},
};

TEST(RulesFingerprintTest, TheFiguresAreThoseOfTheRulesVersion) {
  const std::uint64_t now = RulesFingerprint::Of();
  const auto known = kFingerprints.find(kRulesVersion);
  ASSERT_NE(known, kFingerprints.end())
      << fmt::format("rules version {} has no fingerprint: add {{{}, 0x{:016x}ULL}} to the table",
                     kRulesVersion, kRulesVersion, now);
  EXPECT_EQ(known->second, now) << fmt::format(
      "a figure that decides a score changed under rules version {}: change kRulesVersion and add its "
      "fingerprint {{{}, 0x{:016x}ULL}}. The figures now:\n{}",
      kRulesVersion, kRulesVersion + 1, now, RulesFingerprint::Figures());
  // Other figures under a new number are new rules; the old ones under a new number are not.
  for (const auto& [version, fingerprint] : kFingerprints) {
    if (version != kRulesVersion) {
      EXPECT_NE(fingerprint, now) << "rules version " << kRulesVersion << " has the figures of " << version;
    }
  }
}

TEST(RulesFingerprintTest, TheHashIsFnv1aOverEveryFigure) {
  // The published FNV-1a 64-bit test vectors.
  EXPECT_EQ(RulesFingerprint::Fnv1a(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(RulesFingerprint::Fnv1a("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(RulesFingerprint::Fnv1a("foobar"), 0x85944171f73967e8ULL);

  const std::string figures = RulesFingerprint::Figures();
  for (const char* line :
       {"perfectDaubScore=200\n", "minTimerForPerfectDaub=0.55\n", "boosterExtraBallChance=0.25\n",
        "maxTime=120\n", "FreeNumber=4\n", "BoosterFillFor(F)=0.55\n",
        "pattern blackout=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24 true\n"}) {
    EXPECT_NE(figures.find(line), std::string::npos) << line << "in:\n" << figures;
  }
  // The grades as the functions give them: late at 0, fast above it, perfect from 0.55.
  EXPECT_NE(figures.find("GradeTimedDaub(edges)=LFFP\n"), std::string::npos) << figures;

  // The one figure a test may change shows in the fingerprint as a constant's change would.
  const std::uint64_t before = RulesFingerprint::Of();
  Config::isMiddleButtonPlayable = !Config::isMiddleButtonPlayable;
  const std::uint64_t changed = RulesFingerprint::Of();
  Config::isMiddleButtonPlayable = !Config::isMiddleButtonPlayable;
  EXPECT_NE(changed, before);
  EXPECT_EQ(RulesFingerprint::Of(), before) << "the fingerprint depends on more than the figures";
}

}  // namespace
}  // namespace daub
