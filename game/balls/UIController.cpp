#include "game/balls/UIController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/match/GameManager.h"
#include "presentation/SfxPlayer.h"

namespace daub {

UIController* UIController::instance = nullptr;

void UIController::Awake() {
  instance = this;
  GameManager::gameIsPaused.AddReader(*this);  // a pause shuts an open grid
  if (settingsPanel) settingsPanel->SetActive(false);
  UpdateBingoButton(0);
}

void UIController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UIController::UpdateBingoButton(int status) {
  if (status < 0 || status >= static_cast<int>(availableCheckBingoButtonSprites.size())) return;
  bingoButtonStatus_ = status;
  if (!checkBingoButton) return;
  if (auto* image = checkBingoButton->GetComponent<Image>()) {
    image->SetSprite(availableCheckBingoButtonSprites[static_cast<std::size_t>(status)]);
  }
}

void UIController::OnClickSettingsButton() {
  SfxPlayer::Play(16);
  GetEngine().GetTime().timeScale = 0.001f;
  if (settingsPanel) settingsPanel->SetActive(true);
}

void UIController::Update() {
  if (GameManager::gameIsPaused && AllNumbersGridShown()) ShowAllNumbersGrid(false);
  // A shut grid has nothing to watch for until it is opened, which wakes this.
  if (!AllNumbersGridShown()) SleepUntilChanged();
}

void UIController::UpdateAllNumbersGridDisplayStatus() {
  if (!allNumbersGrid) return;
  const bool open = !AllNumbersGridShown();
  if (open && GameManager::gameIsPaused) {
    Log::Info("<b>The clock is held by a booster panel; the numbers grid stays shut.</b>");
    return;
  }
  ShowAllNumbersGrid(open);
}

bool UIController::AllNumbersGridShown() const {
  return allNumbersGrid && allNumbersGrid->GetRect().anchoredPosition.y <= 0;
}

void UIController::ShowAllNumbersGrid(bool shown) {
  if (!allNumbersGrid) return;
  const auto rect = allNumbersGrid->EditRect();
  rect->anchoredPosition = {0, shown ? 0.0f : 1000.0f, rect->anchoredPosition.z};
  if (shown) WakeUp();  // an open grid shuts while a booster panel holds the clock
}

}  // namespace daub
