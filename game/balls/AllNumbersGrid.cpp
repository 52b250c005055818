#include "game/balls/AllNumbersGrid.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

AllNumbersGrid* AllNumbersGrid::instance = nullptr;

void AllNumbersGrid::Awake() {
  instance = this;
  ClearAllNumberCells();
}

void AllNumbersGrid::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AllNumbersGrid::ClearAllNumberCells() {
  for (const Handle<Image>& cell : allNumberCells) {
    if (!cell) continue;
    if (!availableCellIcons.empty()) cell->sprite = availableCellIcons[0];
    cell->type = Image::Type::Simple;
    cell->pixelsPerUnitMultiplier = 1;
  }
  Object().rect.anchoredPosition = {0, kHiddenY, Object().rect.anchoredPosition.z};
}

void AllNumbersGrid::FillCellAsCalled(int cellID) {
  if (cellID < 0 || cellID >= static_cast<int>(allNumberCells.size())) return;
  Image* cell = allNumberCells[static_cast<std::size_t>(cellID)].Get();
  if (cell == nullptr) return;
  if (availableCellIcons.size() > 1) cell->sprite = availableCellIcons[1];
  cell->type = Image::Type::Sliced;
  cell->pixelsPerUnitMultiplier = 5;
}

bool AllNumbersGrid::IsShown() const { return Object().rect.anchoredPosition.y <= 0; }

}  // namespace daub
