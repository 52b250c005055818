// Checks and conversions of command-line values; each returns an error message, or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace daub {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The screen edges a notch or a rounded corner takes, in pixels.
struct EdgeInsets {
  int top = 0;
  int bottom = 0;
};

class OptionChecks {
 public:
  static constexpr int kMinScreen = 16;
  static constexpr int kMaxScreen = 8192;

  // "WxH", e.g. "1080x1920".
  static std::optional<ScreenSize> ParseScreen(const std::string& text);
  // "TOP,BOTTOM" in whole pixels; together they must leave at least half of `screenHeight`.
  static std::optional<EdgeInsets> ParseSafeArea(const std::string& text, int screenHeight);
  static std::optional<std::uint64_t> ParseSeed(const std::string& text);
  // A frame time in seconds, above 0 and at most 1.
  static std::optional<float> ParseFrameTime(const std::string& text);
  // Empty when the folder can be used (it may not exist yet), else why not.
  static std::string CheckDataDir(const std::string& path);
  // Empty when a file can be written at `path` (its folder exists), else why not.
  static std::string CheckOutputFile(const std::string& path);
};

}  // namespace daub
