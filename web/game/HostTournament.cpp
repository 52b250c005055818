#include "web/game/HostTournament.h"

#include <emscripten.h>

#include <random>

#include <fmt/format.h>

#include "engine/Log.h"
#include "replay/InputLog.h"
#include "web/game/HostAdService.h"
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
  if (match.matchId != GetMatchInfo().matchId || (!unsentScore_ && !abandonedScore_)) {
    Log::Warning(fmt::format("Host platform: the log of match {} has no score to go with", match.matchId));
    return;
  }
  nlohmann::json message = {
      {"type", "score"}, {"matchId", match.matchId}, {"build", BuildVersion()}, {"log", text}};
  if (abandonedScore_) {
    message["score"] = *abandonedScore_;
    message["abandoned"] = true;
  } else {
    message["score"] = *unsentScore_;
    unsentScore_.reset();
  }
  isLogSent_ = true;
  Post(std::move(message));
}

void HostTournament::SayReady() { Post({{"type", "ready"}, {"build", BuildVersion()}}); }

void HostTournament::ReportLeftMatch(const std::string& matchId) {
  Post({{"type", "handOver"},
        {"kind", "abandoned"},
        {"matchId", matchId},
        {"reason",
         "the page went away during the match (a reload, or the browser closed it); its score was lost"}});
}

void HostTournament::Refuse(const std::string& about, const std::string& reason,
                            const std::string& matchId) const {
  Log::Warning(fmt::format("Host platform: {} refused: {}", about.empty() ? "a message" : about, reason));
  nlohmann::json message = {{"type", "refused"}, {"about", about}, {"reason", reason}};
  if (!matchId.empty()) message["matchId"] = matchId;
  Post(std::move(message));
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

void HostTournament::ActOnBegin(const nlohmann::json& message) {
  std::string error;
  const auto match = message.find("match");
  auto info = ReadMatch(match != message.end() ? *match : nlohmann::json(), &error);
  if (info && info->matchId.empty()) error = "'matchId' must name the match";
  if (!info || !error.empty()) {
    const std::string id = match != message.end() && match->is_object() && match->contains("matchId") &&
                                   (*match)["matchId"].is_string()
                               ? (*match)["matchId"].get<std::string>()
                               : std::string();
    Refuse("beginMatch", fmt::format("a match that is not one: {}", error), id);
    return;
  }
  if (!BeginMatch(*info)) Refuse("beginMatch", RefusalReason(), info->matchId);
}

void HostTournament::ActOnExit() {
  // A match still running is abandoned: what it scored so far and its log go first, then the
  // hand-over, so that the host hears of every match it began.
  const bool running = IsMatchInProgress();
  const std::string matchId = GetMatchInfo().matchId;
  if (running) {
    abandonedScore_ = scoreSoFar_ ? scoreSoFar_() : 0;
    isLogSent_ = false;
  }
  Exit();
  if (!running) return;
  if (!isLogSent_) {
    Post({{"type", "score"},
          {"matchId", matchId},
          {"score", *abandonedScore_},
          {"abandoned", true},
          {"build", BuildVersion()}});
  }
  Post({{"type", "handOver"}, {"kind", "abandoned"}, {"matchId", matchId}, {"score", *abandonedScore_}});
  abandonedScore_.reset();
  unsentScore_.reset();
}

void HostTournament::Act(const nlohmann::json& message) {
  const std::string type = MessageText(message, "type");
  if (type == "beginMatch") {
    ActOnBegin(message);
  } else if (type == "scoreAnswer") {
    // An answer names its match: one for another match, or a second one, never reaches the game.
    const auto verdict = message.find("accepted");
    if (verdict == message.end() || !verdict->is_boolean()) {
      Refuse(type, "'accepted' must be true or false");
      return;
    }
    if (!Answer(MessageText(message, "matchId"), verdict->get<bool>(),
                MessageText(message, "reason", kFailureReason)))
      Refuse(type, RefusalReason());
  } else if (type == "exit") {
    ActOnExit();
  } else if (type == "interstitialAnswer") {
    if (auto* ads = HostAdService::Current()) {
      if (const std::string why = ads->TakeAnswer(MessageText(message, "result")); !why.empty())
        Refuse(type, why);
    }
  } else {
    Refuse(type, fmt::format("'{}' is not a message of protocol {}", type, kProtocol));
  }
}

void HostTournament::Update(float unscaledDt) {
  ScriptedTournament::Update(unscaledDt);
  std::vector<std::string> messages = std::move(inbox_);
  inbox_.clear();
  for (const std::string& text : messages) {
    // The page checked the message's form and size before it came here; its version is ours to judge.
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (!message.is_object()) {
      Refuse("", "a message must be a JSON object");
      continue;
    }
    const auto protocol = message.find("daub");
    if (protocol == message.end() || *protocol != kProtocol) {
      Refuse(MessageText(message, "type"),
             fmt::format("protocol {} is not one this game speaks (it speaks {})",
                         protocol == message.end() ? std::string("none") : protocol->dump(), kProtocol));
      continue;
    }
    Act(message);
  }
}

}  // namespace daub
