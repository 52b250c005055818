/*
 * Turns one line of text into a checked JSON object and hands out its fields as plain C++ types.
 * ParseLine comes first, then IdOf, which needs no valid command, then the constructor, which
 * settles the command. The number and string readers check that the field is there and pass its
 * value to AsNumber, AsInteger or AsString, which also serve values nested inside an object. The
 * document does not change after construction, so references into it hold as long as the request
 * does.
 */
#include "drive/DriveRequest.h"

#include <cmath>

#include <fmt/format.h>

#include "drive/DriveFailure.h"
#include "engine/StrictJson.h"

namespace daub {
namespace {

// Whole numbers beyond this are not exact in a double; nobody needs them here.
constexpr double kMaxInteger = 9007199254740992.0;  // 2^53

}  // namespace

nlohmann::json DriveRequest::ParseLine(std::string_view line) {
  StrictJson::Result parsed = StrictJson::Parse(line);
  if (!parsed.Ok()) throw DriveFailure::BadRequest(fmt::format("the line is {}", parsed.error));
  nlohmann::json document = std::move(parsed.value);
  if (!document.is_object()) throw DriveFailure::BadRequest("the line is not a JSON object");
  return document;
}

// Separate from the constructor so that a request without a valid command can still be answered
// under its id. The id may be of any JSON type.
nlohmann::json DriveRequest::IdOf(const nlohmann::json& document) {
  if (!document.is_object()) return nullptr;
  auto it = document.find("id");
  return it != document.end() ? *it : nlohmann::json();
}

DriveRequest::DriveRequest(nlohmann::json document) : document_(std::move(document)) {
  const bool hasCmd = document_.contains("cmd");
  const bool hasCommand = document_.contains("command");
  if (hasCmd && hasCommand)
    throw DriveFailure::BadRequest("give the command as 'cmd' or 'command', not both");
  if (!hasCmd && !hasCommand) throw DriveFailure::BadRequest("missing field 'cmd'");
  // One of the two spellings is known to be present here, so the lookup cannot insert a new key.
  // The error names the spelling the request used.
  command_ = AsString(document_[hasCmd ? "cmd" : "command"], hasCmd ? "field 'cmd'" : "field 'command'");
}

double DriveRequest::AsNumber(const nlohmann::json& value, std::string_view what) {
  if (!value.is_number()) throw DriveFailure::BadRequest(fmt::format("{} must be a number", what));
  const double v = value.get<double>();
  if (!std::isfinite(v)) throw DriveFailure::BadRequest(fmt::format("{} must be finite", what));
  return v;
}

std::int64_t DriveRequest::AsInteger(const nlohmann::json& value, std::string_view what) {
  if (value.is_number_unsigned()) {
    // Compared while still unsigned: a value above the int64 range would turn negative in the cast
    // and slip past a signed check.
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxInteger))
      throw DriveFailure::BadRequest(fmt::format("{} is too large", what));
    return static_cast<std::int64_t>(value.get<std::uint64_t>());
  }
  if (value.is_number_integer()) {
    // The same bound both ways, as for a number written with a fraction or an exponent.
    const std::int64_t v = value.get<std::int64_t>();
    if (v < -static_cast<std::int64_t>(kMaxInteger))
      throw DriveFailure::BadRequest(fmt::format("{} is out of range", what));
    return v;
  }
  // A number written as 4.0 or 1e3 is a double in the document and is taken as 4 or 1000, while
  // 2.5 fails the floor test. Both checks come before the cast, which is undefined for a double
  // outside the int64 range.
  const double v = AsNumber(value, what);
  if (std::floor(v) != v) throw DriveFailure::BadRequest(fmt::format("{} must be a whole number", what));
  if (std::fabs(v) > kMaxInteger) throw DriveFailure::BadRequest(fmt::format("{} is too large", what));
  return static_cast<std::int64_t>(v);
}

std::string DriveRequest::AsString(const nlohmann::json& value, std::string_view what) {
  if (!value.is_string()) throw DriveFailure::BadRequest(fmt::format("{} must be a string", what));
  return value.get<std::string>();
}

std::string DriveRequest::String(const char* field) const {
  if (!Has(field)) throw DriveFailure::BadRequest(fmt::format("missing field '{}'", field));
  return AsString(document_.at(field), fmt::format("field '{}'", field));
}

std::optional<std::string> DriveRequest::OptionalString(const char* field) const {
  if (!Has(field)) return std::nullopt;
  return String(field);
}

double DriveRequest::Number(const char* field) const {
  if (!Has(field)) throw DriveFailure::BadRequest(fmt::format("missing field '{}'", field));
  return AsNumber(document_.at(field), fmt::format("field '{}'", field));
}

std::optional<double> DriveRequest::OptionalNumber(const char* field) const {
  if (!Has(field)) return std::nullopt;
  return Number(field);
}

std::int64_t DriveRequest::Integer(const char* field) const {
  if (!Has(field)) throw DriveFailure::BadRequest(fmt::format("missing field '{}'", field));
  return AsInteger(document_.at(field), fmt::format("field '{}'", field));
}

std::optional<std::int64_t> DriveRequest::OptionalInteger(const char* field) const {
  if (!Has(field)) return std::nullopt;
  return Integer(field);
}

std::optional<bool> DriveRequest::OptionalBool(const char* field) const {
  if (!Has(field)) return std::nullopt;
  const nlohmann::json& v = document_.at(field);
  // An explicit null counts as absent here. The other optional readers refuse null, since it fails
  // their type check.
  if (v.is_null()) return std::nullopt;
  if (!v.is_boolean()) throw DriveFailure::BadRequest(fmt::format("field '{}' must be true or false", field));
  return v.get<bool>();
}

const nlohmann::json& DriveRequest::Object(const char* field) const {
  if (!Has(field)) throw DriveFailure::BadRequest(fmt::format("missing field '{}'", field));
  const nlohmann::json& v = document_.at(field);
  if (!v.is_object()) throw DriveFailure::BadRequest(fmt::format("field '{}' must be an object", field));
  return v;
}

const nlohmann::json* DriveRequest::OptionalObject(const char* field) const {
  if (!Has(field)) return nullptr;
  return &Object(field);
}

}  // namespace daub
