// A floating text: lands on the HUD, pops and rises ("PopAndGoUp") and is gone after `lifetime`.
// It never covers what the HUD keeps clear (the clock and the score: objects tagged
// kKeepClearTag), all the way up its rise, nor a text still showing: texts that come fast (a
// grade, its points, a clock warning) step down below whatever they would cover. A text too long
// for the screen is set smaller, and every text is kept inside the HUD's width. A dark backing
// (a child named "Backing", sized to the words) lets any colour read on any chip.
#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class UITextEffect : public Component {
 public:
  // An earlier text counts until it has faded out (seconds of game time after it showed, as the
  // pop-and-rise clip runs on game time).
  static constexpr double kCrowdSeconds = 1.2;

  UITextEffect();
  ~UITextEffect() override;
  UITextEffect(const UITextEffect&) = delete;
  UITextEffect& operator=(const UITextEffect&) = delete;

  Handle<Text> t;
  Handle<Animator> ani;
  std::string textToShow = "... Daub!";
  Handle<SceneObject> hud;
  float lifetime = 2;
  // Half the width a text may take on either side of the HUD's centre; 0 leaves it as it is.
  float maxHalfWidth = 0;
  // Room left between two texts side by side, and how much the pop enlarges them.
  static constexpr float kGap = 16;
  static constexpr float kPopScale = 1.15f;

  // How far the label rises over the clip (HUD units), which the clear room must allow for.
  float rise = 0;
  static constexpr const char* kKeepClearTag = "KeepClearOfTexts";
  // Room left above and below a text, and around its words on its backing.
  static constexpr float kVerticalGap = 10;
  static constexpr float kBackingPadding = 24;

  // The text's UI rectangle (its own object's).
  const RectTransform& rt() const { return Object().GetRect(); }

  void Awake() override;
  void Start() override;

 private:
  // Every text effect alive, in creation order: what a search of the scene by type would give,
  // without visiting every component each time a text shows.
  static std::vector<UITextEffect*>& Alive();
  void StepAsideFromEarlierTexts();
  // Steps down below the first thing kept clear that the text would meet, once; whether it moved.
  bool StepBelowKeptClear();
  // Steps down below the first text still showing that it would cover, once; whether it moved.
  bool StepBelowEarlierText();
  void SizeBacking();
  // Sets a text too wide for the screen smaller and moves it inside the HUD's width.
  void KeepInsideTheScreen();
  // Where the text is drawn now: its place plus how far its label has risen.
  float ShownY() const;
  float HalfWidth() const;
  float LineHeight() const;

  bool shown_ = false;
  bool movedBeside_ = false;  // a text steps beside another once, then only down
  double shownAt_ = 0;
};

}  // namespace daub
