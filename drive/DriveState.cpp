/*
 * Builds the `state` reply from named sections, each made of one writer and a list of extensions.
 * Add and Extend both go through EntryFor, which creates the section on first use, so either may
 * come first.
 */
#include "drive/DriveState.h"

#include <algorithm>

namespace daub {

// The reference points into a vector and holds until the next section is added, so callers use it
// at once.
DriveState::Entry& DriveState::EntryFor(std::string section) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == section; });
  if (it != entries_.end()) return *it;
  entries_.push_back({std::move(section), nullptr, {}});
  return entries_.back();
}

void DriveState::Add(std::string section, Writer writer) {
  EntryFor(std::move(section)).writer = std::move(writer);
}

void DriveState::Extend(std::string section, Writer writer) {
  EntryFor(std::move(section)).extensions.push_back(std::move(writer));
}

void DriveState::BeforeCollect(std::function<void()> prepare) { prepares_.push_back(std::move(prepare)); }

bool DriveState::Has(const std::string& section) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == section; });
}

std::vector<std::string> DriveState::Sections() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

nlohmann::json DriveState::Collect(Engine& engine) const {
  for (const auto& prepare : prepares_) prepare();
  nlohmann::json state = nlohmann::json::object();
  for (const Entry& e : entries_) {
    nlohmann::json value = e.writer ? e.writer(engine) : nlohmann::json();
    for (const Writer& extension : e.extensions) {
      nlohmann::json more = extension(engine);
      if (!more.is_object()) continue;  // an area with nothing to say in this scene
      if (!value.is_object()) value = nlohmann::json::object();
      // Merges top-level keys, the later one winning: {"a":1,"b":2} updated with {"b":3} gives
      // {"a":1,"b":3}.
      value.update(more);
    }
    state[e.name] = std::move(value);
  }
  return state;
}

}  // namespace daub
