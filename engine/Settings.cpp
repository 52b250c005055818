#include "engine/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace daub {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, SettingsStore::Value>;

constexpr int kFormat = 1;

// What one file gave: its values (all of them, or what could be recovered) and what was wrong.
struct Reading {
  enum class Kind { Missing, Whole, Damaged };
  Kind kind = Kind::Missing;
  Values values;
  std::string problem;
};

void Problem(std::string& problems, const std::string& what) {
  if (!problems.empty()) problems += "; ";
  problems += what;
}

Json FloatToJson(float v) {
  // JSON has no NaN or infinity; spell them so that our own file always reads back whole.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(v);
}

std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::nanf("");
    if (s == "Infinity") return HUGE_VALF;
    if (s == "-Infinity") return -HUGE_VALF;
    return std::nullopt;
  }
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> IntFromJson(const Json& j) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

// Reads one table ("ints" or "floats"); entries of the wrong type are skipped and reported.
template <class Convert>
void ReadTable(const Json& doc, const char* name, Convert convert, Values& out, std::string& problems) {
  const auto it = doc.find(name);
  if (it == doc.end()) return;
  if (!it->is_object()) {
    Problem(problems, fmt::format("\"{}\" is not an object", name));
    return;
  }
  for (const auto& [key, value] : it->items()) {
    const auto converted = convert(value);
    if (!converted) {
      Problem(problems, fmt::format("\"{}\" in \"{}\" has the wrong type", key, name));
    } else if (out.contains(key)) {
      Problem(problems, fmt::format("\"{}\" is stored with two types", key));
    } else {
      out.emplace(key, *converted);
    }
  }
}

Reading Parse(const std::string& text) {
  Reading r;
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    r.kind = Reading::Kind::Damaged;
    r.problem = "not valid JSON";
    return r;
  }
  if (!doc.is_object()) {
    r.kind = Reading::Kind::Damaged;
    r.problem = "not a JSON object";
    return r;
  }
  const auto format = doc.find("format");
  if (format == doc.end() || !format->is_number_integer() || format->get<std::int64_t>() != kFormat) {
    Problem(r.problem, "unknown format");
  }
  ReadTable(doc, "ints", IntFromJson, r.values, r.problem);
  ReadTable(doc, "floats", FloatFromJson, r.values, r.problem);
  r.kind = r.problem.empty() ? Reading::Kind::Whole : Reading::Kind::Damaged;
  return r;
}

Reading Read(FileSystem& fs, const std::filesystem::path& path) {
  if (!fs.Exists(path)) return {};
  Reading r;
  r.kind = Reading::Kind::Damaged;
  if (const auto size = fs.FileSize(path); size && *size > SettingsStore::kMaxFileBytes) {
    r.problem = fmt::format("{} bytes, too large", *size);
    return r;
  }
  const auto text = fs.ReadFile(path);
  if (!text) {
    r.problem = fs.FileSize(path) ? "cannot be read" : "not a regular file";
    return r;
  }
  if (text->size() > SettingsStore::kMaxFileBytes) {
    r.problem = fmt::format("{} bytes, too large", text->size());
    return r;
  }
  Reading parsed = Parse(*text);
  if (!fs.Replaceable(path)) {
    // A link to a file: what it holds is used, but it is set aside and a file of our own takes
    // its place, so no write ever goes through it.
    parsed.kind = Reading::Kind::Damaged;
    Problem(parsed.problem, "a link, not a regular file");
  }
  return parsed;
}

// Moves a damaged file to the first free `<name>.damaged-N`, so no earlier one is overwritten.
std::optional<std::filesystem::path> SetAside(FileSystem& fs, const std::filesystem::path& path) {
  for (int n = 1; n <= 10000; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    if (fs.Exists(aside)) continue;
    if (fs.Rename(path, aside)) return aside;
    return std::nullopt;
  }
  return std::nullopt;
}

std::string Serialise(const Values& values) {
  Json ints = Json::object();
  Json floats = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      ints[key] = *i;
    } else {
      floats[key] = FloatToJson(std::get<float>(value));
    }
  }
  const Json doc = {{"format", kFormat}, {"ints", std::move(ints)}, {"floats", std::move(floats)}};
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::filesystem::path folder, std::shared_ptr<FileSystem> fs)
    : folder_(std::move(folder)), fs_(fs ? std::move(fs) : std::make_shared<FileSystem>()) {
  file_ = folder_ / "settings.json";
  backup_ = folder_ / "settings.json.bak";
  Load();
}

