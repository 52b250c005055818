#include "app/drive/DriveJson.h"

#include <charconv>
#include <cmath>

namespace daub {

nlohmann::json DriveJson::Number(float value) {
  if (!std::isfinite(value)) return nullptr;
  // The shortest text that reads back as this float, read as a double.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
  double d = 0;
  std::from_chars(buffer, written.ptr, d);
  return d;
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
