// The UI toolkit: canvases with reference-resolution scaling, images, texts, buttons, sliders
// and dropdowns. Rectangles are laid out from anchors, pivot, anchored position and size, as a
// mature 2D engine does; drawing order is tree order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace daub {

// Marks the root of a UI tree. Its rectangle covers the screen in canvas units.
class Canvas : public Component {
 public:
  int sortOrder = 0;
};

// Maps the reference resolution to the screen: scale = 2^lerp(log2(w/rw), log2(h/rh), match).
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  float ScaleFactor(float screenWidth, float screenHeight) const;
};

// A finger is wider than a mouse: a touch hits the drawn rectangle grown about its centre to at
// least `minSize`, then moved by `offset` (the object's own units, y up, scaled with it). Exact
// taps (bots, the driver) hit the drawn rectangle.
struct TouchArea {
  Vec2 minSize{0, 0};
  Vec2 offset{0, 0};
  friend bool operator==(const TouchArea&, const TouchArea&) = default;
};

// Every field a component could look at is private behind a setter that compares first and
// marks the object changed when the value really changes, so what sleeps until that object
// changes wakes. A writer that forgets to wake the sleepers cannot be written: there is no
// other way in. Edit* gives write access to one part of a value (a colour's alpha) that marks
// the object at the end of the statement when the part changed.

// Anything drawn: images and texts. Only raycast targets receive taps.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  FieldEdit<Color> EditColor() { return {color_, Watcher()}; }
  const TouchArea& GetTouchArea() const { return touchArea_; }
  void SetTouchArea(const TouchArea& area);
  bool RaycastTarget() const { return raycastTarget; }
  // Each object counts the raycast targets in its subtree, so a tap passes by the subtrees
  // without any; the setter keeps that count.
  void SetRaycastTarget(bool target);

 protected:
  // The object to mark when a field changes; null while nobody can be watching.
  SceneObject* Watcher() { return HasObject() && !IsDestroying() ? &Object() : nullptr; }
  // Sets `field` to `value` and marks the object when it changed.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkObjectChanged();
  }
  void MarkObjectChanged();
  bool raycastTarget = true;

 private:
  Color color_{};
  TouchArea touchArea_;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Sprite id, drawn by the renderer; empty draws a plain rectangle.
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string_view sprite);
  Type GetType() const { return type_; }
  void SetType(Type type) { Change(type_, type); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, amount); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier) { Change(pixelsPerUnitMultiplier_, multiplier); }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1;
  bool preserveAspect_ = false;
};

class Text : public Graphic {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  Text() { raycastTarget = false; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { Change(fontSize_, size); }
  Align Alignment() const { return alignment_; }
  void SetAlignment(Align alignment) { Change(alignment_, alignment); }
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { Change(bold_, bold); }
  const std::string& Content() const { return content_; }
  // Writing what it already says costs a compare.
  void SetContent(std::string_view content);

 private:
  float fontSize_ = 40;
  Align alignment_ = Align::Center;
  bool bold_ = false;
  std::string content_;
};

class Button : public Component {
 public:
  bool Interactable() const { return interactable_; }
  // Marks the object changed when the value really changes (a tint follows it).
  void SetInteractable(bool interactable);
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  // Runs the click handlers when the button can be clicked; returns whether it fired.
  bool Click();
  bool CanClick() const;
  // Acts the moment a finger lands instead of when it lifts (board cells: the hold is no part
  // of the player's speed), and so cannot be cancelled by sliding off.
  bool firesOnPress = false;
  // A finger is down on the button and still over it; the renderer shades it.
  bool Pressed() const { return pressed_; }
  void SetPressed(bool pressed);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

class Slider : public Component {
 public:
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // The range the next value set is clamped into.
  void SetRange(float minValue, float maxValue);
  std::vector<std::function<void(float)>> onValueChanged;
  float Value() const { return value_; }
  // Sets the value (clamped) and notifies when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value a press at normalised x (0 left, 1 right) gives.
  float ValueAt(float normalisedX) const;
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  // Stores a new value (clamped); returns whether it changed, having marked the object then.
  bool StoreValue(float v);
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool interactable_ = true;
};

class Dropdown : public Component {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  std::vector<std::function<void(int)>> onValueChanged;
  int Value() const { return value_; }
  void SetValue(int v);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  std::vector<std::string> options_;
  int value_ = 0;
  bool interactable_ = true;
};

// Screen-space layout of the UI (pixels, origin top left, y down).
class UiLayout {
 public:
  // An object's frame in canvas space: where its pivot lies, its accumulated scale and its own
  // rectangle relative to the pivot (unscaled). A child's frame follows from its parent's alone,
  // so a walk down the tree can carry it instead of working it out from the canvas each time.
  struct Frame {
    Vec2 pivot;
    Vec2 scale{1, 1};
    Rect local;
  };
  static Frame CanvasFrame(float canvasWidth, float canvasHeight);
  static Frame ChildFrame(const Frame& parent, const RectTransform& rect);
  // The screen rectangle of a frame under a canvas drawn at `scale`.
  static Rect ScreenRectOf(const Frame& frame, float scale, float screenHeight);
  // The same frame with its rectangle made the touch area's (its own units).
  static Frame GrownFrame(const Frame& frame, const TouchArea& area);
  // The scale a canvas is drawn at on a screen of the given size.
  static float CanvasScale(const Canvas& canvas, float screenWidth, float screenHeight);
  // The rectangle of `object` on a screen of the given size; empty when it is not under a canvas.
  static Rect ScreenRect(const SceneObject& object, float screenWidth, float screenHeight);
  // The same, made the touch area's.
  static Rect ScreenRect(const SceneObject& object, float screenWidth, float screenHeight,
                         const TouchArea& area);
  // Local-space rectangle (canvas units, y up) of `object` inside a parent rectangle.
  static Rect LocalRect(const RectTransform& rect, const Rect& parentRect);
  static const Canvas* FindCanvas(const SceneObject& object);
  // A screen point in `object`'s own units, relative to its pivot (y up): where a child centred
  // on it would be placed to sit at that point.
  static Vec2 ScreenToLocal(const SceneObject& object, Vec2 point, float screenWidth, float screenHeight);
  // Places `object` at its parent's top-left corner keeping its size (anchors and pivot top left).
  static void AlignTopLeft(SceneObject& object);
};

}  // namespace daub
