#include "sim/BotMatch.h"

#include <optional>

#include "boot/App.h"
#include "headless/InvariantChecker.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

BotMatch::BotMatch(const MatchStart& start, std::unique_ptr<Bot> bot, float dt, MatchHost::Options options)
    : host_(start, options), bot_(std::move(bot)), view_(host_.GetEngine()), dt_(dt) {}

MatchOutcome BotMatch::Run(std::int64_t maxFrames, bool check) {
  MatchOutcome out;
  if (!host_.Begin()) return out;
  std::optional<InvariantChecker> checker;
  if (check) checker.emplace(host_.GetEngine(), host_.GetApp().Platform().Tournament());
  const MatchWatcher& watcher = host_.Watcher();
  while (!watcher.Finished() && watcher.Frames() < maxFrames) {
    view_.Refresh();
    bot_->Think(view_);
    host_.Step(dt_);
    if (checker) checker->AfterFrame();
  }
  if (checker) {
    // Two frames into the clean-up scene, so that it is settled when it is looked at.
    for (int i = 0; i < 2 && watcher.Finished(); ++i) {
      host_.Step(dt_);
      checker->AfterFrame();
    }
    checker->AtEnd();
    out.checked = true;
    out.invariantFailures = checker->Failures();
  }
  out.finished = watcher.Finished();
  out.frames = watcher.Frames();
  out.score = watcher.SubmittedScore();
  out.submissionFrame = watcher.SubmissionFrame();
  out.finalState = watcher.FinalState();
  out.taps = host_.Taps();
  out.boostersUsed = host_.BoostersUsed();
  out.boostersByKind = host_.BoostersUsedByKind();
  return out;
}

}  // namespace daub
