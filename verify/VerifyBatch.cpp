#include "verify/VerifyBatch.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/StrictJson.h"
#include "os/LineReader.h"

namespace daub {
namespace {

// The text field `key` of a request line, or null when it is absent.
std::string* TextField(nlohmann::ordered_json& line, const char* key) {
  const auto found = line.find(key);
  if (found == line.end()) return nullptr;
  if (!found->is_string()) throw std::invalid_argument(fmt::format("field '{}' must be a text", key));
  return &found->get_ref<std::string&>();
}

// The request a line stands for (the log's text is moved out of it); throws
// std::invalid_argument with the reason.
VerifyRequest RequestOf(nlohmann::ordered_json& json) {
  if (!json.is_object()) throw std::invalid_argument("the line must be a JSON object");
  VerifyRequest request;
  std::string* log = TextField(json, "log");
  const std::string* logPath = TextField(json, "logPath");
  if ((log == nullptr) == (logPath == nullptr))
    throw std::invalid_argument("the line must hold exactly one of 'log' (the log's text) and 'logPath'");
  if (logPath != nullptr) {
    if (logPath->empty()) throw std::invalid_argument("field 'logPath' must not be empty");
    request.logPath = *logPath;
  } else {
    request.logText = std::move(*log);
  }
  const std::string* recordPath = TextField(json, "recordPath");
  const auto record = json.find("record");
  if (recordPath != nullptr && record != json.end())
    throw std::invalid_argument("the line may hold one of 'record' and 'recordPath', not both");
  if (recordPath != nullptr) {
    if (recordPath->empty()) throw std::invalid_argument("field 'recordPath' must not be empty");
    request.recordPath = *recordPath;
  } else if (record != json.end()) {
    if (!record->is_object()) throw std::invalid_argument("field 'record' must be the match record's object");
    request.record = *record;
  }
  return request;
}

}  // namespace

std::string VerifyBatch::Line(const VerifyReport& report, const nlohmann::ordered_json* id) {
  nlohmann::ordered_json verdict = report.verdict;
  verdict["exit"] = report.status;
  if (id != nullptr) verdict["id"] = *id;
  return verdict.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string VerifyBatch::Answer(const std::string& line) {
  StrictJson::OrderedResult parsed = StrictJson::ParseOrdered(line);
  if (!parsed.Ok()) return Line(Verification::BadInput("the line is " + parsed.error), nullptr);
  nlohmann::ordered_json& json = parsed.value;
  // The platform's own tag for the line, echoed when it has one.
  const nlohmann::ordered_json* id = json.is_object() && json.contains("id") ? &json["id"] : nullptr;
  try {
    return Line(Verification::Run(RequestOf(json)), id);
  } catch (const std::invalid_argument& e) {
    return Line(Verification::BadInput(e.what()), id);
  }
}

int VerifyBatch::Run(std::istream& in, std::ostream& out) {
  LineReader reader(in, kMaxLineBytes);
  std::string line;
  for (;;) {
    const LineReader::Status status = reader.Next(line);
    if (status == LineReader::Status::End) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string answer =
        status == LineReader::Status::TooLong
            ? Line(Verification::BadInput(
                       fmt::format("the line is longer than {} bytes; it was not read", kMaxLineBytes)),
                   nullptr)
            : Answer(line);
    out << answer << '\n' << std::flush;
  }
  return in.bad() ? Verification::kBadInput : 0;
}

}  // namespace daub
