// Stored settings: integers and floats by key, kept in one JSON file in the user's data folder.
// Writes are atomic and durable (temporary file, fsync, rename, fsync of the folder) and keep the
// previous good file as a backup. Loading tries the file, then the backup, then defaults; a
// damaged file is renamed aside (never overwritten) and reported. Nothing here ever throws.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace daub {

class FileSystem;

class SettingsStore {
 public:
  using Value = std::variant<int, float>;

  // In-memory store: nothing is read or written (tests, simulation).
  SettingsStore();
  // Store backed by `folder`/settings.json, through `fs` (the real file system when null).
  SettingsStore(std::filesystem::path folder, std::shared_ptr<FileSystem> fs = nullptr);
  ~SettingsStore();

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  const std::map<std::string, Value>& All() const { return values_; }

  // Writes the file now if anything changed. Returns false (and logs) when it could not.
  bool Save();
  bool Dirty() const { return dirty_; }
  // Reads the file again (the constructor already did).
  void Load();
  const std::filesystem::path& FilePath() const { return file_; }
  bool Persistent() const { return !file_.empty(); }

 private:
  std::map<std::string, Value> values_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::shared_ptr<FileSystem> fs_;
  bool dirty_ = false;
};

// The user's data folder: $XDG_DATA_HOME/daub, or ~/.local/share/daub when that is unset,
// empty or relative.
std::filesystem::path DefaultDataFolder();

}  // namespace daub
