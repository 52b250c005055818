// The grid of all 75 numbers, each marked when it is called; it slides into view and out again.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Image;

class AllNumbersGrid : public Component {
 public:
  static AllNumbersGrid* instance;
  static constexpr float kHiddenY = 1000;

  std::vector<std::string> availableCellIcons;  // 0: not called yet, 1: called
  std::vector<Handle<Image>> allNumberCells;    // index = number - 1

  void ClearAllNumberCells();
  void FillCellAsCalled(int cellID);
  bool IsShown() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
