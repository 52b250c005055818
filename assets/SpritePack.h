// A file of ready-made sprites, written at build time so start-up reads pixels instead of
// drawing them. Layout: "DAUBART2", entry count, then per entry its id, size, border and the
// offset of its pixels; the pixels follow. Readers check every size against the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ArtImage.h"

namespace daub {

class SpritePack {
 public:
  // Draws every sprite the art knows and writes them to `file`. False when it cannot write.
  static bool Write(const std::filesystem::path& file);

  // Reads the index; false (and an empty pack) when the file is missing or damaged.
  bool Open(const std::filesystem::path& file);
  bool IsOpen() const { return !entries_.empty(); }
  std::optional<ArtImage> Load(std::string_view id);
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    int width = 0;
    int height = 0;
    int border = 0;
    std::uint64_t offset = 0;
  };
  std::ifstream file_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace daub
