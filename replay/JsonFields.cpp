#include "replay/JsonFields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace daub {

JsonFields::JsonFields(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {
  if (!object_.is_object()) throw std::invalid_argument(fmt::format("'{}' is not an object", path_));
}

std::string JsonFields::PathOf(const char* key) const {
  return path_.empty() ? std::string(key) : path_ + "." + key;
}

void JsonFields::Fail(const char* key, const char* expected) const {
  const bool present = object_.contains(key);
  throw std::invalid_argument(
      fmt::format("field '{}' is {} {}", PathOf(key), present ? "not" : "missing; expected", expected));
}

bool JsonFields::Has(const char* key) const { return object_.contains(key); }

JsonFields JsonFields::Object(const char* key) const {
  if (!Has(key) || !object_.at(key).is_object()) Fail(key, "an object");
  return JsonFields(object_.at(key), PathOf(key));
}

const nlohmann::json& JsonFields::Array(const char* key) const {
  if (!Has(key) || !object_.at(key).is_array()) Fail(key, "a list");
  return object_.at(key);
}

const nlohmann::json& JsonFields::Any(const char* key) const {
  if (!Has(key)) Fail(key, "a value");
  return object_.at(key);
}

std::string JsonFields::String(const char* key) const {
  if (!Has(key) || !object_.at(key).is_string()) Fail(key, "a text");
  return object_.at(key).get<std::string>();
}

std::int64_t JsonFields::Integer(const char* key) const {
  if (!Has(key)) Fail(key, "a whole number");
  const nlohmann::json& v = object_.at(key);
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail(key, "in range");
    return static_cast<std::int64_t>(u);
  }
  if (!v.is_number_integer()) Fail(key, "a whole number");
  return v.get<std::int64_t>();
}

std::uint64_t JsonFields::Unsigned(const char* key) const {
  if (!Has(key) || !object_.at(key).is_number_unsigned()) Fail(key, "a whole number from 0");
  return object_.at(key).get<std::uint64_t>();
}

double JsonFields::Number(const char* key) const {
  if (!Has(key) || !object_.at(key).is_number()) Fail(key, "a number");
  const double d = object_.at(key).get<double>();
  if (!std::isfinite(d)) Fail(key, "a finite number");
  return d;
}

float JsonFields::Float(const char* key) const {
  const double d = Number(key);
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Fail(key, "in range");
  return static_cast<float>(d);
}

bool JsonFields::Bool(const char* key) const {
  if (!Has(key) || !object_.at(key).is_boolean()) Fail(key, "true or false");
  return object_.at(key).get<bool>();
}

std::optional<bool> JsonFields::OptionalBool(const char* key) const {
  if (!Has(key) || object_.at(key).is_null()) return std::nullopt;
  return Bool(key);
}

}  // namespace daub
