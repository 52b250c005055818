// Sections that several areas fill: the owner's object and every extension's keys are merged.
#include <gtest/gtest.h>

#include "drive/DriveState.h"
#include "engine/Engine.h"

namespace daub {
namespace {

using nlohmann::json;

// The first extension comes before any owner exists, and the second comes after it. The whole
// object is compared, so a lost or extra key fails as well.
TEST(DriveStateTest, ExtensionsMergeIntoTheOwnersSectionWhicheverComesFirst) {
  Engine engine;
  DriveState state;
  state.Extend("ui", [](Engine&) -> json { return {{"fullTextShown", true}}; });
  state.Add("scene", [](Engine&) -> json { return "Game"; });
  state.Add("ui", [](Engine&) -> json { return {{"introShown", false}}; });
  state.Extend("ui", [](Engine&) -> json { return {{"doubleScoreShown", false}}; });
  const json out = state.Collect(engine);
  EXPECT_EQ(out["ui"], (json{{"introShown", false}, {"fullTextShown", true}, {"doubleScoreShown", false}}));
  EXPECT_EQ(out["scene"], "Game");
  // Replacing the owner keeps the extensions.
  state.Add("ui", [](Engine&) -> json { return {{"introShown", true}}; });
  // The new owner's value replaces the old one, while the key from the extension registered first
  // is still merged in.
  EXPECT_EQ(state.Collect(engine)["ui"]["introShown"], true);
  EXPECT_EQ(state.Collect(engine)["ui"]["fullTextShown"], true);
}

// Null stands for nothing to say: a null owner with a null extension stays null and does not
// become an empty object. The first extension that has a key turns the section into an object.
TEST(DriveStateTest, AreasWithNothingToSayLeaveTheSectionAsItIs) {
  Engine engine;
  DriveState state;
  state.Add("ui", [](Engine&) -> json { return nullptr; });
  EXPECT_TRUE(state.Collect(engine)["ui"].is_null());
  state.Extend("ui", [](Engine&) -> json { return nullptr; });
  EXPECT_TRUE(state.Collect(engine)["ui"].is_null());
  state.Extend("ui", [](Engine&) -> json { return {{"fullTextShown", false}}; });
  EXPECT_EQ(state.Collect(engine)["ui"], (json{{"fullTextShown", false}}));
}

TEST(DriveStateTest, WhatRunsBeforeCollectIsSeenByEverySectionOfThatReply) {
  Engine engine;
  DriveState state;
  int fills = 0;
  state.Add("fills", [&](Engine&) -> json { return fills; });
  // The hook and the section share the counter by reference. The first reply reads 1, not 0, so
  // the hook ran before the section was filled.
  state.BeforeCollect([&] { ++fills; });
  EXPECT_EQ(state.Collect(engine)["fills"], 1);
  EXPECT_EQ(state.Collect(engine)["fills"], 2) << "once per reply";
}

}  // namespace
}  // namespace daub
