// A fingerprint of the figures that decide a score: the balance constants, the daub grades'
// thresholds and fills, the bingo patterns, the clock and the board's sizes. A test pairs each
// rules version with its fingerprint, so a changed figure cannot ship under an old version.
#pragma once

#include <cstdint>
#include <string>

namespace daub {

class RulesFingerprint {
 public:
  // Every figure, one "name=value" a line in a fixed order, as decimal text.
  static std::string Figures();
  // FNV-1a (64 bits) of Figures(): the same on every build, compiler and machine.
  static std::uint64_t Of();
  static std::uint64_t Fnv1a(const std::string& text);
};

}  // namespace daub
