// Parses JSON from outside (driver lines, logs, stored files) so that no text can hurt the reader:
// nesting is bounded (copying or printing a value recurses once per level), a key may appear only
// once in an object (nlohmann would silently keep the last), and a raw NUL byte is refused (the
// parser would take it as the end of the text and ignore the rest).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace daub {

template <class Json>
struct StrictJsonResult {
  Json value;                // discarded when `error` is set
  std::string error;         // empty when the text was read whole
  bool syntaxError = false;  // the parser itself gave up (a cut-off text, say)
  bool Ok() const { return error.empty(); }
};

class StrictJson {
 public:
  // Deep enough for anything we write; far from where a copy would run out of stack.
  static constexpr int kMaxDepth = 64;

  using Result = StrictJsonResult<nlohmann::json>;
  using OrderedResult = StrictJsonResult<nlohmann::ordered_json>;

  static Result Parse(std::string_view text, int maxDepth = kMaxDepth);
  // The same, with each object's keys kept in the order the text gives them.
  static OrderedResult ParseOrdered(std::string_view text, int maxDepth = kMaxDepth);
  // How deeply arrays and objects nest in `text`, counted outside strings; stops counting past
  // `limit`. Cheap enough to run before the parser allocates anything.
  static int NestingDepth(std::string_view text, int limit);
};

}  // namespace daub
