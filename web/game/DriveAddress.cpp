#include "web/game/DriveAddress.h"

#include <stdexcept>

#include <fmt/format.h>

#include "boot/AppOptions.h"

namespace daub {
namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
  throw std::invalid_argument(fmt::format("the address's {}: {}", name, why));
}

// A value that must be given: an empty one is a mistake, never "not given" (as on the command line).
std::optional<std::string> Valued(const DriveAddress::Lookup& lookup, const std::string& name) {
  std::optional<std::string> text = lookup(name);
  if (text && text->empty()) Refuse(name, "must not be empty");
  return text;
}

}  // namespace

DriveAddress DriveAddress::Read(const Lookup& lookup, int screenHeight) {
  DriveAddress a;
  if (const auto text = Valued(lookup, "seed")) {
    a.seed_ = OptionChecks::ParseSeed(*text);
    if (!a.seed_) Refuse("seed", fmt::format("'{}' is not a whole number from 0 to 2^64-1", *text));
  }
  if (const auto text = Valued(lookup, "dt")) {
    a.dt_ = OptionChecks::ParseFrameTime(*text);
    if (!a.dt_) Refuse("dt", fmt::format("'{}' is not a number of seconds above 0 and at most 1", *text));
  }
  a.device_ = Valued(lookup, "device");
  if (const auto text = Valued(lookup, "safe-area")) {
    a.safeArea_ = OptionChecks::ParseSafeArea(*text, screenHeight);
    if (!a.safeArea_) {
      Refuse("safe-area", fmt::format("'{}' is not TOP,BOTTOM in whole pixels from 0 that together leave at "
                                      "least half the screen's height",
                                      *text));
    }
  }
  // A flag, as --dev: given bare (or "dev=1").
  if (const auto text = lookup("dev")) {
    if (!text->empty() && *text != "1") Refuse("dev", fmt::format("takes no value ('{}')", *text));
    a.dev_ = true;
  }
  return a;
}

void DriveAddress::ApplyTo(AppOptions& options) const {
  if (seed_) options.seed = *seed_;
  if (dt_) options.dt = *dt_;
  if (device_) options.deviceModel = *device_;
  if (safeArea_) {
    options.safeAreaTop = safeArea_->top;
    options.safeAreaBottom = safeArea_->bottom;
  }
  options.dev = dev_;
}

}  // namespace daub
