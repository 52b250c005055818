// The screen shapes the layout tests run the game on, and a control's box on such a screen as
// the driver reads it back, shared so that every suite means the same by a shape and a box.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub::test {

// A screen a player may bring: its size, the device model it reports, and the pixels a notch or
// rounded corners take from its top and bottom edges.
struct ScreenShape {
  const char* name;
  int width;
  int height;
  const char* device;
  int safeTop;
  int safeBottom;
};

void PrintTo(const ScreenShape& shape, std::ostream* os);
// The command line options that start the game on `shape`.
std::vector<std::string> ScreenArgs(const ScreenShape& shape);

// A named object's rectangle on the screen, in pixels from the top left corner.
struct Box {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;

  // The box of a driver reply's `rect` object.
  static Box FromRect(const std::string& name, const nlohmann::json& rect);
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

}  // namespace daub::test
