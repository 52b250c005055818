#include "scenes/game/ScoreChangeBadge.h"

#include <cerrno>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {

void ScoreChangeBadge::Start() {
  if (!ReadScore(lastScore_)) lastScore_ = 0;
}

bool ScoreChangeBadge::ReadScore(std::int64_t& out) {
  const Text* text = score.Get();
  if (text == nullptr || text->Content().empty()) return false;
  if (!parsed_ || text->Content() != parsedText_) Parse(text->Content());
  if (!parsedOk_) return false;
  out = parsedValue_;
  return true;
}

void ScoreChangeBadge::Parse(const std::string& content) {
  parsed_ = true;
  parsedText_ = content;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(content.c_str(), &end, 10);
  parsedOk_ = errno == 0 && end != nullptr && *end == '\0';
  parsedValue_ = value;
}

std::string ScoreChangeBadge::Describe(std::int64_t delta) {
  return delta > 0 ? "+" + std::to_string(delta) : "-" + std::to_string(-delta);
}

void ScoreChangeBadge::ShowChange(Text& text, std::int64_t shown, double now) {
  const std::int64_t delta = shown - lastScore_;
  lastScore_ = shown;
  text.SetContent(Describe(delta));
  text.SetColor(delta > 0 ? kGain : kLoss);
  shownUntil_ = now + kShowSeconds;
}

void ScoreChangeBadge::ShowResting(Text& text) {
  text.SetContent(restingText);
  text.SetColor(restingColor);
  shownUntil_ = -1;
}

void ScoreChangeBadge::Update() {
  Text* text = caption.Get();
  if (text == nullptr) return;
  // Unscaled: it reads on the screen's time, also while the settings panel slows the game.
  const double now = GetEngine().GetTime().unscaledTime;
  std::int64_t shown = 0;
  // Most frames it is woken on find the change shown already and its time not over: the writing
  // is apart.
  if (ReadScore(shown) && shown != lastScore_) {
    ShowChange(*text, shown, now);
  } else if (shownUntil_ >= 0 && now >= shownUntil_) {
    ShowResting(*text);
  }
  // At rest only a new score has anything to show, and the score's writer marks its text changed.
  if (shownUntil_ < 0) SleepUntilChanged();
}

}  // namespace daub
