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

// The one found in children is the first of the whole list: depth first, an object's own first,
// past inactive objects unless asked for them and past destroyed components.
TEST(GetComponentTest, InChildrenIsTheFirstOfTheListInEveryCase) {
  Engine engine;
  SceneObject& root = engine.CreateObject("root");
  SceneObject& hidden = engine.CreateObject("hidden", &root);
  hidden.AddComponent<Text>();
  hidden.SetActive(false);
  SceneObject& branch = engine.CreateObject("branch", &root);
  SceneObject& leaf = engine.CreateObject("leaf", &branch);
  Text& deep = leaf.AddComponent<Text>();
  Text& gone = branch.AddComponent<Text>();
  const auto firstOfList = [&](bool includeInactive) {
    const auto all = root.GetComponentsInChildren<Text>(includeInactive);
    return all.empty() ? nullptr : all.front();
  };
  const auto check = [&](const char* when) {
    for (bool includeInactive : {false, true}) {
      EXPECT_EQ(root.GetComponentInChildren<Text>(includeInactive), firstOfList(includeInactive))
          << when << (includeInactive ? ", inactive included" : "");
    }
  };
  check("with a hidden text first");
  EXPECT_EQ(root.GetComponentInChildren<Text>(), &gone);
  engine.Destroy(gone);
  check("with the branch's own text destroyed");
  EXPECT_EQ(root.GetComponentInChildren<Text>(), &deep);
  root.SetActive(false);
  check("under an inactive root");
  EXPECT_EQ(root.GetComponentInChildren<Text>(), nullptr);
}

}  // namespace
}  // namespace daub
