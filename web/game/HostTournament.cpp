#include "web/game/HostTournament.h"

#include <emscripten.h>

#include <random>

#include <fmt/format.h>

#include "engine/Log.h"
#include "replay/InputLog.h"
#include "web/game/PageBridge.h"

namespace daub {
namespace {

HostTournament* current = nullptr;

// A field of a host's message; the host is another program, so wrong types are only ignored.
std::string MessageText(const nlohmann::json& message, const char* key, std::string fallback = {}) {
  const auto it = message.find(key);
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

// clang-format off
EM_JS(void, PagePostToHost, (const char* text), { Module['daubPage'].postToHost(UTF8ToString(text)); });
// clang-format on

}  // namespace

void HostTournament::PostToHost(const nlohmann::json& message) { PagePostToHost(message.dump().c_str()); }

HostTournament::HostTournament(std::function<void(const nlohmann::json&)> post) : post_(std::move(post)) {
  current = this;
  // The answer is always the host's: logs say so from the first match on.
  SetSubmitBehaviour(SubmitBehaviour::Silent);
}

HostTournament::~HostTournament() {
  if (current == this) current = nullptr;
}

HostTournament* HostTournament::Current() { return current; }

bool HostTournament::IsAsked() { return PageBridge::IsHostAsked(); }

void HostTournament::Post(nlohmann::json message) const {
  message["daub"] = kProtocol;
  if (post_) post_(message);
}

void HostTournament::Launch(std::shared_ptr<MatchDelegate> matchDelegate) {
  ScriptedTournament::Launch(std::move(matchDelegate));
  Post({{"type", "launched"}});
}

void HostTournament::SubmitScore(int score, std::function<void()> onSuccess,
                                 std::function<void(std::string)> onFailure) {
  // Counted and recorded as always; the answer is the host's to give, through the session.
  const int before = Submissions();
  ScriptedTournament::SubmitScore(score, std::move(onSuccess), std::move(onFailure));
  if (Submissions() > before) unsentScore_ = score;
}

void HostTournament::TakeLog(const std::string& text, const MatchInfo& match) {
  if (!unsentScore_ || match.matchId != GetMatchInfo().matchId) {
    Log::Warning(fmt::format("Host platform: the log of match {} has no score to go with", match.matchId));
    return;
  }
  const int score = *unsentScore_;
  unsentScore_.reset();
  Post({{"type", "score"},
        {"matchId", match.matchId},
        {"score", score},
        {"build", BuildVersion()},
        {"log", text}});
}

void HostTournament::DisplayTournamentResultsWithScore(int score) {
  const bool inMatch = IsMatchInProgress();
  ScriptedTournament::DisplayTournamentResultsWithScore(score);
  if (inMatch)
    Post({{"type", "handOver"}, {"kind", "results"}, {"matchId", GetMatchInfo().matchId}, {"score", score}});
}

void HostTournament::ReturnToPlatform() {
  const bool inMatch = IsMatchInProgress();
  ScriptedTournament::ReturnToPlatform();
  if (inMatch) Post({{"type", "handOver"}, {"kind", "return"}, {"matchId", GetMatchInfo().matchId}});
}

void HostTournament::Receive(const std::string& text) { inbox_.push_back(text); }

std::optional<MatchInfo> HostTournament::ReadMatch(const nlohmann::json& match, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<MatchInfo> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  if (!match.is_object()) return fail("'match' must be an object");
  MatchInfo info;
  const auto seed = match.find("seed");
  if (seed == match.end() || !seed->is_number_unsigned()) return fail("'seed' must be a whole number from 0");
  info.seed = seed->get<std::uint64_t>();
  if (const auto cash = match.find("cash"); cash != match.end()) {
    if (!cash->is_boolean()) return fail("'cash' must be true or false");
    info.cash = cash->get<bool>();
  }
  const auto rules = match.find("rules");
  if (rules != match.end()) {
    if (!rules->is_object()) return fail("'rules' must be an object of texts");
    for (const auto& [key, value] : rules->items()) {
      if (!value.is_string()) return fail(fmt::format("rule '{}' must be a text", key));
      info.rules.emplace_back(key, value.get<std::string>());
    }
  }
  if (const auto id = match.find("matchId"); id != match.end()) {
    if (!id->is_string()) return fail("'matchId' must be a text");
    info.matchId = id->get<std::string>();
  }
  if (const auto nonce = match.find("nonce"); nonce != match.end()) {
    if (!nonce->is_string() || nonce->get<std::string>().empty() ||
        nonce->get<std::string>().size() > kMaxNonceLength)
      return fail(fmt::format("'nonce' must be a text of 1 to {} characters", kMaxNonceLength));
    info.nonce = nonce->get<std::string>();
  } else {
    info.nonce = FreshNonce();
    info.isNonceMadeByGame = true;
  }
  return info;
}

std::string HostTournament::FreshNonce() {
  // The browser's random_device is its crypto.getRandomValues.
  std::random_device entropy;
  std::string nonce;
  for (int i = 0; i < 4; ++i) nonce += fmt::format("{:08x}", entropy());
  return nonce;
}

void HostTournament::Act(const nlohmann::json& message) {
  const std::string type = MessageText(message, "type");
  if (type == "beginMatch") {
    std::string error;
    const auto match = message.find("match");
    const auto info = ReadMatch(match != message.end() ? *match : nlohmann::json(), &error);
    if (!info) {
      Log::Warning(fmt::format("Host platform: a match that is not one ({})", error));
      Post({{"type", "refused"}, {"reason", error}});
      return;
    }
    if (!BeginMatch(*info)) Post({{"type", "refused"}, {"reason", RefusalReason()}});
  } else if (type == "scoreAnswer") {
    // An answer names its match: one for another match, or a second one, never reaches the game.
    const auto verdict = message.find("accepted");
    const bool accepted = verdict != message.end() && verdict->is_boolean() && verdict->get<bool>();
    Answer(MessageText(message, "matchId"), accepted, MessageText(message, "reason", kFailureReason));
  } else if (type == "exit") {
    Exit();
  } else {
    Log::Warning(fmt::format("Host platform: unknown message '{}'", type));
  }
}

void HostTournament::Update(float unscaledDt) {
  ScriptedTournament::Update(unscaledDt);
  std::vector<std::string> messages = std::move(inbox_);
  inbox_.clear();
  for (const std::string& text : messages) {
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    const auto protocol = message.is_object() ? message.find("daub") : message.end();
    if (!message.is_object() || protocol == message.end() || *protocol != kProtocol) {
      Log::Warning("Host platform: a message that is not ours, ignored");
      continue;
    }
    Act(message);
  }
}

}  // namespace daub
