#include "headless/Verifier.h"

#include <algorithm>

#include <fmt/format.h>

#include "headless/LogReplay.h"
#include "headless/Plausibility.h"
#include "replay/InputRecorder.h"
#include "replay/MatchSnapshot.h"

namespace daub {
namespace {

std::string ScoreText(const std::optional<int>& s) { return s ? std::to_string(*s) : std::string("none"); }

// Real seconds of the log's frames from the match's first up to `lastFrame` (all with 0).
double FrameSeconds(const InputLog& log, std::int64_t lastFrame) {
  const std::size_t n = lastFrame > 0 ? std::min(static_cast<std::size_t>(lastFrame), log.frameTimes.size())
                                      : log.frameTimes.size();
  double seconds = 0;
  for (std::size_t i = 0; i < n; ++i) seconds += log.frameTimes[i];
  return seconds;
}

}  // namespace

Verdict Verifier::Check(const InputLog& log, const std::optional<IssuedMatch>& record) {
  Verdict v;
  v.recordedScore = log.score;
  if (record) {
    v.matchRecordChecked = true;
    for (const std::string& d : record->Differences(log.start.match))
      v.differences.push_back("the header differs from the match record in " + d);
  }
  const ReplayOutcome replay = LogReplay::Run(log);
  v.recomputedScore = replay.match.score;

  if (v.recomputedScore != v.recordedScore) {
    v.differences.push_back(fmt::format("the score: recorded {}, recomputed {}", ScoreText(v.recordedScore),
                                        ScoreText(v.recomputedScore)));
  }
  const bool atSubmission = log.endsAt == InputLog::EndPoint::Submission;
  if (atSubmission) {
    // The log stops where the score left: the replay must submit it in that very frame.
    const auto frames = static_cast<std::int64_t>(log.frameTimes.size());
    if (replay.match.submissionFrame != frames) {
      v.differences.push_back(
          replay.match.submissionFrame == 0
              ? fmt::format("the replay submitted no score by the log's last frame ({})", frames)
              : fmt::format("the score was submitted in frame {} of the replay, but the log ends at frame {}",
                            replay.match.submissionFrame, frames));
    }
  } else if (replay.match.finished != log.finished) {
    v.differences.push_back(log.finished ? "the replay did not reach the hand-over and the clean-up scene"
                                         : "the replay finished where the recording did not");
  }
  const nlohmann::json& replayed = atSubmission ? replay.match.submissionState : replay.match.finalState;
  const std::vector<std::string> state = MatchSnapshot::Differences(log.finalState, replayed);
  if (!state.empty()) {
    std::string keys;
    for (const std::string& k : state) keys += (keys.empty() ? "" : ", ") + k;
    v.differences.push_back(
        fmt::format("the state at the {} differs in {}", atSubmission ? "submission" : "hand-over", keys));
  }
  const std::size_t taps = replay.tapDifferences.size();
  for (std::size_t i = 0; i < taps && i < kMaxListed; ++i) v.differences.push_back(replay.tapDifferences[i]);
  if (taps > kMaxListed) v.differences.push_back(fmt::format("... and {} more taps", taps - kMaxListed));
  // The development keys change a match at will (a full booster bar, an early end); a score
  // made with them replays faithfully and is still nobody's tournament score.
  const auto devKeys = std::count_if(log.keys.begin(), log.keys.end(), [](const LoggedKey& k) {
    return InputRecorder::IsDevelopmentKey(k.key);
  });
  if (log.start.devMode && devKeys > 0) {
    v.differences.push_back(
        fmt::format("development keys were pressed {} times; such a match has no tournament score", devKeys));
  }
  v.verified = v.differences.empty();
  v.implausible = Plausibility::Judge(log, replay.taps, replay.balls);
  const std::int64_t submitted = replay.match.submissionFrame;
  if (record) {
    if (auto why = record->TooLongToHaveBeenPlayed(FrameSeconds(log, submitted), submitted > 0))
      v.implausible.push_back(*why);
  }
  return v;
}

}  // namespace daub
