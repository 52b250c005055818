// docs/automation.md is the public description of the driver and the command line; these tests
// keep it true: whatever the program serves or accepts must be named there.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "boot/App.h"
#include "drive/DriveRegistry.h"
#include "drive/Driver.h"
#include "tests/support/MatchHarness.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

// The document sits beside the tests' fixtures' folder, in docs/.
std::string Document() {
  const std::filesystem::path path =
      std::filesystem::path(DAUB_FIXTURES_DIR).parent_path().parent_path() / "docs" / "automation.md";
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The part of the document from the heading that starts with `heading` to the next heading of
// the same or a higher level.
std::string Part(const std::string& doc, const std::string& heading) {
  const std::size_t start = doc.find("\n" + heading);
  if (start == std::string::npos) return {};
  const std::size_t level = heading.find(' ');
  std::size_t end = start + 1;
  while ((end = doc.find("\n#", end + 1)) != std::string::npos) {
    const std::size_t hashes = doc.find(' ', end + 1) - (end + 1);
    if (hashes <= level) break;
  }
  return doc.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool NamesWord(const std::string& text, const std::string& word) {
  const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isName(text[at - 1]);
    const std::size_t after = at + word.size();
    if (startsWord && (after == text.size() || !isName(text[after]))) return true;
  }
  return false;
}

TEST(AutomationDoc, NamesEveryDriverCommandInTheCommandTable) {
  const std::string drive = Part(Document(), "## `daub drive`");
  ASSERT_FALSE(drive.empty()) << "no '## `daub drive`' part";
  test::TempDir dir;
  AppOptions options;
  options.dataDir = dir.Path();
  App::Config config;
  config.options = options;
  App app(std::move(config));
  const Driver driver(app, MakeDriveRegistry());
  ASSERT_FALSE(driver.Commands().empty());
  for (const std::string& command : driver.Commands())
    EXPECT_NE(drive.find("\n| `" + command + "` |"), std::string::npos) << "no table row for " << command;
}

TEST(AutomationDoc, NamesEveryUntilConditionAndStateSection) {
  const std::string doc = Document();
  const std::string drive = Part(doc, "## `daub drive`");
  const std::string state = Part(doc, "### `state`");
  ASSERT_FALSE(state.empty()) << "no '### `state`' part";
  const DriveRegistry registry = MakeDriveRegistry();
  for (const std::string& key : registry.conditions.Keys())
    EXPECT_NE(drive.find("{\"" + key + "\": "), std::string::npos) << "condition " << key;
  for (const std::string& section : registry.state.Sections())
    EXPECT_NE(state.find("`" + section + "`"), std::string::npos) << "state section " << section;
}

// Every key of a two-board match's state, at any depth (the game-over texts and the events are
// described by their shape).
void CollectKeys(const json& value, const std::string& where,
                 std::set<std::pair<std::string, std::string>>& keys) {
  if (value.is_array()) {
    for (const json& item : value) CollectKeys(item, where, keys);
    return;
  }
  if (!value.is_object()) return;
  for (const auto& [key, child] : value.items()) {
    keys.insert({key, where});
    if (key != "breakdown" && key != "events") CollectKeys(child, where + "/" + key, keys);
  }
}

TEST(AutomationDoc, NamesEveryKeyOfAMatchsState) {
  const std::string state = Part(Document(), "### `state`");
  ASSERT_FALSE(state.empty());
  MatchHarness match;
  match.BeginAndStart("2Card");
  match.Seconds(6);
  const json reply = MakeDriveRegistry().state.Collect(match.engine);
  ASSERT_TRUE(reply.at("boosters").is_object());
  ASSERT_FALSE(reply.at("balls").at("onScreen").empty());
  std::set<std::pair<std::string, std::string>> keys;
  CollectKeys(reply, "state", keys);
  for (const auto& [key, where] : keys) EXPECT_TRUE(NamesWord(state, key)) << where << "/" << key;
}

// The options and subcommands `--help` lists, as `--name` and plain names.
struct HelpListing {
  std::vector<std::string> options;
  std::vector<std::string> subcommands;
};

HelpListing ListingOf(const std::string& help) {
  HelpListing listing;
  const std::regex option(R"(^  (?:-\w,)?(--[a-z][a-z-]*))");
  const std::regex subcommand(R"(^  ([a-z]+)  )");
  std::istringstream lines(help);
  bool inSubcommands = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Subcommands:", 0) == 0) inSubcommands = true;
    std::smatch m;
    if (std::regex_search(line, m, option)) listing.options.push_back(m[1]);
    if (inSubcommands && std::regex_search(line, m, subcommand)) listing.subcommands.push_back(m[1]);
  }
  return listing;
}

TEST(AutomationDoc, NamesEverySubcommandAndItsOptionsInItsOwnPart) {
  const std::string doc = Document();
  const std::string commandLine = Part(doc, "## Command line");
  const test::ProcessResult root = test::RunDaub({"--help"});
  ASSERT_EQ(root.exitStatus, 0) << root.err;
  const HelpListing top = ListingOf(root.out);
  ASSERT_GE(top.subcommands.size(), 5u) << root.out;
  const std::set<std::string> common(top.options.begin(), top.options.end());
  for (const std::string& option : top.options)
    EXPECT_TRUE(NamesWord(commandLine, option)) << "daub " << option;

  for (const std::string& name : top.subcommands) {
    EXPECT_NE(commandLine.find("`daub " + name), std::string::npos) << "daub " << name;
    const test::ProcessResult help = test::RunDaub({name, "--help"});
    ASSERT_EQ(help.exitStatus, 0) << name << ": " << help.err;
    // play has no part of its own: its options are the common ones and --record.
    const std::string part = name == "play" ? commandLine : Part(doc, "## `daub " + name);
    ASSERT_FALSE(part.empty()) << "no '## `daub " << name << "`' part";
    for (const std::string& option : ListingOf(help.out).options) {
      if (common.contains(option)) continue;
      EXPECT_TRUE(NamesWord(part, option) || (option == "--record" && NamesWord(commandLine, option)))
          << "daub " << name << " " << option;
    }
  }
}

TEST(AutomationDoc, NamesEveryOptionOfDaubVerifyInTheVerifyPart) {
  const std::string part = Part(Document(), "## `daub verify`");
  ASSERT_FALSE(part.empty());
  EXPECT_NE(part.find("`daub-verify`"), std::string::npos);
  const test::ProcessResult help = test::RunDaubVerify({"--help"});
  ASSERT_EQ(help.exitStatus, 0) << help.err;
  const HelpListing listing = ListingOf(help.out);
  EXPECT_GE(listing.options.size(), 3u) << help.out;
  for (const std::string& option : listing.options) {
    EXPECT_TRUE(option == "--help" || NamesWord(part, option)) << "daub-verify " << option;
  }
}

}  // namespace
}  // namespace daub
