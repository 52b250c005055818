#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ServiceSlot.h"

namespace daub {
namespace {

struct Named {
  explicit Named(int id, std::vector<int>* destroyed = nullptr) : id(id), destroyed(destroyed) {}
  ~Named() {
    if (destroyed != nullptr) destroyed->push_back(id);
  }
  int id;
  std::vector<int>* destroyed;
};

// One step on a slot: Install(id) (0 installs null), Reset, enter a Scoped(id), leave the newest.
struct Step {
  enum Kind { Install, Reset, Enter, Leave } kind;
  int id = 0;
};

struct SlotCase {
  const char* name;
  std::vector<Step> steps;
  std::optional<int> installed;  // what Find() sees afterwards
  std::vector<int> destroyed;    // the services destroyed so far, in order
};

class ServiceSlotTable : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ServiceSlotTable, HoldsWhatWasLastInstalledAndPutsBackWhatAScopeReplaced) {
  const SlotCase& c = GetParam();
  std::vector<int> destroyed;
  ServiceSlot<Named> slot("test service");
  std::vector<std::unique_ptr<ServiceSlot<Named>::Scoped>> scopes;
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Install:
        // What it replaces comes back to the caller, who drops it here.
        slot.Install(step.id == 0 ? nullptr : std::make_unique<Named>(step.id, &destroyed));
        break;
      case Step::Reset:
        slot.Reset();
        break;
      case Step::Enter:
        scopes.push_back(
            std::make_unique<ServiceSlot<Named>::Scoped>(slot, std::make_unique<Named>(step.id, &destroyed)));
        EXPECT_EQ(scopes.back()->Get().id, step.id);
        break;
      case Step::Leave:
        scopes.pop_back();
        break;
    }
  }
  const Named* found = slot.Find();
  EXPECT_EQ(found ? std::optional<int>(found->id) : std::nullopt, c.installed);
  if (found != nullptr) {
    EXPECT_EQ(&slot.Get(), found);
  }
  EXPECT_EQ(destroyed, c.destroyed);
  scopes.clear();
  slot.Reset();
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    ServiceSlot, ServiceSlotTable,
    ::testing::Values(
        SlotCase{"EmptyAtFirst", {}, std::nullopt, {}}, SlotCase{"InstallHolds", {{S::Install, 1}}, 1, {}},
        SlotCase{"InstallReplacesAndDropsTheOld", {{S::Install, 1}, {S::Install, 2}}, 2, {1}},
        SlotCase{"InstallingNullEmpties", {{S::Install, 1}, {S::Install, 0}}, std::nullopt, {1}},
        SlotCase{"ResetEmpties", {{S::Install, 1}, {S::Reset}}, std::nullopt, {1}},
        SlotCase{"ScopeOverAnInstalledOne", {{S::Install, 1}, {S::Enter, 2}}, 2, {}},
        SlotCase{"LeavingPutsBackTheOneBefore", {{S::Install, 1}, {S::Enter, 2}, {S::Leave}}, 1, {2}},
        SlotCase{"LeavingPutsBackEmpty", {{S::Enter, 2}, {S::Leave}}, std::nullopt, {2}},
        SlotCase{"NestedScopesUnwindInOrder",
                 {{S::Install, 1}, {S::Enter, 2}, {S::Enter, 3}, {S::Leave}, {S::Leave}},
                 1,
                 {3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceSlotDeathTest, GetOnAnEmptySlotStopsTheProgramNamingTheService) {
  ServiceSlot<Named> slot("vending machine");
  EXPECT_DEATH_IF_SUPPORTED(slot.Get(), "No vending machine is installed");
}

}  // namespace
}  // namespace daub
