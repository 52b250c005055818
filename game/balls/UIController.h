// The small pieces of the HUD: the bingo button's look, the settings button and the toggle of
// the called-numbers grid.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Button;
class SceneObject;

class UIController : public Component {
 public:
  static UIController* instance;

  Handle<Button> checkBingoButton;
  Handle<SceneObject> allNumbersGrid;
  Handle<SceneObject> settingsPanel;                          // found at wake when the scene leaves it empty
  std::vector<std::string> availableCheckBingoButtonSprites;  // 0 plain, 1 lit
  std::string bingoButtonFoundPatternSprite;

  void UpdateBingoButton(int status);
  void OnClickSettingsButton();
  void UpdateAllNumbersGridDisplayStatus();
  // Which of the two pictures the bingo button shows (0 or 1).
  int BingoButtonStatus() const { return bingoButtonStatus_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  int bingoButtonStatus_ = 0;
};

}  // namespace daub
