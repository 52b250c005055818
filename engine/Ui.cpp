/*
 * Implements the widget setters, which compare first and mark the owning object changed only on a
 * real difference, and the layout maths that turns anchors into screen pixels. Layout starts from
 * a canvas frame in canvas units, derives each child's frame from its parent's, and only at the
 * end applies the canvas scale and flips y. ScreenToLocal takes the inverse path for a point on
 * the screen. Sliders and dropdowns store the new value and mark the object before they call
 * listeners, so a handler already sees the new state.
 */
#include "engine/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace daub {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  // A zero or negative size has no finite logarithm, so such input falls back to a scale of 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return 1;
  // Blending logarithms lets opposite ratios cancel: a 2160x960 screen against 1080x1920 gives 1
  // and -1, and a match of 0.5 yields 2^0 = 1, where averaging the ratios 2 and 0.5 would give
  // 1.25.
  const float logWidth = std::log2(screenWidth / referenceResolution.x);
  const float logHeight = std::log2(screenHeight / referenceResolution.y);
  return std::exp2(Lerp(logWidth, logHeight, matchWidthOrHeight));
}

namespace {

// Marks the component's object changed, when it has one that is staying.
void MarkChangedUnder(Component& component) {
  if (component.HasObject() && !component.IsDestroying()) component.Object().MarkChanged();
}

}  // namespace

void Graphic::SetRaycastTarget(bool target) {
  // Repeating the current value must stop here, or the count adjusted below would drift by one
  // with each call.
  if (target == raycastTarget) return;
  raycastTarget = target;
  if (HasObject()) Object().CountRaycastTargets(target ? 1 : -1);
}

void Graphic::SetColor(const Color& color) { Change(color_, color); }

void Graphic::SetTouchArea(const TouchArea& area) { Change(touchArea_, area); }

void Graphic::MarkObjectChanged() { MarkChangedUnder(*this); }

void Image::SetSprite(std::string_view sprite) {
  if (sprite == sprite_) return;
  sprite_.assign(sprite);
  MarkObjectChanged();
}

void Text::SetContent(std::string_view content) {
  if (content == content_) return;
  content_.assign(content);
  MarkObjectChanged();
}

void Button::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  MarkChangedUnder(*this);
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  MarkChangedUnder(*this);
}

bool Button::CanClick() const { return interactable_ && IsActiveAndEnabled(); }

bool Button::Click() {
  if (!CanClick()) return false;
  // Copy: a handler may add listeners or destroy this button's object.
  const auto handlers = onClick;
  for (const auto& h : handlers) {
    // Calling an empty std::function throws, so empty entries are skipped.
    if (h) h();
  }
  // True means the click was accepted, even when no handler was registered.
  return true;
}

void Slider::SetRange(float minValue, float maxValue) {
  // The stored value is not clamped again here; it may lie outside the new range until the next
  // StoreValue.
  if (minValue == minValue_ && maxValue == maxValue_) return;
  minValue_ = minValue;
  maxValue_ = maxValue;
  MarkChangedUnder(*this);
}

bool Slider::StoreValue(float v) {
  // Ordering the bounds first permits a reversed range, which std::clamp itself does not: with
  // bounds 1 and 0, a v of 1.5 is stored as 1.
  const float clamped = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (clamped == value_) return false;
  value_ = clamped;
  MarkChangedUnder(*this);
  return true;
}

void Slider::SetValue(float v) {
  if (!StoreValue(v)) return;
  // Copied so that a handler can change the listener list while the loop runs.
  const auto handlers = onValueChanged;
  for (const auto& h : handlers) {
    if (h) h(value_);
  }
}

void Slider::SetValueWithoutNotify(float v) { StoreValue(v); }

// Only computes, stores nothing: with a range of 10 to 20, 0.25 gives 12.5, and positions beyond
// either end give that end's value.
float Slider::ValueAt(float normalisedX) const { return Lerp(minValue_, maxValue_, Clamp01(normalisedX)); }

void Slider::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  MarkChangedUnder(*this);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  if (options == options_) return;
  options_ = std::move(options);
  MarkChangedUnder(*this);
}

void Dropdown::SetValue(int v) {
  // With no options the upper bound below would be -1, under the lower bound, which std::clamp
  // does not allow.
  if (options_.empty()) return;
  // An index past either end picks the nearest option: with three options 7 becomes 2, and
  // handlers run only if 2 was not already selected.
  const int clamped = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  MarkChangedUnder(*this);
  const auto handlers = onValueChanged;
  for (const auto& h : handlers) {
    if (h) h(value_);
  }
}

void Dropdown::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  MarkChangedUnder(*this);
}

