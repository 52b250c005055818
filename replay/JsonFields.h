// Checked reading of the fields of a JSON object: each getter throws std::invalid_argument that
// names the field (with its path) and what it should have been.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace daub {

class JsonFields {
 public:
  JsonFields(const nlohmann::json& object, std::string path);

  bool Has(const char* key) const;
  JsonFields Object(const char* key) const;
  const nlohmann::json& Array(const char* key) const;
  const nlohmann::json& Any(const char* key) const;
  std::string String(const char* key) const;
  std::int64_t Integer(const char* key) const;
  std::uint64_t Unsigned(const char* key) const;
  double Number(const char* key) const;
  float Float(const char* key) const;
  bool Bool(const char* key) const;
  // Absent or null gives nothing.
  std::optional<bool> OptionalBool(const char* key) const;
  const nlohmann::json& Json() const { return object_; }
  std::string PathOf(const char* key) const;

  [[noreturn]] void Fail(const char* key, const char* expected) const;

 private:
  const nlohmann::json& object_;
  std::string path_;
};

}  // namespace daub
