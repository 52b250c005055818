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
};

// Anything drawn: images and texts. Only raycast targets receive taps.
class Graphic : public Component {
 public:
  Color color{};
  TouchArea touchArea;
  bool RaycastTarget() const { return raycastTarget; }
  // Each object counts the raycast targets in its subtree, so a tap passes by the subtrees
  // without any; the setter keeps that count.
  void SetRaycastTarget(bool target);

 protected:
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  std::string sprite;  // sprite id, drawn by the renderer; empty draws a plain rectangle
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  float pixelsPerUnitMultiplier = 1;
  bool preserveAspect = false;
};

class Text : public Graphic {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
  float fontSize = 40;
  Align alignment = Align::Center;
  bool bold = false;
  Text() { raycastTarget = false; }
  const std::string& Content() const { return content_; }
  // Marks the object changed when the content really changes, so what sleeps until this text
  // changes wakes; writing what it already says costs a compare.
  void SetContent(std::string_view content);

 private:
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
  float minValue = 0;
  float maxValue = 1;
  std::vector<std::function<void(float)>> onValueChanged;
  float Value() const { return value_; }
  // Sets the value (clamped) and notifies when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value a press at normalised x (0 left, 1 right) gives.
  float ValueAt(float normalisedX) const;
  bool interactable = true;

 private:
  float value_ = 0;
};

class Dropdown : public Component {
 public:
  std::vector<std::string> options;
  std::vector<std::function<void(int)>> onValueChanged;
  int Value() const { return value_; }
  void SetValue(int v);
  bool interactable = true;

 private:
  int value_ = 0;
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
