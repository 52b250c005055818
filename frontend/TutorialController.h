// The tutorial panel: pages of a picture, a header and two tips, stepped through by one button.
// The menu's tutorial (with `controller` set) starts play from its last page the first time.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class MenuController;

class TutorialController : public Component {
 public:
  static TutorialController* instance;

  std::vector<std::string> availableSlides;  // page pictures; their count is the page count
  Handle<Image> tutorialSlidePlaceholder;
  Handle<Text> tutorialButtonlabel;
  int tutorialSlideCounter = -1;
  Handle<Text> tutorialPageCounter;
  Handle<Text> headerUI;
  Handle<Text> topTipUI;
  Handle<Text> bottomTipUI;
  std::vector<std::string> headers;
  std::vector<std::string> topTips;
  std::vector<std::string> bottomTips;
  Handle<MenuController> controller;  // empty for a tutorial that does not belong to the menu
  Handle<SceneObject> backButton;     // hidden on the first page; the game's tutorial has none

  void Init();
  // Shows the next page, or closes the tutorial after the last; the button's click handler.
  void UpdateTutorial();
  void ShowPreviousPage();
  // Ends the tutorial as its last page's button would (a first player goes on to play).
  void Skip();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowPage(int index);
  void ShowButtonFor(int index);
  int PageCount() const { return static_cast<int>(availableSlides.size()); }
  // Awake and the first OnEnable come together; the first page is shown once, not twice.
  bool initDoneInAwake_ = false;
};

}  // namespace daub
