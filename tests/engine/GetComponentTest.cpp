#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

class Base : public Component {};
class Derived : public Base {};

// GetComponent remembers which types are which; asked again and again, in any order, it must
// still answer as dynamic_cast does, first match first.
TEST(GetComponentTest, FindsByExactOrBaseTypeInOrderEveryTime) {
  Engine engine;
  SceneObject& o = engine.CreateObject("o");
  auto& button = o.AddComponent<Button>();
  auto& image = o.AddComponent<Image>();
  auto& text = o.AddComponent<Text>();
  auto& derived = o.AddComponent<Derived>();
  SceneObject& plain = engine.CreateObject("plain");
  plain.AddComponent<Base>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(o.GetComponent<Button>(), &button);
    EXPECT_EQ(o.GetComponent<Graphic>(), &image);  // the first graphic, not the text
    EXPECT_EQ(o.GetComponent<Text>(), &text);
    EXPECT_EQ(o.GetComponent<Base>(), &derived);
    EXPECT_EQ(o.GetComponent<Derived>(), &derived);
    EXPECT_EQ(plain.GetComponent<Derived>(), nullptr);
    EXPECT_NE(plain.GetComponent<Base>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Slider>(), nullptr);
    EXPECT_EQ(o.GetComponentsInChildren<Graphic>().size(), 2u);
    EXPECT_EQ(engine.FindObjectsOfType<Base>().size(), 2u);
  }
  engine.Destroy(image);
  EXPECT_EQ(o.GetComponent<Graphic>(), &text);
}

}  // namespace
}  // namespace daub
