/*
 * Turns a sample point into its distance from a shape's edge, negative inside, in the units of the
 * coordinates. The distance functions work from their arguments alone, so results can be joined
 * with min and max or shrunk by a constant to grow a shape. StarPoints returns vertices instead,
 * placed at the same angles Star assumes.
 */
#include "assets/Sdf.h"

#include <numbers>

namespace daub {

float Sdf::Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  // The usual scaled-circle estimate: exact on the axes, close elsewhere for mild ellipses.
  const float nx = (x - cx) / rx;
  const float ny = (y - cy) / ry;
  // k0 is below 1 inside the ellipse, which sets the sign. With rx = 2, ry = 1 and a point 4 right
  // of the centre, k0 = 2 and k1 = 1, giving 2, the true gap.
  const float k0 = Sdf::Len(nx, ny);
  const float k1 = Sdf::Len(nx / rx, ny / ry);
  // At the centre both lengths are 0 and the division would give NaN.
  if (k1 < 1e-6f) return -std::min(rx, ry);
  return k0 * (k0 - 1.0f) / k1;
}

float Sdf::RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  // Measured from the box shrunk by r, so r must not exceed hw or hh. With hw = hh = 10 and r = 2,
  // a point 13 to the right has qx = 5 and ends at 5 - 2 = 3.
  const float qx = std::fabs(x - cx) - (hw - r);
  const float qy = std::fabs(y - cy) - (hh - r);
  const float outside = Sdf::Len(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Sdf::Segment(float x, float y, Point a, Point b, float halfWidth) {
  const float px = x - a.x;
  const float py = y - a.y;
  const float bx = b.x - a.x;
  const float by = b.y - a.y;
  const float len2 = bx * bx + by * by;
  // The clamp makes the ends round; a segment of no length becomes a circle about a.
  const float h = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
  return Sdf::Len(px - bx * h, py - by * h) - halfWidth;
}

float Sdf::Arc(float x, float y, float cx, float cy, float r, float a0, float a1, float halfWidth) {
  const float dx = x - cx;
  const float dy = y - cy;
  const float twoPi = 2.0f * std::numbers::pi_v<float>;
  float a = std::atan2(dy, dx);
  // Wrapped into one turn from a0, so an arc may cross atan2's seam at pi: a0 = 3 and a = -3 give
  // -6, then about 0.28. a1 must not be below a0.
  float rel = a - a0;
  while (rel < 0) rel += twoPi;
  while (rel >= twoPi) rel -= twoPi;
  if (rel <= a1 - a0) return std::fabs(Sdf::Len(dx, dy) - r) - halfWidth;
  const float e0 = Sdf::Len(x - (cx + r * std::cos(a0)), y - (cy + r * std::sin(a0)));
  const float e1 = Sdf::Len(x - (cx + r * std::cos(a1)), y - (cy + r * std::sin(a1)));
  return std::min(e0, e1) - halfWidth;
}

float Sdf::Polygon(float x, float y, std::span<const Point> v) {
  // Distance to the nearest edge, signed by the crossing-number rule.
  const std::size_t n = v.size();
  // Needs at least one vertex. d stays squared until the return, which saves a root per edge.
  float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
  float s = 1.0f;
  for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const float ex = v[j].x - v[i].x;
    const float ey = v[j].y - v[i].y;
    const float wx = x - v[i].x;
    const float wy = y - v[i].y;
    const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    const float bx = wx - ex * h;
    const float by = wy - ey * h;
    d = std::min(d, bx * bx + by * by);
    const bool c1 = y >= v[i].y;
    const bool c2 = y < v[j].y;
    const bool c3 = ex * wy > ey * wx;
    // Flips once per edge crossed on one side of the point, so either winding works. Pairing >=
    // with < counts a shared vertex once.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Point> Sdf::StarPoints(float cx, float cy, float outer, float inner, int points, float rotation) {
  std::vector<Point> v;
  v.reserve(static_cast<std::size_t>(points) * 2);
  const float step = std::numbers::pi_v<float> / static_cast<float>(points);
  for (int i = 0; i < points * 2; ++i) {
    const float a = rotation - std::numbers::pi_v<float> / 2 + step * static_cast<float>(i);
    const float r = (i % 2 == 0) ? outer : inner;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

float Sdf::Star(float x, float y, float cx, float cy, float outer, float inner, int points, float rotation) {
  // Symmetry folds the plane into one tip's wedge, so only two edges need measuring.
  const float step = std::numbers::pi_v<float> / static_cast<float>(points);
  const float dx = x - cx;
  const float dy = y - cy;
  float a = std::atan2(dy, dx) - (rotation - std::numbers::pi_v<float> / 2);
  const float twoStep = 2 * step;
  // floor also folds negative angles: with five tips, -80 degrees becomes 64, and the mirror below
  // makes it 8.
  a = a - twoStep * std::floor(a / twoStep);
  if (a > step) a = twoStep - a;
  const float len = Sdf::Len(dx, dy);
  const float px = len * std::cos(a);
  const float py = len * std::sin(a);
  const Point tip{outer, 0};
  const Point notch{inner * std::cos(step), inner * std::sin(step)};
  // Edge tip -> notch; inside is towards the origin.
  const float ex = notch.x - tip.x;
  const float ey = notch.y - tip.y;
  const float wx = px - tip.x;
  const float wy = py - tip.y;
  const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  const float dist = Sdf::Len(wx - ex * h, wy - ey * h);
  const float cross = ex * wy - ey * wx;  // > 0 on the origin's side for this winding
  return cross > 0 ? -dist : dist;
}

float Sdf::Blob(float x, float y, float cx, float cy, float r, int lobes, float amount, float phase) {
  const float dx = x - cx;
  const float dy = y - cy;
  const float len = Sdf::Len(dx, dy);
  const float a = std::atan2(dy, dx);
  const float k = static_cast<float>(lobes);
  // The weights add up to 1, so the radius strays by at most r * amount. Whole multiples of the
  // angle keep the outline closed where atan2 jumps.
  const float wobble =
      r * amount * (std::sin(k * a + phase) * 0.6f + std::sin((k + 3) * a - phase * 1.7f) * 0.4f);
  const float edge = r + wobble;
  // The radius changes with the angle; dividing by the gradient keeps the edge one texel wide.
  const float slope = r * amount * k / std::max(len, 1e-3f);
  return (len - edge) / std::sqrt(1.0f + slope * slope);
}

}  // namespace daub
