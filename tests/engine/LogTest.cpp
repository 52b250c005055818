#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace daub {
namespace {

// The log is process-wide: each test starts from a quiet, empty log and leaves the defaults.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    Log::SetMemoryLimit(20000);
    Log::ClearMemory();
  }
  void TearDown() override {
    Log::SetSink(Log::Sink::Stderr);
    Log::SetMemoryLimit(20000);
    Log::ClearMemory();
  }
};

TEST_F(LogTest, LinesAreNumberedAndKeptWithTheirLevel) {
  const auto before = Log::LastNumber();
  Log::Info("<b>Init</b>");
  Log::Warning("Vop_Fail: no network");
  Log::Error("broken");
  ASSERT_EQ(Log::Lines().size(), 3u);
  EXPECT_EQ(Log::Lines()[0].number, before + 1);
  EXPECT_EQ(Log::Lines()[2].number, before + 3);
  EXPECT_EQ(Log::LastNumber(), before + 3);
  EXPECT_EQ(Log::Lines()[0].text, "<b>Init</b>") << "memory keeps the tags for the driver";
  EXPECT_EQ(Log::Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(Log::Lines()[2].level, LogLevel::Error);
}

TEST_F(LogTest, MemoryLimitDropsTheOldestLines) {
  Log::SetMemoryLimit(3);
  for (int i = 1; i <= 5; ++i) Log::Info("line " + std::to_string(i));
  ASSERT_EQ(Log::Lines().size(), 3u);
  EXPECT_EQ(Log::Lines().front().text, "line 3");
  EXPECT_EQ(Log::Lines().back().text, "line 5");
  Log::SetMemoryLimit(1);
  ASSERT_EQ(Log::Lines().size(), 1u) << "lowering the limit trims at once";
  EXPECT_EQ(Log::Lines().front().text, "line 5");
}

TEST_F(LogTest, ZeroLimitKeepsNothingButStillCounts) {
  Log::SetMemoryLimit(0);
  const auto before = Log::LastNumber();
  Log::Info("one");
  Log::Info("two");
  EXPECT_TRUE(Log::Lines().empty());
  EXPECT_EQ(Log::LastNumber(), before + 2) << "line numbers stay comparable with a full log";
}

TEST_F(LogTest, ObserversSeeEveryLineUntilRemoved) {
  Log::SetMemoryLimit(0);  // observers do not depend on memory
  std::vector<std::string> seen;
  const int id = Log::AddObserver([&](const LogLine& line) { seen.push_back(line.text); });
  Log::Info("a");
  Log::Warning("b");
  Log::RemoveObserver(id);
  Log::Info("c");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(LogTest, ObserverMayRemoveItselfAndOthersWhileCalled) {
  std::vector<std::string> seen;
  int second = 0;
  int first = 0;
  first = Log::AddObserver([&](const LogLine& line) {
    seen.push_back("first " + line.text);
    Log::RemoveObserver(first);
    Log::RemoveObserver(second);
  });
  second = Log::AddObserver([&](const LogLine& line) { seen.push_back("second " + line.text); });
  Log::Info("x");
  Log::Info("y");
  EXPECT_EQ(seen, (std::vector<std::string>{"first x"}));
}

TEST(LogRichText, StripAndAnsi) {
  struct Case {
    std::string in;
    std::string stripped;
    std::string ansi;
  };
  const std::vector<Case> cases{
      {"<b>No more ball is available to spawn!</b>", "No more ball is available to spawn!",
       "\x1b[1mNo more ball is available to spawn!\x1b[22m"},
      {"<color=green>Correct Pick!</color>", "Correct Pick!", "\x1b[38;2;0;128;0mCorrect Pick!\x1b[39m"},
      {"<color=#FF8000>hex</color>", "hex", "\x1b[38;2;255;128;0mhex\x1b[39m"},
      {"<color=\"red\">q</color>", "q", "\x1b[38;2;255;0;0mq\x1b[39m"},
      {"<i>it</i>", "it", "\x1b[3mit\x1b[23m"},
      // A nested colour returns to the outer one, not to the default.
      {"<color=red>a<color=blue>b</color>c</color>", "abc",
       "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m"},
      // Not tags: comparisons and unknown names stay as they are.
      {"3 < 5 and 7 > 2", "3 < 5 and 7 > 2", "3 < 5 and 7 > 2"},
      {"<u>under</u>", "<u>under</u>", "<u>under</u>"},
      // An unclosed tag is reset at the end of the line.
      {"<b>loud", "loud", "\x1b[1mloud\x1b[0m"},
      {"<size=40>big</size>", "big", "big"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Log::StripTags(c.in), c.stripped) << c.in;
    EXPECT_EQ(Log::ToAnsi(c.in), c.ansi) << c.in;
  }
}

// Captured stderr is a file, not a terminal: tags are stripped and levels prefixed.
TEST_F(LogTest, StderrSinkWritesPlainTextWhenNotATerminal) {
  ::testing::internal::CaptureStderr();
  Log::SetSink(Log::Sink::Stderr);
  Log::Info("<b>Init</b>");
  Log::Warning("<color=red>Vop_Fail: </color>timeout");
  Log::Error("broken");
  Log::SetSink(Log::Sink::None);
  Log::Info("not shown");
  const std::string out = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "Init\nWarning: Vop_Fail: timeout\nError: broken\n");
}

// A player's console hears of problems only; the driver still reads every line from memory.
TEST_F(LogTest, ProblemsSinkWritesWarningsAndErrorsOnly) {
  ::testing::internal::CaptureStderr();
  Log::SetSink(Log::Sink::StderrProblems);
  Log::Info("Scene Menu loaded");
  Log::Warning("no sound");
  Log::Error("broken");
  Log::SetSink(Log::Sink::None);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: no sound\nError: broken\n");
  ASSERT_EQ(Log::Lines().size(), 3u);
  EXPECT_EQ(Log::Lines().front().text, "Scene Menu loaded");
}

}  // namespace
}  // namespace daub
