// The bots by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bots/Bot.h"

namespace daub {

class BotFactory {
 public:
  static const std::vector<std::string>& Names();
  // Null for a name that is not a bot.
  static std::unique_ptr<Bot> Make(std::string_view name, std::uint64_t seed);
};

}  // namespace daub
