/*
 * Builds two screens, a lobby where a match is chosen and a results page, and registers their
 * builders with the engine. Each builder lays its widgets out on a shared kind of canvas, hands
 * the texts to be written later to a controller component, and ties the buttons to that
 * controller's methods. The widgets hold no match state of their own. Positions count from the
 * parent's centre, so a card's contents move with the card.
 */
#include "scenes/platform/PlatformScenes.h"

#include <fmt/format.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "platform/tournament/LocalTournament.h"
#include "platform/tournament/PlatformLobbyController.h"
#include "platform/tournament/PlatformResultsController.h"
#include "scenes/CanvasFit.h"
#include "scenes/front/Widgets.h"

namespace daub {
namespace {

using namespace widgets;

constexpr Color kGo{0.18f, 0.72f, 0.36f, 1};
constexpr Color kCard{0.12f, 0.09f, 0.26f, 0.82f};
constexpr Color kSoft{0.80f, 0.78f, 0.95f, 1};
constexpr Color kNight{0.62f, 0.6f, 0.78f, 1};

// The base of both screens. The canvas is fitted to the screen size read at this moment, and the
// backdrop goes in first so that whatever a builder adds later is drawn over it.
SceneObject& PlatformCanvas(Engine& engine) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  CanvasFit::Apply(canvas.AddComponent<CanvasScaler>(), engine.GetScreen());
  AddImage(FullScreen(engine, "Backdrop", canvas), "theme/2/background", kNight, false);
  return canvas;
}

SceneObject& Card(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                  const std::string& title) {
  SceneObject& card = Box(engine, name, parent, position, size);
  AddImage(card, "ui/panel", kCard, false).type = Image::Type::Sliced;
  if (!title.empty()) {
    // The title's centre lies 50 below the card's top edge: on a 330-high card that is 165 - 50 =
    // 115, and its 60-high box ends at 85. Contents have to start below that.
    MakeLabel(engine, "Title", card, {0, size.y * 0.5f - 50}, {size.x - 60, 60}, title, 40, kSoft, true);
  }
  return card;
}

// The source sits on an object of its own outside the canvas. Builders make it first and pass the
// handle to their controller at the end.
Handle<AudioSource> Clicks(Engine& engine) {
  SceneObject& audio = engine.CreateObject("PlatformAudio");
  return &audio.AddComponent<AudioSource>();
}

// The listener keeps a handle rather than the reference it was given, and tests it on each click,
// so a button that outlives its controller does nothing instead of calling into a dead object.
template <class C, class Fn>
void OnClick(Button& button, C& controller, Fn fn) {
  const Handle<C> c(&controller);
  button.AddListener([c, fn] {
    if (c) fn(*c);
  });
}

}  // namespace

