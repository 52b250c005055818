#include "drive/DriveJson.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace daub {

nlohmann::json DriveJson::Number(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The shortest text that reads back as this float, read as a double (fmt and strtod rather
  // than <charconv>, whose floating-point half the browser build's library lacks).
  const std::string shortest = fmt::format("{}", value);
  return std::strtod(shortest.c_str(), nullptr);
}

nlohmann::json DriveJson::FromRect(const Rect& rect) {
  return {{"x", Number(rect.x)},
          {"y", Number(rect.y)},
          {"width", Number(rect.width)},
          {"height", Number(rect.height)}};
}

nlohmann::json DriveJson::FromColor(const Color& color) {
  return {{"r", Number(color.r)}, {"g", Number(color.g)}, {"b", Number(color.b)}, {"a", Number(color.a)}};
}

}  // namespace daub
