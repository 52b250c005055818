// Replays every stored fuzz input with the ordinary compiler: the seed corpora and the inputs
// that once broke something (fuzz/regressions/<target>/). A broken property aborts the program,
// so the file being replayed is named on standard error first.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/FuzzTargets.h"

namespace daub::fuzz {

// Test names and messages show the target by name.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

char replaying[4096];

void NameTheInput(int signal) {
  const char lead[] = "\nfuzz replay: failed on ";
  (void)!::write(STDERR_FILENO, lead, sizeof lead - 1);
  (void)!::write(STDERR_FILENO, replaying, std::strlen(replaying));
  (void)!::write(STDERR_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::vector<fs::path> InputsIn(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
      out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Returns how many inputs were replayed.
std::size_t Replay(const FuzzTarget& target, const char* kind) {
  std::size_t count = 0;
  for (const fs::path& path : InputsIn(fs::path(DAUB_FUZZ_DIR) / kind / target.name)) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::snprintf(replaying, sizeof replaying, "%s", path.c_str());
    target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++count;
  }
  replaying[0] = '\0';
  return count;
}

class FuzzReplay : public ::testing::TestWithParam<FuzzTarget> {
 protected:
  void SetUp() override {
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, NameTheInput);
  }
  void TearDown() override {
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, SIG_DFL);
  }
};

TEST_P(FuzzReplay, SeedCorpus) {
  EXPECT_GT(Replay(GetParam(), "corpus"), 0u) << "every target keeps a seed corpus";
}

TEST_P(FuzzReplay, Regressions) { Replay(GetParam(), "regressions"); }

// The empty input and a few odd ones, whatever the corpus holds.
TEST_P(FuzzReplay, DegenerateInputs) {
  const std::vector<std::string> inputs{"", std::string(1, '\0'), std::string(64, '\xff'), "{",
                                        "\n--backup--\n"};
  for (const std::string& input : inputs) {
    std::snprintf(replaying, sizeof replaying, "a degenerate input of %zu bytes", input.size());
    GetParam().entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace daub::fuzz
