/*
 * Plays tournament matches on this machine, from the lobby through to the results screen. Launch
 * opens the lobby, Play turns the stored choice into a match, and either way of handing the match
 * over ends in Finish, which writes the history record. Update then opens the results; it also
 * polls the bot and moves the clock. Submission answers and bot scores may arrive before or after
 * the hand-over: early ones wait in members until Finish, late ones are written into the stored
 * record.
 */
#include "local/LocalTournament.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {
namespace {

void Show(const char* scene) {
  if (Engine* engine = Engine::CurrentOrNull(); engine != nullptr && engine->HasScene(scene)) {
    engine->LoadScene(scene);
  } else {
    Log::Warning(fmt::format("Tournament platform: no '{}' screen in this build", scene));
  }
}

}  // namespace

LocalTournament::LocalTournament(std::filesystem::path historyFile, std::uint64_t seed, bool failSubmissions)
    : history_(historyFile.empty() ? MatchHistory() : MatchHistory(std::move(historyFile))),
      seeds_(seed, 0x5eedULL) {
  SetSubmitBehaviour(failSubmissions ? SubmitBehaviour::Failure : SubmitBehaviour::Success,
                     kSubmitDelaySeconds);
  if (failSubmissions) Log::Info("Tournament platform: score submissions will fail (testing)");
  // A fresh start offers the cards of the last match played here.
  if (!history_.Records().empty()) choice_.cards = history_.Records().back().cards == 2 ? 2 : 1;
}

LocalTournament::~LocalTournament() { StopChallenge(); }

LocalTournament* LocalTournament::Current() {
  return dynamic_cast<LocalTournament*>(TournamentPlatform::Slot().Find());
}

void LocalTournament::Launch(std::shared_ptr<MatchDelegate> matchDelegate) {
  ScriptedTournament::Launch(std::move(matchDelegate));
  if (!IsLaunched()) return;
  StopChallenge();
  // The menu's 1 CARD and 2 CARDS buttons store their count, and the lobby starts on it. Its
  // PLAY button stores 0 (no count): the lobby keeps the cards it offered last.
  if (Engine* engine = Engine::CurrentOrNull()) {
    const int menuCards = engine->Settings().GetInt("GameMode", 0);
    if (menuCards == 1 || menuCards == 2) choice_.cards = menuCards;
  }
  lastResult_.reset();
  Show(kLobbyScene);
}

bool LocalTournament::Play() {
  if (!IsLaunched()) return false;
  MatchInfo info;
  seedChosen_ = choice_.seed.has_value();
  // value_or evaluates its argument even when a seed was chosen, so each match takes one draw from
  // seeds_. The draw maps to 1 to 999999: 999998 gives 999999, and 999999 comes back to 1.
  info.seed = choice_.seed.value_or(1 + seeds_.NextU32() % kMaxSeed);
  info.cash = choice_.cash;
  info.rules = {{"Mode", choice_.cards == 2 ? "2Card" : "1Card"}};
  info.matchId = fmt::format("local-{}", ++matchesBegun_);
  answer_ = Answer::None;
  submittedScore_ = 0;
  lastResult_.reset();
  // A results screen still due from the match before would otherwise open over this one.
  isResultsDue_ = false;
  Log::Info(fmt::format("Tournament platform: {} match, {} card{}, seed {}",
                        choice_.cash ? "cash" : "practice", choice_.cards, choice_.cards == 2 ? "s" : "",
                        info.seed));
  // Must come before StartChallenge: after it, this would stop the new bot and wipe its status.
  StopChallenge();
  // Started with the match, so its score is usually there by the results.
  if (seedChosen_) StartChallenge(info, choice_.cards);
  return BeginMatch(std::move(info));
}

void LocalTournament::BackToGame() {
  if (!IsLaunched()) return;
  StopChallenge();
  lastResult_.reset();
  Exit();
}

void LocalTournament::ShowLobby() {
  StopChallenge();
  Show(kLobbyScene);
}

void LocalTournament::SetChallengeBot(std::unique_ptr<ChallengeBot> bot) {
  StopChallenge();
  bot_ = std::move(bot);
}

void LocalTournament::StartChallenge(const MatchInfo& info, int cards) {
  if (!bot_) return;
  bot_->Start({info.seed, cards, info.cash.value_or(false)});
  challenge_ = ChallengeBot::Status::Playing;
  Log::Info(fmt::format("Tournament platform: a bot plays seed {} too", info.seed));
}

