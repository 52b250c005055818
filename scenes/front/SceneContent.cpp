#include "scenes/front/SceneContent.h"

namespace daub::content {

namespace {

std::vector<AudioClip> Numbered(const std::string& prefix, int count) {
  std::vector<AudioClip> clips;
  clips.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) clips.push_back(prefix + std::to_string(i));
  return clips;
}

}  // namespace

const std::vector<TutorialPage>& TutorialPages() {
  // Texts break only where they say so, so each tip carries its own line breaks.
  static const std::vector<TutorialPage> pages{
      {"tutorial/0", "Daub the called numbers",
       "Balls roll in along the top of the screen,\none number at a time.",
       "Tap a called number on your card\nto daub it."},
      {"tutorial/1", "Speed pays",
       "Catch the newest ball while its ring is\nstill full for a Perfect or a Fast daub.",
       "Older called numbers still count,\njust for fewer points."},
      {"tutorial/2", "Mind the misses", "Daubing a number that has not been\ncalled costs you points.",
       "Not sure? Open the grid of called\nnumbers to check."},
      {"tutorial/3", "Call BINGO!",
       "A full row, column or diagonal, or the\nfour corners with the centre, lights\nthe bingo button.",
       "Press it to score your new patterns.\nA call with nothing new costs points.\nA full card is a "
       "blackout!"},
      {"tutorial/4", "Boosters", "Every right daub fills the booster bar;\na full bar gives you a booster.",
       "Tap a booster to use it: extra time,\ndouble score, daub anywhere\nor pick an extra ball."},
      {"tutorial/5", "Beat the clock", "The match ends when the clock runs out\nor every cell is daubed.",
       "Your score goes to the tournament.\nGood luck!"},
  };
  return pages;
}

const std::vector<Theme>& Themes() {
  static const std::vector<Theme> themes{
      {"Seaside Splash", "theme/0/background", "theme/0/intro", "theme/0/mascot", 1},
      {"Candy Fair", "theme/1/background", "theme/1/intro", "theme/1/mascot", 2},
      {"Starlight Night", "theme/2/background", "theme/2/intro", "theme/2/mascot", 3},
  };
  return themes;
}

const std::vector<std::string>& VoiceNames() {
  static const std::vector<std::string> names{"Leo", "Nora"};
  return names;
}

std::vector<AudioClip> MusicTracks() { return Numbered("music/", 1 + static_cast<int>(Themes().size())); }

std::vector<AudioClip> SoundEffects() { return Numbered("sfx/", 34); }

std::vector<AudioClip> Taunts() { return Numbered("taunt/", 12); }

std::vector<AudioClip> Voice(const std::string& set) { return Numbered("voice/" + set + "/", 75); }

}  // namespace daub::content
