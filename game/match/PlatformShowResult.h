// The state of the last score submission. None stands for "no answer yet" too: a score nobody
// answered must not pass for an accepted one.
#pragma once

namespace daub {

enum class PlatformShowResult { Success = 0, None = 1, Failure = 2 };

inline const char* PlatformShowResultName(PlatformShowResult result) {
  switch (result) {
    case PlatformShowResult::Success:
      return "Success";
    case PlatformShowResult::None:
      return "None";
    case PlatformShowResult::Failure:
      return "Failure";
  }
  return "Success";
}

}  // namespace daub
