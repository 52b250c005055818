#include "tests/support/ScreenShape.h"

namespace daub::test {

void PrintTo(const ScreenShape& shape, std::ostream* os) {
  *os << shape.width << "x" << shape.height << " " << shape.device << " safe " << shape.safeTop << ","
      << shape.safeBottom;
}

std::vector<std::string> ScreenArgs(const ScreenShape& shape) {
  return {"--screen",    std::to_string(shape.width) + "x" + std::to_string(shape.height),
          "--device",    shape.device,
          "--safe-area", std::to_string(shape.safeTop) + "," + std::to_string(shape.safeBottom)};
}

Box Box::FromRect(const std::string& name, const nlohmann::json& rect) {
  return {name, rect["x"].get<double>(), rect["y"].get<double>(), rect["width"].get<double>(),
          rect["height"].get<double>()};
}

}  // namespace daub::test
