// The score distribution of a simulation as an SVG picture: bars of matches per score range,
// both axes with ticks and labels, the mean and median marked, a title saying what was run.
#pragma once

#include <string>
#include <vector>

namespace daub {

class ScoreHistogram {
 public:
  struct Bins {
    double start = 0;
    double width = 1;
    std::vector<int> counts;
  };
  // A round bin width giving about `target` bins over the scores.
  static Bins Make(const std::vector<int>& scores, int target = 30);
  // A round step for about `target` ticks over [0, span].
  static double NiceStep(double span, int target);
  static std::string Svg(const std::vector<int>& scores, const std::string& title, double mean, int median);
};

}  // namespace daub
