// The look of a daubed cell: like a button's disabled-state sprite, the cell's daub image shows
// whenever its button stops taking taps for good (interactable off), so every daub path gets the
// dauber's blot, not only the colour change. The number stays readable in every look: a white
// copy sits on the blot, and a found-pattern cell (which hides the number and the blot) shows
// its own copy on the gold.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class CellDaubMark : public Component {
 public:
  Handle<Text> daubNumber;     // child of the blot, drawn over it
  Handle<Text> patternNumber;  // the cell's third child, shown with the found-pattern look

  void Update() override;

 private:
  // The cell's button, its number (first child) and its blot (second child), found once: every
  // board has 25 of these looking every frame.
  bool FindParts();

  Handle<Button> button_;
  Handle<SceneObject> numberObject_;
  Handle<Text> number_;
  Handle<SceneObject> mark_;
  Handle<Image> image_;
};

}  // namespace daub
