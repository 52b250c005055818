// Walks the scene tree in draw order and turns every visible image, text and particle system
// under a canvas into a DrawCommand in screen pixels. Alpha multiplies down the tree; scale and
// rotation accumulate from the nearest canvas down. Canvases with a higher sort order draw above
// those with a lower one, as taps see them; within one order, tree order. Holds its scratch space between
// frames, so a steady scene builds without allocating.
#pragma once

#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "sdl/video/DrawList.h"

namespace daub {

class Canvas;
class Component;
class Engine;
class SceneObject;

class DrawListBuilder {
 public:
  // Rebuilds `list` from the engine's scene tree at the engine's screen size.
  void Build(const Engine& engine, DrawList& list);

 private:
  // What an object passes down to its children, its layout frame among it: the rectangles are
  // worked out top down in one pass, as UiLayout::ScreenRect would find them one by one.
  struct Inherited {
    const SceneObject* object = nullptr;
    float alpha = 1;
    float shade = 1;          // multiplies the colour: a pressed button and all it holds are darker
    float pixelsPerUnit = 1;  // canvas scale factor x local scales below the canvas
    float rotation = 0;
    bool underCanvas = false;
    int sortOrder = 0;      // of the nearest canvas
    float canvasScale = 1;  // the nearest canvas's scale factor
    Vec2 pivot;             // in canvas units, y up
    Vec2 scale{1, 1};       // accumulated local scale
    Rect local;             // own rectangle around the pivot, unscaled
  };

  // What a component is to the builder, found once per component type: a cast per component
  // per frame costs more than everything else the builder does.
  enum class Kind { Other, Image, Text, Particles, Canvas, Scaler, Button };
  Kind KindOf(const Component& component) const;

  bool Visit(SceneObject& object, DrawList& list);
  void Emit(const SceneObject& object, const Inherited& here, DrawList& list) const;
  Rect ScreenRectOf(const Inherited& here) const;

  std::vector<Inherited> chain_;
  mutable std::vector<std::pair<const std::type_info*, Kind>> kinds_;
  float screenWidth_ = 0;
  float screenHeight_ = 0;
  std::optional<int> firstOrder_;
  bool mixedOrders_ = false;
};

}  // namespace daub
