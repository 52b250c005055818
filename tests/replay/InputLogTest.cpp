#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

#include "replay/InputLogReader.h"
#include "replay/InputLogWriter.h"

namespace daub {
namespace {

// A number's bits, so that -0 and NaN compare exactly (memcpy: the browser build's library has no
// std::bit_cast).
template <typename Bits, typename Number>
Bits BitsOf(Number n) {
  static_assert(sizeof(Bits) == sizeof(Number));
  Bits bits{};
  std::memcpy(&bits, &n, sizeof bits);
  return bits;
}

// A small log with everything a log can hold: odd floats, both tap phases, a touch, a key, a state.
InputLog SampleLog() {
  InputLog log;
  log.build = "test+1";
  log.rulesVersion = 3;
  MatchStart& s = log.start;
  s.match = {0xfedcba9876543210ULL, false, {{"mode", "2Card"}, {"extra", "x"}}, "m-7"};
  s.settings =
      std::map<std::string, SettingsStore::Value>{{"GameMode", 2}, {"MusicVolume", 0.3f}, {"z_game", 3}};
  s.engineRandom = Pcg32::State{0x0123456789abcdefULL, 0x55ULL};
  Time t;
  t.time = 12.345678901234567;
  t.unscaledTime = 99.1;
  t.timeSinceLevelLoad = 1.0f / 3.0f;
  t.deltaTime = 1.0f / 60.0f;
  t.unscaledDeltaTime = 1.0f / 60.0f;
  t.frameCount = 777;
  t.targetFrameRate = 60;
  s.time = t;
  s.screen = {1080, 2400, "iPad Pro"};
  s.submit = ScriptedTournament::SubmitBehaviour::Failure;
  s.submitDelay = 0.7f;
  s.adsShow = LocalAdService::ShowOutcome::Skipped;
  s.localPlatform = true;
  log.frameTimes = {1.0f / 60, 1.0f / 60, 1.0f / 60, 0.0213f, 1.0f / 60};
  log.taps = {{0, true, {1.5f, 2.25f}, std::nullopt},
              {2, false, {540.1f, 960.7f}, std::string("Canvas/Board_0/Button_3"), true},
              {2, true, {3, 4}, std::string("Canvas/BingoButton")},
              {5, false, {0.1f, 0.2f}, std::nullopt}};
  log.keys = {{4, "F"}};
  log.finished = true;
  log.score = 4321;
  log.finalState = {{"score", {{"total", 4321}}}, {"remainingTime", 0.1f}};
  return log;
}

std::string Text(const InputLog& log) {
  std::ostringstream out;
  InputLogWriter::WriteAll(out, log);
  return out.str();
}

InputLog Parse(const std::string& text) {
  std::istringstream in(text);
  return InputLogReader::Read(in);
}

TEST(InputLogTest, WhatIsWrittenReadsBackBitForBit) {
  const InputLog log = SampleLog();
  const std::string text = Text(log);
  const InputLog back = Parse(text);
  EXPECT_EQ(back.build, log.build);
  EXPECT_EQ(back.rulesVersion, 3);
  EXPECT_EQ(back.start.match.seed, log.start.match.seed);
  EXPECT_EQ(back.start.match.rules, log.start.match.rules);
  EXPECT_EQ(back.start.match.cash, log.start.match.cash);
  EXPECT_EQ(back.start.settings, log.start.settings);
  EXPECT_EQ(back.start.engineRandom, log.start.engineRandom);
  EXPECT_EQ(BitsOf<std::uint64_t>(back.start.time->time), BitsOf<std::uint64_t>(log.start.time->time));
  EXPECT_EQ(back.start.time->timeSinceLevelLoad, log.start.time->timeSinceLevelLoad);
  EXPECT_EQ(back.start.time->frameCount, 777);
  EXPECT_EQ(back.start.screen.deviceModel, "iPad Pro");
  EXPECT_EQ(back.start.submit, ScriptedTournament::SubmitBehaviour::Failure);
  EXPECT_EQ(back.start.submitDelay, 0.7f);
  EXPECT_EQ(back.start.adsShow, LocalAdService::ShowOutcome::Skipped);
  EXPECT_TRUE(back.start.localPlatform);
  ASSERT_EQ(back.frameTimes.size(), log.frameTimes.size());
  for (std::size_t i = 0; i < log.frameTimes.size(); ++i)
    EXPECT_EQ(BitsOf<std::uint32_t>(back.frameTimes[i]), BitsOf<std::uint32_t>(log.frameTimes[i]));
  ASSERT_EQ(back.taps.size(), log.taps.size());
  for (std::size_t i = 0; i < log.taps.size(); ++i) {
    EXPECT_EQ(back.taps[i].frame, log.taps[i].frame);
    EXPECT_EQ(back.taps[i].betweenFrames, log.taps[i].betweenFrames);
    EXPECT_EQ(back.taps[i].point, log.taps[i].point);
    EXPECT_EQ(back.taps[i].hit, log.taps[i].hit);
    EXPECT_EQ(back.taps[i].touch, log.taps[i].touch);
  }
  // Only the touch says so: an exact tap's line is as it was before touches were told apart.
  EXPECT_EQ(text.find("\"touch\""), text.rfind("\"touch\""));
  ASSERT_EQ(back.keys.size(), 1u);
  EXPECT_EQ(back.keys[0].key, "F");
  EXPECT_EQ(back.score, 4321);
  EXPECT_EQ(back.finalState, log.finalState);
  // Writing it again gives the same text: nothing is lost or reordered.
  EXPECT_EQ(Text(back), text);
}

TEST(InputLogTest, RunsOfEqualFramesShareALine) {
  InputLog log = SampleLog();
  log.taps.clear();
  log.keys.clear();
  log.frameTimes.assign(9000, 1.0f / 60);
  const std::string text = Text(log);
  EXPECT_NE(text.find("\"n\":9000"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

// Replaces the first occurrence of `from` in the sample's text.
std::string Edited(const std::string& from, const std::string& to) {
  std::string text = Text(SampleLog());
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(InputLogTest, SafeAreaInsetsReadBackAndOldLogsHaveNone) {
  InputLog log = SampleLog();
  const std::string old = Text(log);
  EXPECT_EQ(old.find("safeArea"), std::string::npos) << "a screen without insets keeps the old form";
  EXPECT_EQ(Parse(old).start.screen.safeArea, SafeAreaInsets{});
  log.start.screen.safeArea = {132, 102, 0, 8};
  const std::string text = Text(log);
  const InputLog back = Parse(text);
  EXPECT_EQ(back.start.screen.safeArea, (SafeAreaInsets{132, 102, 0, 8}));
  EXPECT_EQ(Text(back), text);
  const auto edited = [&text](const std::string& from, const std::string& to) {
    std::string t = text;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  for (const std::string& bad : {edited("\"top\":132", "\"top\":-1"), edited("\"top\":132", "\"top\":2400"),
                                 edited("\"bottom\":102", "\"bottom\":\"a lot\"")}) {
    EXPECT_THROW(Parse(bad), InputLogError) << bad.substr(0, 400);
  }
}

TEST(InputLogTest, BadFilesAreRefusedWithTheLineAndTheReason) {
  const std::string good = Text(SampleLog());
  const std::string lastLineCut = good.substr(0, good.size() - 20);
  const std::string withoutEnd = good.substr(0, good.rfind("{\"end\""));
  struct Case {
    std::string name;
    std::string text;
    std::string says;
  };
  const std::vector<Case> cases{
      {"empty", "", "empty"},
      {"garbage",
       "\x7f"
       "ELF\x02\x01\x01 not a log at all\n",
       "not valid JSON"},
      {"someone else's JSON", "{\"hello\": 1}\n", "not a Daub input log"},
      {"cut in the last line", lastLineCut, "cut short"},
      {"no end record", withoutEnd, "cut short"},
      {"another format", Edited("\"format\":1", "\"format\":9"), "format 9"},
      {"missing seed", Edited("\"seed\":", "\"sead\":"), "match.seed"},
      {"end counts other frames", Edited("\"frames\":5", "\"frames\":6"), "counts 6 frames"},
      {"tap out of order",
       Edited("\"frame\":5,\"hit\":null,\"phase\":\"input\"", "\"frame\":1,\"hit\":null,\"phase\":\"input\""),
       "out of time order"},
      {"tap after the last frame",
       Edited("\"frame\":5,\"hit\":null,\"phase\":\"input\"",
              "\"frame\":50,\"hit\":null,\"phase\":\"input\""),
       "after the last one"},
      {"touch not a flag", Edited("\"touch\":true", "\"touch\":1"), "touch"},
      {"unknown phase", Edited("\"phase\":\"between\"", "\"phase\":\"later\""), "phase"},
      {"unknown line", Edited("\"key\":\"F\"", "\"kye\":\"F\""), "not a line of an input log"},
      {"more after the end", good + "{\"dt\":0.1,\"n\":1}\n", "more after the end"},
      {"negative frame time", Edited("\"dt\":0.02", "\"dt\":-0.02"), "frame time"},
      {"rules version 0", Edited("\"rulesVersion\":3", "\"rulesVersion\":0"), "rulesVersion"},
      {"rules version a text", Edited("\"rulesVersion\":3", "\"rulesVersion\":\"3\""), "rulesVersion"},
      {"rules version a fraction", Edited("\"rulesVersion\":3", "\"rulesVersion\":1.5"), "rulesVersion"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << c.name << ": read without complaint";
    } catch (const InputLogError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST(InputLogTest, ALogThatNamesNoRulesVersionIsOfTheFirstRules) {
  const std::string text = Edited("\"rulesVersion\":3,", "");
  ASSERT_EQ(text.find("rulesVersion"), std::string::npos);
  EXPECT_EQ(Parse(text).rulesVersion, 1);
  EXPECT_EQ(InputLog{}.rulesVersion, kRulesVersion) << "a log made now is of the rules of this build";
}

TEST(InputLogTest, MissingFileIsABadFileToo) {
  EXPECT_THROW(InputLogReader::ReadFile("/nonexistent/daub/log.jsonl"), InputLogError);
}

}  // namespace
}  // namespace daub
