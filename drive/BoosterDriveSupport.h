// The driver's "boosters" state section and the booster keys of the "ui" section.
#pragma once

namespace daub {

struct DriveRegistry;

void InstallBoosterDriveSupport(DriveRegistry& registry);

}  // namespace daub
