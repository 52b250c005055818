#include "platform/haptics/RecordingVibration.h"

#include "platform/PlatformJournal.h"

namespace daub {

RecordingVibration::RecordingVibration(std::unique_ptr<VibrationDevice> forwardTo)
    : forwardTo_(std::move(forwardTo)) {}

void RecordingVibration::Vibrate(int milliseconds) {
  // Vibrations are few: dropping the oldest one by one costs nothing worth a ring.
  if (calls_.size() == kKept) calls_.erase(calls_.begin());
  calls_.push_back(milliseconds);
  RecordPlatformEvent([&] { return nlohmann::json{{"vibrate", milliseconds}}; });
  if (forwardTo_ && milliseconds > 0) forwardTo_->Vibrate(milliseconds);
}

}  // namespace daub
