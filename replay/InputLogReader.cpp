#include "replay/InputLogReader.h"

#include <cmath>
#include <fstream>
#include <limits>

#include <fmt/format.h>

#include "engine/StrictJson.h"
#include "replay/JsonFields.h"

namespace daub {
namespace {

// Taps are in time order when their keys do not go down: an input tap of frame F happens after
// everything that came after frame F-1 and before anything after frame F.
std::int64_t TimeKey(const LoggedTap& tap) { return tap.frame * 2 + (tap.betweenFrames ? 1 : 0); }

class Parser {
 public:
  InputLog Parse(std::istream& in) {
    std::string text;
    bool ended = false;
    while (std::getline(in, text)) {
      ++line_;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      if (text.empty()) continue;
      if (ended) Fail("there is more after the end record");
      const nlohmann::json json = ParseJson(text, in);
      try {
        if (line_ == 1 || !headerSeen_) {
          Header(json);
        } else if (json.contains("dt")) {
          Frames(json);
        } else if (json.contains("tap")) {
          Tap(json);
        } else if (json.contains("key")) {
          Key(json);
        } else if (json.contains("screen")) {
          ScreenChange(json);
        } else if (json.contains("end")) {
          End(json);
          ended = true;
        } else {
          Fail("not a line of an input log (no dt, tap, key, screen or end)");
        }
      } catch (const std::invalid_argument& e) {
        Fail(e.what());
      }
    }
    if (in.bad()) Fail("the file could not be read to its end");
    if (!headerSeen_) throw InputLogError(0, "the file is empty");
    if (!ended) throw InputLogError(line_, "the log stops before its end record (it was cut short)");
    return std::move(log_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const { throw InputLogError(line_, message); }

  // Nothing but blank lines follow: a broken last line is a log cut off while being written.
  static bool IsLastLine(std::istream& in) {
    for (std::string rest; std::getline(in, rest);) {
      if (rest.find_first_not_of(" \t\r") != std::string::npos) return false;
    }
    return true;
  }

  nlohmann::json ParseJson(const std::string& text, std::istream& in) const {
    StrictJson::Result parsed = StrictJson::Parse(text);
    if (parsed.syntaxError)
      Fail(IsLastLine(in) ? "not valid JSON (the log was cut short)" : "not valid JSON");
    if (!parsed.Ok()) Fail(parsed.error);
    nlohmann::json json = std::move(parsed.value);
    if (!json.is_object()) Fail("not a JSON object");
    return json;
  }

  void Header(const nlohmann::json& json) {
    if (!json.contains("daub") || json["daub"] != InputLog::kKind)
      Fail("not a Daub input log (no header line)");
    const JsonFields f(json, "");
    const std::int64_t format = f.Integer("format");
    if (format != InputLog::kFormat)
      Fail(fmt::format("format {} is not one this build reads (it reads {})", format, InputLog::kFormat));
    log_.build = f.String("build");
    log_.rulesVersion = InputLog::kRulesVersionOfUnversionedLogs;
    if (f.Has("rulesVersion")) {
      const std::int64_t version = f.Integer("rulesVersion");
      if (version < 1 || version > std::numeric_limits<int>::max())
        f.Fail("rulesVersion", "a whole number from 1");
      log_.rulesVersion = static_cast<int>(version);
    }
    log_.start = MatchStart::FromJson(json);
    headerSeen_ = true;
  }

  void Frames(const nlohmann::json& json) {
    const JsonFields f(json, "");
    const double dt = f.Number("dt");
    const std::int64_t n = f.Integer("n");
    if (dt < 0 || dt > 3600) Fail("a frame time must be from 0 to 3600 seconds");
    if (n < 1) Fail("a run of frames must hold at least one frame");
    if (Frames() + n > InputLogReader::kMaxFrames) Fail("the log holds more frames than a match can have");
    log_.frameTimes.insert(log_.frameTimes.end(), static_cast<std::size_t>(n), static_cast<float>(dt));
  }

  void Tap(const nlohmann::json& json) {
    const JsonFields f(json, "");
    const nlohmann::json& point = f.Array("tap");
    if (point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      Fail("field 'tap' must be [x, y] in pixels");
    LoggedTap tap;
    const double x = point[0].get<double>();
    const double y = point[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e6 || std::fabs(y) > 1e6)
      Fail("a tap must be at a finite point on or near the screen");
    tap.point = {static_cast<float>(x), static_cast<float>(y)};
    tap.frame = f.Integer("frame");
    const std::string phase = f.String("phase");
    if (phase != "input" && phase != "between") f.Fail("phase", "\"input\" or \"between\"");
    tap.betweenFrames = phase == "between";
    if (tap.frame < (tap.betweenFrames ? 0 : 1)) Fail("a tap's frame is before the match");
    const nlohmann::json& hit = f.Any("hit");
    if (hit.is_string()) {
      tap.hit = hit.get<std::string>();
    } else if (!hit.is_null()) {
      f.Fail("hit", "a path or null");
    }
    tap.touch = f.OptionalBool("touch").value_or(false);
    if (!log_.taps.empty() && TimeKey(tap) < TimeKey(log_.taps.back())) Fail("a tap is out of time order");
    log_.taps.push_back(std::move(tap));
  }

  void Key(const nlohmann::json& json) {
    const JsonFields f(json, "");
    LoggedKey key{f.Integer("frame"), f.String("key")};
    if (key.frame < 1) Fail("a key's frame is before the match");
    if (!log_.keys.empty() && key.frame < log_.keys.back().frame) Fail("a key is out of time order");
    log_.keys.push_back(std::move(key));
  }

  void ScreenChange(const nlohmann::json& json) {
    const JsonFields f(json, "");
    LoggedScreen change{f.Integer("frame"), MatchStart::ScreenFromJson(f.Object("screen").Json(), "screen")};
    if (change.frame < 0) Fail("a screen's frame is before the match");
    if (change.frame > Frames()) Fail("a screen change belongs to a frame not yet run");
    if (!log_.screens.empty() && change.frame < log_.screens.back().frame)
      Fail("a screen change is out of time order");
    log_.screens.push_back(std::move(change));
  }

  void End(const nlohmann::json& json) {
    const JsonFields f = JsonFields(json, "").Object("end");
    const std::int64_t frames = f.Integer("frames");
    if (frames != Frames())
      Fail(fmt::format("the end record counts {} frames but the log holds {}", frames, Frames()));
    log_.finished = f.Bool("finished");
    if (f.Has("at")) {
      if (f.String("at") != "submission") f.Fail("at", "\"submission\"");
      if (log_.finished) Fail("a log that ends at the submission cannot have finished");
      log_.endsAt = InputLog::EndPoint::Submission;
    }
    const nlohmann::json& score = f.Any("score");
    if (score.is_number_integer()) {
      const auto s = score.get<std::int64_t>();
      if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max())
        f.Fail("score", "in range");
      log_.score = static_cast<int>(s);
    } else if (!score.is_null()) {
      f.Fail("score", "a whole number or null");
    }
    if (log_.endsAt == InputLog::EndPoint::Submission && !log_.score)
      Fail("a log that ends at the submission must name the score");
    log_.finalState = f.Any("state");
    for (const LoggedTap& tap : log_.taps) {
      if (tap.frame > frames) Fail("a tap belongs to a frame after the last one");
    }
    for (const LoggedKey& key : log_.keys) {
      if (key.frame > frames) Fail("a key belongs to a frame after the last one");
    }
  }

  std::int64_t Frames() const { return static_cast<std::int64_t>(log_.frameTimes.size()); }

  InputLog log_;
  std::int64_t line_ = 0;
  bool headerSeen_ = false;
};

}  // namespace

InputLogError::InputLogError(std::int64_t line, const std::string& message)
    : std::runtime_error(line > 0 ? fmt::format("line {}: {}", line, message) : message), line_(line) {}

InputLog InputLogReader::Read(std::istream& in) { return Parser().Parse(in); }

InputLog InputLogReader::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw InputLogError(0, "no such file (or not a regular file)");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw InputLogError(0, "the file's size cannot be read: " + ec.message());
  if (size > kMaxBytes) throw InputLogError(0, "the file is far larger than any input log");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputLogError(0, "the file cannot be opened");
  return Read(in);
}

}  // namespace daub
