// Plays the real `daub drive` binary through pipes, as an outside tool would: one JSON request
// line out, one reply line back. Each client gets a fresh data folder unless given one. Replies
// that do not come within the timeout fail loudly instead of hanging the suite.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

#include "tests/support/TempDir.h"

namespace daub::test {

class DriveClient {
 public:
  struct Options {
    std::vector<std::string> args;  // after `drive --data-dir DIR`, e.g. {"--seed", "7"}
    std::filesystem::path dataDir;  // empty: a fresh temporary folder
    double timeoutSeconds = 60;
  };

  DriveClient();
  explicit DriveClient(Options options);
  // Started through `launcher` (a program and its arguments, e.g. xvfb-run), which runs the
  // driver for us.
  DriveClient(Options options, std::vector<std::string> launcher);
  ~DriveClient();
  DriveClient(const DriveClient&) = delete;
  DriveClient& operator=(const DriveClient&) = delete;

  // Sends one request and returns its reply. Throws std::runtime_error when the driver is gone
  // or silent past the timeout.
  nlohmann::json Send(const nlohmann::json& request);
  // The same for a line sent as it is (for malformed input).
  nlohmann::json SendLine(const std::string& line);
  // {"cmd": cmd} plus the fields.
  nlohmann::json Command(const std::string& cmd, nlohmann::json fields = nlohmann::json::object());
  // The same, failing the test (and going on) unless the reply says ok.
  nlohmann::json CommandOk(const std::string& cmd, nlohmann::json fields = nlohmann::json::object());
  // The `state` reply (expected ok), its events appended to `events`: a reply gives each event
  // once, so a test that checks them at the end keeps them as it goes.
  nlohmann::json State(std::vector<nlohmann::json>& events);
  // Taps the object at `path`, failing the test unless the tap reached it (the path's last part
  // names it), then steps `framesAfter` frames, as a finger leaves the screen. Returns the tap's
  // reply.
  nlohmann::json Tap(const std::string& path, int framesAfter = 0);
  // The text the object at `path` shows.
  std::string TextOf(const std::string& path);

  // Sends `quit` and waits; returns the exit status.
  int Quit();
  // Closes the driver's input and waits; returns the exit status.
  int CloseAndWait();
  // Ends the driver at once with SIGKILL, as a phone's system or the out-of-memory killer does.
  void Kill();
  bool Running() const { return pid_ > 0; }
  // The driver's process id (-1 once it has ended), to read what the system says of it.
  pid_t Pid() const { return pid_; }

  const std::filesystem::path& DataDir() const { return dataDir_; }
  // What the driver wrote to standard error so far (its log).
  std::string Stderr() const;

 private:
  std::string ReadLine();

  Options options_;
  std::vector<std::string> launcher_;
  std::unique_ptr<TempDir> ownDir_;
  std::filesystem::path dataDir_;
  std::filesystem::path stderrFile_;
  std::unique_ptr<TempDir> logDir_;
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
};

}  // namespace daub::test
