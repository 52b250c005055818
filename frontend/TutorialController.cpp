#include "frontend/TutorialController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/MenuController.h"
#include "presentation/SfxPlayer.h"

namespace daub {

TutorialController* TutorialController::instance = nullptr;

namespace {

void PlayClick() { SfxPlayer::Play(0); }

void SetText(const Handle<Text>& text, const std::vector<std::string>& entries, int index) {
  if (!text) return;
  const bool has = index >= 0 && static_cast<std::size_t>(index) < entries.size();
  text->SetContent(has ? entries[static_cast<std::size_t>(index)] : std::string());
}

}  // namespace

void TutorialController::Awake() {
  instance = this;
  Init();
  initDoneInAwake_ = true;
}

void TutorialController::OnEnable() {
  if (std::exchange(initDoneInAwake_, false)) return;
  Init();
}

void TutorialController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TutorialController::Init() {
  if (tutorialButtonlabel) tutorialButtonlabel->SetContent("NEXT");
  tutorialSlideCounter = -1;
  UpdateTutorial();
}

void TutorialController::UpdateTutorial() {
  PlayClick();
  const bool firstTime = GetEngine().Settings().GetInt("TutorialIsPassed", 0) == 0;
  if (tutorialSlideCounter + 1 >= PageCount()) {
    if (firstTime) {
      Log::Info(">> Directly Start Game Scene ");
      if (MenuController* menu = controller.Get()) {
        GetEngine().Settings().SetInt("TutorialIsPassed", 1);
        menu->OnClickPlayButton();
      }
    }
    Object().SetActive(false);
    return;
  }
  ++tutorialSlideCounter;
  ShowPage(tutorialSlideCounter);
  if (tutorialSlideCounter + 1 == PageCount() && firstTime) Log::Info(">> Player is playing first time ");
  ShowButtonFor(tutorialSlideCounter);
}

void TutorialController::ShowButtonFor(int index) {
  if (SceneObject* back = backButton.Get()) back->SetActive(index > 0);
  if (!tutorialButtonlabel) return;
  if (index + 1 < PageCount()) {
    tutorialButtonlabel->SetContent("NEXT");
  } else {
    const bool firstTime = GetEngine().Settings().GetInt("TutorialIsPassed", 0) == 0;
    tutorialButtonlabel->SetContent(firstTime ? "LETS PLAY" : "CLOSE");
  }
}

void TutorialController::ShowPreviousPage() {
  if (tutorialSlideCounter <= 0) return;
  PlayClick();
  --tutorialSlideCounter;
  ShowPage(tutorialSlideCounter);
  ShowButtonFor(tutorialSlideCounter);
}

void TutorialController::Skip() {
  tutorialSlideCounter = PageCount() - 1;
  UpdateTutorial();
}

void TutorialController::ShowPage(int index) {
  if (tutorialSlidePlaceholder)
    tutorialSlidePlaceholder->SetSprite(availableSlides[static_cast<std::size_t>(index)]);
  SetText(headerUI, headers, index);
  SetText(topTipUI, topTips, index);
  SetText(bottomTipUI, bottomTips, index);
  if (tutorialPageCounter) {
    tutorialPageCounter->SetContent(std::to_string(index + 1) + " / " + std::to_string(PageCount()));
  }
}

}  // namespace daub
