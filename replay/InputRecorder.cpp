#include "replay/InputRecorder.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/SettingsShortcut.h"
#include "game/match/RulesVersion.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/MatchStart.h"

namespace daub {

const std::vector<std::string>& InputRecorder::RecordedKeys() {
  static const std::vector<std::string> keys{"D", "E", "F", "R", "S", "T", SettingsShortcut::kKey};
  return keys;
}

bool InputRecorder::IsDevelopmentKey(const std::string& key) { return key != SettingsShortcut::kKey; }

std::filesystem::path InputRecorder::FileFor(const std::filesystem::path& file, int match) {
  if (match <= 1) return file;
  std::filesystem::path out = file;
  out.replace_filename(fmt::format("{}-{}{}", file.stem().string(), match, file.extension().string()));
  return out;
}

InputRecorder::InputRecorder(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads,
                             std::filesystem::path file)
    : InputRecorder(engine, tournament, ads, Options{std::move(file)}) {}

InputRecorder::InputRecorder(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads,
                             Options options)
    : engine_(engine), tournament_(tournament), ads_(ads), options_(std::move(options)) {
  lastTickFrame_ = engine_.GetTime().frameCount;
  taps_ =
      engine_.Input().onTap.Subscribe([this](Vec2 point, const TapResult& result) { OnTap(point, result); });
  matchBegins_ = tournament_.onMatchBegin.Subscribe([this](const MatchInfo& match) { OnMatchBegin(match); });
  // An abandoned match's log ends there: what was played is what the platform gets.
  abandons_ = tournament_.onMatchAbandoned.Subscribe([this](const MatchInfo&) {
    if (log_) Finish(false);
  });
  // The page follows a phone that turns: the replay must lay out on the same screen from then on.
  screens_ = engine_.ScreenChanged().Subscribe([this] {
    if (log_) log_->ScreenChange({log_->Frames(), engine_.GetScreen()});
  });
  serviceId_ = engine_.AddService([this](float dt) { AfterFrame(dt); });
}

InputRecorder::~InputRecorder() {
  Stop();
  engine_.RemoveService(serviceId_);
}

// Our service runs at the end of every frame's timers; until it has seen the frame underway,
// whatever happens belongs to that frame.
bool InputRecorder::InsideFrame() const { return engine_.GetTime().frameCount != lastTickFrame_; }

void InputRecorder::OnMatchBegin(const MatchInfo& match) {
  if (log_) Finish(false);
  if (InsideFrame()) {
    // The rest of this frame still runs before the game scene opens: take the start after it.
    beganInsideFrame_ = match;
    return;
  }
  Open(match);
}

void InputRecorder::Open(const MatchInfo& match) {
  ++matches_;
  std::ostream* out = &memory_;
  if (!options_.file.empty()) {
    if (!OpenFile()) return;
    out = &file_;
  } else {
    memory_.str({});
    memory_.clear();
  }
  match_ = match;
  log_ = std::make_unique<InputLogWriter>(*out);
  log_->Header(MatchStart::Capture(engine_, tournament_, ads_, match), BuildVersion(), kRulesVersion);
  watcher_ = std::make_unique<MatchWatcher>(tournament_, options_.endAtSubmission);
}

bool InputRecorder::OpenFile() {
  const std::filesystem::path path = FileFor(options_.file, matches_);
  file_ = std::ofstream(path, std::ios::binary | std::ios::trunc);
  if (!file_) {
    error_ = fmt::format("cannot write the input log {}", path.string());
    Log::Error(error_);
    return false;
  }
  files_.push_back(path);
  return true;
}

void InputRecorder::OnTap(Vec2 point, const TapResult& result) {
  if (!log_) return;
  LoggedTap tap;
  tap.point = point;
  tap.betweenFrames = !InsideFrame();
  tap.frame = log_->Frames() + (tap.betweenFrames ? 0 : 1);
  if (result.fired != nullptr) tap.hit = result.fired->Path();
  tap.touch = result.kind == TapKind::Touch;
  log_->Tap(tap);
}

void InputRecorder::AfterFrame(float dt) {
  lastTickFrame_ = engine_.GetTime().frameCount;
  if (beganInsideFrame_) {
    const MatchInfo match = std::move(*beganInsideFrame_);
    beganInsideFrame_.reset();
    Open(match);
    return;  // this frame was still the old scene's
  }
  if (!log_) return;
  log_->Frame(dt);
  for (const std::string& key : RecordedKeys()) {
    const bool pressed =
        IsDevelopmentKey(key) ? engine_.WasKeyPressed(key) : engine_.WasPlayerKeyPressed(key);
    if (pressed) log_->Key({log_->Frames(), key});
  }
  watcher_->AfterFrame(engine_);
  if (watcher_->Finished() || (options_.endAtSubmission && watcher_->SubmittedScore()))
    Finish(watcher_->Finished());
}

void InputRecorder::Stop() {
  if (log_) Finish(false);
}

void InputRecorder::Finish(bool finished) {
  const bool atSubmission = options_.endAtSubmission && watcher_->SubmittedScore();
  if (atSubmission) {
    log_->End(false, watcher_->SubmittedScore(), watcher_->SubmissionState(), InputLog::EndPoint::Submission);
  } else {
    log_->End(finished, watcher_->SubmittedScore(), watcher_->FinalState());
  }
  const bool written = log_->Ok();
  log_.reset();
  watcher_.reset();
  if (options_.file.empty()) {
    onLogDone.Raise(memory_.str(), match_);
    memory_.str({});
    return;
  }
  FinishFile(written);
}

void InputRecorder::FinishFile(bool written) {
  file_.close();
  if (written && file_) return;
  // What reached the disk is a part of the log at best: no file is better than one that misleads.
  error_ = fmt::format("the input log {} could not be written in full (is the disk full?); it was removed",
                       files_.back().string());
  Log::Error(error_);
  // Only a file of our own goes; whatever else is at the path (a device given by hand) stays.
  std::error_code ec;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(files_.back(), ec)))
    std::filesystem::remove(files_.back(), ec);
}

}  // namespace daub
