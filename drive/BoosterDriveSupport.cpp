#include "drive/BoosterDriveSupport.h"

#include "drive/DriveJson.h"
#include "drive/DriveRegistry.h"
#include "engine/Ui.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

using Boosters = MatchReadModel::Boosters;

bool Shown(const Handle<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

nlohmann::json TextOf(const Handle<Text>& text) {
  return text ? nlohmann::json(text->Content()) : nlohmann::json();
}

nlohmann::json FillOf(const Handle<Image>& image) {
  return image ? DriveJson::Number(image->FillAmount()) : nlohmann::json();
}

// The booster manager's open model, or null.
const MatchReadModel* ModelWithBoosters() {
  const MatchReadModel* model = MatchReadModel::Current();
  return model != nullptr && model->boosters.present ? model : nullptr;
}

nlohmann::json Slots(const Boosters& boosters) {
  nlohmann::json slots = nlohmann::json::array();
  for (const MatchReadModel::Slot& slot : boosters.slots) {
    if (!slot.present) continue;
    slots.push_back({{"hasAlreadyBooster", slot.hasAlreadyBooster},
                     {"associatedID", slot.associatedID},
                     {"dimmed", slot.dimmed}});
  }
  return slots;
}

nlohmann::json DaubNow(const MatchReadModel& model) {
  const Boosters& b = model.boosters;
  return {{"shown", b.daubNowShown},
          {"ballNumber", b.daubNowNumber},
          {"remainingTimePercent",
           b.hasDaubNowPanel ? DriveJson::Number(b.daubNowRemainingTimePercent) : nlohmann::json()},
          {"DaubTime", DriveJson::Number(b.daubNowTime)},
          {"circleFill", FillOf(model.screen.daubNowCircle)}};
}

nlohmann::json SelectExtraBall(const MatchReadModel& model) {
  const Boosters& b = model.boosters;
  nlohmann::json candidates = nlohmann::json::array();
  if (b.selectExtraBallShown && b.hasSelectExtraBallPanel) candidates = b.extraBallCandidates;
  return {{"shown", b.selectExtraBallShown},
          {"candidates", candidates},
          {"FreeNumber",
           b.hasSelectExtraBallPanel ? nlohmann::json(b.selectExtraBallFreeNumber) : nlohmann::json()},
          {"timerText", TextOf(model.screen.selectExtraBallTimer)},
          {"selectExtraBallDecisionTime", DriveJson::Number(b.selectExtraBallDecisionTime)}};
}

nlohmann::json DaubAnywhere(const MatchReadModel& model) {
  const Boosters& b = model.boosters;
  return {{"shown", b.daubAnywhereShown},
          {"timerText", TextOf(model.screen.daubAnywhereTimer)},
          {"daubAnywhereDecisionTime", DriveJson::Number(b.daubAnywhereDecisionTime)}};
}

nlohmann::json BoostersSection(Engine&) {
  const MatchReadModel* model = ModelWithBoosters();
  if (model == nullptr) return nullptr;
  nlohmann::json state = GameStateJson(DriveJson::Number).Boosters(model->boosters);
  state["barFill"] = FillOf(model->screen.boosterBar);
  state["slots"] = Slots(model->boosters);
  state["doubleScoreBarFill"] = FillOf(model->screen.doubleScoreBar);
  state["daubNow"] = DaubNow(*model);
  state["selectExtraBall"] = SelectExtraBall(*model);
  state["daubAnywhere"] = DaubAnywhere(*model);
  return state;
}

nlohmann::json UiKeys(Engine&) {
  const MatchReadModel* model = ModelWithBoosters();
  if (model == nullptr) return nullptr;
  return {{"fullTextShown", Shown(model->screen.fullText)},
          {"doubleScoreShown", Shown(model->screen.doubleScore)}};
}

}  // namespace

void InstallBoosterDriveSupport(DriveRegistry& registry) {
  registry.state.Add("boosters", BoostersSection);
  registry.state.Extend("ui", UiKeys);
}

}  // namespace daub
