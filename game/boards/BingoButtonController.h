// One board cell: set up at wake, judges each tap against the called numbers (perfect, fast or
// normal daub, or a wrong pick), and the two booster taps (Daub Anywhere, Daub Now).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Animator;
class BingoBoardController;
class Button;
class Image;
class SceneObject;

class BingoButtonController : public Component {
 public:
  Handle<SceneObject> buttonChildNumber;  // first child: the number text
  Handle<SceneObject> buttonChildImage;   // second child: the daub image
  Handle<Button> button;
  Handle<Image> buttonImage;
  Handle<Animator> animator;
  int numberValue = 0;                       // written through SetNumber
  Handle<SceneObject> mainBingoBoardParent;  // three levels up

  void Init();
  // Deals the cell its number and shows it.
  void SetNumber(int number);
  void UpdateButtonData();
  void OnClick();
  void ProcessDaubAnywhereClick();
  void ProcessDaubNowClick();
  Routine MakeButtonUnclickableCo();
  void AnimateButtonColor();
  void MarkButtonAsBingoPattern();

  BingoBoardController* Board() const;
  // The cell's index from its name ("Button_7" -> 7), -1 when the name has none.
  int CellIndex() const;

  void Awake() override;

 private:
  // Every change to the cell's number or button is a change of its board.
  void NoteBoardChange() const;
  void ShowDaubed();
  void ShowDaubMark();
  void JudgeNewestBall();
  void DaubNormal();
  void WrongPick();
  void AfterDaub();
};

}  // namespace daub
