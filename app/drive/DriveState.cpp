#include "app/drive/DriveState.h"

#include <algorithm>

namespace daub {

void DriveState::Add(std::string section, Writer writer) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == section; });
  if (it != entries_.end()) {
    it->writer = std::move(writer);
  } else {
    entries_.push_back({std::move(section), std::move(writer)});
  }
}

bool DriveState::Has(const std::string& section) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == section; });
}

std::vector<std::string> DriveState::Sections() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

nlohmann::json DriveState::Collect(Engine& engine) const {
  nlohmann::json state = nlohmann::json::object();
  for (const Entry& e : entries_) state[e.name] = e.writer ? e.writer(engine) : nlohmann::json();
  return state;
}

}  // namespace daub
