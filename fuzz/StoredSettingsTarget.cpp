// Fuzz target "settings": the stored-settings loader fed any bytes as its file (and its backup),
// then a save that fails at a chosen step. What it accepts survives a save and a load unchanged;
// what it rejects is kept aside byte for byte and reported; a failed save leaves the file on disk
// as it was and the values in memory as they were.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/MemoryFileSystem.h"

namespace daub::fuzz {
namespace {

using Values = std::map<std::string, SettingsStore::Value>;

const std::string kFolder = "/fuzz/daub";
const std::string kFile = kFolder + "/settings.json";
const std::string kBackup = kFile + ".bak";

// Any temporary file of the store's (each save makes its own, named after its target).
bool HasTemporary(const MemoryFileSystem& fs) {
  for (const auto& [path, data] : fs.files) {
    if (path.find(".tmp") != std::string::npos) return true;
  }
  return false;
}
constexpr std::string_view kBackupMark = "\n--backup--\n";

bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
  const float x = std::get<float>(a);
  const float y = std::get<float>(b);
  // NaN is stored by name, so any NaN reads back as a NaN; everything else bit for bit.
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

bool SameValues(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || !SameValue(i->second, j->second)) return false;
  }
  return true;
}

// The damaged files set aside so far, by name.
std::map<std::string, std::string> SetAside(const MemoryFileSystem& fs) {
  std::map<std::string, std::string> out;
  for (const auto& [path, data] : fs.files) {
    // settings.json.damaged-N and settings.json.bak.damaged-N
    if (path.rfind(kFile, 0) == 0 && path.find(".damaged-") != std::string::npos) out.emplace(path, data);
  }
  return out;
}

bool KeptAside(const MemoryFileSystem& fs, const std::string& data) {
  for (const auto& [path, kept] : SetAside(fs)) {
    if (kept == data) return true;
  }
  return false;
}

// Loads a store from `fs` and says whether it read its file whole.
bool LoadsWhole(const std::shared_ptr<MemoryFileSystem>& fs, const Values& expected) {
  const std::size_t asideBefore = SetAside(*fs).size();
  SettingsStore again(kFolder, fs);
  return SameValues(again.All(), expected) && !again.Unsaved() && SetAside(*fs).size() == asideBefore;
}

class Warnings {
 public:
  Warnings() {
    id_ = Log::AddObserver([this](const LogLine& line) {
      if (line.level != LogLevel::Info) ++count;
    });
  }
  ~Warnings() { Log::RemoveObserver(id_); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  int count = 0;

 private:
  int id_ = 0;
};

}  // namespace

int RunStoredSettingsInput(const std::uint8_t* data, std::size_t size) {
  QuietLog();
  FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const bool hasMain = (flags & 1) == 0;
  const bool mainUnreadable = (flags & 2) != 0;
  const int failStep = flags >> 4;
  const std::string text = in.Rest();
  const auto mark = text.find(kBackupMark);
  const std::string mainText = text.substr(0, mark);
  const bool hasBackup = mark != std::string::npos;
  const std::string backupText = hasBackup ? text.substr(mark + kBackupMark.size()) : std::string();

  auto fs = std::make_shared<MemoryFileSystem>();
  fs->CreateFolders(kFolder);
  if (hasMain) fs->files[kFile] = mainText;
  if (hasBackup) fs->files[kBackup] = backupText;
  if (mainUnreadable) fs->unreadablePath = kFile;
  const auto before = fs->files;

  Warnings warnings;
  SettingsStore store(kFolder, fs);
  fs->unreadablePath.clear();

  // Loading moves files at most; it never changes or drops one.
  Expect(fs->files.size() == before.size(), "loading changed the number of files");
  for (const auto& [path, original] : before) {
    const auto still = fs->files.find(path);
    Expect((still != fs->files.end() && still->second == original) || KeptAside(*fs, original),
           "a stored file was changed or lost while loading");
  }
  // Only a damaged file is moved away.
  const bool mainWhole = hasMain && fs->files.contains(kFile);
  Expect(SetAside(*fs).empty() || warnings.count > 0, "a damaged file was set aside without a word");
  Expect(!mainWhole || warnings.count == 0, "a whole file was reported as a problem");
  if (mainWhole) {
    Expect(!store.Unsaved(), "a whole file left changes to write");
    // Accepted values survive our own writer and reader.
    auto fresh = std::make_shared<MemoryFileSystem>();
    SettingsStore copy(kFolder, fresh);
    for (const auto& [key, value] : store.All()) {
      if (const int* i = std::get_if<int>(&value)) {
        copy.SetInt(key, *i);
      } else {
        copy.SetFloat(key, std::get<float>(value));
      }
    }
    Expect(copy.Save(), "a copy of accepted values could not be saved");
    Expect(LoadsWhole(fresh, store.All()), "accepted values changed through a save and a load");
  }

  // A save that fails at one step.
  const auto asideBeforeSave = SetAside(*fs);
  const auto fileBeforeSave = fs->files.find(kFile) != fs->files.end()
                                  ? std::optional<std::string>(fs->files.at(kFile))
                                  : std::nullopt;
  store.SetInt("FuzzTouched", store.GetInt("FuzzTouched", 0) == 1 ? 2 : 1);
  const Values expected = store.All();
  fs->steps = 0;
  fs->failStep = failStep;
  const bool saved = store.Save();
  fs->failStep = 0;
  Expect(SameValues(store.All(), expected), "saving changed the values in memory");
  Expect(SetAside(*fs) == asideBeforeSave, "saving touched a damaged file kept aside");
  if (failStep == 0) Expect(saved, "a save with nothing failing failed");
  if (!saved) {
    const auto now = fs->files.find(kFile);
    Expect(fileBeforeSave ? now != fs->files.end() && now->second == *fileBeforeSave : now == fs->files.end(),
           "a failed save changed the file");
    Expect(!HasTemporary(*fs), "a failed save left a temporary file");
    Expect(store.Unsaved(), "a failed save forgot that there is something to write");
    Expect(store.Save(), "the save after a failed one failed");
  }
  Expect(LoadsWhole(fs, expected), "what was saved does not read back whole");
  return 0;
}

}  // namespace daub::fuzz
