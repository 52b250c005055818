#include "engine/Engine.h"
#include "game/balls/AllNumbersGrid.h"
#include "game/balls/TopBallController.h"
#include "game/balls/UIController.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

constexpr float kPitch = 57;
constexpr float kCell = 53;
// The chips fill their row's height and all but a hair of their column, and their digits are as
// large as two of them fit: read at a glance on a phone.
constexpr Vec2 kChip{55, 60};
constexpr float kDigits = 34;
constexpr float kLetterWidth = 56;
constexpr float kWidth = kLetterWidth + 15 * kPitch + 20;
constexpr float kHeight = 5 * 64 + 24;
constexpr const char* kLetters[] = {"B", "I", "N", "G", "O"};

void BuildRow(Engine& engine, SceneObject& grid, AllNumbersGrid& component, int column) {
  const float y = -12 - 32 - static_cast<float>(column) * 64;
  SceneObject& row = Place(engine, std::string("Row_") + kLetters[column], grid, {0, 1}, {0, 0.5f}, {10, y},
                           {kWidth - 20, kCell});
  Label(engine, "Letter",
        Place(engine, "LetterBox", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kLetterWidth, kCell}),
        kLetters[column], 48, kGold, true);
  for (int i = 0; i < 15; ++i) {
    const int number = column * 15 + i + 1;
    SceneObject& cell = Place(engine, "Cell_" + std::to_string(number), row, {0, 0.5f}, {0, 0.5f},
                              {kLetterWidth + static_cast<float>(i) * kPitch, 0}, kChip);
    component.allNumberCells.emplace_back(&AddImage(cell, "grid/open", kWhite, false));
    Label(engine, "Number", cell, std::to_string(number), kDigits, kWhite, true);
  }
}

}  // namespace

// Hangs from just below the top bar; it hides by moving far above the screen.
void BuildNumbersGrid(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  SceneObject& holder = Place(engine, "NumbersGridHolder", *refs.panels, {0.5f, 1}, {0.5f, 1},
                              {0, -layout::kTopBarHeight}, {kWidth, 0});
  SceneObject& grid =
      Place(engine, "AllNumbersGrid", holder, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kWidth, kHeight});
  AddBox(grid, "ui/panel", {0.14f, 0.12f, 0.3f, 1}, true);
  Handle<UIController> ui(managers.ui);
  AddButton(grid, [ui] {
    if (ui) ui->UpdateAllNumbersGridDisplayStatus();
  });
  auto& component = grid.AddComponent<AllNumbersGrid>();
  component.availableCellIcons = {"grid/open", "grid/called"};
  for (int column = 0; column < 5; ++column) BuildRow(engine, grid, component, column);
  managers.ui->allNumbersGrid = &grid;
}

}  // namespace daub
