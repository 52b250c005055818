// The Select Extra Ball panel: offers up to FreeNumber undaubed numbers of the board in view; the
// one picked (by a tap, or at random at time-out) goes on to the Daub Now panel. While it is open
// the game is paused, and the seconds spent choosing are given back to the clock.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/tournament/MatchRandom.h"

namespace daub {

class Image;
class SceneObject;
class Text;

class SelectExtraBallController : public Component {
 public:
  static SelectExtraBallController* instance;
  static float selectExtraBallDecisionTime;

  std::vector<std::string> availableNumberIcons;  // sprites for B, I, N, G, O
  Handle<SceneObject> daubNowPanel;
  Handle<Text> timerUI;
  // The four candidate balls; each candidate's button takes its index.
  std::vector<Handle<Image>> dummyBallIcons;
  std::vector<Handle<Text>> dummyBallLetters;
  std::vector<Handle<Text>> dummyBallNumbers;

  std::vector<int> freeNumbersOfSelectedBoard;  // when the panel opened
  std::vector<int> boosterFreeNumbers;          // the offered candidates, in offer order
  // How many to offer; lowered for the rest of the match when a board had fewer free numbers.
  int FreeNumber = 4;

  void UpdatePanelContents();
  void SelectExtraBallID(int extraBallID);
  static std::string GetBallLetterFromNumber(int number);
  static int GetBallIconIdFromNumber(int number);
  template <class T>
  static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int number) {
    return MatchRandom::GetRandomItemsFromList(list, number);
  }
  void RunSelectExtraBallTimer();
  Routine RunSelectExtraBallTimerCo();
  void HidePanel();
  // Adds `amount` seconds to the match's decision time; -1 stands for the time spent so far.
  void AddSelectExtraBallDecisionTimeToTotalDecisionTime(float amount);

  // The undaubed numbers of the board in view, columns B to O in order (empty without boards).
  static std::vector<int> FreeNumbersOfActiveBoard();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace daub
