// The engine's log. Lines keep their rich-text tags (<b>, <color=...>); a terminal sink shows
// them as bold and colour, a file sink strips them, and the automation driver reads them raw.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace daub {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  std::int64_t number = 0;  // 1-based, counts every line since the process started
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Where lines go besides memory. Stderr sink: colours on a terminal, plain text otherwise;
  // StderrProblems: only the warnings and errors go there (a player's browser console).
  enum class Sink { None, Stderr, StderrProblems };
  static void SetSink(Sink sink);
  // Lines kept in memory for the driver; 0 keeps none (fast headless simulation).
  static void SetMemoryLimit(std::size_t lines);
  static const std::deque<LogLine>& Lines();
  static std::int64_t LastNumber();
  static void ClearMemory();

  // Observers see every line (the driver's `until log` condition uses one).
  using Observer = std::function<void(const LogLine&)>;
  static int AddObserver(Observer observer);
  static void RemoveObserver(int id);

  // Rich text helpers.
  static std::string StripTags(std::string_view text);
  static std::string ToAnsi(std::string_view text);
};

}  // namespace daub
