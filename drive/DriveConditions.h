// The conditions `until` can wait for, by key: {"scene": NAME}, {"log": TEXT} with the driver,
// and those the areas of the game add ({"ballsCalled": N}, ...) from their own files, listed in
// DriveExtensions.cpp.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

class DriveRequest;
class Engine;

class DriveConditions {
 public:
  // Checked before the first step and after every step.
  using Predicate = std::function<bool(Engine& engine)>;
  // Makes the predicate from the condition's value (the request gives any extra fields).
  // Throws DriveFailure::BadRequest for a value it cannot use.
  using Factory =
      std::function<Predicate(const nlohmann::json& value, const DriveRequest& request, Engine& engine)>;

  // Adds a condition, or replaces the one of the same key.
  void Add(std::string key, Factory factory);
  bool Has(const std::string& key) const { return factories_.contains(key); }
  std::vector<std::string> Keys() const;
  // BadRequest unless the key is known and the value fits.
  Predicate Make(const std::string& key, const nlohmann::json& value, const DriveRequest& request,
                 Engine& engine) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace daub
