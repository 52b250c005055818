// Every area of the game that adds to the driver is called from here. Each area keeps its
// sections and conditions in a file of its own; naming it here also keeps the linker from
// dropping it.
#include "drive/BoosterDriveSupport.h"
#include "drive/DriveRegistry.h"
#include "drive/FrontDriveSupport.h"
#include "drive/MatchDriveSupport.h"

namespace daub {

void InstallDriveExtensions(DriveRegistry& registry) {
  InstallCoreDriveSupport(registry);
  InstallMatchDriveSupport(registry);
  InstallBoosterDriveSupport(registry);
  InstallFrontDriveSupport(registry);
}

DriveRegistry MakeDriveRegistry() {
  DriveRegistry registry;
  InstallDriveExtensions(registry);
  return registry;
}

}  // namespace daub
