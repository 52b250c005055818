/*
 * Serves a line protocol over the game: a JSON request comes in, one handler acts on the engine or
 * the platform, and a JSON reply goes out. Run reads lines and passes them through HandleLine to
 * Handle, which parses, dispatches by command name and turns exceptions into error replies, so a
 * bad request does not end the loop. Handlers report trouble by throwing DriveFailure and return
 * just their own fields; Handle adds `ok` and `id`. Step and Until are the handlers that advance
 * the game, both through StepFrames.
 */
#include "drive/Driver.h"

#include <cmath>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>

#include <fmt/format.h>

#include "boot/App.h"
#include "drive/DriveFailure.h"
#include "drive/DriveJson.h"
#include "drive/DriveRequest.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "os/BuildId.h"
#include "os/LineReader.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/InputLog.h"
#include "replay/InputRecorder.h"
#include "sdl/video/SoftwareRenderer.h"

namespace daub {
namespace {

// The scene the game starts in; it opens the menu on its own after a moment.
constexpr const char* kStartUpScene = "Init";

// Integers stay integers in the reply; floats go through DriveJson::Number, so a stored 0.8f reads
// as 0.8.
nlohmann::json SettingValue(const SettingsStore::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return *i;
  return DriveJson::Number(std::get<float>(v));
}

}  // namespace

Driver::Driver(App& app, DriveRegistry registry)
    : app_(app), engine_(app.GetEngine()), registry_(std::move(registry)) {
  // The table is the single list of commands: Dispatch looks requests up in it and Commands
  // reports its keys. A new handler cannot be reached until it has an entry here.
  handlers_ = {
      {"hello", &Driver::Hello},
      {"step", &Driver::Step},
      {"until", &Driver::Until},
      {"tap", &Driver::Tap},
      {"tapAt", &Driver::TapAtPoint},
      {"slide", &Driver::Slide},
      {"key", &Driver::Key},
      {"object", &Driver::Object},
      {"find", &Driver::Find},
      {"state", &Driver::State},
      {"beginMatch", &Driver::BeginMatch},
      {"exitPlatform", &Driver::ExitPlatform},
      {"platform", &Driver::Platform},
      {"ads", &Driver::Ads},
      {"settings", &Driver::Settings},
      {"log", &Driver::LogLines},
      {"screenshot", &Driver::Screenshot},
      {"quit", &Driver::Quit},
  };
}

Driver::~Driver() = default;

std::vector<std::string> Driver::Commands() const {
  std::vector<std::string> names;
  names.reserve(handlers_.size());
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

// The indent of -1 keeps the reply on one line, which Run relies on to write one reply per line;
// newlines inside strings come out escaped.
std::string Driver::HandleLine(std::string_view line) {
  // Text from the game may hold broken UTF-8; it must not take the reply down with it.
  return Handle(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Every path returns a reply object with `ok`, whatever the line holds. The DriveFailure handler
// must stand before the std::exception one, since DriveFailure derives from it and would otherwise
// be reported as an internal error.
nlohmann::json Driver::Handle(std::string_view line) {
  // A line ending in CR LF still carries its CR here. It is taken off before the length check, so
  // it does not count towards the limit.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > kMaxLineBytes) return TooLongReply();
  nlohmann::json id;
  nlohmann::json reply;
  try {
    nlohmann::json document = DriveRequest::ParseLine(line);
    // Read before the request is built, so that a missing command, like a later failure in the
    // handler, is still answered under the caller's id.
    id = DriveRequest::IdOf(document);
    const DriveRequest request(std::move(document));
    reply = Dispatch(request);
    // Set after the handler returns, so it marks success and overrides an `ok` the handler may
    // have put there.
    reply["ok"] = true;
  } catch (const DriveFailure& failure) {
    reply = {{"ok", false}, {"error", {{"type", failure.Type()}, {"message", failure.what()}}}};
  } catch (const std::exception& e) {
    // Not the request's fault; say so and keep serving.
    Log::Error(fmt::format("Driver: internal error: {}", e.what()));
    reply = {{"ok", false},
             {"error", {{"type", "unavailable"}, {"message", fmt::format("internal error: {}", e.what())}}}};
  }
  // Without an id in the request, or when the line could not be parsed, the reply has no `id`
  // field at all rather than a null one.
  if (!id.is_null()) reply["id"] = id;
  return reply;
}

// Carries no id, because an overlong line is not parsed. Both Run, when the reader gives up on a
// line, and Handle, when called directly with too much text, answer with it.
nlohmann::json Driver::TooLongReply() {
  const DriveFailure failure = DriveFailure::BadRequest(
      fmt::format("the line is longer than {} bytes; it was not read", kMaxLineBytes));
  return {{"ok", false}, {"error", {{"type", failure.Type()}, {"message", failure.what()}}}};
}

// Answers each line before reading the next, so replies come in the order of the requests. The
// loop ends at the end of input or after Quit has set `finished_`.
int Driver::Run(std::istream& in, std::ostream& out) {
  LineReader reader(in, kMaxLineBytes);
  std::string line;
  while (!finished_) {
    const LineReader::Status status = reader.Next(line);
    if (status == LineReader::Status::End) break;
    out << (status == LineReader::Status::TooLong ? TooLongReply().dump() : HandleLine(line)) << '\n';
    // A caller that waits for the reply before it sends the next request would hang if the reply
    // stayed in the stream's buffer.
    out.flush();
  }
  return 0;
}

nlohmann::json Driver::Dispatch(const DriveRequest& request) {
  auto it = handlers_.find(request.Command());
  if (it == handlers_.end())
    throw DriveFailure::BadRequest(fmt::format("unknown command '{}'", request.Command()));
  // Handlers are compared rather than names, so a second name for either one in the table would be
  // refused too.
  if (realTime_ && (it->second == &Driver::Step || it->second == &Driver::Until)) {
    throw DriveFailure::Unavailable(
        fmt::format("'{}' is refused: this game runs in real time, its clock is the wall clock's (open the "
                    "page with ?drive to step time by requests)",
                    request.Command()));
  }
  nlohmann::json reply = (this->*(it->second))(request);
  // Handlers with nothing to report return null. Handle writes `ok` into the result by key, so it
  // gets an object here in each case.
  return reply.is_object() ? reply : nlohmann::json::object();
}

// ---- time ----

void Driver::StepFrames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) {
    engine_.StepFixed();
    // Called after each single frame, not once per request, so a step of 10 frames calls it 10
    // times.
    if (afterFrame) afterFrame();
  }
}

std::int64_t Driver::FramesFor(double seconds, const char* field) const {
  if (seconds < 0) throw DriveFailure::BadRequest(fmt::format("field '{}' must not be negative", field));
  const double dt = static_cast<double>(engine_.fixedFrameTime);
  // Enough frames for at least that much time; the epsilon keeps 1 s at 1/60 at 60 frames.
  const double frames = std::ceil(seconds / dt - 1e-6);
  // Compared as a double, before the cast, so a huge time cannot overflow the integer.
  if (frames > static_cast<double>(kMaxFrames))
    throw DriveFailure::BadRequest(fmt::format("field '{}' is too long", field));
  return static_cast<std::int64_t>(std::max(frames, 0.0));
}

nlohmann::json Driver::StepReply() {
  return {{"frame", engine_.GetTime().frameCount},
          {"scene", engine_.ActiveSceneName()},
          {"sceneTime", DriveJson::Number(engine_.GetTime().timeSinceLevelLoad)}};
}

nlohmann::json Driver::Hello(const DriveRequest&) {
  return {{"protocol", kProtocol}, {"version", BuildVersion()}, {"commit", BuildCommit()}};
}

nlohmann::json Driver::Step(const DriveRequest& request) {
  const bool byFrames = request.Has("frames");
  const bool bySeconds = request.Has("seconds");
  if (byFrames && bySeconds) throw DriveFailure::BadRequest("give 'frames' or 'seconds', not both");
  // With neither field given, one frame is stepped. An explicit 0 steps nothing and just reports
  // where the game stands.
  std::int64_t frames = 1;
  if (byFrames) {
    frames = request.Integer("frames");
    if (frames < 0 || frames > kMaxFrames) {
      throw DriveFailure::BadRequest(fmt::format("field 'frames' must be between 0 and {}", kMaxFrames));
    }
  } else if (bySeconds) {
    frames = FramesFor(request.Number("seconds"), "seconds");
  }
  StepFrames(frames);
  return StepReply();
}

// Steps frame by frame until the condition holds or the time runs out. Running out is not an
// error: the reply is still ok, with `met` false.
nlohmann::json Driver::Until(const DriveRequest& request) {
  // The condition is one of the known keys on the request, or the `condition` object.
  const nlohmann::json* condition = request.OptionalObject("condition");
  std::string key;
  nlohmann::json value;
  const nlohmann::json& source = condition != nullptr ? *condition : request.Document();
  int found = 0;
  for (const auto& [k, v] : source.items()) {
    // Inside `condition` each key counts, so a misspelt one reaches Make and is reported as
    // unknown. On the request itself, keys that are not conditions are passed over, since `cmd`,
    // `id` and `maxSeconds` stand beside them.
    if (condition != nullptr || registry_.conditions.Has(k)) {
      key = k;
      value = v;
      ++found;
    }
  }
  if (found == 0) {
    throw DriveFailure::BadRequest(
        fmt::format("missing condition: one of {}", fmt::join(registry_.conditions.Keys(), ", ")));
  }
  if (found > 1) throw DriveFailure::BadRequest("give exactly one condition");

  // The limit is game time, not wall time: the default 60 s is 3600 frames at 1/60 s a frame. It
  // is worked out before the predicate is made, so a bad `maxSeconds` is reported first.
  const std::int64_t maxFrames = FramesFor(request.OptionalNumber("maxSeconds").value_or(60.0), "maxSeconds");
  DriveConditions::Predicate met = registry_.conditions.Make(key, value, request, engine_);

  // Tested once before any step, so a condition that already holds costs no frame, and
  // `maxSeconds` of 0 is a plain check of the present state.
  bool isMet = met(engine_);
  for (std::int64_t i = 0; i < maxFrames && !isMet; ++i) {
    // One frame at a time, so the game stops on the very frame that meets the condition.
    StepFrames(1);
    isMet = met(engine_);
  }
  nlohmann::json reply = StepReply();
  reply["met"] = isMet;
  return reply;
}

// ---- input ----

SceneObject& Driver::Resolve(const std::string& path) const {
  if (path.empty()) throw DriveFailure::BadRequest("field 'path' must not be empty");
  const std::vector<SceneObject*> matches = engine_.FindByPath(path);
  if (matches.empty()) throw DriveFailure::NotFound(fmt::format("no active object at '{}'", path));
  // Several matches are refused rather than the first one taken, and the error lists their full
  // paths so that the caller can choose a longer one.
  if (matches.size() > 1) {
    std::vector<std::string> paths;
    for (const SceneObject* o : matches) paths.push_back(o->Path());
    throw DriveFailure::Ambiguous(
        fmt::format("'{}' matches {} objects: {}", path, matches.size(), fmt::join(paths, ", ")));
  }
  return *matches.front();
}

nlohmann::json Driver::TapAt(float x, float y) {
  const TapResult result = engine_.Input().DispatchTap({x, y});
  // Both keys are in the reply even when the tap reached nothing; they are then null. They hold
  // object names, not paths.
  nlohmann::json reply = {{"hit", nullptr}, {"target", nullptr}};
  if (result.fired != nullptr) reply["hit"] = result.fired->Name();
  if (result.target != nullptr) reply["target"] = result.target->Name();
  return reply;
}

// Taps the centre of the object's screen rectangle through the same input dispatch as TapAtPoint.
// The tap goes to a position, not to the object, so `hit` and `target` tell what received it.
nlohmann::json Driver::Tap(const DriveRequest& request) {
  const SceneObject& object = Resolve(request.String("path"));
  const Screen& screen = engine_.GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  if (UiLayout::FindCanvas(object) == nullptr) {
    throw DriveFailure::Unavailable(fmt::format("'{}' is not on a canvas, so not on screen", object.Path()));
  }
  const Vec2 centre = UiLayout::ScreenRect(object, w, h).Center();
  // A finger cannot reach what is off the screen (the other board, a panel slid away).
  if (centre.x < 0 || centre.y < 0 || centre.x > w || centre.y > h) {
    throw DriveFailure::Unavailable(
        fmt::format("'{}' is off the screen (centre at {}, {})", object.Path(), centre.x, centre.y));
  }
  // The point used is added to the reply, so the caller can see where the tap landed or repeat it
  // with `tapAt`.
  nlohmann::json reply = TapAt(centre.x, centre.y);
  reply["x"] = DriveJson::Number(centre.x);
  reply["y"] = DriveJson::Number(centre.y);
  return reply;
}

nlohmann::json Driver::TapAtPoint(const DriveRequest& request) {
  const double x = request.Number("x");
  const double y = request.Number("y");
  const Screen& screen = engine_.GetScreen();
  // A point on the edge is accepted, as in Tap. Outside it is a bad request here, because the
  // coordinates are the caller's own, while Tap calls an object off the screen unavailable.
  if (x < 0 || y < 0 || x > screen.width || y > screen.height) {
    throw DriveFailure::BadRequest(
        fmt::format("({}, {}) is outside the {}x{} screen", x, y, screen.width, screen.height));
  }
  return TapAt(static_cast<float>(x), static_cast<float>(y));
}

nlohmann::json Driver::Slide(const DriveRequest& request) {
  SceneObject& object = Resolve(request.String("path"));
  const double value = request.Number("value");
  auto* slider = object.GetComponent<Slider>();
  if (slider == nullptr) throw DriveFailure::BadRequest(fmt::format("'{}' has no slider", object.Path()));
  // A drag does nothing on a slider that cannot take it.
  if (!engine_.Input().Enabled()) throw DriveFailure::Unavailable("input is switched off");
  if (!slider->IsActiveAndEnabled() || !slider->interactable) {
    throw DriveFailure::Unavailable(fmt::format("the slider '{}' is not interactable", object.Path()));
  }
  // The value is set directly, without going through input dispatch, which is why the checks above
  // have to stand in for what would stop a drag.
  slider->SetValue(static_cast<float>(value));
  // Read back from the slider, so the reply shows the value it now holds rather than the one asked
  // for.
  return {{"value", DriveJson::Number(slider->Value())}};
}

nlohmann::json Driver::Key(const DriveRequest& request) {
  const std::string key = request.String("key");
  if (key.empty()) throw DriveFailure::BadRequest("field 'key' must not be empty");
  if (!engine_.devMode && InputRecorder::IsDevelopmentKey(key))
    throw DriveFailure::Unavailable("development keys need --dev");
  // The key is queued, not handled here, so the reply confirms the key and says nothing of its
  // effect.
  engine_.QueueKey(key);
  return {{"key", key}};
}

// ---- reading ----

namespace {

// How opaque the object is drawn: its graphic's alpha times every ancestor's, 0 when not drawn.
double Opacity(const SceneObject& object, const Graphic* graphic) {
  if (!object.ActiveInHierarchy()) return 0;
  double opacity = 1;
  if (graphic != nullptr) opacity = graphic->Enabled() ? graphic->color.a : 0;
  // Starts at the object itself, so its own alpha counts as well: a graphic at 0.5 on an object at
  // 1 under a parent at 0.5 comes out as 0.25.
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) opacity *= o->alpha;
  return opacity;
}

}  // namespace

nlohmann::json Driver::Object(const DriveRequest& request) {
  const SceneObject& object = Resolve(request.String("path"));
  const Screen& screen = engine_.GetScreen();
  nlohmann::json reply = {
      {"active", object.ActiveInHierarchy()},
      {"name", object.Name()},
      {"tag", object.Tag()},
      {"path", object.Path()},
      {"rect", DriveJson::FromRect(UiLayout::ScreenRect(object, static_cast<float>(screen.width),
                                                        static_cast<float>(screen.height)))},
  };
  const auto* image = object.GetComponent<Image>();
  const auto* text = object.GetComponent<Text>();
  // Where a touch lands on it, which may be larger than the art; null when it takes no taps.
  if (InputDispatcher::RaycastGraphic(object) != nullptr) {
    reply["hitRect"] = DriveJson::FromRect(engine_.Input().TouchRect(object));
  } else {
    reply["hitRect"] = nullptr;
  }
  // With both an image and a text, the image decides the opacity, as it does the colour below.
  // With neither, the graphic is null and the object and ancestor alphas alone count.
  reply["opacity"] =
      DriveJson::Number(Opacity(object, image != nullptr ? static_cast<const Graphic*>(image) : text));
  if (text != nullptr) reply["text"] = text->Content();
  if (image != nullptr) {
    reply["sprite"] = image->sprite;
    reply["fill"] = DriveJson::Number(image->fillAmount);
  }
  if (image != nullptr || text != nullptr) {
    reply["color"] = DriveJson::FromColor(image != nullptr ? image->color : text->color);
  }
  // The first control found, in this order, fills the shared keys `interactable` and `enabled`. An
  // object without any of the three has none of these keys, which tells it apart from a control
  // that is switched off.
  if (const auto* button = object.GetComponent<Button>()) {
    reply["interactable"] = button->Interactable();
    reply["enabled"] = button->Enabled();
    reply["pressed"] = button->Pressed();
  } else if (const auto* slider = object.GetComponent<Slider>()) {
    reply["interactable"] = slider->interactable;
    reply["enabled"] = slider->Enabled();
    reply["value"] = DriveJson::Number(slider->Value());
  } else if (const auto* dropdown = object.GetComponent<Dropdown>()) {
    reply["interactable"] = dropdown->interactable;
    reply["enabled"] = dropdown->Enabled();
    reply["value"] = dropdown->Value();
  }
  return reply;
}

nlohmann::json Driver::Find(const DriveRequest& request) {
  const std::optional<std::string> tag = request.OptionalString("tag");
  const std::optional<std::string> name = request.OptionalString("name");
  // Equal means both or neither were given; past this line exactly one is set, which the choice in
  // the visitor relies on.
  if (tag.has_value() == name.has_value()) throw DriveFailure::BadRequest("give 'tag' or 'name'");
  nlohmann::json objects = nlohmann::json::array();
  const Screen& screen = engine_.GetScreen();
  // In tree order, so the answer is the same every time.
  engine_.VisitTree([&](SceneObject& o) {
    // Inactive objects and those being destroyed are left out of the answer.
    if (!o.ActiveSelf() || o.IsDestroying()) return false;
    if (tag ? o.Tag() == *tag : o.Name() == *name) {
      const Rect rect =
          UiLayout::ScreenRect(o, static_cast<float>(screen.width), static_cast<float>(screen.height));
      objects.push_back({{"name", o.Name()}, {"path", o.Path()}, {"rect", DriveJson::FromRect(rect)}});
    }
    return true;
  });
  // No match gives an empty list, not an error, so a caller can use this to check that something
  // is absent.
  return {{"objects", std::move(objects)}};
}

nlohmann::json Driver::State(const DriveRequest&) { return registry_.state.Collect(engine_); }

// ---- platform and ads ----

nlohmann::json Driver::BeginMatch(const DriveRequest& request) {
  ScriptedTournament& tournament = app_.Platform().Tournament();
  MatchInfo info;
  // All request fields are read and checked before the platform is touched, so a malformed request
  // neither launches it nor begins a match.
  const std::int64_t seed = request.Integer("seed");
  if (seed < 0) throw DriveFailure::BadRequest("field 'seed' must not be negative");
  info.seed = static_cast<std::uint64_t>(seed);
  if (const nlohmann::json* rules = request.OptionalObject("rules")) {
    for (const auto& [key, value] : rules->items()) {
      info.rules.emplace_back(key, DriveRequest::AsString(value, fmt::format("rule '{}'", key)));
    }
  }
  // Stays unset when the request leaves it out or gives null, which is kept apart from false.
  info.cash = request.OptionalBool("cash");
  // Numbered from the matches that did begin: the first is `drive-1`, and a refused attempt leaves
  // its number for the next.
  info.matchId = fmt::format("drive-{}", matchesBegun_ + 1);

  // The start-up scene moves on to the menu by itself, and a match begun under it would be lost
  // (the game would sit in the menu while the platform holds a match in progress).
  const std::string& scene = engine_.ActiveSceneName();
  // The pending scene is tested too, since a change back to the start-up scene may be requested
  // but not yet made.
  if (scene.empty() || scene == kStartUpScene || engine_.PendingSceneName() == kStartUpScene)
    throw DriveFailure::Unavailable("the game is still starting: step until the scene 'Menu' first");

  // Taken before the launch below, so that the reply can say whether this request did it. Later
  // matches find the platform launched and skip the delegate.
  const bool launchNow = !tournament.IsLaunched();
  if (launchNow) {
    if (!registry_.hooks.makeDelegate) throw DriveFailure::Unavailable("no match delegate in this build yet");
    std::shared_ptr<MatchDelegate> matchDelegate = registry_.hooks.makeDelegate(engine_);
    if (!matchDelegate) throw DriveFailure::Unavailable("the game made no match delegate");
    tournament.Launch(std::move(matchDelegate));
  }
  // A launch made just above is not undone when the match is refused; the next attempt then finds
  // the platform launched. `info` is moved from here, so the reply takes the match id from the
  // tournament.
  if (!tournament.BeginMatch(std::move(info)))
    throw DriveFailure::Unavailable(
        fmt::format("the platform did not begin the match: {}", tournament.RefusalReason()));
  ++matchesBegun_;
  return {{"launched", launchNow}, {"matchId", tournament.GetMatchInfo().matchId}};
}

nlohmann::json Driver::ExitPlatform(const DriveRequest&) {
  ScriptedTournament& tournament = app_.Platform().Tournament();
  if (!tournament.IsLaunched()) throw DriveFailure::Unavailable("the platform was not launched");
  tournament.Exit();
  return {};
}

nlohmann::json Driver::Platform(const DriveRequest& request) {
  ScriptedTournament& tournament = app_.Platform().Tournament();
  // Starts from the present behaviour, so a request without `submit` keeps it. An absent `delay`,
  // by contrast, goes to the default, not to the value set before.
  ScriptedTournament::SubmitBehaviour behaviour = tournament.GetSubmitBehaviour();
  if (const auto submit = request.OptionalString("submit")) {
    if (*submit == "success") {
      behaviour = ScriptedTournament::SubmitBehaviour::Success;
    } else if (*submit == "failure") {
      behaviour = ScriptedTournament::SubmitBehaviour::Failure;
    } else if (*submit == "silent") {
      behaviour = ScriptedTournament::SubmitBehaviour::Silent;
    } else {
      throw DriveFailure::BadRequest("field 'submit' must be \"success\", \"failure\" or \"silent\"");
    }
  }
  const double delay = request.OptionalNumber("delay").value_or(ScriptedTournament::kDefaultSubmitDelay);
  if (delay < 0) throw DriveFailure::BadRequest("field 'delay' must not be negative");
  tournament.SetSubmitBehaviour(behaviour, static_cast<float>(delay));
  // Read back from the tournament, so the reply shows what is in force.
  return {{"submit", ScriptedTournament::BehaviourName(tournament.GetSubmitBehaviour())},
          {"delay", DriveJson::Number(tournament.SubmitDelay())}};
}

// Changes what the local ad service will answer to loads and shows. Either field may be left out,
// and a request with neither just reports the present outcomes.
nlohmann::json Driver::Ads(const DriveRequest& request) {
  LocalAdService& ads = app_.Platform().Ads();
  std::optional<LocalAdService::LoadOutcome> load;
  std::optional<LocalAdService::ShowOutcome> show;
  if (const auto text = request.OptionalString("load")) {
    load = LocalAdService::ParseLoadOutcome(*text);
    if (!load) throw DriveFailure::BadRequest("field 'load' must be \"ok\" or \"fail\"");
  }
  if (const auto text = request.OptionalString("show")) {
    show = LocalAdService::ParseShowOutcome(*text);
    if (!show) throw DriveFailure::BadRequest("field 'show' must be \"completed\", \"skipped\" or \"fail\"");
  }
  // Applied after both fields have been parsed, so a bad `show` does not leave a new `load`
  // behind.
  if (load) ads.SetLoadOutcome(*load);
  if (show) ads.SetShowOutcome(*show);
  return {{"load", LocalAdService::LoadOutcomeName(ads.GetLoadOutcome())},
          {"show", LocalAdService::ShowOutcomeName(ads.GetShowOutcome())}};
}

// ---- settings, log, pictures ----

nlohmann::json Driver::Settings(const DriveRequest& request) {
  SettingsStore& store = engine_.Settings();
  if (const nlohmann::json* set = request.OptionalObject("set")) {
    // Check every value first: a bad one changes nothing.
    std::vector<std::pair<std::string, SettingsStore::Value>> changes;
    for (const auto& [key, value] : set->items()) {
      const std::string what = fmt::format("setting '{}'", key);
      const double number = DriveRequest::AsNumber(value, what);
      const auto existing = store.All().find(key);
      // A key keeps the type it has; a new one takes the JSON number's kind.
      const bool asInt = existing != store.All().end() ? std::holds_alternative<int>(existing->second)
                                                       : value.is_number_integer();
      // For a key held as int, 3 and 3.0 are both stored as 3 and 2.5 is refused; for one held as
      // float, 3 becomes 3.0f. A new key given as 1 becomes an int, and as 1.0 a float.
      if (asInt) {
        const std::int64_t i = DriveRequest::AsInteger(value, what);
        // AsInteger allows values up to 2^53, far beyond an int, so the narrower range is checked
        // before the cast.
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
          throw DriveFailure::BadRequest(fmt::format("{} is out of range", what));
        }
        changes.emplace_back(key, static_cast<int>(i));
      } else {
        changes.emplace_back(key, static_cast<float>(number));
      }
    }
    for (const auto& [key, v] : changes) {
      if (const int* i = std::get_if<int>(&v)) {
        store.SetInt(key, *i);
      } else {
        store.SetFloat(key, std::get<float>(v));
      }
    }
  }
  // What the reply shows is on disk, unless the disk failed (and `saved` says so): a slider
  // drag's writes may still be waiting to be coalesced.
  const bool saved = store.Save();
  // The whole store is listed, not just the changed keys, so a request without `set` serves as a
  // plain read.
  nlohmann::json settings = nlohmann::json::object();
  for (const auto& [key, value] : store.All()) settings[key] = SettingValue(value);
  return {{"settings", std::move(settings)}, {"saved", saved}};
}

