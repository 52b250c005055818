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
    if (!availableCellIcons.empty()) cell->SetSprite(availableCellIcons[0]);
    cell->SetType(Image::Type::Simple);
    cell->SetPixelsPerUnitMultiplier(1);
  }
  Object().EditRect()->anchoredPosition = {0, kHiddenY, Object().GetRect().anchoredPosition.z};
}

void AllNumbersGrid::FillCellAsCalled(int cellID) {
  if (cellID < 0 || cellID >= static_cast<int>(allNumberCells.size())) return;
  Image* cell = allNumberCells[static_cast<std::size_t>(cellID)].Get();
  if (cell == nullptr) return;
  if (availableCellIcons.size() > 1) cell->SetSprite(availableCellIcons[1]);
  cell->SetType(Image::Type::Sliced);
  cell->SetPixelsPerUnitMultiplier(5);
}

bool AllNumbersGrid::IsShown() const { return Object().GetRect().anchoredPosition.y <= 0; }

}  // namespace daub
