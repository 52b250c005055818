// Records every vibration (and writes {"vibrate": MS} to the event journal), so a test can assert
// it; passes it on to a real device when one is given (the browser's navigator.vibrate).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/haptics/VibrationDevice.h"

namespace daub {

class RecordingVibration : public VibrationDevice {
 public:
  explicit RecordingVibration(std::unique_ptr<VibrationDevice> forwardTo = nullptr);
  void Vibrate(int milliseconds) override;
  static constexpr std::size_t kKept = 1024;
  // The device it passes on to's answer; with none, true (every call is recorded).
  bool CanVibrate() const override { return !forwardTo_ || forwardTo_->CanVibrate(); }
  // Passes every later call on to `device` (null: to none), as the constructor's does.
  void ForwardTo(std::unique_ptr<VibrationDevice> device) { forwardTo_ = std::move(device); }
  // Milliseconds of the newest calls (kKept at most), in order.
  const std::vector<int>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::unique_ptr<VibrationDevice> forwardTo_;
  std::vector<int> calls_;
};

}  // namespace daub
