// Small helpers for writing driver replies: floats as their shortest decimal (0.8, not
// 0.800000011920929), rectangles, colours.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace daub {

class DriveJson {
 public:
  // Null for NaN and infinities, which JSON cannot carry.
  static nlohmann::json Number(float value);
  static nlohmann::json FromRect(const Rect& rect);
  static nlohmann::json FromColor(const Color& color);
};

}  // namespace daub
