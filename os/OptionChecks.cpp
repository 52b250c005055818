#include "os/OptionChecks.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/FileSystem.h"

namespace daub {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScreenSize> OptionChecks::ParseScreen(const std::string& text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  const auto w = ParseWhole<int>(std::string_view(text).substr(0, x));
  const auto h = ParseWhole<int>(std::string_view(text).substr(x + 1));
  if (!w || !h) return std::nullopt;
  if (*w < kMinScreen || *h < kMinScreen || *w > kMaxScreen || *h > kMaxScreen) return std::nullopt;
  return ScreenSize{*w, *h};
}

std::optional<EdgeInsets> OptionChecks::ParseSafeArea(const std::string& text, int screenHeight) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const auto top = ParseWhole<int>(std::string_view(text).substr(0, comma));
  const auto bottom = ParseWhole<int>(std::string_view(text).substr(comma + 1));
  if (!top || !bottom || *top < 0 || *bottom < 0) return std::nullopt;
  // Past half the screen no layout has room left for the match.
  if (static_cast<long long>(*top) + *bottom > screenHeight / 2) return std::nullopt;
  return EdgeInsets{*top, *bottom};
}

std::optional<std::uint64_t> OptionChecks::ParseSeed(const std::string& text) {
  return ParseWhole<std::uint64_t>(text);
}

std::optional<float> OptionChecks::ParseFrameTime(const std::string& text) {
  // strtod, not from_chars: the browser build's library cannot read doubles with it. Plain
  // decimal only, as from_chars took: strtod alone would also take spaces, a sign, hex, "inf".
  if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
  if (!std::isfinite(value) || value <= 0 || value > 1) return std::nullopt;
  // The engine keeps time in floats: a value too small for one is zero (or nearly) there.
  const auto frameTime = static_cast<float>(value);
  if (!std::isnormal(frameTime)) return std::nullopt;
  return frameTime;
}

std::string OptionChecks::CheckDataDir(const std::string& path) {
  if (path.empty()) return "the data folder must not be empty";
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return "'" + path + "' is not a folder";
  return {};
}

std::string OptionChecks::CheckOutputFile(const std::string& path) {
  if (path.empty()) return "the output file must not be empty";
  const std::filesystem::path p(path);
  std::error_code ec;
  if (std::filesystem::is_directory(p, ec)) return "'" + path + "' is a folder";
  const std::filesystem::path folder = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec)) return "the folder of '" + path + "' does not exist";
  // Output replaces a file or makes a new one; it never writes into a device, a FIFO or a link.
  if (!FileSystem().Replaceable(p)) return "'" + path + "' is there and is not a regular file";
  return {};
}

}  // namespace daub
