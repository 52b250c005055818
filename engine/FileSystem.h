// The small file layer under stored settings and records. Tests swap in a faulty one (short
// write, full disk, failed rename), since permission tricks do nothing for root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace daub {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Writes `data` to `path` (created or truncated) and fsyncs it. False on any failure.
  virtual bool WriteFileSynced(const std::filesystem::path& path, const std::string& data);
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual bool SyncFolder(const std::filesystem::path& folder);
  virtual bool Exists(const std::filesystem::path& path);
  virtual bool CreateFolders(const std::filesystem::path& folder);
  virtual bool Remove(const std::filesystem::path& path);
  // Writes through a temporary file in the same folder, renamed over the target; keeps the
  // previous target as `backup` when given.
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data,
                       const std::filesystem::path& backup = {});
};

}  // namespace daub
