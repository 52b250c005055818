#include "local/PlatformResultsController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "local/LocalTournament.h"
#include "ui/Palette.h"

namespace daub {
namespace {

constexpr Color kGood{0.45f, 0.92f, 0.55f, 1};
constexpr Color kBad{1.0f, 0.45f, 0.42f, 1};
constexpr Color kNeutral{0.85f, 0.85f, 0.95f, 1};

}  // namespace

void PlatformResultsController::Start() { Refresh(); }

void PlatformResultsController::Update() {
  const LocalTournament* p = LocalTournament::Current();
  if (p == nullptr) return;
  // While the results are on show only the bot's lines and a late answer to the submission change.
  const bool waited = botText && botText->Content() == kBotPlaying;
  const bool answered = p->LastResult() && p->LastResult()->submission != shownSubmission_;
  if (answered || (waited && p->ChallengeStatus() != ChallengeBot::Status::Playing)) Refresh();
}

void PlatformResultsController::Click() {
  if (clicks) clicks->PlayOneShot("sfx/0", GetEngine().Settings().GetFloat("SoundVolume", 1.0f));
}

void PlatformResultsController::PlayAgain() {
  Click();
  LocalTournament* p = LocalTournament::Current();
  if (p == nullptr || !p->Play()) Log::Warning("Tournament platform: the match could not begin");
}

void PlatformResultsController::Lobby() {
  Click();
  if (LocalTournament* p = LocalTournament::Current()) p->ShowLobby();
}

void PlatformResultsController::Menu() {
  Click();
  if (LocalTournament* p = LocalTournament::Current()) p->BackToGame();
}

std::string PlatformResultsController::FormatScore(int score) {
  std::string digits = std::to_string(score < 0 ? -score : score);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return score < 0 ? "-" + digits : digits;
}

std::string PlatformResultsController::Describe(const MatchRecord& r) {
  return fmt::format("{}  -  {} card{}  -  seed {}{}", r.cash ? "Cash match" : "Practice", r.cards,
                     r.cards == 2 ? "s" : "", r.seed, r.seedChosen ? " (chosen)" : "");
}

std::string PlatformResultsController::HistoryRow(const MatchRecord& r) {
  return fmt::format("#{}  {}  -  {} card{}", r.number, r.cash ? "Cash" : "Practice", r.cards,
                     r.cards == 2 ? "s" : "");
}

std::string PlatformResultsController::HistoryDetail(const MatchRecord& r) {
  const char* mark = r.submission == "accepted" ? ""
                     : r.submission == "failed" ? "  (not submitted)"
                                                : "  (no answer)";
  const std::string bot = r.botScore ? fmt::format("  (bot {})", FormatScore(*r.botScore)) : std::string();
  return fmt::format("seed {}{}{}", r.seed, bot, mark);
}

std::string PlatformResultsController::Verdict(int score, int botScore) {
  if (score > botScore) return "You beat the bot!";
  if (score < botScore) return "The bot wins";
  return "A tie with the bot";
}

void PlatformResultsController::RefreshChallenge(const MatchRecord* last) {
  const LocalTournament* p = LocalTournament::Current();
  std::string bot;
  std::string verdict;
  Color colour = kNeutral;
  // Only the match just handed over had a bot beside it; an older record on show has none now.
  if (p != nullptr && last != nullptr && last->seedChosen && p->LastResult()) {
    if (last->botScore) {
      bot = fmt::format("Bot on this seed: {}", FormatScore(*last->botScore));
      verdict = Verdict(last->score, *last->botScore);
      colour = last->score > *last->botScore ? kGood : last->score < *last->botScore ? kBad : kNeutral;
    } else if (p->ChallengeStatus() == ChallengeBot::Status::Playing) {
      bot = kBotPlaying;
    } else if (p->ChallengeStatus() == ChallengeBot::Status::Failed) {
      bot = kBotUnavailable;
    }
  }
  if (botText) botText->SetContent(bot);
  if (verdictText) {
    verdictText->SetContent(verdict);
    verdictText->SetColor(colour);
  }
}

void PlatformResultsController::Refresh() {
  const LocalTournament* p = LocalTournament::Current();
  if (p == nullptr) return;
  const auto& records = p->History().Records();
  const MatchRecord* last =
      p->LastResult() ? &*p->LastResult() : (records.empty() ? nullptr : &records.back());
  if (last != nullptr) {
    if (scoreText) scoreText->SetContent(FormatScore(last->score));
    shownSubmission_ = last->submission;
    if (statusText) {
      if (last->submission == "accepted") {
        statusText->SetContent("Score submitted");
        statusText->SetColor(kGood);
      } else if (last->submission == "failed") {
        statusText->SetContent("The platform could not take the score");
        statusText->SetColor(kBad);
      } else {
        statusText->SetContent("No answer from the platform yet");
        statusText->SetColor(kNeutral);
      }
    }
    if (detailText) detailText->SetContent(Describe(*last));
  }
  RefreshChallenge(last);
  if (bestText) RefreshBest(p->History(), last);
  RefreshHistory(records);
}

void PlatformResultsController::RefreshBest(const MatchHistory& history, const MatchRecord* last) {
  const auto best = history.BestScore();
  // A score that beats every earlier one here is news; the first match ever has nothing to beat.
  const auto before = last != nullptr ? history.BestScoreBefore(last->number) : std::nullopt;
  if (last != nullptr && last->submission != "failed" && before && last->score > *before) {
    bestText->SetContent(fmt::format("New best score! (before: {})", FormatScore(*before)));
    bestText->SetColor(palette::kGold);
  } else {
    bestText->SetContent(best ? fmt::format("Best score here: {}", FormatScore(*best)) : std::string());
    bestText->SetColor(palette::kWhite);
  }
}

void PlatformResultsController::RefreshHistory(const std::vector<MatchRecord>& records) {
  const std::size_t slots = std::max(historyEntries.size(), historyRows.size());
  const std::size_t shown = std::min(records.size(), slots);
  for (std::size_t i = 0; i < slots; ++i) {
    if (i < historyEntries.size())
      if (SceneObject* entry = historyEntries[i].Get()) entry->SetActive(i < shown);
    const MatchRecord* r = i < shown ? &records[records.size() - 1 - i] : nullptr;
    if (i < historyRows.size() && historyRows[i])
      historyRows[i]->SetContent(r ? HistoryRow(*r) : std::string());
    if (i < historyDetails.size() && historyDetails[i])
      historyDetails[i]->SetContent(r ? HistoryDetail(*r) : std::string());
    if (i < historyScores.size() && historyScores[i])
      historyScores[i]->SetContent(r ? FormatScore(r->score) : std::string());
  }
  // The card ends under its last entry rather than showing empty rows.
  if (SceneObject* card = historyCard.Get())
    card->EditRect()->sizeDelta.y = historyHeaderHeight + historyEntryHeight * static_cast<float>(shown);
}

}  // namespace daub
