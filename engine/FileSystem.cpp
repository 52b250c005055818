#include "engine/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sys/stat.h>

namespace daub {
namespace {

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closing can report a failed write-back, so callers that wrote check it.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const auto parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::optional<std::string> FileSystem::ReadFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return data;
}

std::optional<std::uintmax_t> FileSystem::FileSize(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

bool FileSystem::WriteFileSynced(const std::filesystem::path& path, const std::string& data) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return false;
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd.Get(), data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;  // a full disk can show up as a write of nothing
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.Get()) != 0) return false;
  return fd.Close();
}

bool FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::SyncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return false;
  if (::fsync(fd.Get()) == 0) return true;
  // Some file systems cannot fsync a folder; the rename itself is still atomic there.
  return errno == EINVAL || errno == ENOTSUP;
}

bool FileSystem::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool FileSystem::CreateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

bool FileSystem::Remove(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec) && !ec;
}

bool FileSystem::Replaceable(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
}

std::filesystem::path FileSystem::TemporaryFor(const std::filesystem::path& path) {
  // Seeded from the system's random source, and again in a forked child, which would otherwise
  // go on with its parent's names.
  static std::mt19937_64 names;
  static pid_t seededIn = 0;
  if (seededIn != ::getpid()) {
    seededIn = ::getpid();
    std::random_device source;
    names.seed((static_cast<std::uint64_t>(source()) << 32) ^ source() ^
               static_cast<std::uint64_t>(seededIn));
  }
  std::filesystem::path temporary = path;
  temporary += fmt::format(".tmp-{:016x}", names());
  return temporary;
}

bool FileSystem::WriteAtomically(const std::filesystem::path& path, const std::string& data,
                                 const std::filesystem::path& backup) {
  if (!Replaceable(path)) return false;
  const std::filesystem::path temporary = TemporaryFor(path);
  if (!WriteFileSynced(temporary, data)) {
    Remove(temporary);
    return false;
  }
  // The backup is a copy, so `path` itself is only ever replaced by one atomic rename and is
  // never missing. A backup that cannot be made does not stop the new file.
  if (!backup.empty() && Exists(path) && Replaceable(backup)) {
    const std::filesystem::path backupTemporary = TemporaryFor(backup);
    const auto previous = ReadFile(path);
    if (!previous || !WriteFileSynced(backupTemporary, *previous) || !Rename(backupTemporary, backup)) {
      Remove(backupTemporary);
    }
  }
  if (!Rename(temporary, path)) {
    Remove(temporary);
    return false;
  }
  SyncFolder(FolderOf(path));
  Committed().Raise(path);
  return true;
}

namespace {

std::function<bool()>& StorageKeepsCheck() {
  static std::function<bool()> check;
  return check;
}

}  // namespace

bool FileSystem::StorageKeeps() {
  const auto& check = StorageKeepsCheck();
  return !check || check();
}

void FileSystem::SetStorageKeeps(std::function<bool()> keeps) { StorageKeepsCheck() = std::move(keeps); }

Event<const std::filesystem::path&>& FileSystem::Committed() {
  static Event<const std::filesystem::path&> committed;
  return committed;
}

}  // namespace daub
