// How a 1080 x 1920 portrait layout fits the screen: phones as tall as that or taller keep the
// full width (and get more room below); squarer screens such as tablets fit the height
// instead, so nothing laid out near the top or bottom edge falls off the screen.
#pragma once

namespace daub {

class CanvasScaler;
struct Screen;

class CanvasFit {
 public:
  static float MatchFor(const Screen& screen);
  static void Apply(CanvasScaler& scaler, const Screen& screen);
};

}  // namespace daub
