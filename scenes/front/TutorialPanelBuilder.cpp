#include "scenes/front/TutorialPanelBuilder.h"

#include "engine/Engine.h"
#include "frontend/TutorialController.h"
#include "scenes/front/SceneContent.h"
#include "ui/SafeAreaLayer.h"
#include "ui/SceneKit.h"

namespace daub {

using namespace kit;
using namespace palette;

TutorialController& BuildTutorialPanel(Engine& engine, SceneObject& parent, bool withBackAndSkip) {
  SceneObject& panel = Stretch(engine, "TutorialPanel", parent);
  AddImage(panel, "", kDim);  // takes the taps meant for what lies below
  auto& tutorial = panel.AddComponent<TutorialController>();

  // The shade covers the whole screen, the card only the part clear of a notch; it is shown
  // smaller only where that part is short of the card and a margin.
  SceneObject& safe = SafeAreaLayer::Create(engine, panel, {980, 1540}).Object();
  SceneObject& card = Centered(engine, "Card", safe, {0, 0}, {940, 1500});
  AddImage(card, "ui/panel", kMenuPanel).SetType(Image::Type::Sliced);
  tutorial.headerUI = &MakeLabel(engine, "Header", card, {0, 640}, {860, 110}, "", 64, kOrange, true);
  SceneObject& slide = Centered(engine, "Slide", card, {0, 270}, {820, 560});
  tutorial.tutorialSlidePlaceholder = &AddImage(slide, "", kWhite, false);
  tutorial.topTipUI = &MakeLabel(engine, "TopTip", card, {0, -130}, {860, 190}, "", 42);
  tutorial.bottomTipUI = &MakeLabel(engine, "BottomTip", card, {0, -340}, {860, 190}, "", 42);
  tutorial.tutorialPageCounter = &MakeLabel(engine, "PageCounter", card, {0, -500}, {400, 70}, "", 40);
  Button& next =
      MakeButton(engine, "TutorialButton", card, {0, -630}, {520, 140}, "ui/button", kOrange, "NEXT");
  tutorial.tutorialButtonlabel = next.Object().FindChild("Label")->GetComponent<Text>();
  const Handle<TutorialController> t(&tutorial);
  next.AddListener([t] {
    if (t) t->UpdateTutorial();
  });
  if (withBackAndSkip) {
    Button& back =
        MakeButton(engine, "TutorialBackButton", card, {-370, -630}, {160, 140}, "ui/button", kBlue, "<", 64);
    back.AddListener([t] {
      if (t) t->ShowPreviousPage();
    });
    tutorial.backButton = &back.Object();
    Button& skip = MakeButton(engine, "TutorialSkipButton", card, {360, 680}, {180, 90}, "ui/button",
                              kMatchPanel, "SKIP", 40);
    skip.AddListener([t] {
      if (t) t->Skip();
    });
  }

  for (const content::TutorialPage& page : content::TutorialPages()) {
    tutorial.availableSlides.push_back(page.sprite);
    tutorial.headers.push_back(page.header);
    tutorial.topTips.push_back(page.topTip);
    tutorial.bottomTips.push_back(page.bottomTip);
  }
  panel.SetActive(false);
  return tutorial;
}

}  // namespace daub
