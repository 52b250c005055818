#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "drive/DriveJson.h"

namespace daub {
namespace {

// Replies carry a float as the double of its shortest text, so 0.1f reads as 0.1 and not as
// 0.100000001490116; replies must be the same text on every build.
TEST(DriveJsonTest, NumbersAreTheDoubleOfTheShortestText) {
  struct Case {
    float value;
    double expected;
  };
  const Case cases[] = {
      {0.1f, 0.1},
      {0.0f, 0.0},
      {-2.5f, -2.5},
      {1080.0f, 1080.0},
      {1.0f / 3.0f, 0.33333334},
      {16777217.0f, 16777216.0},
      {1e-45f, 1e-45},
      {3.4028235e38f, 3.4028235e38},
      {123456.79f, 123456.79},
  };
  for (const Case& c : cases) {
    const nlohmann::json j = DriveJson::Number(c.value);
    ASSERT_TRUE(j.is_number_float()) << c.value;
    EXPECT_EQ(j.get<double>(), c.expected) << c.value;
  }
}

TEST(DriveJsonTest, NumbersThatAreNotFiniteAreNull) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
    EXPECT_TRUE(DriveJson::Number(bad).is_null());
}

}  // namespace
}  // namespace daub
