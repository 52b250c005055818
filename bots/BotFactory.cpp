#include "bots/BotFactory.h"

#include "bots/HumanBot.h"
#include "bots/IdleBot.h"
#include "bots/JitterBot.h"
#include "bots/MonkeyBot.h"
#include "bots/PerfectBot.h"

namespace daub {

const std::vector<std::string>& BotFactory::Names() {
  static const std::vector<std::string> names{"perfect", "human", "idle", "monkey", "jitter"};
  return names;
}

std::unique_ptr<Bot> BotFactory::Make(std::string_view name, std::uint64_t seed) {
  if (name == "perfect") return std::make_unique<PerfectBot>();
  if (name == "human") return std::make_unique<HumanBot>(seed);
  if (name == "idle") return std::make_unique<IdleBot>();
  if (name == "monkey") return std::make_unique<MonkeyBot>(seed);
  if (name == "jitter") return std::make_unique<JitterBot>(seed);
  return nullptr;
}

}  // namespace daub
