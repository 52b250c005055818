// Whether a booster panel is open. The slots dim while one is, and they sleep between changes,
// so the flag wakes them itself whenever its value changes: no writer can forget to.
#pragma once

namespace daub {

class BoosterPanelFlag {
 public:
  constexpr BoosterPanelFlag() = default;
  BoosterPanelFlag(const BoosterPanelFlag&) = delete;
  // Takes the other flag's value (as in `a = b = false`).
  BoosterPanelFlag& operator=(const BoosterPanelFlag& other) { return *this = static_cast<bool>(other); }
  BoosterPanelFlag& operator=(bool open);
  constexpr operator bool() const { return open_; }  // read as the bool it was

 private:
  bool open_ = false;
};

}  // namespace daub
