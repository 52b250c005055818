// Every area of the game that adds to the driver is called from here. Each area keeps its
// sections and conditions in a file of its own; naming it here also keeps the linker from
// dropping it.
#include "app/drive/BoosterDriveSupport.h"
#include "app/drive/DriveRegistry.h"
#include "app/drive/FrontDriveSupport.h"
#include "app/drive/MatchDriveSupport.h"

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
