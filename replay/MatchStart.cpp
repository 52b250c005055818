#include "replay/MatchStart.h"

#include <stdexcept>

#include <fmt/format.h>

#include "local/LocalTournament.h"
#include "replay/JsonFields.h"

namespace daub {
namespace {

// 64-bit words as hex text: JSON readers outside C++ lose precision on large integers.
std::string Hex(std::uint64_t v) { return fmt::format("{:016x}", v); }

std::uint64_t FromHex(const JsonFields& f, const char* key) {
  const std::string text = f.String(key);
  if (text.empty() || text.size() > 16 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    f.Fail(key, "a hexadecimal 64-bit word");
  return std::stoull(text, nullptr, 16);
}

ScriptedTournament::SubmitBehaviour ParseSubmit(const JsonFields& f, const char* key) {
  const std::string text = f.String(key);
  if (text == "success") return ScriptedTournament::SubmitBehaviour::Success;
  if (text == "failure") return ScriptedTournament::SubmitBehaviour::Failure;
  if (text == "silent") return ScriptedTournament::SubmitBehaviour::Silent;
  f.Fail(key, "\"success\", \"failure\" or \"silent\"");
}

// Each inset a whole number from 0, and the insets of opposite edges leave part of the screen.
SafeAreaInsets ParseSafeArea(const JsonFields& f, const Screen& screen) {
  auto edge = [&f](const char* key) {
    const std::int64_t v = f.Integer(key);
    if (v < 0 || v > 65536) f.Fail(key, "a whole number of pixels from 0");
    return static_cast<int>(v);
  };
  const SafeAreaInsets insets{edge("top"), edge("bottom"), edge("left"), edge("right")};
  if (insets.top + insets.bottom >= screen.height || insets.left + insets.right >= screen.width)
    throw std::invalid_argument("field 'screen.safeArea' leaves nothing of the screen");
  return insets;
}

}  // namespace

MatchStart MatchStart::Capture(Engine& engine, const ScriptedTournament& tournament,
                               const LocalAdService& ads, const MatchInfo& match) {
  MatchStart s;
  s.match = match;
  s.settings = engine.Settings().All();
  s.engineRandom = engine.Random().GetState();
  s.time = engine.GetTime();
  s.screen = engine.GetScreen();
  s.devMode = engine.devMode;
  s.localPlatform = dynamic_cast<const LocalTournament*>(&tournament) != nullptr;
  s.submit = tournament.GetSubmitBehaviour();
  s.submitDelay = tournament.SubmitDelay();
  s.adsLoad = ads.GetLoadOutcome();
  s.adsShow = ads.GetShowOutcome();
  return s;
}

void MatchStart::Apply(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads) const {
  if (settings) {
    SettingsStore& store = engine.Settings();
    store.DeleteAll();
    for (const auto& [key, value] : *settings) {
      if (const int* i = std::get_if<int>(&value)) {
        store.SetInt(key, *i);
      } else {
        store.SetFloat(key, std::get<float>(value));
      }
    }
  }
  if (engineRandom) engine.Random().SetState(*engineRandom);
  if (time) engine.GetTime() = *time;
  engine.SetScreen(screen);
  engine.devMode = devMode;
  tournament.SetSubmitBehaviour(submit, submitDelay);
  ads.SetLoadOutcome(adsLoad);
  ads.SetShowOutcome(adsShow);
}

nlohmann::json MatchStart::ToJson() const {
  if (!settings || !engineRandom || !time)
    throw std::logic_error("only a captured match start can be written");
  const Pcg32::State random = *engineRandom;
  const Time& t = *time;
  nlohmann::json rules = nlohmann::json::array();
  for (const auto& [key, value] : match.rules) rules.push_back({key, value});
  nlohmann::json ints = nlohmann::json::object();
  nlohmann::json floats = nlohmann::json::object();
  for (const auto& [key, value] : *settings) {
    if (const int* i = std::get_if<int>(&value)) {
      ints[key] = *i;
    } else {
      floats[key] = static_cast<double>(std::get<float>(value));
    }
  }
  nlohmann::json json = {
      {"match",
       {{"seed", match.seed},
        {"rules", std::move(rules)},
        {"cash", match.cash ? nlohmann::json(*match.cash) : nlohmann::json(nullptr)},
        {"matchId", match.matchId}}},
      {"settings", {{"ints", std::move(ints)}, {"floats", std::move(floats)}}},
      {"engine",
       {{"random", {{"state", Hex(random.state)}, {"inc", Hex(random.inc)}}},
        {"time",
         {{"time", t.time},
          {"unscaledTime", t.unscaledTime},
          {"timeSinceLevelLoad", static_cast<double>(t.timeSinceLevelLoad)},
          {"timeScale", static_cast<double>(t.timeScale)},
          {"deltaTime", static_cast<double>(t.deltaTime)},
          {"unscaledDeltaTime", static_cast<double>(t.unscaledDeltaTime)},
          {"frameCount", t.frameCount},
          {"targetFrameRate", t.targetFrameRate}}},
        {"dev", devMode}}},
      {"screen", ScreenToJson(screen)},
      {"platform",
       {{"submit", ScriptedTournament::BehaviourName(submit)},
        {"delay", static_cast<double>(submitDelay)},
        {"local", localPlatform}}},
      {"ads",
       {{"load", LocalAdService::LoadOutcomeName(adsLoad)},
        {"show", LocalAdService::ShowOutcomeName(adsShow)}}},
  };
  // Written only when there is one, so logs of matches issued without one keep their old form.
  if (!match.nonce.empty()) {
    json["match"]["nonce"] = match.nonce;
    json["match"]["nonceBy"] = match.isNonceMadeByGame ? "game" : "platform";
  }
  return json;
}

nlohmann::json MatchStart::ScreenToJson(const Screen& screen) {
  nlohmann::json json = {{"width", screen.width}, {"height", screen.height}, {"device", screen.deviceModel}};
  // Written only when there are insets, so logs of screens without them keep their old form.
  const SafeAreaInsets& insets = screen.safeArea;
  if (insets != SafeAreaInsets{}) {
    json["safeArea"] = {
        {"top", insets.top}, {"bottom", insets.bottom}, {"left", insets.left}, {"right", insets.right}};
  }
  return json;
}

Screen MatchStart::ScreenFromJson(const nlohmann::json& json, const std::string& field) {
  const JsonFields screen(json, field);
  Screen s;
  s.width = static_cast<int>(screen.Integer("width"));
  s.height = static_cast<int>(screen.Integer("height"));
  if (s.width <= 0 || s.height <= 0 || s.width > 65536 || s.height > 65536)
    throw std::invalid_argument(fmt::format("field '{}' has an impossible size", field));
  s.deviceModel = screen.String("device");
  if (screen.Has("safeArea")) s.safeArea = ParseSafeArea(screen.Object("safeArea"), s);
  return s;
}

MatchStart MatchStart::FromJson(const nlohmann::json& json) {
  const JsonFields root(json, "");
  MatchStart s;

  const JsonFields match = root.Object("match");
  s.match.seed = match.Unsigned("seed");
  for (const nlohmann::json& rule : match.Array("rules")) {
    if (!rule.is_array() || rule.size() != 2 || !rule[0].is_string() || !rule[1].is_string())
      throw std::invalid_argument("field 'match.rules' must hold [key, value] pairs of texts");
    s.match.rules.emplace_back(rule[0].get<std::string>(), rule[1].get<std::string>());
  }
  s.match.cash = match.OptionalBool("cash");
  s.match.matchId = match.String("matchId");
  if (match.Has("nonce")) {
    s.match.nonce = match.String("nonce");
    const std::string by = match.String("nonceBy");
    if (by != "game" && by != "platform") match.Fail("nonceBy", "\"game\" or \"platform\"");
    s.match.isNonceMadeByGame = by == "game";
  }

  const JsonFields settings = root.Object("settings");
  const JsonFields ints = settings.Object("ints");
  auto& stored = s.settings.emplace();
  for (const auto& [key, value] : ints.Json().items()) {
    if (!value.is_number_integer() || value.get<std::int64_t>() != value.get<int>())
      throw std::invalid_argument(fmt::format("setting '{}' is not a 32-bit whole number", key));
    stored[key] = value.get<int>();
  }
  const JsonFields floats = settings.Object("floats");
  for (const auto& [key, value] : floats.Json().items()) {
    if (!value.is_number()) throw std::invalid_argument(fmt::format("setting '{}' is not a number", key));
    if (stored.contains(key)) throw std::invalid_argument(fmt::format("setting '{}' has two types", key));
    stored[key] = static_cast<float>(value.get<double>());
  }

  const JsonFields engine = root.Object("engine");
  const JsonFields random = engine.Object("random");
  s.engineRandom = Pcg32::State{FromHex(random, "state"), FromHex(random, "inc")};
  const JsonFields time = engine.Object("time");
  Time& t = s.time.emplace();
  t.time = time.Number("time");
  t.unscaledTime = time.Number("unscaledTime");
  t.timeSinceLevelLoad = time.Float("timeSinceLevelLoad");
  t.timeScale = time.Float("timeScale");
  t.deltaTime = time.Float("deltaTime");
  t.unscaledDeltaTime = time.Float("unscaledDeltaTime");
  t.frameCount = time.Integer("frameCount");
  t.targetFrameRate = static_cast<int>(time.Integer("targetFrameRate"));
  s.devMode = engine.Bool("dev");

  s.screen = ScreenFromJson(root.Object("screen").Json(), "screen");

  const JsonFields platform = root.Object("platform");
  s.submit = ParseSubmit(platform, "submit");
  s.submitDelay = platform.Float("delay");
  s.localPlatform = platform.Bool("local");
  const JsonFields ads = root.Object("ads");
  const auto load = LocalAdService::ParseLoadOutcome(ads.String("load"));
  if (!load) ads.Fail("load", "\"ok\" or \"fail\"");
  const auto show = LocalAdService::ParseShowOutcome(ads.String("show"));
  if (!show) ads.Fail("show", "\"completed\", \"skipped\" or \"fail\"");
  s.adsLoad = *load;
  s.adsShow = *show;
  return s;
}

}  // namespace daub
