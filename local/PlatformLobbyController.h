// The local platform's lobby: the player picks practice or cash, one card or two and a seed,
// then plays, or goes back to the game's menu. Shows the choice on its buttons and texts.
#pragma once

#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class LocalTournament;

class PlatformLobbyController : public Component {
 public:
  Handle<Image> practiceButton;
  Handle<Image> cashButton;
  Handle<Image> oneCardButton;
  Handle<Image> twoCardsButton;
  Handle<Text> seedText;
  Handle<Text> hintText;
  Handle<Text> recordText;
  Handle<AudioSource> clicks;

  void Start() override;

  void ChooseCash(bool cash);
  void ChooseCards(int cards);
  // Steps the seed; from "random" it starts at the last match's seed, or 1.
  void StepSeed(int delta);
  void RandomSeed();
  void ReplayLastSeed();
  void StartMatch();
  void Back();

  void Refresh();
  static std::string SeedLabel(const LocalTournament& platform);

 private:
  void Click();
};

}  // namespace daub
