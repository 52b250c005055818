#include "local/PlatformScenes.h"

#include <fmt/format.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "local/LocalTournament.h"
#include "local/PlatformLobbyController.h"
#include "local/PlatformResultsController.h"
#include "scenes/CanvasFit.h"
#include "ui/SafeAreaLayer.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

// The canvas and its backdrop; returns the layer the controls go in.
SceneObject& ControlsLayer(Engine& engine) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  CanvasFit::Apply(canvas.AddComponent<CanvasScaler>(), engine.GetScreen());
  AddImage(Stretch(engine, "Backdrop", canvas), "theme/2/background", kNightSky, false);
  // The night sky runs under a notch; everything else keeps clear of it.
  return SafeAreaLayer::Create(engine, canvas).Object();
}

SceneObject& Card(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                  const std::string& title) {
  SceneObject& card = Centered(engine, name, parent, position, size);
  AddImage(card, "ui/panel", kLobbyCard, false).SetType(Image::Type::Sliced);
  if (!title.empty()) {
    MakeLabel(engine, "Title", card, {0, size.y * 0.5f - 50}, {size.x - 60, 60}, title, 40, kPaleLilac, true);
  }
  return card;
}

Handle<AudioSource> Clicks(Engine& engine) {
  SceneObject& audio = engine.CreateObject("PlatformAudio");
  return &audio.AddComponent<AudioSource>();
}

template <class C, class Fn>
void OnClick(Button& button, C& controller, Fn fn) {
  const Handle<C> c(&controller);
  button.AddListener([c, fn] {
    if (c) fn(*c);
  });
}

// The recent matches: a card hung from under the best score that the controller sizes to the
// entries in use, each entry a band: the match and its score, then its seed and outcome.
void BuildHistoryCard(Engine& engine, SceneObject& safe, PlatformResultsController& results) {
  constexpr float kTop = 40;  // under the best score line; the play button starts at -490
  constexpr float kHeader = 106;
  constexpr float kEntry = 100;
  SceneObject& card = Centered(engine, "HistoryCard", safe, {0, kTop}, {980, kHeader});
  card.EditRect()->pivot = {0.5f, 1};
  AddImage(card, "ui/panel", kLobbyCard, false).SetType(Image::Type::Sliced);
  SceneObject& title = Centered(engine, "Title", card, {0, -48}, {920, 60});
  title.EditRect()->anchorMin = title.EditRect()->anchorMax = {0.5f, 1};
  AddText(title, "RECENT MATCHES", 40, kPaleLilac, true);
  results.historyCard = &card;
  results.historyHeaderHeight = kHeader;
  results.historyEntryHeight = kEntry;
  for (std::size_t i = 0; i < PlatformResultsController::kHistoryRows; ++i) {
    const bool newest = i == 0;
    SceneObject& entry = Centered(engine, fmt::format("HistoryEntry_{}", i), card,
                                  {0, -94 - kEntry * (static_cast<float>(i) + 0.5f)}, {920, kEntry - 8});
    entry.EditRect()->anchorMin = entry.EditRect()->anchorMax = {0.5f, 1};
    AddImage(entry, "ui/rounded", {1, 1, 1, newest ? 0.12f : 0.06f}, false).SetType(Image::Type::Sliced);
    Text& row = MakeLabel(engine, fmt::format("HistoryRow_{}", i), entry, {-90, 18}, {700, 48}, "", 38,
                          newest ? kWhite : kPaleLilac, newest);
    row.SetAlignment(Text::Align::Left);
    Text& detail =
        MakeLabel(engine, fmt::format("HistoryDetail_{}", i), entry, {0, -24}, {880, 36}, "", 31, kPaleLilac);
    detail.SetAlignment(Text::Align::Left);
    Text& score = MakeLabel(engine, fmt::format("HistoryScore_{}", i), entry, {330, 16}, {220, 50}, "", 44,
                            kPaleGold, true);
    score.SetAlignment(Text::Align::Right);
    results.historyEntries.emplace_back(&entry);
    results.historyRows.emplace_back(&row);
    results.historyDetails.emplace_back(&detail);
    results.historyScores.emplace_back(&score);
  }
}

}  // namespace

