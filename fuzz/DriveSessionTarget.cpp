// Fuzz target "drive_session": a whole driver session on the real game, headless, fed any lines.
// Every line gets exactly one reply, a JSON object with "ok", an error of a known type when not
// ok, never an internal error, and the request's id echoed. Screenshots (files) are left out
// and time is bounded so that one input stays quick; everything else is the public protocol.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "boot/App.h"
#include "drive/DriveRegistry.h"
#include "drive/Driver.h"
#include "engine/StrictJson.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace daub::fuzz {
namespace {

using Json = nlohmann::json;

constexpr int kMaxLines = 48;
constexpr double kFrameBudget = 3000;      // frames one input may ask for, in all
constexpr double kMaxSecondsPerLine = 5;   // a step or an until waits no longer than this
constexpr double kFrameTime = 1.0 / 60.0;  // the driver's default

const std::set<std::string> kErrorTypes{"badRequest", "notFound", "ambiguous", "unavailable"};

// Bounds the time a request may take, in place; returns the frames it may step, or -1 to leave
// the request out (a screenshot writes a file; a request beyond the budget).
double Bound(Json& request, double budgetLeft) {
  const auto command = request.find(request.contains("cmd") ? "cmd" : "command");
  if (command == request.end() || !command->is_string()) return 0;
  const std::string& name = command->get_ref<const std::string&>();
  if (name == "screenshot") return -1;
  double frames = 0;
  const auto cap = [&](const char* field, double limit, double framesPerUnit) {
    const auto it = request.find(field);
    if (it == request.end() || !it->is_number()) return;
    if (!(it->get<double>() <= limit)) *it = limit;  // also catches NaN
    frames += std::max(0.0, it->get<double>()) * framesPerUnit;
  };
  if (name == "step") {
    if (!request.contains("frames") && !request.contains("seconds")) frames = 1;
    cap("frames", kMaxSecondsPerLine / kFrameTime, 1);
    cap("seconds", kMaxSecondsPerLine, 1 / kFrameTime);
  } else if (name == "until") {
    if (!request.contains("maxSeconds")) request["maxSeconds"] = kMaxSecondsPerLine;
    cap("maxSeconds", kMaxSecondsPerLine, 1 / kFrameTime);
  }
  return frames <= budgetLeft ? frames : -1;
}

}  // namespace

int RunDriveSessionInput(const std::uint8_t* data, std::size_t size) {
  QuietLog();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  App::Config config;
  config.storage = App::Storage::InMemoryUnlessGiven;
  config.options.dev = !input.empty() && input.front() == 'D';
  App app(std::move(config));
  app.Boot();
  Driver driver(app, MakeDriveRegistry());

  double budget = kFrameBudget;
  for (int lines = 0; lines < kMaxLines && !input.empty() && !driver.Finished(); ++lines) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    std::string line(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));

    // Read as the driver reads it; a line it refuses goes to the driver as it came.
    Json request = StrictJson::Parse(line).value;
    const bool refused = request.is_discarded();
    Json id;
    if (request.is_object()) {
      const double frames = Bound(request, budget);
      if (frames < 0) continue;
      budget -= frames;
      line = request.dump(-1, ' ', false, Json::error_handler_t::replace);
      if (request.contains("id")) id = request["id"];
    }
    const std::string replyLine = driver.HandleLine(line);
    Expect(replyLine.find('\n') == std::string::npos, "a reply spans more than one line");
    const Json reply = Json::parse(replyLine, nullptr, false);
    Expect(reply.is_object(), "a reply is not a JSON object");
    Expect(reply.contains("ok") && reply["ok"].is_boolean(), "a reply has no ok");
    if (reply["ok"] == false) {
      const Json& error = reply.value("error", Json());
      Expect(error.is_object() && error.contains("type") && error["type"].is_string() &&
                 kErrorTypes.contains(error["type"].get<std::string>()),
             "an error of no known type");
      const std::string message = error.value("message", std::string());
      Expect(message.rfind("internal error", 0) != 0, "the driver hit an internal error");
    }
    if (!id.is_null()) Expect(reply.contains("id") && reply["id"] == id, "the reply lost the request's id");
    if (refused) {
      Expect(reply["ok"] == false && reply["error"]["type"] == "badRequest",
             "a line that is not strict JSON (too deep, a repeated key, a NUL) was served");
    }
  }
  return 0;
}

}  // namespace daub::fuzz
