// The plausibility rule over many whole matches, recorded and verified in this process: the human
// bot's matches pass, the perfect bot's and the jitter bot's are flagged, on one board and on two.
// 240 matches, each played, recorded, read back and re-played: about a second in the default build.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "headless/Verifier.h"
#include "replay/InputLogReader.h"
#include "tests/support/BotRecording.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

constexpr std::uint64_t kSeeds = 40;

bool Says(const std::vector<std::string>& reasons, const std::string& text) {
  return std::any_of(reasons.begin(), reasons.end(),
                     [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

TEST(PersonOrScript, HumanBotMatchesPassAndScriptsAreFlaggedOverFortySeeds) {
  struct Case {
    std::string bot;
    bool person;
    // What a whole match shows of each script; the jitter bot waits past the 100 ms floor, so
    // only the whole-match judgements can see it.
    std::vector<std::string> says;
  };
  const std::vector<Case> cases{
      {"human", true, {}},
      {"perfect", false, {"sooner than 100 ms", "the median of", "were daubed within"}},
      {"jitter", false, {"the median of", "were daubed within"}},
  };
  test::TempDir dir;
  Log::SetSink(Log::Sink::None);
  for (const std::string rules : {"1Card", "2Card"}) {
    for (const Case& c : cases) {
      for (std::uint64_t index = 0; index < kSeeds; ++index) {
        const std::string what = c.bot + " " + rules + " " + std::to_string(index);
        const auto file = dir / "match.jsonl";
        test::RecordBotMatch({.bot = c.bot, .rules = rules, .cash = true, .index = index}, file);
        Log::SetSink(Log::Sink::None);
        const Verdict verdict = Verifier::Check(InputLogReader::ReadFile(file));
        EXPECT_TRUE(verdict.verified)
            << what << ": " << (verdict.differences.empty() ? "" : verdict.differences[0]);
        if (c.person) {
          EXPECT_TRUE(verdict.implausible.empty()) << what << ": " << verdict.implausible[0];
          continue;
        }
        EXPECT_FALSE(verdict.implausible.empty()) << what;
        for (const std::string& text : c.says)
          EXPECT_TRUE(Says(verdict.implausible, text)) << what << " does not say \"" << text << "\"";
      }
    }
  }
  Log::SetSink(Log::Sink::Stderr);
}

}  // namespace
}  // namespace daub