void BuildPlatformLobbyScene(Engine& engine) {
  const Handle<AudioSource> clicks = Clicks(engine);
  SceneObject& safe = ControlsLayer(engine);
  MakeLabel(engine, "Heading", safe, {0, 780}, {1000, 130}, "TOURNAMENT", 104, kOrange, true);
  MakeLabel(engine, "Subheading", safe, {0, 680}, {1000, 70}, "Local platform  -  choose your match", 44,
            kPaleLilac);

  SceneObject& match = Card(engine, "MatchCard", safe, {0, 430}, {980, 330}, "MATCH");
  Button& practice = MakeButton(engine, "PracticeButton", match, {-235, 10}, {430, 130}, "ui/button", kOrange,
                                "PRACTICE", 50);
  Button& cash =
      MakeButton(engine, "CashButton", match, {235, 10}, {430, 130}, "ui/button", kOrange, "CASH MATCH", 50);
  Text& hint = MakeLabel(engine, "MatchHint", match, {0, -110}, {920, 60}, "", 36, kPaleLilac);

  SceneObject& cards = Card(engine, "CardsCard", safe, {0, 110}, {980, 260}, "CARDS");
  Button& one =
      MakeButton(engine, "OneCardButton", cards, {-235, -20}, {430, 130}, "ui/button", kOrange, "1 CARD", 50);
  Button& two = MakeButton(engine, "TwoCardsButton", cards, {235, -20}, {430, 130}, "ui/button", kOrange,
                           "2 CARDS", 50);

  SceneObject& seed = Card(engine, "SeedCard", safe, {0, -250}, {980, 400}, "SEED");
  Button& minus =
      MakeButton(engine, "SeedMinusButton", seed, {-380, 40}, {140, 140}, "ui/button", kBlue, "-", 80);
  Button& plus =
      MakeButton(engine, "SeedPlusButton", seed, {380, 40}, {140, 140}, "ui/button", kBlue, "+", 80);
  SceneObject& seedBox = Centered(engine, "SeedValue", seed, {0, 40}, {560, 130});
  AddImage(seedBox, "ui/rounded", {0, 0, 0, 0.35f}, false).SetType(Image::Type::Sliced);
  Text& seedText = MakeLabel(engine, "SeedText", seedBox, {0, 0}, {540, 120}, "", 56, kWhite, true);
  Button& random = MakeButton(engine, "SeedRandomButton", seed, {-235, -120}, {430, 110}, "ui/button", kBlue,
                              "RANDOM", 44);
  Button& last = MakeButton(engine, "SeedLastButton", seed, {235, -120}, {430, 110}, "ui/button", kBlue,
                            "REPLAY LAST", 44);

  Button& start =
      MakeButton(engine, "StartMatchButton", safe, {0, -580}, {640, 180}, "ui/button", kGreen, "PLAY", 84);
  Button& back = MakeButton(engine, "BackToGameButton", safe, {0, -760}, {360, 110}, "ui/button", kMenuPanel,
                            "BACK", 48);
  Text& record = MakeLabel(engine, "RecordText", safe, {0, -870}, {1000, 60}, "", 36, kPaleLilac);

  auto& lobby = engine.CreateObject("PlatformLobby").AddComponent<PlatformLobbyController>();
  lobby.practiceButton = practice.GetComponent<Image>();
  lobby.cashButton = cash.GetComponent<Image>();
  lobby.oneCardButton = one.GetComponent<Image>();
  lobby.twoCardsButton = two.GetComponent<Image>();
  lobby.seedText = &seedText;
  lobby.hintText = &hint;
  lobby.recordText = &record;
  lobby.clicks = clicks;
  OnClick(practice, lobby, [](PlatformLobbyController& l) { l.ChooseCash(false); });
  OnClick(cash, lobby, [](PlatformLobbyController& l) { l.ChooseCash(true); });
  OnClick(one, lobby, [](PlatformLobbyController& l) { l.ChooseCards(1); });
  OnClick(two, lobby, [](PlatformLobbyController& l) { l.ChooseCards(2); });
  OnClick(minus, lobby, [](PlatformLobbyController& l) { l.StepSeed(-1); });
  OnClick(plus, lobby, [](PlatformLobbyController& l) { l.StepSeed(1); });
  OnClick(random, lobby, [](PlatformLobbyController& l) { l.RandomSeed(); });
  OnClick(last, lobby, [](PlatformLobbyController& l) { l.ReplayLastSeed(); });
  OnClick(start, lobby, [](PlatformLobbyController& l) { l.StartMatch(); });
  OnClick(back, lobby, [](PlatformLobbyController& l) { l.Back(); });
}

