/*
 * Turns the lobby's buttons into changes to the platform's choice and draws that choice back. The
 * choice lives in LocalTournament, so Refresh reads it from there after each change, and Start
 * shows whatever was left from before. With no LocalTournament installed the buttons still click
 * but change nothing. Starting a match and going back are passed on to the platform.
 */
#include "local/PlatformLobbyController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "local/LocalTournament.h"
#include "ui/Palette.h"

namespace daub {
namespace {

// The chosen option wears the lobby's accent, the other one a muted violet.
constexpr Color kChosen = palette::kOrange;
constexpr Color kOther = palette::kMutedViolet;

void Mark(const Handle<Image>& image, bool chosen) {
  if (image) image->SetColor(chosen ? kChosen : kOther);
}

}  // namespace

void PlatformLobbyController::Start() { Refresh(); }

void PlatformLobbyController::Click() {
  if (clicks) clicks->PlayOneShot("sfx/0", GetEngine().Settings().GetFloat("SoundVolume", 1.0f));
}

void PlatformLobbyController::ChooseCash(bool cash) {
  if (LocalTournament* p = LocalTournament::Current()) p->GetChoice().cash = cash;
  Click();
  Refresh();
}

void PlatformLobbyController::ChooseCards(int cards) {
  // Anything but 2 becomes 1, so this button handler stores just the two counts that Refresh can
  // mark.
  if (LocalTournament* p = LocalTournament::Current()) p->GetChoice().cards = cards == 2 ? 2 : 1;
  Click();
  Refresh();
}

void PlatformLobbyController::StepSeed(int delta) {
  if (LocalTournament* p = LocalTournament::Current()) {
    auto& seed = p->GetChoice().seed;
    const auto max = static_cast<std::int64_t>(LocalTournament::kMaxSeed);
    // With no seed chosen, the first press shows the last seed played, or 1, and ignores delta:
    // after seed 42 either button gives 42, and a further +1 gives 43. The sum is signed, so a
    // step below 1 is seen as such.
    std::int64_t value = seed ? static_cast<std::int64_t>(*seed) + delta
                              : static_cast<std::int64_t>(p->LastSeed().value_or(1));
    // Wraps round, so both buttons always do something.
    if (value < 1) value = max;
    if (value > max) value = 1;
    seed = static_cast<std::uint64_t>(value);
  }
  Click();
  Refresh();
}

void PlatformLobbyController::RandomSeed() {
  if (LocalTournament* p = LocalTournament::Current()) p->GetChoice().seed.reset();
  Click();
  Refresh();
}

// A replayed seed counts as chosen, so the bot, when there is one, plays it too. With an empty
// history the choice stays as it is.
void PlatformLobbyController::ReplayLastSeed() {
  if (LocalTournament* p = LocalTournament::Current(); p != nullptr && p->LastSeed()) {
    p->GetChoice().seed = p->LastSeed();
  }
  Click();
  Refresh();
}

void PlatformLobbyController::StartMatch() {
  Click();
  LocalTournament* p = LocalTournament::Current();
  if (p == nullptr || !p->Play()) Log::Warning("Tournament platform: the match could not begin");
}

void PlatformLobbyController::Back() {
  Click();
  if (LocalTournament* p = LocalTournament::Current()) p->BackToGame();
}

std::string PlatformLobbyController::SeedLabel(const LocalTournament& platform) {
  const auto& seed = platform.GetChoice().seed;
  return seed ? fmt::format("Seed {}", *seed) : std::string("Random seed");
}

void PlatformLobbyController::Refresh() {
  const LocalTournament* p = LocalTournament::Current();
  if (p == nullptr) return;
  const auto& c = p->GetChoice();
  Mark(practiceButton, !c.cash);
  Mark(cashButton, c.cash);
  Mark(oneCardButton, c.cards == 1);
  Mark(twoCardsButton, c.cards == 2);
  if (seedText) seedText->SetContent(SeedLabel(*p));
  if (hintText) {
    hintText->SetContent(c.cash ? "Cash match (simulated): your score counts, no ads"
                                : "Practice: just for fun, not for cash");
  }
  if (recordText) {
    const auto& records = p->History().Records();
    // BestScore leaves out failed submissions while the count includes them, so a history of three
    // failed matches shows 3 played and a best of 0.
    const auto best = p->History().BestScore();
    recordText->SetContent(records.empty() ? std::string("No matches played yet")
                                           : fmt::format("{} match{} played  -  best {}", records.size(),
                                                         records.size() == 1 ? "" : "es", best.value_or(0)));
  }
}

}  // namespace daub