// Acts on a bot's end once, since the status leaves Playing here. A score that comes before the
// hand-over waits in challengeScore_ for Finish to copy.
void LocalTournament::PollChallenge() {
  if (!bot_ || challenge_ != ChallengeBot::Status::Playing) return;
  const ChallengeBot::Status status = bot_->Poll();
  if (status == ChallengeBot::Status::Playing) return;
  if (status == ChallengeBot::Status::Scored) {
    challengeScore_ = bot_->Score();
    challenge_ = status;
    Log::Info(fmt::format("Tournament platform: the bot scored {}", *challengeScore_));
    // A match already handed over keeps it in its history row.
    if (lastResult_) {
      // lastResult_ is a copy of the history's record, so both are updated.
      lastResult_->botScore = challengeScore_;
      history_.SetBotScore(lastResult_->number, *challengeScore_);
    }
  } else {
    challenge_ = ChallengeBot::Status::Failed;
    Log::Warning("Tournament platform: the bot could not play the seed");
  }
  bot_->Stop();
}

void LocalTournament::StopChallenge() {
  // A bot that has ended was already stopped by PollChallenge.
  if (bot_ && challenge_ == ChallengeBot::Status::Playing) bot_->Stop();
  challenge_ = ChallengeBot::Status::Idle;
  challengeScore_.reset();
}

void LocalTournament::SubmitScore(int score, std::function<void()> onSuccess,
                                  std::function<void(std::string)> onFailure) {
  submittedScore_ = score;
  // The answer is noted on its way to the game, so the results can say how it went.
  const std::string matchId = GetMatchInfo().matchId;
  // matchId is copied into both callbacks, so an answer still names its own match after another
  // has begun.
  ScriptedTournament::SubmitScore(
      score,
      [this, matchId, onSuccess = std::move(onSuccess)] {
        NoteAnswer(matchId, Answer::Accepted);
        if (onSuccess) onSuccess();
      },
      [this, matchId, onFailure = std::move(onFailure)](std::string reason) {
        NoteAnswer(matchId, Answer::Failed);
        if (onFailure) onFailure(std::move(reason));
      });
}

void LocalTournament::NoteAnswer(const std::string& matchId, Answer answer) {
  const bool handedOver = history_.SetLateAnswer(matchId, SubmissionName(answer));
  if (handedOver) {
    // Answered after the hand-over: the record and the results on show catch up.
    if (lastResult_ && lastResult_->matchId == matchId) lastResult_->submission = SubmissionName(answer);
    return;
  }
  // An answer for a match before this one must not pass for this match's.
  if (matchId == GetMatchInfo().matchId) answer_ = answer;
}

// MatchHistory accepts just these three words when it loads a file, and SetLateAnswer looks for
// "unanswered", so a word changed here must change there too.
const char* LocalTournament::SubmissionName(Answer answer) {
  return answer == Answer::Accepted ? "accepted" : answer == Answer::Failed ? "failed" : "unanswered";
}

void LocalTournament::DisplayTournamentResultsWithScore(int score) {
  // Read before the base call, so the test does not depend on what that call does to the match.
  // With none in progress, no record is added.
  const bool wasInProgress = IsMatchInProgress();
  ScriptedTournament::DisplayTournamentResultsWithScore(score);
  if (wasInProgress) Finish(score);
}

void LocalTournament::ReturnToPlatform() {
  const bool wasInProgress = IsMatchInProgress();
  ScriptedTournament::ReturnToPlatform();
  // No score comes with this hand-over, so the last one submitted counts, or 0 if none was since
  // Play.
  if (wasInProgress) Finish(submittedScore_);
}

void LocalTournament::Finish(int score) {
  MatchRecord record;
  record.matchId = GetMatchInfo().matchId;
  record.seed = GetMatchInfo().seed;
  record.seedChosen = seedChosen_;
  record.cash = GetMatchInfo().cash.value_or(false);
  record.cards = 1;
  for (const auto& [key, value] : GetMatchRules()) record.cards = value == "2Card" ? 2 : 1;
  record.score = score;
  record.botScore = challengeScore_;
  record.submission = SubmissionName(answer_);
  // Add gives the record its number, which PollChallenge needs to find the row again for a late
  // bot score.
  lastResult_ = history_.Add(std::move(record));
  isResultsDue_ = true;
  handedOverAt_ = clock_;
}

void LocalTournament::Update(float unscaledDt) {
  ScriptedTournament::Update(unscaledDt);
  if (unscaledDt > 0) clock_ += unscaledDt;
  // Polled before the early returns, so a bot can still finish while no results are due.
  PollChallenge();
  if (!isResultsDue_) return;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return;
  const bool tidied = engine->ActiveSceneName() == "Dummy" && engine->PendingSceneName().empty();
  // Waits for a pending scene load to end as well. After a hand-over at clock 12.0, the time limit
  // is met by the first Update that finds 13.0 or more.
  if (tidied || clock_ - handedOverAt_ >= kResultsWaitSeconds) {
    isResultsDue_ = false;
    Show(kResultsScene);
  }
}

std::optional<std::uint64_t> LocalTournament::LastSeed() const {
  if (history_.Records().empty()) return std::nullopt;
  return history_.Records().back().seed;
}

}  // namespace daub