void BuildPlatformResultsScene(Engine& engine) {
  const Handle<AudioSource> clicks = Clicks(engine);
  SceneObject& safe = ControlsLayer(engine);
  MakeLabel(engine, "Heading", safe, {0, 780}, {1000, 130}, "MATCH OVER", 104, kOrange, true);

  // Taller than the score needs, for a challenge's two lines about the bot.
  SceneObject& scoreCard = Card(engine, "ScoreCard", safe, {0, 400}, {980, 560}, "YOUR SCORE");
  Text& score = MakeLabel(engine, "ScoreText", scoreCard, {0, 80}, {920, 190}, "", 170, kWhite, true);
  Text& status = MakeLabel(engine, "StatusText", scoreCard, {0, -60}, {920, 60}, "", 44, kPaleLilac, true);
  Text& detail = MakeLabel(engine, "DetailText", scoreCard, {0, -122}, {920, 56}, "", 36, kPaleLilac);
  Text& bot = MakeLabel(engine, "BotText", scoreCard, {0, -180}, {920, 56}, "", 40, kWhite);
  Text& verdict = MakeLabel(engine, "VerdictText", scoreCard, {0, -236}, {920, 52}, "", 40, kPaleLilac, true);
  Text& best = MakeLabel(engine, "BestText", safe, {0, 85}, {980, 60}, "", 42, kWhite);

  auto& results = engine.CreateObject("PlatformResults").AddComponent<PlatformResultsController>();
  BuildHistoryCard(engine, safe, results);

  Button& again = MakeButton(engine, "PlayAgainButton", safe, {0, -580}, {640, 180}, "ui/button", kGreen,
                             "PLAY AGAIN", 72);
  Button& lobby = MakeButton(engine, "ResultsLobbyButton", safe, {-200, -770}, {360, 110}, "ui/button", kBlue,
                             "LOBBY", 48);
  Button& menu = MakeButton(engine, "PlatformMenuButton", safe, {200, -770}, {360, 110}, "ui/button",
                            kMenuPanel, "MENU", 48);

  results.scoreText = &score;
  results.statusText = &status;
  results.detailText = &detail;
  results.bestText = &best;
  results.botText = &bot;
  results.verdictText = &verdict;
  results.clicks = clicks;
  OnClick(again, results, [](PlatformResultsController& r) { r.PlayAgain(); });
  OnClick(lobby, results, [](PlatformResultsController& r) { r.Lobby(); });
  OnClick(menu, results, [](PlatformResultsController& r) { r.Menu(); });
}

void RegisterPlatformScenes(Engine& engine) {
  engine.RegisterScene(LocalTournament::kLobbyScene, &BuildPlatformLobbyScene);
  engine.RegisterScene(LocalTournament::kResultsScene, &BuildPlatformResultsScene);
}

}  // namespace daub
