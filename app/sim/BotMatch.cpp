#include "app/sim/BotMatch.h"

namespace daub {

BotMatch::BotMatch(const MatchStart& start, std::unique_ptr<Bot> bot, float dt, MatchHost::Options options)
    : host_(start, options), bot_(std::move(bot)), view_(host_.GetEngine()), dt_(dt) {}

MatchOutcome BotMatch::Run(std::int64_t maxFrames) {
  MatchOutcome out;
  if (!host_.Begin()) return out;
  const MatchWatcher& watcher = host_.Watcher();
  while (!watcher.Finished() && watcher.Frames() < maxFrames) {
    view_.Refresh();
    bot_->Think(view_);
    host_.Step(dt_);
  }
  out.finished = watcher.Finished();
  out.frames = watcher.Frames();
  out.score = watcher.SubmittedScore();
  out.finalState = watcher.FinalState();
  out.taps = host_.Taps();
  out.boostersUsed = host_.BoostersUsed();
  out.boostersByKind = host_.BoostersUsedByKind();
  return out;
}

}  // namespace daub
