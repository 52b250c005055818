// Signed distances (negative inside) of the shapes the procedural art is drawn from. Exact
// where it is cheap; the blob is a close estimate, corrected by its gradient.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace daub {

struct Point {
  float x = 0;
  float y = 0;
};

class Sdf {
 public:
  // Length of (x, y): plain sqrt, since hypot's overflow care costs more than all the rest.
  static float Len(float x, float y) { return std::sqrt(x * x + y * y); }
  static float Circle(float x, float y, float cx, float cy, float r) { return Sdf::Len(x - cx, y - cy) - r; }
  static float Ring(float x, float y, float cx, float cy, float r, float halfWidth) {
    return std::fabs(Sdf::Len(x - cx, y - cy) - r) - halfWidth;
  }
  static float Ellipse(float x, float y, float cx, float cy, float rx, float ry);
  // A box of half size (hw, hh) with corners rounded by r.
  static float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r);
  // A capsule: the segment a-b thickened by halfWidth.
  static float Segment(float x, float y, Point a, Point b, float halfWidth);
  // A stroked arc of radius r from angle a0 to a1 (radians, counter-clockwise, y down on screen
  // so positive angles turn clockwise as seen), with round caps.
  static float Arc(float x, float y, float cx, float cy, float r, float a0, float a1, float halfWidth);
  static float Polygon(float x, float y, std::span<const Point> points);
  // A star with `points` tips; the first tip points up when rotation is 0.
  static float Star(float x, float y, float cx, float cy, float outer, float inner, int points,
                    float rotation = 0);
  // A wobbly round splat: radius r varied by `amount` over `lobes` bumps.
  static float Blob(float x, float y, float cx, float cy, float r, int lobes, float amount, float phase);

  static float Union(float a, float b) { return std::min(a, b); }
  static float Intersect(float a, float b) { return std::max(a, b); }
  static float Subtract(float a, float b) { return std::max(a, -b); }
  static float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
  }

  // The tips and notches of a star, for shapes that reuse them.
  static std::vector<Point> StarPoints(float cx, float cy, float outer, float inner, int points,
                                       float rotation);
};

}  // namespace daub
