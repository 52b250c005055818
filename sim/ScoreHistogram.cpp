#include "sim/ScoreHistogram.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace daub {
namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 540;
constexpr double kLeft = 90;
constexpr double kRight = 30;
constexpr double kTop = 60;
constexpr double kBottom = 70;

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Number(double v) {
  if (std::fabs(v) >= 1e6) return fmt::format("{:.1f}M", v / 1e6);
  if (std::fabs(v - std::round(v)) < 1e-9) return fmt::format("{:.0f}", v);
  return fmt::format("{:.1f}", v);
}

}  // namespace

double ScoreHistogram::NiceStep(double span, int target) {
  if (span <= 0 || target <= 0) return 1;
  const double raw = span / target;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (raw <= m * magnitude) return std::max(1.0, m * magnitude);
  }
  return std::max(1.0, 10 * magnitude);
}

ScoreHistogram::Bins ScoreHistogram::Make(const std::vector<int>& scores, int target) {
  Bins bins;
  if (scores.empty()) {
    bins.counts.assign(1, 0);
    return bins;
  }
  const auto [lo, hi] = std::minmax_element(scores.begin(), scores.end());
  bins.width = NiceStep(static_cast<double>(*hi - *lo) + 1, target);
  bins.start = std::floor(*lo / bins.width) * bins.width;
  const auto count = static_cast<std::size_t>(std::floor((*hi - bins.start) / bins.width)) + 1;
  bins.counts.assign(count, 0);
  for (int s : scores) {
    const auto i = static_cast<std::size_t>(std::floor((s - bins.start) / bins.width));
    ++bins.counts[std::min(i, count - 1)];
  }
  return bins;
}

std::string ScoreHistogram::Svg(const std::vector<int>& scores, const std::string& title, double mean,
                                int median) {
  const Bins bins = Make(scores);
  const double plotW = kWidth - kLeft - kRight;
  const double plotH = kHeight - kTop - kBottom;
  const double x0 = bins.start;
  const double x1 = bins.start + bins.width * static_cast<double>(bins.counts.size());
  const int peak = std::max(1, *std::max_element(bins.counts.begin(), bins.counts.end()));
  const double yStep = NiceStep(peak, 5);
  const double yMax = std::ceil(peak / yStep) * yStep;
  auto X = [&](double v) { return kLeft + (v - x0) / (x1 - x0) * plotW; };
  auto Y = [&](double v) { return kTop + plotH - v / yMax * plotH; };

  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      "<text x=\"{2}\" y=\"32\" text-anchor=\"middle\" font-size=\"18\" font-weight=\"bold\">{3}</text>\n",
      kWidth, kHeight, kWidth / 2, Escape(title));
  // Grid lines and y ticks.
  for (double v = 0; v <= yMax + 1e-9; v += yStep) {
    svg += fmt::format(
        "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"#e0e0e0\"/>\n"
        "<text x=\"{3:.1f}\" y=\"{4:.1f}\" text-anchor=\"end\">{5}</text>\n",
        kLeft, Y(v), kLeft + plotW, kLeft - 8, Y(v) + 4, Number(v));
  }
  // Bars.
  for (std::size_t i = 0; i < bins.counts.size(); ++i) {
    if (bins.counts[i] == 0) continue;
    const double left = X(bins.start + bins.width * static_cast<double>(i));
    const double right = X(bins.start + bins.width * static_cast<double>(i + 1));
    svg += fmt::format(
        "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#4a78c2\" "
        "stroke=\"#ffffff\">"
        "<title>{} to {}: {} matches</title></rect>\n",
        left, Y(bins.counts[i]), std::max(0.5, right - left), kTop + plotH - Y(bins.counts[i]),
        Number(bins.start + bins.width * static_cast<double>(i)),
        Number(bins.start + bins.width * static_cast<double>(i + 1)), bins.counts[i]);
  }
  // X ticks on round scores.
  const double xStep = NiceStep(x1 - x0, 8);
  for (double v = std::ceil(x0 / xStep) * xStep; v <= x1 + 1e-9; v += xStep) {
    svg += fmt::format(
        "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" stroke=\"#000000\"/>\n"
        "<text x=\"{0:.1f}\" y=\"{3:.1f}\" text-anchor=\"middle\">{4}</text>\n",
        X(v), kTop + plotH, kTop + plotH + 6, kTop + plotH + 22, Number(v));
  }
  // Axes, labels, and the mean and median.
  svg += fmt::format(
      "<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{0:.1f}\" y2=\"{2:.1f}\" stroke=\"#000000\"/>\n"
      "<line x1=\"{0:.1f}\" y1=\"{2:.1f}\" x2=\"{3:.1f}\" y2=\"{2:.1f}\" stroke=\"#000000\"/>\n"
      "<text x=\"{4:.1f}\" y=\"{5:.1f}\" text-anchor=\"middle\">Total score (bins of {6})</text>\n"
      "<text x=\"0\" y=\"0\" text-anchor=\"middle\" transform=\"translate(24 {7:.1f}) rotate(-90)\">"
      "Matches</text>\n",
      kLeft, kTop, kTop + plotH, kLeft + plotW, kLeft + plotW / 2, kHeight - 20, Number(bins.width),
      kTop + plotH / 2);
  if (!scores.empty()) {
    svg += fmt::format(
        "<line x1=\"{0:.1f}\" y1=\"{2:.1f}\" x2=\"{0:.1f}\" y2=\"{3:.1f}\" stroke=\"#d04a3a\" "
        "stroke-width=\"2\"/>\n"
        "<line x1=\"{1:.1f}\" y1=\"{2:.1f}\" x2=\"{1:.1f}\" y2=\"{3:.1f}\" stroke=\"#2f9e44\" "
        "stroke-width=\"2\" "
        "stroke-dasharray=\"6 4\"/>\n"
        "<text x=\"{4:.1f}\" y=\"{5:.1f}\" text-anchor=\"end\" fill=\"#d04a3a\">mean {6:.0f}</text>\n"
        "<text x=\"{4:.1f}\" y=\"{7:.1f}\" text-anchor=\"end\" fill=\"#2f9e44\">median {8}</text>\n",
        X(mean), X(median + 0.5), kTop, kTop + plotH, kLeft + plotW - 4, kTop + 14, mean, kTop + 30, median);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace daub
