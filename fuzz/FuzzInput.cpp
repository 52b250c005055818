#include "fuzz/FuzzInput.h"

namespace daub::fuzz {

std::uint8_t FuzzInput::Byte() { return Empty() ? 0 : data_[position_++]; }

std::int64_t FuzzInput::Int(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  // Only as many bytes as the range needs, so small ranges cost the fuzzer one byte.
  std::uint64_t value = 0;
  for (std::uint64_t left = span; left != 0 && !Empty(); left >>= 8) value = (value << 8) | Byte();
  if (span != UINT64_MAX) value %= span + 1;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + value);
}

std::uint64_t FuzzInput::Word() {
  std::uint64_t value = 0;
  for (int i = 0; i < 8 && !Empty(); ++i) value = (value << 8) | Byte();
  return value;
}

std::string FuzzInput::String(std::size_t maxLength) {
  std::string out;
  while (out.size() < maxLength && !Empty()) {
    const char c = static_cast<char>(Byte());
    if (c == '\0') break;
    out.push_back(c);
  }
  return out;
}

std::string FuzzInput::Pick(const std::vector<std::string_view>& choices, std::size_t maxFreeLength) {
  const auto index = static_cast<std::size_t>(Int(0, static_cast<std::int64_t>(choices.size())));
  if (index < choices.size()) return std::string(choices[index]);
  return String(maxFreeLength);
}

std::string FuzzInput::Rest() {
  std::string out(reinterpret_cast<const char*>(data_ + position_), Remaining());
  position_ = size_;
  return out;
}

}  // namespace daub::fuzz
