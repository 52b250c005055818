/*
 * Starts real child processes through SpawnChild and checks where their streams go, what a failed
 * start reports and which descriptors stay open. Each test follows the same path: choose a route
 * per stream, spawn, talk to the child through the returned descriptors, then reap it by pid.
 * Waiting goes through ReadToEnd and Reap, which give up after a time limit, so a leaked pipe end
 * shows up as a failed check and not as a stuck run. A last test covers the path of the running
 * program.
 */
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "os/SelfPath.h"
#include "os/SpawnChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

// Guards against a hang only: every wait here ends in well under a second when the code is right.
constexpr int kHangGuardMs = 10000;

// Setting the descriptor to -1 makes a second call harmless. Without it, the repeated close could
// hit an unrelated descriptor that has since been given the same number.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Everything the descriptor gives until its end, or nothing if the end never comes.
std::optional<std::string> ReadToEnd(int fd) {
  std::string text;
  char chunk[256];
  while (true) {
    pollfd p{fd, POLLIN, 0};
    // The limit starts again with every chunk, so it bounds silence and not the whole read. poll
    // also wakes when the writer hangs up, and read then returns 0, the normal end.
    if (poll(&p, 1, kHangGuardMs) <= 0) return std::nullopt;
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

// The child's wait status once it ended, or nothing if it is still running after the guard.
std::optional<int> Reap(pid_t pid) {
  for (int waited = 0; waited < kHangGuardMs; waited += 5) {
    int status = 0;
    // Checks without blocking every 5 ms, about 2000 times in all. Success collects the child, so
    // a pid may be passed here only once.
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(5000);
  }
  // After the limit the child is killed and collected, so a failing test leaves no process behind.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return std::nullopt;
}

// A child started later must not hold an earlier child's pipe: when we close our end, the
// earlier child sees it at once (end of input, or a broken pipe), however many others run.
struct LaterChildCase {
  const char* name;
  std::string program;
  std::vector<std::string> args;
  bool closeInput;  // close our end of its input (else of its output)
};

// GoogleTest finds this by argument lookup and prints the case's name in messages.
void PrintTo(const LaterChildCase& c, std::ostream* out) { *out << c.name; }

class SpawnChildLaterChild : public ::testing::TestWithParam<LaterChildCase> {};

TEST_P(SpawnChildLaterChild, HoldsNoEndOfAnEarlierChildsPipe) {
  const LaterChildCase& c = GetParam();
  SpawnStreams pipes;
  pipes.input.route = StreamRoute::Pipe;
  pipes.output.route = StreamRoute::Pipe;
  SpawnedChild first = SpawnChild(c.program, c.args, pipes);
  ASSERT_TRUE(first.Started()) << first.failure;
  SpawnStreams quiet;
  quiet.input.route = StreamRoute::Null;
  quiet.output.route = StreamRoute::Null;
  // Started while the first child's pipes are open, which is when it could inherit our ends of
  // them. Its 30 seconds outlast the 10 second guard, so an inherited end makes Reap time out and
  // cannot go unnoticed.
  const SpawnedChild later = SpawnChild("/bin/sleep", {"30"}, quiet);
  ASSERT_TRUE(later.Started()) << later.failure;

  // cat ends when its input does. The shell loop uses echo as its condition, so a broken pipe ends
  // it by signal or by the failed write.
  CloseFd(c.closeInput ? first.input : first.output);
  const std::optional<int> status = Reap(first.pid);
  // Clean-up comes before the check, and only the presence of a status is checked, since the child
  // may end by signal.
  kill(later.pid, SIGKILL);
  waitpid(later.pid, nullptr, 0);
  CloseFd(first.input);
  CloseFd(first.output);
  EXPECT_TRUE(status.has_value()) << "the first child never saw its pipe closed: the later one holds it";
}

INSTANTIATE_TEST_SUITE_P(
    SpawnChildTest, SpawnChildLaterChild,
    ::testing::Values(LaterChildCase{"InputEnds", "/bin/cat", {}, true},
                      // A worker whose reader went away must not block on a full pipe forever.
                      LaterChildCase{"OutputBreaks", "/bin/sh", {"-c", "while echo row; do :; done"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnChildTest, RoutesEachStreamWhereAsked) {
  test::TempDir dir;
  // One line in, one line out on each stream. With /dev/null as input, read finds the end at once
  // and the line stays empty, hence "out:" with nothing after it.
  const std::string script = "read line; echo \"out:$line\"; echo \"err:$line\" >&2";
  struct Case {
    const char* name;
    StreamRoute input;
    StreamRoute error;
    std::string expectedOutput;
    std::string expectedError;
  };
  const Case cases[] = {
      {"all piped", StreamRoute::Pipe, StreamRoute::Pipe, "out:hello\n", "err:hello\n"},
      {"error to a file", StreamRoute::Pipe, StreamRoute::File, "out:hello\n", "err:hello\n"},
      {"input from /dev/null", StreamRoute::Null, StreamRoute::Pipe, "out:\n", "err:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path errorFile = dir / "err.txt";
    SpawnStreams streams;
    streams.input.route = c.input;
    streams.output.route = StreamRoute::Pipe;
    streams.error = {c.error, errorFile.string()};
    SpawnedChild child = SpawnChild("/bin/sh", {"-c", script}, streams);
    ASSERT_TRUE(child.Started()) << child.failure;
    // A descriptor comes back only for a piped stream; the other routes leave it negative.
    EXPECT_EQ(child.input >= 0, c.input == StreamRoute::Pipe);
    EXPECT_EQ(child.error >= 0, c.error == StreamRoute::Pipe);
    if (child.input >= 0) {
      ASSERT_EQ(write(child.input, "hello\n", 6), 6);
      CloseFd(child.input);
    }
    // Output is drained to its end before error is read. That works because the error text is
    // tiny; a child that filled the error pipe meanwhile would block.
    EXPECT_EQ(ReadToEnd(child.output), c.expectedOutput);
    if (child.error >= 0) {
      EXPECT_EQ(ReadToEnd(child.error), c.expectedError);
    }
    const std::optional<int> status = Reap(child.pid);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    if (c.error == StreamRoute::File) {
      // Read after the child was reaped, so its writes to the file are complete.
      EXPECT_EQ(test::ReadText(errorFile), c.expectedError);
    }
    CloseFd(child.output);
    CloseFd(child.error);
  }
}

// Listing the folder opens a descriptor of its own, which is counted too. It is there on each
// call, so comparing two counts still works.
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(SpawnChildTest, AChildThatCannotStartSaysWhyAndLeavesNoPipeOpen) {
  struct Case {
    const char* name;
    std::string program;
    std::string errorFile;
    std::string mentioned;
  };
  const Case cases[] = {
      {"no such program", "/nonexistent/daub-program", "", "/nonexistent/daub-program"},
      {"no program at all", "", "", "no program"},
      {"error file cannot be made", "/bin/true", "/nonexistent/folder/err.txt", "/bin/true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the streams are requested. An equal count afterwards shows that pipes made for
    // the failed start were closed again.
    const std::size_t before = OpenDescriptors();
    SpawnStreams streams;
    streams.input.route = StreamRoute::Pipe;
    streams.output.route = StreamRoute::Pipe;
    // Without an error file all three streams ask for pipes, which leaves the most to clean up.
    streams.error = c.errorFile.empty() ? ChildStream{StreamRoute::Pipe, {}}
                                        : ChildStream{StreamRoute::File, c.errorFile};
    const SpawnedChild child = SpawnChild(c.program, {}, streams);
    EXPECT_FALSE(child.Started());
    EXPECT_NE(child.failure.find(c.mentioned), std::string::npos) << child.failure;
    EXPECT_EQ(child.input, -1);
    EXPECT_EQ(child.output, -1);
    EXPECT_EQ(OpenDescriptors(), before);
  }
}

TEST(SelfPathTest, NamesThisTestProgram) {
  const std::filesystem::path self = SelfPath();
  EXPECT_TRUE(self.is_absolute()) << self;
  // Tied to the name of the built test program: renaming that binary means changing this line.
  EXPECT_EQ(self.filename(), "os_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(self));
}

}  // namespace
}  // namespace daub
