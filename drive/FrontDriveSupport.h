// The front end's part of the driver: the "ui" keys of the settings panel and the tutorial, and
// the match delegate that `beginMatch` launches the platform with, as the menu does.
#pragma once

namespace daub {

struct DriveRegistry;

void InstallFrontDriveSupport(DriveRegistry& registry);

}  // namespace daub