namespace {

using Frame = UiLayout::Frame;

// The pivot is a fraction of the size measured from the lower-left corner: a 100x40 rectangle with
// pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
Rect LocalRectAroundPivot(Vec2 size, Vec2 pivot) {
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Recurses up to the nearest object holding a Canvas, then applies ChildFrame at each level on the
// way back. Returns false, with `out` unwritten, when the root is reached without finding one.
bool ComputeFrame(const SceneObject& object, float canvasWidth, float canvasHeight, Frame& out) {
  if (object.MayHoldCanvas() && object.GetComponent<Canvas>() != nullptr) {
    out = UiLayout::CanvasFrame(canvasWidth, canvasHeight);
    return true;
  }
  if (object.Parent() == nullptr) return false;
  Frame parent;
  if (!ComputeFrame(*object.Parent(), canvasWidth, canvasHeight, parent)) return false;
  out = UiLayout::ChildFrame(parent, object.GetRect());
  return true;
}

}  // namespace

UiLayout::Frame UiLayout::CanvasFrame(float canvasWidth, float canvasHeight) {
  Frame out;
  // Canvas space has its origin at the lower-left corner and the canvas pivot at its centre:
  // 1080x1920 puts the pivot at (540, 960), with local x running from -540 to 540.
  out.pivot = {canvasWidth * 0.5f, canvasHeight * 0.5f};
  out.scale = {1, 1};
  out.local = {-canvasWidth * 0.5f, -canvasHeight * 0.5f, canvasWidth, canvasHeight};
  return out;
}

UiLayout::Frame UiLayout::ChildFrame(const Frame& parent, const RectTransform& rt) {
  const Rect inParent = LocalRect(rt, parent.local);
  // inParent is relative to the parent's pivot; our pivot sits at its pivot point.
  const Vec2 pivotLocal{inParent.x + rt.pivot.x * inParent.width, inParent.y + rt.pivot.y * inParent.height};
  Frame out;
  // Only the parent's scale moves this pivot; the object's own localScale affects its rectangle
  // and its children. A parent pivot at 540 with scale 2 and a pivotLocal of 10 gives 560.
  out.pivot = {parent.pivot.x + parent.scale.x * pivotLocal.x,
               parent.pivot.y + parent.scale.y * pivotLocal.y};
  out.scale = {parent.scale.x * rt.localScale.x, parent.scale.y * rt.localScale.y};
  out.local = LocalRectAroundPivot({inParent.width, inParent.height}, rt.pivot);
  return out;
}

Rect UiLayout::ScreenRectOf(const Frame& frame, float scale, float screenHeight) {
  const float minX = frame.pivot.x + frame.scale.x * frame.local.x;
  const float maxX = frame.pivot.x + frame.scale.x * (frame.local.x + frame.local.width);
  const float minY = frame.pivot.y + frame.scale.y * frame.local.y;
  const float maxY = frame.pivot.y + frame.scale.y * (frame.local.y + frame.local.height);
  // A negative frame scale mirrors the rectangle and swaps its edges, so they are put in order
  // before the width and height are taken.
  const float left = std::min(minX, maxX) * scale;
  const float right = std::max(minX, maxX) * scale;
  // Canvas y grows upwards and screen y downwards, so the higher edge becomes the top: at scale 1
  // on a screen 1000 high, edges at 200 and 300 give top 700 and bottom 800.
  const float top = screenHeight - std::max(minY, maxY) * scale;
  const float bottom = screenHeight - std::min(minY, maxY) * scale;
  return {left, top, right - left, bottom - top};
}

UiLayout::Frame UiLayout::GrownFrame(const Frame& frame, const TouchArea& area) {
  const Vec2 minSize = area.minSize;
  Frame out = frame;
  out.local.x += area.offset.x;
  out.local.y += area.offset.y;
  // Half of the growth goes to each side, which keeps the centre: width 60 at x -30 with a minimum
  // of 100 becomes width 100 at x -50. An axis that is already large enough keeps its size.
  if (minSize.x > out.local.width) {
    out.local.x -= (minSize.x - out.local.width) * 0.5f;
    out.local.width = minSize.x;
  }
  if (minSize.y > out.local.height) {
    out.local.y -= (minSize.y - out.local.height) * 0.5f;
    out.local.height = minSize.y;
  }
  return out;
}

float UiLayout::CanvasScale(const Canvas& canvas, float screenWidth, float screenHeight) {
  // The scaler is looked up on the canvas's own object; without one, a canvas unit is one pixel.
  const auto* scaler = canvas.Object().GetComponent<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFactor(screenWidth, screenHeight) : 1;
}

Rect UiLayout::LocalRect(const RectTransform& rt, const Rect& parentRect) {
  const Vec2 anchorMin{parentRect.x + rt.anchorMin.x * parentRect.width,
                       parentRect.y + rt.anchorMin.y * parentRect.height};
  const Vec2 anchorMax{parentRect.x + rt.anchorMax.x * parentRect.width,
                       parentRect.y + rt.anchorMax.y * parentRect.height};
  // sizeDelta is added to the anchor box: with coinciding anchors it is the whole size, while
  // anchors spread across a parent 1000 wide and a sizeDelta of -40 give 960.
  const Vec2 size{anchorMax.x - anchorMin.x + rt.sizeDelta.x, anchorMax.y - anchorMin.y + rt.sizeDelta.y};
  // The anchored position places the pivot relative to the pivot's point of the anchor box.
  const Vec2 reference{Lerp(anchorMin.x, anchorMax.x, rt.pivot.x),
                       Lerp(anchorMin.y, anchorMax.y, rt.pivot.y)};
  const Vec2 pivotPoint{reference.x + rt.anchoredPosition.x, reference.y + rt.anchoredPosition.y};
  return {pivotPoint.x - rt.pivot.x * size.x, pivotPoint.y - rt.pivot.y * size.y, size.x, size.y};
}

// Starts at the object itself and returns the nearest canvas. ComputeFrame stops at the same
// object, so the scale and the frame belong to one canvas.
const Canvas* UiLayout::FindCanvas(const SceneObject& object) {
  // Only an object a canvas was ever attached to can hold one: the others' components are passed by.
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (!o->MayHoldCanvas()) continue;
    if (const auto* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

Rect UiLayout::ScreenRect(const SceneObject& object, float screenWidth, float screenHeight) {
  // A default TouchArea has no minimum and no offset, so GrownFrame leaves a rectangle of
  // non-negative size as it is.
  return ScreenRect(object, screenWidth, screenHeight, TouchArea{});
}

Rect UiLayout::ScreenRect(const SceneObject& object, float screenWidth, float screenHeight,
                          const TouchArea& area) {
  const Canvas* canvas = FindCanvas(object);
  if (canvas == nullptr) return {};
  const float scale = CanvasScale(*canvas, screenWidth, screenHeight);
  Frame frame;
  // Layout works in canvas units, so the screen size is divided by the scale first: 2160 pixels at
  // scale 2 are 1080 units.
  if (!ComputeFrame(object, screenWidth / scale, screenHeight / scale, frame)) return {};
  return ScreenRectOf(GrownFrame(frame, area), scale, screenHeight);
}

Vec2 UiLayout::ScreenToLocal(const SceneObject& object, Vec2 point, float screenWidth, float screenHeight) {
  const Canvas* canvas = FindCanvas(object);
  if (canvas == nullptr) return point;
  float scale = 1;
  if (const auto* scaler = canvas->Object().GetComponent<CanvasScaler>()) {
    scale = scaler->ScaleFactor(screenWidth, screenHeight);
  }
  Frame frame;
  if (!ComputeFrame(object, screenWidth / scale, screenHeight / scale, frame)) return point;
  // Undoes the flip and scale of ScreenRectOf: with a screen height of 1000 and scale 2, a point
  // at y 200 lies at canvas y 400.
  const Vec2 onCanvas{point.x / scale, (screenHeight - point.y) / scale};
  // An axis scaled to zero cannot be inverted; dividing by 1 instead gives the plain canvas
  // distance from the pivot.
  const float sx = frame.scale.x != 0 ? frame.scale.x : 1;
  const float sy = frame.scale.y != 0 ? frame.scale.y : 1;
  return {(onCanvas.x - frame.pivot.x) / sx, (onCanvas.y - frame.pivot.y) / sy};
}

void UiLayout::AlignTopLeft(SceneObject& object) {
  // Like setting the insets from the parent's left and top edges to 0 with the size kept:
  // anchors go to the top-left corner and the pivot keeps its place inside the rectangle.
  const auto edit = object.EditRect();
  RectTransform& rt = *edit;
  const Vec2 size = rt.sizeDelta;
  rt.anchorMin = {0, 1};
  rt.anchorMax = {0, 1};
  rt.sizeDelta = size;
  // With both anchors on the corner, the pivot's offset alone places the rectangle: a size of
  // 100x40 with a centred pivot gets (50, -20), y being negative because it grows upwards.
  rt.anchoredPosition.x = size.x * rt.pivot.x;
  rt.anchoredPosition.y = -size.y * (1 - rt.pivot.y);
}

}  // namespace daub
