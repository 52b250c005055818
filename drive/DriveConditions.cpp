/*
 * Keeps one factory per condition key and builds from it the predicate that a waiting request
 * tests; an unknown key or a refused value ends as a bad request.
 */
#include "drive/DriveConditions.h"

#include <fmt/format.h>

#include "drive/DriveFailure.h"

namespace daub {

void DriveConditions::Add(std::string key, Factory factory) {
  factories_[std::move(key)] = std::move(factory);
}

std::vector<std::string> DriveConditions::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, factory] : factories_) keys.push_back(key);
  return keys;
}

DriveConditions::Predicate DriveConditions::Make(const std::string& key, const nlohmann::json& value,
                                                 const DriveRequest& request, Engine& engine) const {
  auto it = factories_.find(key);
  if (it == factories_.end()) throw DriveFailure::BadRequest(fmt::format("unknown condition '{}'", key));
  Predicate predicate = it->second(value, request, engine);
  // Calling an empty std::function throws std::bad_function_call, so an empty predicate is refused
  // before any waiting starts.
  if (!predicate) throw DriveFailure::BadRequest(fmt::format("condition '{}' cannot be used", key));
  return predicate;
}

}  // namespace daub