nlohmann::json Driver::LogLines(const DriveRequest& request) {
  const std::int64_t since = request.OptionalInteger("since").value_or(0);
  nlohmann::json lines = nlohmann::json::array();
  for (const LogLine& line : Log::Lines()) {
    if (line.number > since) lines.push_back({{"n", line.number}, {"text", line.text}});
  }
  return {{"lines", std::move(lines)}, {"last", Log::LastNumber()}};
}

nlohmann::json Driver::Screenshot(const DriveRequest& request) {
  const std::string out = request.String("out");
  if (out.empty()) throw DriveFailure::BadRequest("field 'out' must not be empty");
  const std::filesystem::path path(out);
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be examined counts as not a folder and
  // goes on to the checks below. These all come before rendering, so a bad path costs no picture.
  if (std::filesystem::is_directory(path, ec))
    throw DriveFailure::BadRequest(fmt::format("'{}' is a folder", out));
  // A bare name such as `shot.png` has no parent path, and an empty path would fail the folder
  // test, so the current folder stands in.
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec)) {
    throw DriveFailure::BadRequest(fmt::format("the folder of '{}' does not exist", out));
  }
  if (!FileSystem().Replaceable(path)) {
    throw DriveFailure::BadRequest(
        fmt::format("'{}' is there and is not a regular file; a picture replaces only a file", out));
  }

  const Screen& screen = engine_.GetScreen();
  // The renderer is made at the first screenshot and kept for later ones; it is replaced when the
  // screen size has changed, as its picture has a fixed size.
  if (!renderer_ || renderer_->Width() != screen.width || renderer_->Height() != screen.height) {
    std::string error;
    renderer_ = SoftwareRenderer::Create(screen.width, screen.height, &error);
    if (!renderer_) throw DriveFailure::Unavailable(fmt::format("cannot render: {}", error));
  }
  // Draws the engine as it stands without stepping a frame, so taking a picture does not move game
  // time.
  renderer_->Render(engine_);
  std::string error;
  if (!renderer_->SavePng(out, &error))
    throw DriveFailure::Unavailable(fmt::format("cannot write '{}': {}", out, error));
  return {{"out", out}, {"width", screen.width}, {"height", screen.height}};
}

nlohmann::json Driver::Quit(const DriveRequest&) {
  // Just sets the flag: Run tests it after writing the reply, so the caller still gets an answer
  // to `quit`.
  finished_ = true;
  return {};
}

}  // namespace daub
