// A file system held in memory, fast enough for millions of fuzz runs, that can fail one chosen
// step the way a disk does: the k-th change (write, rename, removal, folder creation or sync)
// fails, a failed write leaving half its data behind, and reads of one path can be refused.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/FileSystem.h"

namespace daub::fuzz {

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  int failStep = 0;            // 0: nothing fails; k: the k-th change from now fails
  std::string unreadablePath;  // reads of this path fail
  int steps = 0;               // changes seen so far

  std::optional<std::string> ReadFile(const std::filesystem::path& path) override;
  std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path) override;
  bool WriteFileSynced(const std::filesystem::path& path, const std::string& data) override;
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool SyncFolder(const std::filesystem::path& folder) override;
  bool Exists(const std::filesystem::path& path) override;
  bool CreateFolders(const std::filesystem::path& folder) override;
  bool Remove(const std::filesystem::path& path) override;

 private:
  // Counts one change; true when it is the one that fails.
  bool Fails();
};

}  // namespace daub::fuzz
