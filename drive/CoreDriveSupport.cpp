// The driver's own state sections and `until` conditions.
#include <string>

#include "drive/DriveJson.h"
#include "drive/DriveRegistry.h"
#include "drive/DriveRequest.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {

void InstallCoreDriveSupport(DriveRegistry& registry) {
  DriveState& state = registry.state;
  state.Add("scene", [](Engine& e) -> nlohmann::json { return e.ActiveSceneName(); });
  state.Add("frame", [](Engine& e) -> nlohmann::json { return e.GetTime().frameCount; });
  state.Add("sceneTime", [](Engine& e) { return DriveJson::Number(e.GetTime().timeSinceLevelLoad); });
  state.Add("timeScale", [](Engine& e) { return DriveJson::Number(e.GetTime().timeScale); });
  state.Add("eventSystemEnabled", [](Engine& e) -> nlohmann::json { return e.Input().Enabled(); });
  // The screen the game lays out on now (a browser's follows rotations), with the edges a
  // notch or rounded corners take.
  state.Add("screen", [](Engine& e) -> nlohmann::json {
    const Screen& s = e.GetScreen();
    return {{"width", s.width},
            {"height", s.height},
            {"deviceModel", s.deviceModel},
            {"safeArea",
             {{"top", s.safeArea.top},
              {"bottom", s.safeArea.bottom},
              {"left", s.safeArea.left},
              {"right", s.safeArea.right}}}};
  });
  // What happened since the previous `state` reply.
  state.Add("events", [](Engine& e) -> nlohmann::json {
    nlohmann::json events = nlohmann::json::array();
    for (auto& event : e.Events().Take()) events.push_back(std::move(event));
    return events;
  });

  DriveConditions& conditions = registry.conditions;
  conditions.Add(
      "scene", [](const nlohmann::json& value, const DriveRequest&, Engine&) -> DriveConditions::Predicate {
        std::string name = DriveRequest::AsString(value, "condition 'scene'");
        return [name](Engine& e) { return e.ActiveSceneName() == name && e.PendingSceneName().empty(); };
      });
  // A line that contains the text, written after `since` (default: from this request on).
  conditions.Add(
      "log",
      [](const nlohmann::json& value, const DriveRequest& request, Engine&) -> DriveConditions::Predicate {
        std::string text = DriveRequest::AsString(value, "condition 'log'");
        const std::int64_t since = request.OptionalInteger("since").value_or(Log::LastNumber());
        return [text, since](Engine&) {
          const auto& lines = Log::Lines();
          // Newest first: the line we wait for is usually among the last few.
          for (auto it = lines.rbegin(); it != lines.rend() && it->number > since; ++it) {
            if (it->text.find(text) != std::string::npos) return true;
          }
          return false;
        };
      });
}

}  // namespace daub
