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
  Handle<SceneObject> settingsPanel;                          // given by the scene builder
  std::vector<std::string> availableCheckBingoButtonSprites;  // 0 plain, 1 lit
  std::string bingoButtonFoundPatternSprite;

  void UpdateBingoButton(int status);
  void OnClickSettingsButton();
  // Opens the called-numbers grid, or closes it. It stays shut while a booster panel holds the
  // clock, so held seconds cannot be spent studying it.
  void UpdateAllNumbersGridDisplayStatus();
  bool AllNumbersGridShown() const;
  // Which of the two pictures the bingo button shows (0 or 1).
  int BingoButtonStatus() const { return bingoButtonStatus_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowAllNumbersGrid(bool shown);

  int bingoButtonStatus_ = 0;
};

}  // namespace daub
