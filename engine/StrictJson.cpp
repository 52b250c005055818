#include "engine/StrictJson.h"

#include <set>
#include <vector>

#include <fmt/format.h>

namespace daub {
namespace {

// Thrown from the parser's callback to stop at the first repeated key.
struct DuplicateKey {
  std::string key;
};

}  // namespace

int StrictJson::NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

namespace {

template <class Json>
StrictJsonResult<Json> ParseAs(std::string_view text, int maxDepth) {
  StrictJsonResult<Json> result;
  result.value = Json(Json::value_t::discarded);
  if (text.find('\0') != std::string_view::npos) {
    result.error = "not JSON: it holds a NUL byte";
    return result;
  }
  if (StrictJson::NestingDepth(text, maxDepth) > maxDepth) {
    result.error = fmt::format("not accepted: values nest deeper than {} levels", maxDepth);
    return result;
  }
  // The keys seen so far in each object being read, innermost last.
  std::vector<std::set<std::string>> keys;
  const auto callback = [&keys](int, typename Json::parse_event_t event, Json& parsed) {
    using Event = typename Json::parse_event_t;
    if (event == Event::object_start) {
      keys.emplace_back();
    } else if (event == Event::object_end && !keys.empty()) {
      keys.pop_back();
    } else if (event == Event::key && !keys.empty()) {
      const auto& key = parsed.template get_ref<const std::string&>();
      if (!keys.back().insert(key).second) throw DuplicateKey{key};
    }
    return true;
  };
  try {
    result.value = Json::parse(text, callback, /*allow_exceptions=*/false);
  } catch (const DuplicateKey& duplicate) {
    result.value = Json(Json::value_t::discarded);
    result.error = fmt::format("not accepted: the key '{}' appears twice in one object", duplicate.key);
    return result;
  }
  if (result.value.is_discarded()) {
    result.error = "not JSON";
    result.syntaxError = true;
  }
  return result;
}

}  // namespace

StrictJson::Result StrictJson::Parse(std::string_view text, int maxDepth) {
  return ParseAs<nlohmann::json>(text, maxDepth);
}

StrictJson::OrderedResult StrictJson::ParseOrdered(std::string_view text, int maxDepth) {
  return ParseAs<nlohmann::ordered_json>(text, maxDepth);
}

}  // namespace daub
