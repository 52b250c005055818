// Short labels drawn as rounded strokes, for the pictures that show the game's pieces with their
// writing on (a ball's letter and number). Only what the pictures need: digits and B I N G O.
#pragma once

#include <string_view>

#include "assets/PixelCanvas.h"

namespace daub {

class StrokeText {
 public:
  // `text` centred on (cx, cy), its letters `height` units tall, strokes `weight` of the height.
  // Characters it has no strokes for are left as gaps.
  static void Draw(PixelCanvas& c, std::string_view text, float cx, float cy, float height, Rgba colour,
                   float weight = 0.17f);
  // The width of `text` at a height of 1, strokes excluded.
  static float Width(std::string_view text);
  // Distance from (x, y) to the centre lines of `ch`'s strokes, in a box `Advance(ch)` wide and
  // 1 high with its top left at the origin (y down); a large number for an unknown character.
  static float Distance(char ch, float x, float y);
  static float Advance(char ch);
};

}  // namespace daub
