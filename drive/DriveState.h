// The sections of the driver's `state` reply, each written by its own function. The core ones
// ("scene", "frame", ...) come with the driver; each area of the game adds its own ("match",
// "balls", ...) from its own file, listed in DriveExtensions.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

class Engine;

class DriveState {
 public:
  // Returns the section's value (null when it has nothing to say in this scene).
  using Writer = std::function<nlohmann::json(Engine& engine)>;

  // Adds a section, or replaces the one of the same name.
  void Add(std::string section, Writer writer);
  // Adds keys to a section that several areas fill (e.g. "ui"): the objects of its writer and
  // of every extension are merged, in the order added. Order of Add and Extend does not matter.
  void Extend(std::string section, Writer writer);
  // Runs before every Collect: an area brings what its sections read up to date.
  void BeforeCollect(std::function<void()> prepare);
  bool Has(const std::string& section) const;
  std::vector<std::string> Sections() const;
  // Every section, in the order they were added.
  nlohmann::json Collect(Engine& engine) const;

 private:
  struct Entry {
    std::string name;
    Writer writer;
    std::vector<Writer> extensions;
  };
  Entry& EntryFor(std::string section);
  std::vector<Entry> entries_;
  std::vector<std::function<void()>> prepares_;
};

}  // namespace daub
