// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>

namespace daub::test {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "daub-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Every entry in the folder (recursively), for "nothing was written" checks.
  std::size_t EntryCount() const;

 private:
  std::filesystem::path path_;
};

}  // namespace daub::test
