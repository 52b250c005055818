// Fuzz target "drive_request": any line as a driver request. Parsing and every typed read of
// every field either give a value that means what the field said or fail as a bad request; no
// other error may come out of it, since the driver answers each line and keeps serving.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/DriveFailure.h"
#include "drive/DriveRequest.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace daub::fuzz {
namespace {

using Json = nlohmann::json;

// The fields the driver's commands read, plus whatever the line itself holds.
const std::vector<std::string> kKnownFields{"cmd",  "command", "id",    "frames", "seconds", "maxSeconds",
                                            "path", "x",       "y",     "value",  "key",     "tag",
                                            "name", "seed",    "rules", "cash",   "submit",  "delay",
                                            "load", "show",    "set",   "since",  "out",     "condition"};

// Runs one read; it must succeed or fail as a bad request.
template <class Read>
bool Reads(Read read) {
  try {
    read();
    return true;
  } catch (const DriveFailure& failure) {
    Expect(failure.Type() == "badRequest", "a field read failed as something other than a bad request");
    return false;
  }
}

void CheckInteger(const Json& value, std::int64_t got) {
  Expect(value.is_number(), "a whole number was read from something that is not a number");
  Expect(std::fabs(static_cast<double>(got)) <= 9007199254740992.0, "an integer beyond 2^53 was accepted");
  if (value.is_number_unsigned()) {
    Expect(got >= 0 && static_cast<std::uint64_t>(got) == value.get<std::uint64_t>(), "integer changed");
  } else if (value.is_number_integer()) {
    Expect(got == value.get<std::int64_t>(), "integer changed");
  } else {
    Expect(static_cast<double>(got) == value.get<double>(), "a whole float read as another integer");
  }
}

void CheckValue(const Json& value, std::string_view what) {
  double number = 0;
  if (Reads([&] { number = DriveRequest::AsNumber(value, what); })) {
    Expect(value.is_number() && std::isfinite(number), "a number read from a non-number or not finite");
  }
  std::int64_t integer = 0;
  if (Reads([&] { integer = DriveRequest::AsInteger(value, what); })) CheckInteger(value, integer);
  std::string text;
  if (Reads([&] { text = DriveRequest::AsString(value, what); })) {
    Expect(value.is_string() && text == value.get_ref<const std::string&>(), "a string read changed");
  }
}

void CheckField(const DriveRequest& request, const std::string& field) {
  const char* f = field.c_str();
  const bool present = request.Has(f);
  Reads([&] { (void)request.String(f); });
  Reads([&] { (void)request.Number(f); });
  Reads([&] { (void)request.Integer(f); });
  Reads([&] { (void)request.Object(f); });
  std::optional<std::string> s;
  if (Reads([&] { s = request.OptionalString(f); })) Expect(s.has_value() == present, "optional string");
  std::optional<double> n;
  if (Reads([&] { n = request.OptionalNumber(f); })) Expect(n.has_value() == present, "optional number");
  std::optional<std::int64_t> i;
  if (Reads([&] { i = request.OptionalInteger(f); })) {
    Expect(i.has_value() == present, "optional integer");
    if (i) CheckInteger(request.Document().at(f), *i);
  }
  std::optional<bool> b;
  if (Reads([&] { b = request.OptionalBool(f); })) {
    Expect(b.has_value() == (present && request.Document().at(f).is_boolean()), "optional flag");
  }
  const Json* object = nullptr;
  if (Reads([&] { object = request.OptionalObject(f); })) {
    Expect((object != nullptr) == present, "optional object");
    // Object fields hold values the commands read one by one (rules, settings, conditions).
    if (object != nullptr) {
      for (const auto& [key, value] : object->items()) CheckValue(value, key);
    }
  }
}

}  // namespace

int RunDriveRequestInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  Json document;
  if (!Reads([&] { document = DriveRequest::ParseLine(line); })) return 0;
  Expect(document.is_object(), "a line that is not an object was accepted");
  const Json id = DriveRequest::IdOf(document);
  Expect(id.is_null() || (document.contains("id") && id == document.at("id")), "the id was not the line's");
  std::optional<DriveRequest> request;
  if (!Reads([&] { request.emplace(document); })) return 0;
  Expect(request->Command() == document.value("cmd", document.value("command", std::string())),
         "the command is not the line's");
  for (const std::string& field : kKnownFields) CheckField(*request, field);
  for (const auto& [field, value] : document.items()) {
    CheckField(*request, field);
    CheckValue(value, field);
  }
  // The reply echoes the id, so it must always be writable.
  (void)id.dump(-1, ' ', false, Json::error_handler_t::replace);
  return 0;
}

}  // namespace daub::fuzz
