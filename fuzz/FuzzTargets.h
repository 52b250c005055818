// The fuzz targets. Each takes one input and returns 0; a broken property aborts (FuzzCheck.h).
// libFuzzer calls them through FuzzMain.cpp; the regression test calls them on every stored input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace daub::fuzz {

using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
  const char* name;  // also the folder of its corpus and its regression cases
  FuzzEntry entry;
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

// No log output and no log kept in memory: fuzzing runs millions of inputs.
void QuietLog();

int RunStoredSettingsInput(const std::uint8_t* data, std::size_t size);
int RunDriveRequestInput(const std::uint8_t* data, std::size_t size);
int RunMatchRulesInput(const std::uint8_t* data, std::size_t size);
int RunReplayInput(const std::uint8_t* data, std::size_t size);
int RunDriveSessionInput(const std::uint8_t* data, std::size_t size);

}  // namespace daub::fuzz
