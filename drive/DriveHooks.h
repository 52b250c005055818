// What the driver needs from the game but cannot build itself.
#pragma once

#include <functional>
#include <memory>

namespace daub {

class Engine;
class MatchDelegate;

struct DriveHooks {
  // Makes the match delegate that `beginMatch` launches the platform with, as the menu does.
  // Unset: `beginMatch` on a platform not launched yet is unavailable.
  std::function<std::shared_ptr<MatchDelegate>(Engine& engine)> makeDelegate;
};

}  // namespace daub
