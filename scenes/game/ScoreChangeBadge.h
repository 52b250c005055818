// Every change of the score shown is explained on the score box itself, even when no floating
// text says why (a penalty right after another text is not given one): for a moment its caption
// becomes the change, green for points won and red for points lost, then reads "SCORE" again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class Text;

class ScoreChangeBadge : public Component {
 public:
  static constexpr float kShowSeconds = 1.2f;
  static constexpr Color kGain{0.45f, 0.95f, 0.45f, 1};
  static constexpr Color kLoss{1.0f, 0.42f, 0.42f, 1};

  Handle<Text> caption;
  Handle<Text> score;  // the number the player reads; its writer marks its object changed
  std::string restingText = "SCORE";
  Color restingColor{1, 1, 1, 1};

  void Start() override;
  void Update() override;
  // The caption for a change of `delta` points ("+288", "-100").
  static std::string Describe(std::int64_t delta);

 private:
  // The number `score` shows, when it shows one. Asked every frame while the text changes a few
  // times a match, so the last text read and what it said are kept.
  bool ReadScore(std::int64_t& out);
  [[gnu::noinline]] void Parse(const std::string& content);
  [[gnu::noinline]] void ShowChange(Text& text, std::int64_t shown, double now);
  [[gnu::noinline]] void ShowResting(Text& text);

  std::int64_t lastScore_ = 0;
  double shownUntil_ = -1;
  bool parsed_ = false;
  std::string parsedText_;
  bool parsedOk_ = false;
  std::int64_t parsedValue_ = 0;
};

}  // namespace daub