SettingsStore::~SettingsStore() {
  if (unsaved_) Save();
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.contains(key); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v != nullptr ? *v : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(value)) return;  // sliders set the same value often
  values_[key] = value;
  MarkChanged();
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(value)) return;
  values_[key] = value;
  MarkChanged();
}

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) MarkChanged();
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  MarkChanged();
}

void SettingsStore::MarkChanged() {
  dirty_ = true;
  unsaved_ = true;
  changedThisFrame_ = true;
}

void SettingsStore::EndOfFrame(double now) {
  const bool changed = std::exchange(changedThisFrame_, false);
  if (!dirty_) return;
  if (!burstStart_) burstStart_ = now;
  if (!changed || now - *burstStart_ >= kMaxSaveDelaySeconds) Save();
}

bool SettingsStore::Save() {
  dirty_ = false;
  burstStart_.reset();
  if (!Persistent()) {
    unsaved_ = false;
    return true;
  }
  // Written, but only into memory that the storage under it does not keep (the browser's).
  if (!unsaved_) return FileSystem::StorageKeeps();
  bool written = false;
  try {
    written = Write();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Stored settings: {}", e.what()));
  }
  if (written) {
    if (lastWriteFailed_) Log::Info(fmt::format("Stored settings written again to {}", file_.string()));
    unsaved_ = false;
    lastWriteFailed_ = false;
    return FileSystem::StorageKeeps();
  }
  // One warning per run of failures: the engine tries again after every change.
  if (!lastWriteFailed_) {
    Log::Warning(
        fmt::format("Could not write stored settings to {}; keeping them in memory", file_.string()));
  }
  lastWriteFailed_ = true;
  return false;
}

bool SettingsStore::Write() {
  if (writeBlocked_) return false;
  if (!fs_->CreateFolders(folder_)) return false;
  // Only a file known to be whole may replace the backup.
  if (!fs_->WriteAtomically(file_, Serialise(values_), fileIsGood_ ? backup_ : std::filesystem::path{})) {
    return false;
  }
  fileIsGood_ = true;
  return true;
}

void SettingsStore::Load() {
  values_.clear();
  dirty_ = false;
  changedThisFrame_ = false;
  burstStart_.reset();
  unsaved_ = false;
  fileIsGood_ = false;
  writeBlocked_ = false;
  if (!Persistent()) return;
  try {
    Reading main = Read(*fs_, file_);
    if (main.kind == Reading::Kind::Whole) {
      values_ = std::move(main.values);
      fileIsGood_ = true;
      return;
    }
    Reading backup = Read(*fs_, backup_);
    for (auto* r : {&main, &backup}) {
      if (r->kind != Reading::Kind::Damaged) continue;
      const auto& path = r == &main ? file_ : backup_;
      if (const auto aside = SetAside(*fs_, path)) {
        Log::Warning(fmt::format("Stored settings file {} is damaged ({}); kept it as {}", path.string(),
                                 r->problem, aside->string()));
      } else {
        // Writing now would overwrite the only copy of what is left in it.
        Log::Warning(
            fmt::format("Stored settings file {} is damaged ({}) and could not be moved aside; "
                        "settings will not be written",
                        path.string(), r->problem));
        writeBlocked_ = true;
      }
    }
    if (backup.kind == Reading::Kind::Whole && main.kind == Reading::Kind::Missing) {
      Log::Warning(fmt::format("Stored settings file {} is missing; using the backup", file_.string()));
    } else if (backup.kind == Reading::Kind::Whole) {
      Log::Warning(fmt::format("Stored settings: using the backup {}", backup_.string()));
    }
    // The backup is older, so whatever the main file still holds wins over it.
    values_ = std::move(backup.values);
    for (auto& [key, value] : main.values) values_.insert_or_assign(key, value);
    // Put a whole main file back in place as soon as the engine flushes.
    if (main.kind != Reading::Kind::Missing || backup.kind != Reading::Kind::Missing) MarkChanged();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Stored settings could not be loaded: {}", e.what()));
  }
}

std::filesystem::path DefaultDataFolder() {
  const auto absoluteFrom = [](const char* value) -> std::optional<std::filesystem::path> {
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
  };
  if (const auto xdg = absoluteFrom(std::getenv("XDG_DATA_HOME"))) return *xdg / "daub";
  auto home = absoluteFrom(std::getenv("HOME"));
  if (!home) {
    if (const passwd* pw = getpwuid(getuid())) home = absoluteFrom(pw->pw_dir);
  }
  if (home) return *home / ".local" / "share" / "daub";
  return std::filesystem::path("daub-data");
}

}  // namespace daub
