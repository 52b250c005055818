/*
 * Writes and reads a binary pack of sprites. Writing draws the images first, because the index in
 * front of the pixels needs their sizes to compute offsets. Opening reads only that index into a
 * map and keeps the file open; loading finds an entry there, seeks to its offset and reads the
 * pixels. The stream is shared state, so each load that finds its id moves it.
 */
#include "assets/SpritePack.h"

#include <array>
#include <cstring>

#include "assets/SpriteArt.h"

namespace daub {
namespace {

constexpr std::array<char, 8> kMagic{'D', 'A', 'U', 'B', 'A', 'R', 'T', '2'};
constexpr std::uint32_t kMaxSide = 4096;

// Values go out as raw bytes in the machine's own byte order, so the reading machine must use the
// same order.
template <class T>
void Put(std::ostream& out, T v) {
  out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
bool Get(std::istream& in, T& v) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

}  // namespace

bool SpritePack::Write(const std::filesystem::path& file) {
  std::vector<ArtImage> images;
  const auto& ids = SpriteArt::Ids();
  images.reserve(ids.size());
  // Offsets count from the start of the file: 12 bytes of header, then for a 10-letter id 2 + 10 +
  // 12 + 8 = 32 more, so a pack of that one sprite has its pixels at 44.
  std::uint64_t indexSize = kMagic.size() + sizeof(std::uint32_t);
  for (const auto& id : ids) {
    // Relies on Draw knowing each id that Ids lists.
    images.push_back(*SpriteArt::Draw(id));
    indexSize += sizeof(std::uint16_t) + id.size() + 3 * sizeof(std::int32_t) + sizeof(std::uint64_t);
  }
  // Written beside the target and renamed, so an interrupted build never leaves half a pack.
  const auto temp = std::filesystem::path(file).concat(".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(kMagic.data(), kMagic.size());
    Put(out, static_cast<std::uint32_t>(ids.size()));
    std::uint64_t offset = indexSize;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Put(out, static_cast<std::uint16_t>(ids[i].size()));
      out.write(ids[i].data(), static_cast<std::streamsize>(ids[i].size()));
      Put(out, static_cast<std::int32_t>(images[i].width));
      Put(out, static_cast<std::int32_t>(images[i].height));
      Put(out, static_cast<std::int32_t>(images[i].border));
      Put(out, offset);
      offset += images[i].rgba.size();
    }
    for (const auto& image : images) {
      out.write(reinterpret_cast<const char*>(image.rgba.data()),
                static_cast<std::streamsize>(image.rgba.size()));
    }
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

bool SpritePack::Open(const std::filesystem::path& file) {
  entries_.clear();
  file_.close();
  file_.open(file, std::ios::binary);
  if (!file_) return false;
  std::error_code ec;
  const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return false;
  std::array<char, 8> magic{};
  std::uint32_t count = 0;
  if (!file_.read(magic.data(), magic.size()) || magic != kMagic || !Get(file_, count) || count > 100000) {
    file_.close();
    return false;
  }
  std::map<std::string, Entry, std::less<>> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t len = 0;
    std::string id;
    Entry e;
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::int32_t b = 0;
    if (!Get(file_, len)) break;
    id.resize(len);
    if (!file_.read(id.data(), len) || !Get(file_, w) || !Get(file_, h) || !Get(file_, b) ||
        !Get(file_, e.offset))
      break;
    // Sides of at most 4096 cap one image at 64 MiB, which bounds the buffer Load allocates.
    const bool sane =
        w > 0 && h > 0 && static_cast<std::uint32_t>(w) <= kMaxSide &&
        static_cast<std::uint32_t>(h) <= kMaxSide && b >= 0 &&
        e.offset + static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4 <= fileSize;
    if (!sane) break;
    e.width = w;
    e.height = h;
    e.border = b;
    entries.emplace(std::move(id), e);
  }
  // Fewer entries than promised means the loop stopped early or an id came twice, which emplace
  // ignores; either way the whole pack is refused and entries_ stays empty.
  if (entries.size() != count) {
    file_.close();
    return false;
  }
  entries_ = std::move(entries);
  return true;
}

std::optional<ArtImage> SpritePack::Load(std::string_view id) {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return std::nullopt;
  const Entry& e = it->second;
  ArtImage image;
  image.width = e.width;
  image.height = e.height;
  image.border = e.border;
  image.rgba.resize(static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4);
  // An earlier short read leaves the stream failed, and without clearing it each later seek and
  // read would fail too.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(e.offset));
  if (!file_.read(reinterpret_cast<char*>(image.rgba.data()),
                  static_cast<std::streamsize>(image.rgba.size()))) {
    return std::nullopt;
  }
  return image;
}

}  // namespace daub
