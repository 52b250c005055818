#include "bots/ReactionTime.h"

#include <array>

namespace daub {
namespace {

// Quantiles at p = 0.002, 1/32, 2/32, ..., 31/32, 0.998 of a mixture: nine parts a log-normal
// of median 0.55 s (sigma 0.28), one part a slower one of median 1.25 s (sigma 0.45).
constexpr std::array<float, 33> kQuantiles{
    0.248f, 0.331f, 0.363f, 0.386f, 0.406f, 0.422f, 0.438f, 0.452f, 0.466f, 0.479f, 0.492f,
    0.505f, 0.517f, 0.530f, 0.543f, 0.557f, 0.570f, 0.584f, 0.599f, 0.614f, 0.631f, 0.648f,
    0.667f, 0.688f, 0.712f, 0.739f, 0.772f, 0.813f, 0.869f, 0.958f, 1.138f, 1.559f, 3.150f};

}  // namespace

float ReactionTime::Quantile(float p) {
  if (p <= 0) return kQuantiles.front();
  if (p >= 1) return kQuantiles.back();
  const float position = p * 32.0f;
  const auto i = static_cast<std::size_t>(position);
  if (i >= 32) return kQuantiles.back();
  const float t = position - static_cast<float>(i);
  return kQuantiles[i] + (kQuantiles[i + 1] - kQuantiles[i]) * t;
}

float ReactionTime::Draw(Pcg32& random) { return Quantile(random.NextFloat()); }

}  // namespace daub
