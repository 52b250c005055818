// One called number on screen: its letter and picture, its slot in the ball row and its
// countdown ring. The newest ball's countdown grades daubs and, when it runs out, asks for the
// next ball.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Image;
class SceneObject;
class Text;

class TopBallController : public Component {
 public:
  static constexpr int kSlotCount = 5;

  std::vector<std::string> availableImages;  // pictures by column: B, I, N, G, O
  std::vector<Handle<SceneObject>> availablePositions;
  Handle<Image> ballImage;
  Handle<Text> ballLetter;
  Handle<Text> ballNumber;
  Handle<Image> ballTimer;
  int number = 0;
  int positionIndex = 0;  // 0 newest; 5 has left the row
  bool canGoHidden = false;
  float remainingTimePercent = 1;

  void UpdatePosition();
  void ResolveBallData();
  void PopulateAvailablePositions();
  void RunTimer();
  void GoHidden();

  // Column letter and picture index of a called number; empty letter / -1 outside 1..75.
  static const char* LetterOf(int number);
  static int ColumnOf(int number);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine RunTimerCo();
  Routine MoveToCo(float from, float to, float xOffset);
  Routine GoHiddenCo();
  void PlaceInSlot(int slot);
};

}  // namespace daub
