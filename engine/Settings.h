// Stored settings: integers and floats by key, kept in one JSON file in the user's data folder,
// {"format":1,"ints":{...},"floats":{...}}. Each key has one type: reading it as the other type
// gives the caller's default. Writes are atomic and durable (temporary file, fsync, rename, fsync
// of the folder) and keep the previous good file as a backup. Loading tries the file, then the
// backup, then defaults; a damaged file is renamed aside (never overwritten), reported, and what
// it still holds is used. A failed write is reported and the values stay in memory. Nothing here
// ever throws. Main thread only.
#pragma once

#include <cstddef>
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
  // Larger files are not ours (or not settings any more): treated as damaged, never parsed.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  // In-memory store: nothing is read or written (tests, simulation).
  SettingsStore();
  // Store backed by `folder`/settings.json, through `fs` (the real file system when null).
  SettingsStore(std::filesystem::path folder, std::shared_ptr<FileSystem> fs = nullptr);
  // Writes what is not saved yet, so no change is lost when the application ends.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  const std::map<std::string, Value>& All() const { return values_; }

  // Writes the file now if anything is unsaved. Returns false (and logs) when it could not; the
  // values stay in memory and the next change or Save tries again. Also false while the storage
  // under the folder does not keep what is written (FileSystem::StorageKeeps: the browser's).
  bool Save();
  // Changed since the last write attempt. A failed attempt clears it, so a broken disk is not
  // retried every frame.
  bool Dirty() const { return dirty_; }
  // Longest a burst of changes (a slider being dragged) waits to be written: each write costs
  // fsyncs and renames, too much for every frame of a drag and for a phone's flash memory.
  static constexpr double kMaxSaveDelaySeconds = 0.3;
  // The engine calls this at the end of every frame, with its unscaled time. Changes are written
  // once a frame passes without one (the drag has ended, or it was a single tap), and at least
  // every kMaxSaveDelaySeconds while they keep coming.
  void EndOfFrame(double now);
  // Something in memory is not on disk yet.
  bool Unsaved() const { return unsaved_; }
  // Reads the file again (the constructor already did), dropping unsaved changes.
  void Load();
  const std::filesystem::path& FilePath() const { return file_; }
  const std::filesystem::path& BackupPath() const { return backup_; }
  bool Persistent() const { return !file_.empty(); }

 private:
  void MarkChanged();
  bool Write();

  std::map<std::string, Value> values_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path backup_;
  std::shared_ptr<FileSystem> fs_;
  bool dirty_ = false;
  bool unsaved_ = false;
  bool changedThisFrame_ = false;
  std::optional<double> burstStart_;  // when the first change not yet written was seen
  // The file on disk is one we read whole or wrote: only such a file may become the backup.
  bool fileIsGood_ = false;
  // A damaged file could not be moved aside; writing would destroy it, so nothing is written.
  bool writeBlocked_ = false;
  bool lastWriteFailed_ = false;
};

// The user's data folder: $XDG_DATA_HOME/daub, or ~/.local/share/daub when that is unset,
// empty or relative.
std::filesystem::path DefaultDataFolder();

}  // namespace daub
