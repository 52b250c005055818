#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/StrictJson.h"

namespace daub {
namespace {

std::string Nested(int levels, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += "0";
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(StrictJsonTest, AcceptsHonestTextAndRefusesWhatCouldHurtTheReader) {
  struct Case {
    std::string text;
    bool ok;
    std::string errorHas;
  };
  const std::vector<Case> cases = {
      {R"({"cmd":"hello","id":[1,{"a":2}]})", true, ""},
      // The same key in two objects is no repeat.
      {R"({"a":{"k":1},"b":{"k":2},"c":[{"k":3},{"k":4}]})", true, ""},
      {Nested(StrictJson::kMaxDepth), true, ""},
      {Nested(StrictJson::kMaxDepth + 1), false, "deeper than 64"},
      {Nested(60000), false, "deeper than 64"},
      {Nested(60000, "{\"a\":", "}"), false, "deeper than 64"},
      // Brackets inside strings (escaped quotes too) are text, not nesting.
      {R"({"s":")" + std::string(200, '[') + R"(\"[[["})", true, ""},
      {R"({"cmd":"hello","cmd":"quit"})", false, "'cmd' appears twice"},
      {R"({"outer":{"x":1,"y":2,"x":3}})", false, "'x' appears twice"},
      {std::string("{\"cmd\":\"hello\"}\0{\"cmd\":\"quit\"}", 30), false, "NUL"},
      {std::string("{\"cmd\":\"he\0llo\"}", 16), false, "NUL"},
      {"{\"cmd\":", false, "not JSON"},
      {"", false, "not JSON"},
  };
  for (const Case& c : cases) {
    const StrictJson::Result r = StrictJson::Parse(c.text);
    EXPECT_EQ(r.Ok(), c.ok) << c.text.substr(0, 80) << ": " << r.error;
    EXPECT_EQ(r.value.is_discarded(), !c.ok) << c.text.substr(0, 80);
    if (!c.ok) {
      EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
    // The ordered reading refuses and accepts the same texts.
    const StrictJson::OrderedResult ordered = StrictJson::ParseOrdered(c.text);
    EXPECT_EQ(ordered.Ok(), c.ok) << c.text.substr(0, 80) << ": " << ordered.error;
    EXPECT_EQ(ordered.error, r.error);
  }
}

TEST(StrictJsonTest, TheOrderedReadingKeepsTheKeysInTheOrderOfTheText) {
  const StrictJson::OrderedResult r = StrictJson::ParseOrdered(R"({"z":1,"b":{"y":2,"a":3},"m":4})");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.value.dump(), R"({"z":1,"b":{"y":2,"a":3},"m":4})");
}

TEST(StrictJsonTest, OnlyATextTheParserCannotReadIsASyntaxError) {
  EXPECT_TRUE(StrictJson::Parse("{\"a\":[1,").syntaxError);
  EXPECT_FALSE(StrictJson::Parse(Nested(100)).syntaxError);
  EXPECT_FALSE(StrictJson::Parse(R"({"a":1,"a":1})").syntaxError);
  EXPECT_FALSE(StrictJson::Parse("[1]").syntaxError);
}

}  // namespace
}  // namespace daub
