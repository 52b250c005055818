#include "ads/AdsConfig.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace daub {

std::string AdsConfig::GameId(const std::filesystem::path& dataFolder) {
  if (const char* fromEnvironment = std::getenv(kEnvironmentVariable); fromEnvironment != nullptr) {
    if (std::string id = fromEnvironment; !id.empty()) return id;
  }
  if (dataFolder.empty()) return {};
  const std::filesystem::path file = dataFolder / kFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  std::ifstream in(file);
  const nlohmann::json config = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!config.is_object() || !config.contains("gameId")) {
    Log::Warning(file.string() + " has no \"gameId\"; ads run without a game id");
    return {};
  }
  const nlohmann::json& id = config["gameId"];
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_unsigned()) return std::to_string(id.get<std::uint64_t>());
  Log::Warning(file.string() + ": \"gameId\" must be a string of digits");
  return {};
}

}  // namespace daub
