// One request line of the driver, parsed and with typed access to its fields. Anything wrong
// with a field raises DriveFailure::BadRequest naming the field, before the request acts.
// Parsing is kept apart from acting, so it can be fuzzed on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace daub {

class DriveRequest {
 public:
  // The object on the line; BadRequest when it is not JSON or not an object.
  static nlohmann::json ParseLine(std::string_view line);
  // The request's `id`, or null.
  static nlohmann::json IdOf(const nlohmann::json& document);
  // BadRequest when the document names no command (`cmd`, or `command`).
  explicit DriveRequest(nlohmann::json document);

  const std::string& Command() const { return command_; }
  const nlohmann::json& Document() const { return document_; }
  bool Has(const char* field) const { return document_.contains(field); }

  std::string String(const char* field) const;
  std::optional<std::string> OptionalString(const char* field) const;
  double Number(const char* field) const;
  std::optional<double> OptionalNumber(const char* field) const;
  std::int64_t Integer(const char* field) const;
  std::optional<std::int64_t> OptionalInteger(const char* field) const;
  std::optional<bool> OptionalBool(const char* field) const;
  const nlohmann::json& Object(const char* field) const;
  const nlohmann::json* OptionalObject(const char* field) const;

  // The same checks for a value found elsewhere (inside an object field).
  static double AsNumber(const nlohmann::json& value, std::string_view what);
  static std::int64_t AsInteger(const nlohmann::json& value, std::string_view what);
  static std::string AsString(const nlohmann::json& value, std::string_view what);

 private:
  nlohmann::json document_;
  std::string command_;
};

}  // namespace daub
