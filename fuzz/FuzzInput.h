// Reads typed values off the front of a fuzzer's bytes. Running out of bytes is not an error:
// every read then gives its smallest value, so each input means exactly one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace daub::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return position_ >= size_; }
  std::size_t Remaining() const { return size_ - position_; }
  std::uint8_t Byte();
  bool Bool() { return (Byte() & 1) != 0; }
  // Uniform enough in [lo, hi] for a fuzzer; lo when the bytes are used up.
  std::int64_t Int(std::int64_t lo, std::int64_t hi);
  std::uint64_t Word();
  // A string of up to `maxLength` bytes, ended early by a NUL byte (which is eaten).
  std::string String(std::size_t maxLength);
  // Mostly one of `choices`; one value in (choices + 1) reads a free string instead.
  std::string Pick(const std::vector<std::string_view>& choices, std::size_t maxFreeLength);
  // Everything not read yet.
  std::string Rest();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace daub::fuzz
