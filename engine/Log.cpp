#include "engine/Log.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace daub {
namespace {

struct LogState {
  Log::Sink sink = Log::Sink::Stderr;
  bool stderrIsTerminal = isatty(fileno(stderr)) != 0;
  std::size_t memoryLimit = 20000;
  std::deque<LogLine> lines;
  std::int64_t lastNumber = 0;
  std::map<int, Log::Observer> observers;  // ordered: observers hear lines in the order they came
  int nextObserverId = 1;
};

LogState& State() {
  static LogState state;
  return state;
}

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

struct NamedColor {
  std::string_view name;
  Rgb rgb;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255}},    {"black", {0, 0, 0}},           {"blue", {0, 0, 255}},
    {"brown", {165, 42, 42}},   {"cyan", {0, 255, 255}},        {"darkblue", {0, 0, 160}},
    {"fuchsia", {255, 0, 255}}, {"green", {0, 128, 0}},         {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},  {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
    {"magenta", {255, 0, 255}}, {"maroon", {128, 0, 0}},        {"navy", {0, 0, 128}},
    {"olive", {128, 128, 0}},   {"orange", {255, 165, 0}},      {"purple", {128, 0, 128}},
    {"red", {255, 0, 0}},       {"silver", {192, 192, 192}},    {"teal", {0, 128, 128}},
    {"white", {255, 255, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; alpha means nothing on a terminal.
std::optional<Rgb> ParseHex(std::string_view hex) {
  std::vector<int> d;
  for (char c : hex) {
    const int v = HexDigit(c);
    if (v < 0) return std::nullopt;
    d.push_back(v);
  }
  if (d.size() == 3 || d.size() == 4) return Rgb{d[0] * 17, d[1] * 17, d[2] * 17};
  if (d.size() == 6 || d.size() == 8) return Rgb{d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]};
  return std::nullopt;
}

std::optional<Rgb> ParseColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (const auto& named : kNamedColors) {
    if (named.name == lower) return named.rgb;
  }
  return std::nullopt;
}

enum class TagKind { None, BoldOn, BoldOff, ItalicOn, ItalicOff, ColorOn, ColorOff, SizeOn, SizeOff };

struct Tag {
  TagKind kind = TagKind::None;
  std::size_t length = 0;
  std::optional<Rgb> color;
};

// Recognises the rich-text tags at the start of `text`; anything else ("a < b") is plain text.
Tag ReadTag(std::string_view text) {
  const auto close = text.find('>');
  if (text.empty() || text.front() != '<' || close == std::string_view::npos) return {};
  const std::string_view inner = text.substr(1, close - 1);
  const std::size_t length = close + 1;
  if (inner == "b") return {TagKind::BoldOn, length, {}};
  if (inner == "/b") return {TagKind::BoldOff, length, {}};
  if (inner == "i") return {TagKind::ItalicOn, length, {}};
  if (inner == "/i") return {TagKind::ItalicOff, length, {}};
  if (inner == "/color") return {TagKind::ColorOff, length, {}};
  if (inner == "/size") return {TagKind::SizeOff, length, {}};
  if (inner.starts_with("color=")) return {TagKind::ColorOn, length, ParseColor(inner.substr(6))};
  if (inner.starts_with("size=")) return {TagKind::SizeOn, length, {}};
  return {};
}

std::string ColorCode(const std::optional<Rgb>& c) {
  if (!c) return "\x1b[39m";
  return "\x1b[38;2;" + std::to_string(c->r) + ";" + std::to_string(c->g) + ";" + std::to_string(c->b) + "m";
}

// One pass over the text: tags are dropped, or turned into ANSI codes when `ansi` is set.
std::string Render(std::string_view text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  int bold = 0;
  int italic = 0;
  std::vector<std::optional<Rgb>> colors;
  bool styled = false;
  for (std::size_t i = 0; i < text.size();) {
    const Tag tag = text[i] == '<' ? ReadTag(text.substr(i)) : Tag{};
    if (tag.kind == TagKind::None) {
      out += text[i++];
      continue;
    }
    i += tag.length;
    if (!ansi) continue;
    switch (tag.kind) {
      case TagKind::BoldOn:
        if (bold++ == 0) out += "\x1b[1m";
        break;
      case TagKind::BoldOff:
        if (bold > 0 && --bold == 0) out += "\x1b[22m";
        break;
      case TagKind::ItalicOn:
        if (italic++ == 0) out += "\x1b[3m";
        break;
      case TagKind::ItalicOff:
        if (italic > 0 && --italic == 0) out += "\x1b[23m";
        break;
      case TagKind::ColorOn:
        colors.push_back(tag.color);
        out += ColorCode(tag.color);
        break;
      case TagKind::ColorOff:
        if (!colors.empty()) {
          colors.pop_back();
          out += ColorCode(colors.empty() ? std::nullopt : colors.back());
        }
        break;
      default:
        break;
    }
    styled = true;
  }
  // An unclosed tag must not colour the lines after it.
  if (styled && (bold > 0 || italic > 0 || !colors.empty())) out += "\x1b[0m";
  return out;
}

void WriteToStderr(const LogLine& line, bool terminal) {
  std::string out;
  if (line.level == LogLevel::Warning) out = terminal ? "\x1b[1;33mWarning:\x1b[0m " : "Warning: ";
  if (line.level == LogLevel::Error) out = terminal ? "\x1b[1;31mError:\x1b[0m " : "Error: ";
  out += Render(line.text, terminal);
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  const std::int64_t number = ++s.lastNumber;
  // Headless simulation logs with nowhere to go: keep the count and build nothing.
  if (s.sink == Sink::None && s.memoryLimit == 0 && s.observers.empty()) return;

  LogLine line{number, level, std::string(text)};
  if (s.sink == Sink::Stderr || (s.sink == Sink::StderrProblems && level != LogLevel::Info))
    WriteToStderr(line, s.stderrIsTerminal);
  // Look each observer up again after every call, so one may remove itself or another.
  for (int id = 0;;) {
    const auto it = s.observers.upper_bound(id);
    if (it == s.observers.end()) break;
    id = it->first;
    const Observer observer = it->second;
    observer(line);
  }
  if (s.memoryLimit == 0) return;
  s.lines.push_back(std::move(line));
  while (s.lines.size() > s.memoryLimit) s.lines.pop_front();
}

void Log::SetSink(Sink sink) {
  auto& s = State();
  s.sink = sink;
  s.stderrIsTerminal = isatty(fileno(stderr)) != 0;
}

void Log::SetMemoryLimit(std::size_t lines) {
  auto& s = State();
  s.memoryLimit = lines;
  while (s.lines.size() > lines) s.lines.pop_front();
}

const std::deque<LogLine>& Log::Lines() { return State().lines; }
std::int64_t Log::LastNumber() { return State().lastNumber; }
void Log::ClearMemory() { State().lines.clear(); }

int Log::AddObserver(Observer observer) {
  auto& s = State();
  const int id = s.nextObserverId++;
  s.observers.emplace(id, std::move(observer));
  return id;
}

void Log::RemoveObserver(int id) { State().observers.erase(id); }

std::string Log::StripTags(std::string_view text) { return Render(text, false); }
std::string Log::ToAnsi(std::string_view text) { return Render(text, true); }

}  // namespace daub
