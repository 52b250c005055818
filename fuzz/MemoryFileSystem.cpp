#include "fuzz/MemoryFileSystem.h"

#include <vector>

namespace daub::fuzz {

bool MemoryFileSystem::Fails() { return ++steps == failStep; }

std::optional<std::string> MemoryFileSystem::ReadFile(const std::filesystem::path& path) {
  if (path.string() == unreadablePath) return std::nullopt;
  const auto it = files.find(path.string());
  if (it == files.end()) return std::nullopt;
  return it->second;
}

std::optional<std::uintmax_t> MemoryFileSystem::FileSize(const std::filesystem::path& path) {
  const auto it = files.find(path.string());
  if (it == files.end()) return std::nullopt;
  return it->second.size();
}

bool MemoryFileSystem::WriteFileSynced(const std::filesystem::path& path, const std::string& data) {
  if (!folders.contains(path.parent_path().string()) || folders.contains(path.string())) return false;
  // A new file only, as on disk: nothing already there is ever written over.
  if (files.contains(path.string())) return false;
  if (Fails()) {
    files[path.string()] = data.substr(0, data.size() / 2);
    return false;
  }
  files[path.string()] = data;
  return true;
}

bool MemoryFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Fails()) return false;
  const auto it = files.find(from.string());
  if (it != files.end()) {
    if (folders.contains(to.string())) return false;
    std::string data = std::move(it->second);
    files.erase(it);
    files[to.string()] = std::move(data);
    return true;
  }
  // A folder moves only where nothing is; enough for a settings file that became a folder.
  if (folders.contains(from.string()) && !Exists(to)) {
    folders.erase(from.string());
    folders.insert(to.string());
    return true;
  }
  return false;
}

bool MemoryFileSystem::SyncFolder(const std::filesystem::path&) { return !Fails(); }

bool MemoryFileSystem::Exists(const std::filesystem::path& path) {
  return files.contains(path.string()) || folders.contains(path.string());
}

bool MemoryFileSystem::CreateFolders(const std::filesystem::path& folder) {
  if (Fails()) return false;
  std::vector<std::string> chain;
  for (std::filesystem::path p = folder; !p.empty() && p != p.root_path(); p = p.parent_path()) {
    if (files.contains(p.string())) return false;  // a file stands where a folder must be
    chain.push_back(p.string());
  }
  folders.insert(chain.begin(), chain.end());
  return true;
}

bool MemoryFileSystem::Remove(const std::filesystem::path& path) {
  if (Fails()) return false;
  return files.erase(path.string()) > 0;
}

}  // namespace daub::fuzz
