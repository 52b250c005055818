// Everything the driver can be extended with: state sections, `until` conditions, hooks.
#pragma once

#include "drive/DriveConditions.h"
#include "drive/DriveHooks.h"
#include "drive/DriveState.h"

namespace daub {

struct DriveRegistry {
  DriveState state;
  DriveConditions conditions;
  DriveHooks hooks;
};

// The driver's own sections and conditions: state "scene", "frame", "sceneTime", "timeScale",
// "eventSystemEnabled", "events"; conditions "scene" and "log".
void InstallCoreDriveSupport(DriveRegistry& registry);
// The core, then every area's additions (DriveExtensions.cpp lists them).
void InstallDriveExtensions(DriveRegistry& registry);
// A registry with everything installed.
DriveRegistry MakeDriveRegistry();

}  // namespace daub
