// The small file layer under stored settings and records. Tests swap in a faulty one (short
// write, full disk, failed rename), since permission tricks do nothing for root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Events.h"

namespace daub {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or nothing when it cannot be read (missing, a folder, no permission) or is
  // not a regular file: a FIFO or a device is never waited on.
  virtual std::optional<std::string> ReadFile(const std::filesystem::path& path);
  // Size in bytes of a regular file; nothing when it is missing or not a regular file.
  virtual std::optional<std::uintmax_t> FileSize(const std::filesystem::path& path);
  // Creates `path`, writes `data` to it and fsyncs it. False on any failure, and when anything
  // is at `path` already (a link there is not followed).
  virtual bool WriteFileSynced(const std::filesystem::path& path, const std::string& data);
  // Replaces `to` atomically when it exists.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Makes finished renames in `folder` durable. True where the file system cannot sync folders.
  virtual bool SyncFolder(const std::filesystem::path& folder);
  virtual bool Exists(const std::filesystem::path& path);
  virtual bool CreateFolders(const std::filesystem::path& folder);
  virtual bool Remove(const std::filesystem::path& path);
  // Nothing is at `path`, or a regular file that a rename may replace (not a folder, a device,
  // a FIFO or a link).
  virtual bool Replaceable(const std::filesystem::path& path);
  // A fresh name beside `path` for a temporary file: `path` + ".tmp-" + random hex digits, so
  // two writers never share one and nobody can place a link there beforehand.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& path);
  // Two processes on one data folder (two windows, a driver beside the game) are safe by
  // whole-file last-writer-wins rather than a lock: each writer has a temporary of its own and
  // the rename is atomic, so a reader always finds one writer's whole file. A lock would buy
  // nothing more here, as every writer replaces the whole file from what it holds in memory,
  // and flock does nothing in the browser build.
  // Writes a new temporary file beside `path`, fsyncs it and renames it over `path`, then syncs
  // the folder. With `backup` given, the previous `path` is first copied there (atomically too).
  // On failure, or when `path` is not Replaceable, `path` is left as it was and false is
  // returned.
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data,
                       const std::filesystem::path& backup = {});

  // Raised after every completed atomic write, with the path written. The browser build's files
  // live in memory, and this is where it hands them to the browser's storage. Main thread only,
  // like every store.
  static Event<const std::filesystem::path&>& Committed();
  // Whether what was committed lasts beyond this process's memory: always on a disk. The browser
  // build's page says here when the browser's storage is missing or refused its last write-back,
  // so that a store does not claim its file is saved while it is only in memory.
  static bool StorageKeeps();
  // Replaces that answer (null: a disk again). Main thread only.
  static void SetStorageKeeps(std::function<bool()> keeps);
};

}  // namespace daub
