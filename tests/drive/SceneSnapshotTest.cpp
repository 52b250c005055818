// Every screen a player sees, rendered headless at the phone and tablet shapes the game ships
// for, and checked where it matters without comparing pixels: it renders, what a player must tap
// is on the screen, the board's numbers and the clock are drawn inside it, and nothing covers
// the board while a match runs.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/SeabedArt.h"
#include "boot/App.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "sdl/video/DrawList.h"
#include "sdl/video/DrawListBuilder.h"
#include "sdl/video/SoftwareRenderer.h"
#include "tests/support/ScreenShape.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

using test::ScreenShape;

// Whole screens: these shapes take nothing for a notch.
const ScreenShape kShapes[] = {{"phone 9:16", 1080, 1920, "Desktop", 0, 0},
                               {"phone 9:20", 1080, 2400, "Desktop", 0, 0},
                               {"phone 9:18", 1080, 2160, "Desktop", 0, 0},
                               {"iPad 3:4", 1536, 2048, "iPad", 0, 0}};

bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
  for (; o != nullptr; o = o->Parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

bool Overlap(const Rect& a, const Rect& b, float inset) {
  return a.x + inset < b.x + b.width && b.x + inset < a.x + a.width && a.y + inset < b.y + b.height &&
         b.y + inset < a.y + a.height;
}

class SceneSnapshotTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  void SetUp() override {
    Log::SetMemoryLimit(20000);
    Log::ClearMemory();
    AppOptions options;
    options.dataDir = dir_.Path();
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    options.deviceModel = GetParam().device;
    options.localPlatform = true;
    app_ = std::make_unique<App>(App::Config{options, App::Storage::DataFolder, 7, nullptr, "Init"});
    app_->Boot();
    driver_ = std::make_unique<Driver>(*app_, MakeDriveRegistry());
    std::string error;
    renderer_ = SoftwareRenderer::Create(GetParam().width, GetParam().height, &error);
    ASSERT_NE(renderer_, nullptr) << error;
  }
  void TearDown() override {
    renderer_.reset();
    driver_.reset();
    app_.reset();
  }

  json Cmd(const std::string& cmd, json fields = json::object()) {
    fields["cmd"] = cmd;
    json reply = driver_->Handle(fields.dump());
    EXPECT_EQ(reply["ok"], true) << fields.dump() << " -> " << reply.dump();
    return reply;
  }
  void Tap(const std::string& path) {
    const json reply = Cmd("tap", {{"path", path}});
    EXPECT_EQ(reply["hit"], path.substr(path.rfind('/') + 1)) << "tap on " << path;
    Cmd("step", {{"frames", 2}});
  }
  bool Until(json condition, double seconds) {
    return Cmd("until", {{"condition", std::move(condition)}, {"maxSeconds", seconds}})["met"] == true;
  }
  void ToMenu() {
    ASSERT_TRUE(Until({{"scene", "Menu"}}, 3));
    Cmd("step", {{"seconds", 1.5}});
  }
  void ToLobby() {
    ToMenu();
    Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
    Tap("PlayButton");
    ASSERT_TRUE(Until({{"scene", "PlatformLobby"}}, 5));
    Cmd("step", {{"seconds", 0.5}});
  }
  // A match started from the lobby, through the intro and countdown, with some daubs made.
  void ToMatch(int cards) {
    ToLobby();
    Tap(cards == 2 ? "TwoCardsButton" : "OneCardButton");
    Tap("StartMatchButton");
    ASSERT_TRUE(Until({{"scene", "Game"}}, 3));
    Cmd("step", {{"seconds", 1.5}});
  }
  void StartClock() {
    Tap("IntoThemeStartBtn");
    ASSERT_TRUE(Until({{"clockStarted", true}}, 10));
  }
  // A player who daubs every called number on the board in view.
  void DaubFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
      const json st = Cmd("state");
      const int inView = st["match"]["activeBoardID"].get<int>();
      std::set<int> called;
      for (const auto& n : st["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
      for (const auto& b : st["boards"]) {
        if (b["boardID"].get<int>() != inView) continue;
        for (int i = 0; i < 25; ++i) {
          const auto& cell = b["cells"][static_cast<std::size_t>(i)];
          if (called.contains(b["numbers"][static_cast<std::size_t>(i)].get<int>()) &&
              cell["look"] == "open" && cell["interactable"] == true) {
            Cmd("tap", {{"path", fmt::format("Board_{}/Button_{}", b["boardID"].get<int>(), i)}});
          }
        }
      }
      Cmd("step", {{"seconds", 0.5}});
    }
  }

  // Renders the frame; the renderer must say nothing is wrong and the picture is not blank.
  const DrawList& Render(const std::string& what, std::size_t minCommands = 6, std::size_t minColours = 9) {
    const auto before = Log::LastNumber();
    renderer_->Render(app_->GetEngine());
    for (const auto& line : Log::Lines()) {
      if (line.number > before && line.level != LogLevel::Info) ADD_FAILURE() << what << ": " << line.text;
    }
    const DrawList& list = renderer_->LastList();
    EXPECT_GE(list.Size(), minCommands) << what;
    // The builder works rectangles out top down in one pass; they must be the layout's own.
    for (const DrawCommand& c : list.Commands()) {
      const Rect r = UiLayout::ScreenRect(*c.object, static_cast<float>(GetParam().width),
                                          static_cast<float>(GetParam().height));
      const float d = std::max({std::fabs(r.x - c.rect.x), std::fabs(r.y - c.rect.y),
                                std::fabs(r.width - c.rect.width), std::fabs(r.height - c.rect.height)});
      EXPECT_LT(d, 0.05f) << what << ": " << c.object->Path() << " drawn away from its layout";
    }
    std::set<std::uint32_t> colours;
    for (int y = 0; y < renderer_->Height(); y += renderer_->Height() / 16) {
      for (int x = 0; x < renderer_->Width(); x += renderer_->Width() / 9) {
        const Color c = renderer_->PixelAt(x, y);
        colours.insert(static_cast<std::uint32_t>(c.r * 15) << 8 | static_cast<std::uint32_t>(c.g * 15) << 4 |
                       static_cast<std::uint32_t>(c.b * 15));
      }
    }
    EXPECT_GE(colours.size(), minColours) << what << ": the picture is nearly a single colour";
    if (const char* dump = std::getenv("DAUB_SNAPSHOT_DIR")) {
      std::string file = fmt::format("{}/{}_{}x{}.png", dump, what, GetParam().width, GetParam().height);
      renderer_->SavePng(file);
    }
    return list;
  }

  bool OnScreen(const Rect& r, float slack = 1) const {
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= static_cast<float>(GetParam().width) + slack &&
           r.y + r.height <= static_cast<float>(GetParam().height) + slack;
  }
  Rect ScreenRect(const std::string& path) {
    const json r = Cmd("object", {{"path", path}})["rect"];
    return {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
  }
  // Every button a player can press right now lies on the screen.
  // `elsewhere`: a board waiting off to the side (one card of two is in view at a time).
  void ExpectButtonsOnScreen(const DrawList& list, const std::string& what,
                             const SceneObject* elsewhere = nullptr) {
    for (const DrawCommand& c : list.Commands()) {
      if (c.kind != DrawCommand::Kind::Image || c.object == nullptr) continue;
      const auto* button = c.object->GetComponent<Button>();
      if (button == nullptr || !button->CanClick() || c.color.a < 0.05f) continue;
      // The called-numbers grid waits above the screen until its button slides it in.
      if (c.object->Path().find("NumbersGridHolder") != std::string::npos) continue;
      if (elsewhere != nullptr && IsUnder(c.object, elsewhere)) continue;
      EXPECT_TRUE(OnScreen(c.rect, 2))
          << what << ": " << c.object->Path() << " is off the screen at " << c.rect.x << "," << c.rect.y
          << " " << c.rect.width << "x" << c.rect.height;
    }
  }

  // Plays a match of one or two cards and checks the board, the clock and what covers them.
  void CheckMatch(int cards);

  test::TempDir dir_{"daub-snapshots"};
  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
  std::unique_ptr<SoftwareRenderer> renderer_;
};

TEST_P(SceneSnapshotTest, StartUpMenuTutorialAndSettings) {
  Cmd("step", {{"frames", 2}});
  Render("init", 1, 2);  // the start-up splash is meant to be plain
  ToMenu();
  ExpectButtonsOnScreen(Render("menu"), "menu");
  {
    // The sea floor grows tall only at the side edges; its middle stays under the buttons.
    const Engine& engine = app_->GetEngine();
    const SceneObject* seabed = engine.FindByName("Seabed");
    const SceneObject* lowest = engine.FindByName("PlayModeButton_1");
    ASSERT_TRUE(seabed != nullptr && lowest != nullptr);
    const auto w = static_cast<float>(GetParam().width);
    const auto h = static_cast<float>(GetParam().height);
    const Rect floor = UiLayout::ScreenRect(*seabed, w, h);
    const Rect button = UiLayout::ScreenRect(*lowest, w, h);
    EXPECT_NEAR(floor.y + floor.height, h, 1) << "the sea floor stands on the bottom edge";
    const float middleTop = floor.y + floor.height * (1 - SeabedArt::kMiddleReach / SeabedArt::kHeight);
    EXPECT_GT(middleTop, button.y + button.height) << "the sea floor reaches the card buttons";
  }
  Tap("SettingsButton");
  Cmd("step", {{"seconds", 1}});
  ExpectButtonsOnScreen(Render("menu_settings"), "settings");
  Tap("CloseButton");
  Cmd("step", {{"seconds", 1}});
  Tap("PlayButton");  // a first-time player sees the tutorial
  Cmd("step", {{"seconds", 1}});
  ASSERT_EQ(Cmd("state")["ui"]["tutorialShown"], true);
  ExpectButtonsOnScreen(Render("tutorial"), "tutorial");
}

TEST_P(SceneSnapshotTest, PlatformLobbyAndResults) {
  ToLobby();
  ExpectButtonsOnScreen(Render("lobby"), "lobby");
  Tap("StartMatchButton");
  ASSERT_TRUE(Until({{"scene", "Game"}}, 3));
  Cmd("step", {{"seconds", 1.5}});
  StartClock();
  ASSERT_TRUE(Until({{"gameFinished", true}}, 400));
  Cmd("step", {{"seconds", 1.5}});
  ExpectButtonsOnScreen(Render("gameover"), "game over");
  ASSERT_TRUE(Until({{"scene", "PlatformResults"}}, 30));
  Cmd("step", {{"seconds", 0.5}});
  const DrawList& results = Render("results");
  ExpectButtonsOnScreen(results, "results");
  const json submitted = Cmd("log");
  EXPECT_FALSE(results.FindTexts("Score submitted").empty());

  // The history card holds the matches it lists, ends under the last one (it once stood
  // mostly empty) and stays clear of the play button.
  const Engine& engine = app_->GetEngine();
  const auto screenRect = [&](const char* name) {
    const SceneObject* o = engine.FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return o != nullptr ? UiLayout::ScreenRect(*o, static_cast<float>(GetParam().width),
                                               static_cast<float>(GetParam().height))
                        : Rect{};
  };
  const Rect card = screenRect("HistoryCard");
  float lowest = card.y;
  int texts = 0;
  for (const DrawCommand& c : results.Commands()) {
    if (c.kind != DrawCommand::Kind::Text || !IsUnder(c.object, engine.FindByName("HistoryCard"))) continue;
    ++texts;
    EXPECT_TRUE(c.rect.x >= card.x && c.rect.x + c.rect.width <= card.x + card.width && c.rect.y >= card.y &&
                c.rect.y + c.rect.height <= card.y + card.height)
        << c.object->Path() << " spills out of the history card";
    lowest = std::max(lowest, c.rect.y + c.rect.height);
  }
  EXPECT_GE(texts, 4) << "the title and the match just played";
  EXPECT_LT(card.y + card.height - lowest, card.height * 0.15f)
      << "the history card runs on past its entries";
  EXPECT_FALSE(Overlap(card, screenRect("PlayAgainButton"), 0));
}

void SceneSnapshotTest::CheckMatch(int cards) {
  {
    ToMatch(cards);
    Render(fmt::format("intro_{}", cards));
    StartClock();
    DaubFor(12);
    Cmd("step", {{"seconds", 3}});  // at rest: no floating text or panel on its way
    const std::string what = fmt::format("match_{}", cards);
    const DrawList& list = Render(what);
    const json st = Cmd("state");
    const int shown = st["match"]["activeBoardID"].get<int>();
    const SceneObject* board = app_->GetEngine().FindByName(fmt::format("Board_{}", shown));
    ASSERT_NE(board, nullptr);
    ExpectButtonsOnScreen(list, what, app_->GetEngine().FindByName(fmt::format("Board_{}", 1 - shown)));
    // The 25 numbers (the centre shows its free mark) and the clock, drawn inside the screen.
    int numbers = 0;
    for (const DrawCommand& c : list.Commands()) {
      // A found-pattern cell shows its number on a copy of its own.
      if (c.kind != DrawCommand::Kind::Text || !IsUnder(c.object, board) ||
          (c.object->Name() != "Number" && c.object->Name() != "PatternNumber"))
        continue;
      ++numbers;
      EXPECT_TRUE(OnScreen(c.rect)) << what << ": number '" << c.String() << "' at " << c.rect.y;
    }
    EXPECT_EQ(numbers, 25) << what;
    const auto clock = list.FindTexts(st["match"]["clockText"].get<std::string>());
    ASSERT_FALSE(clock.empty()) << what << ": the clock is not drawn";
    EXPECT_TRUE(OnScreen(clock.front()->rect)) << what << ": the clock is off the screen";

    // The top bar's captions and values each keep a place of their own (a long score once ran
    // into its caption).
    std::vector<const DrawCommand*> statusTexts;
    const SceneObject* statusRow = app_->GetEngine().FindByName("StatusRow");
    ASSERT_NE(statusRow, nullptr);
    for (const DrawCommand& c : list.Commands()) {
      if (c.kind == DrawCommand::Kind::Text && IsUnder(c.object, statusRow)) statusTexts.push_back(&c);
    }
    EXPECT_GE(statusTexts.size(), 3u) << what << ": clock, score caption and score";
    for (std::size_t i = 0; i < statusTexts.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(Overlap(statusTexts[i]->rect, statusTexts[j]->rect, 0))
            << what << ": " << statusTexts[i]->object->Path() << " runs into "
            << statusTexts[j]->object->Path();
      }
    }

    // Nothing outside the board is drawn over its cells, at rest.
    std::vector<const DrawCommand*> cells;
    for (const DrawCommand& c : list.Commands()) {
      if (c.kind == DrawCommand::Kind::Image && c.object != nullptr && c.object->Tag() == "BoardButton" &&
          IsUnder(c.object, board)) {
        cells.push_back(&c);
      }
    }
    ASSERT_EQ(cells.size(), 25u) << what;
    for (const DrawCommand* cell : cells) {
      EXPECT_TRUE(OnScreen(cell->rect)) << what << ": " << cell->object->Path();
      for (const DrawCommand& c : list.Commands()) {
        const bool later = c.canvasOrder > cell->canvasOrder ||
                           (c.canvasOrder == cell->canvasOrder && c.sequence > cell->sequence);
        if (!later || c.kind != DrawCommand::Kind::Image || c.color.a < 0.1f || IsUnder(c.object, board))
          continue;
        EXPECT_FALSE(Overlap(c.rect, cell->rect, 2))
            << what << ": " << c.object->Path() << " covers " << cell->object->Path();
      }
    }
  }
}

TEST_P(SceneSnapshotTest, OneCardMatchShowsTheWholeBoardUncovered) { CheckMatch(1); }
TEST_P(SceneSnapshotTest, TwoCardMatchShowsTheWholeBoardUncovered) { CheckMatch(2); }

INSTANTIATE_TEST_SUITE_P(Shapes, SceneSnapshotTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace daub