// The blocks are stacked by hand with little room between them: the match card spans 595 to 265,
// the cards card 240 to -20 and the seed card -50 to -450. Making one taller means moving its
// neighbours too.
void BuildPlatformLobbyScene(Engine& engine) {
  const Handle<AudioSource> clicks = Clicks(engine);
  SceneObject& canvas = PlatformCanvas(engine);
  MakeLabel(engine, "Heading", canvas, {0, 780}, {1000, 130}, "TOURNAMENT", 104, kAccent, true);
  MakeLabel(engine, "Subheading", canvas, {0, 680}, {1000, 70}, "Local platform  -  choose your match", 44,
            kSoft);

  SceneObject& match = Card(engine, "MatchCard", canvas, {0, 430}, {980, 330}, "MATCH");
  // Paired buttons are 430 wide at -235 and 235, so they run from -450 to -20 and from 20 to 450:
  // 40 between them and 40 to each edge of the 980-wide card.
  Button& practice = MakeButton(engine, "PracticeButton", match, {-235, 10}, {430, 130}, "ui/button", kAccent,
                                "PRACTICE", 50);
  Button& cash =
      MakeButton(engine, "CashButton", match, {235, 10}, {430, 130}, "ui/button", kAccent, "CASH MATCH", 50);
  Text& hint = MakeLabel(engine, "MatchHint", match, {0, -110}, {920, 60}, "", 36, kSoft);

  SceneObject& cards = Card(engine, "CardsCard", canvas, {0, 110}, {980, 260}, "CARDS");
  Button& one =
      MakeButton(engine, "OneCardButton", cards, {-235, -20}, {430, 130}, "ui/button", kAccent, "1 CARD", 50);
  Button& two = MakeButton(engine, "TwoCardsButton", cards, {235, -20}, {430, 130}, "ui/button", kAccent,
                           "2 CARDS", 50);

  SceneObject& seed = Card(engine, "SeedCard", canvas, {0, -250}, {980, 400}, "SEED");
  Button& minus =
      MakeButton(engine, "SeedMinusButton", seed, {-380, 40}, {140, 140}, "ui/button", kCool, "-", 80);
  Button& plus =
      MakeButton(engine, "SeedPlusButton", seed, {380, 40}, {140, 140}, "ui/button", kCool, "+", 80);
  // The box reaches 280 to each side and the step buttons begin at 310, leaving 30 between. Their
  // outer edges, at 450, line up with the button pair below.
  SceneObject& seedBox = Box(engine, "SeedValue", seed, {0, 40}, {560, 130});
  AddImage(seedBox, "ui/rounded", {0, 0, 0, 0.35f}, false).type = Image::Type::Sliced;
  Text& seedText = MakeLabel(engine, "SeedText", seedBox, {0, 0}, {540, 120}, "", 56, kPaper, true);
  Button& random = MakeButton(engine, "SeedRandomButton", seed, {-235, -120}, {430, 110}, "ui/button", kCool,
                              "RANDOM", 44);
  Button& last = MakeButton(engine, "SeedLastButton", seed, {235, -120}, {430, 110}, "ui/button", kCool,
                            "REPLAY LAST", 44);

  Button& start =
      MakeButton(engine, "StartMatchButton", canvas, {0, -580}, {640, 180}, "ui/button", kGo, "PLAY", 84);
  Button& back =
      MakeButton(engine, "BackToGameButton", canvas, {0, -760}, {360, 110}, "ui/button", kPanel, "BACK", 48);
  Text& record = MakeLabel(engine, "RecordText", canvas, {0, -870}, {1000, 60}, "", 36, kSoft);

  // The fields are filled after AddComponent has returned, so the controller's constructor can't
  // use them.
  auto& lobby = engine.CreateObject("PlatformLobby").AddComponent<PlatformLobbyController>();
  // The four choice buttons are handed over as their images, looked up on the button's own object;
  // the other buttons reach the controller only through their clicks.
  lobby.practiceButton = practice.GetComponent<Image>();
  lobby.cashButton = cash.GetComponent<Image>();
  lobby.oneCardButton = one.GetComponent<Image>();
  lobby.twoCardsButton = two.GetComponent<Image>();
  lobby.seedText = &seedText;
  lobby.hintText = &hint;
  lobby.recordText = &record;
  lobby.clicks = clicks;
  // Each pair calls one method with a different value, so practice and cash are the two states of
  // a single flag and the card buttons pass the count itself.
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
  SceneObject& canvas = PlatformCanvas(engine);
  MakeLabel(engine, "Heading", canvas, {0, 780}, {1000, 130}, "MATCH OVER", 104, kAccent, true);

  // Taller than the score needs, for a challenge's two lines about the bot.
  SceneObject& scoreCard = Card(engine, "ScoreCard", canvas, {0, 400}, {980, 560}, "YOUR SCORE");
  Text& score = MakeLabel(engine, "ScoreText", scoreCard, {0, 80}, {920, 190}, "", 170, kPaper, true);
  Text& status = MakeLabel(engine, "StatusText", scoreCard, {0, -60}, {920, 60}, "", 44, kSoft, true);
  Text& detail = MakeLabel(engine, "DetailText", scoreCard, {0, -122}, {920, 56}, "", 36, kSoft);
  Text& bot = MakeLabel(engine, "BotText", scoreCard, {0, -180}, {920, 56}, "", 40, kPaper);
  // The last line ends at -262, just 18 above the card's lower edge at -280. The card can't simply
  // grow downwards: it ends at 120 on the canvas, and the best score's box starts at 115.
  Text& verdict = MakeLabel(engine, "VerdictText", scoreCard, {0, -236}, {920, 52}, "", 40, kSoft, true);
  Text& best = MakeLabel(engine, "BestText", canvas, {0, 85}, {980, 60}, "", 42, kPaper);

  SceneObject& historyCard = Card(engine, "HistoryCard", canvas, {0, -200}, {980, 500}, "RECENT MATCHES");
  // Created before the remaining widgets because the loop below appends to its row list. The
  // reference stays in use while more objects are made, so components must not move in memory.
  auto& results = engine.CreateObject("PlatformResults").AddComponent<PlatformResultsController>();
  for (std::size_t i = 0; i < PlatformResultsController::kHistoryRows; ++i) {
    // Rows are 64 apart and 58 high, added from the top down, so an index in historyRows is also
    // the place on screen. Row 0 stands out in the brighter colour. Six rows fit: the sixth ends
    // at -209, while a seventh would end at -273, past the card's edge at -250.
    Text& row = MakeLabel(engine, fmt::format("HistoryRow_{}", i), historyCard,
                          {0, 140 - 64 * static_cast<float>(i)}, {900, 58}, "", 36, i == 0 ? kPaper : kSoft);
    row.alignment = Text::Align::Left;
    results.historyRows.emplace_back(&row);
  }

  Button& again = MakeButton(engine, "PlayAgainButton", canvas, {0, -580}, {640, 180}, "ui/button", kGo,
                             "PLAY AGAIN", 72);
  Button& lobby = MakeButton(engine, "ResultsLobbyButton", canvas, {-200, -770}, {360, 110}, "ui/button",
                             kCool, "LOBBY", 48);
  Button& menu = MakeButton(engine, "PlatformMenuButton", canvas, {200, -770}, {360, 110}, "ui/button",
                            kPanel, "MENU", 48);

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

// Hands over only the builders' addresses; no object is created here. The names come from
// LocalTournament, so code that opens these scenes should use the same constants.
void RegisterPlatformScenes(Engine& engine) {
  engine.RegisterScene(LocalTournament::kLobbyScene, &BuildPlatformLobbyScene);
  engine.RegisterScene(LocalTournament::kResultsScene, &BuildPlatformResultsScene);
}

}  // namespace daub
