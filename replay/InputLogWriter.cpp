#include "replay/InputLogWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "os/BuildId.h"

namespace daub {
namespace {

// A float's bits (memcpy: the browser build's library has no std::bit_cast).
std::uint32_t BitsOf(float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

}  // namespace

std::string BuildVersion() { return fmt::format("{}+{}", ProgramVersion(), BuildCommit()); }

void InputLogWriter::Line(const nlohmann::json& line) {
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void InputLogWriter::Header(const MatchStart& start, const std::string& build, int rulesVersion) {
  nlohmann::json header = {{"daub", InputLog::kKind},
                           {"format", InputLog::kFormat},
                           {"build", build},
                           {"rulesVersion", rulesVersion}};
  header.update(start.ToJson());
  Line(header);
  out_.flush();
}

void InputLogWriter::FlushRun() {
  if (runLength_ == 0) return;
  Line({{"dt", static_cast<double>(runDt_)}, {"n", runLength_}});
  runLength_ = 0;
}

void InputLogWriter::Frame(float dt) {
  // Bit equality: a run holds frames that replay identically.
  if (runLength_ > 0 && BitsOf(dt) != BitsOf(runDt_)) FlushRun();
  runDt_ = dt;
  ++runLength_;
  ++frames_;
}

void InputLogWriter::Tap(const LoggedTap& tap) {
  FlushRun();
  nlohmann::json line = {{"tap", {static_cast<double>(tap.point.x), static_cast<double>(tap.point.y)}},
                         {"frame", tap.frame},
                         {"phase", tap.betweenFrames ? "between" : "input"},
                         {"hit", tap.hit ? nlohmann::json(*tap.hit) : nlohmann::json(nullptr)}};
  // Only a touch says so: the logs of exact taps read as they always have.
  if (tap.touch) line["touch"] = true;
  Line(line);
}

void InputLogWriter::Key(const LoggedKey& key) {
  FlushRun();
  Line({{"key", key.key}, {"frame", key.frame}});
}

void InputLogWriter::ScreenChange(const LoggedScreen& change) {
  FlushRun();
  Line({{"screen", MatchStart::ScreenToJson(change.screen)}, {"frame", change.frame}});
}

void InputLogWriter::End(bool finished, std::optional<int> score, const nlohmann::json& finalState,
                         InputLog::EndPoint at) {
  FlushRun();
  nlohmann::json end = {{"frames", frames_},
                        {"finished", finished},
                        {"score", score ? nlohmann::json(*score) : nlohmann::json(nullptr)},
                        {"state", finalState}};
  // Only the newer kind says where it ends, so logs that end at the clean-up keep their form.
  if (at == InputLog::EndPoint::Submission) end["at"] = "submission";
  Line({{"end", std::move(end)}});
  out_.flush();
}

void InputLogWriter::WriteAll(std::ostream& out, const InputLog& log) {
  InputLogWriter w(out);
  w.Header(log.start, log.build, log.rulesVersion);
  // Taps and keys go between the frames they belong after, as the recorder writes them.
  std::size_t tap = 0;
  std::size_t key = 0;
  std::size_t screen = 0;
  const auto frames = static_cast<std::int64_t>(log.frameTimes.size());
  for (std::int64_t done = 0; done <= frames; ++done) {
    // Between frame `done` and the next: taps after frame `done`, a new screen, then input taps
    // of the next.
    while (tap < log.taps.size() && log.taps[tap].betweenFrames && log.taps[tap].frame == done)
      w.Tap(log.taps[tap++]);
    while (screen < log.screens.size() && log.screens[screen].frame == done)
      w.ScreenChange(log.screens[screen++]);
    while (tap < log.taps.size() && !log.taps[tap].betweenFrames && log.taps[tap].frame == done + 1)
      w.Tap(log.taps[tap++]);
    if (done == frames) break;
    w.Frame(log.frameTimes[static_cast<std::size_t>(done)]);
    while (key < log.keys.size() && log.keys[key].frame == done + 1) w.Key(log.keys[key++]);
  }
  // Anything out of order still goes in, for the reader to judge.
  while (tap < log.taps.size()) w.Tap(log.taps[tap++]);
  while (key < log.keys.size()) w.Key(log.keys[key++]);
  while (screen < log.screens.size()) w.ScreenChange(log.screens[screen++]);
  w.End(log.finished, log.score, log.finalState, log.endsAt);
}

}  // namespace daub
