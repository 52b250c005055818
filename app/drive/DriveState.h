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
  bool Has(const std::string& section) const;
  std::vector<std::string> Sections() const;
  // Every section, in the order they were added.
  nlohmann::json Collect(Engine& engine) const;

 private:
  struct Entry {
    std::string name;
    Writer writer;
  };
  std::vector<Entry> entries_;
};

}  // namespace daub
