#include "engine/Animator.h"
#include "engine/Engine.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/match/Config.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

constexpr float kBallSize = 130;

// Made once: every ball pops in with the same clip. It is opaque from its first frame, so the
// newest number reads at once (a perfect daub's window is short) and hides the ball it replaces;
// the pop ends at the newest ball's size.
const SharedClip& AppearClip() {
  static const SharedClip shared = [] {
    constexpr float kNewest = Config::newestBallScaleIncrease;
    AnimationClip clip;
    clip.duration = 0.2f;
    clip.tracks.push_back(
        {AnimationTrack::Property::Scale, {{0, kNewest}, {0.08f, kNewest * 1.12f}, {0.2f, kNewest}}});
    return SharedClip(std::move(clip));
  }();
  return shared;
}

// The ball's own rectangle is a narrow strip at its left edge (the picture hangs to its right),
// so the half-width term of a move stays small and a ball lands where it flew to.
void BuildTopBall(SceneObject& ball) {
  Engine& engine = ball.GetEngine();
  ball.EditRect()->anchorMin = ball.EditRect()->anchorMax = {0, 1};
  ball.EditRect()->pivot = {0, 0.5f};
  ball.EditRect()->sizeDelta = {10, kBallSize};
  auto& controller = ball.AddComponent<TopBallController>();
  controller.availableImages = {"ball/B", "ball/I", "ball/N", "ball/G", "ball/O"};
  ball.AddComponent<Animator>().states["TopBallAppear"] = AppearClip();

  SceneObject& picture = Place(engine, "Picture", ball, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kBallSize, kBallSize});
  controller.ballImage = &AddImage(picture, "ball/B", kWhite, false);
  SceneObject& ring = Centered(engine, "Timer", picture, {0, 0}, {kBallSize + 8, kBallSize + 8});
  Image& timer = AddImage(ring, "ui/ring", kGold, false);
  timer.SetType(Image::Type::Filled);
  timer.SetFillMethod(Image::FillMethod::Radial360);
  controller.ballTimer = &timer;
  // Letter over number, both inside the ball's white disc.
  controller.ballLetter =
      &AddText(Centered(engine, "Letter", picture, {0, 24}, {80, 34}), "B", 30, kInk, true);
  controller.ballNumber =
      &AddText(Centered(engine, "Number", picture, {0, -12}, {110, 54}), "1", 48, kInk, true);
}

}  // namespace

void SetUpTopBallPrefab(BingoNumberGenerator& generator) {
  generator.topBallPrefab = Prefab{"TopBall", BuildTopBall};
}

}  // namespace daub
