// The options of `daub drive` that a driven page takes in its address, checked as the command
// line checks them: ?drive&seed=5&device=iPad8,1&dev&safe-area=141,102&dt=0.02. A page cannot
// be given a command line, and without them most end-to-end sessions could not run in it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "os/OptionChecks.h"

namespace daub {

struct AppOptions;

class DriveAddress {
 public:
  // The address's text for a name: nothing when absent, "" when given without a value.
  using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

  // Throws std::invalid_argument with the reason, naming the option, for a bad value.
  // `screenHeight` is the page's screen, which a safe area must leave half of.
  static DriveAddress Read(const Lookup& lookup, int screenHeight);
  void ApplyTo(AppOptions& options) const;
  const std::optional<EdgeInsets>& SafeArea() const { return safeArea_; }

 private:
  std::optional<std::uint64_t> seed_;
  std::optional<float> dt_;
  std::optional<std::string> device_;
  std::optional<EdgeInsets> safeArea_;
  bool dev_ = false;
};

}  // namespace daub
