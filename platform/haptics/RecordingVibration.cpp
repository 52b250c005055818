#include "platform/haptics/RecordingVibration.h"

#include "platform/PlatformJournal.h"

namespace daub {

RecordingVibration::RecordingVibration(std::unique_ptr<VibrationDevice> forwardTo)
    : forwardTo_(std::move(forwardTo)) {}

void RecordingVibration::Vibrate(int milliseconds) {
  calls_.push_back(milliseconds);
  RecordPlatformEvent([&] { return nlohmann::json{{"vibrate", milliseconds}}; });
  if (forwardTo_ && milliseconds > 0) forwardTo_->Vibrate(milliseconds);
}

}  // namespace daub
