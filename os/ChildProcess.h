// One child process whose standard output we read through a pipe, without ever waiting on it:
// started from an argument list (no shell), its output gathered by Poll, and reaped once it ends.
// Destroying it, or Kill, ends a child still running and reaps it, so none is left a zombie.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace daub {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `program` with `args` after its name, standard input from /dev/null, standard output
  // into our pipe (at most `maxOutput` bytes: a child that writes more is killed). A child still
  // running from before is killed first. False when it could not start.
  bool Start(const std::string& program, const std::vector<std::string>& args, std::size_t maxOutput);
  // Takes what the child wrote so far and reaps it once it has ended. Never blocks. True while
  // it runs.
  bool Poll();
  bool Running() const { return pid_ > 0; }
  // Once it ended: its exit code, or nothing if a signal ended it (Kill among them).
  std::optional<int> ExitCode() const { return exitCode_; }
  const std::string& Output() const { return output_; }
  bool OutputOverflowed() const { return overflowed_; }
  // Ends the child if it still runs and reaps it. Blocks only as long as the kill takes.
  void Kill();
  // The child's process id while it runs, else -1.
  pid_t Pid() const { return pid_; }

 private:
  void Drain();
  void Reaped(int status);
  void ClosePipe();

  pid_t pid_ = -1;
  int fd_ = -1;
  std::size_t maxOutput_ = 0;
  std::string output_;
  bool overflowed_ = false;
  std::optional<int> exitCode_;
};

}  // namespace daub
