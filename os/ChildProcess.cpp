#include "os/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <sys/wait.h>

#include "os/SpawnChild.h"

namespace daub {

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                         std::size_t maxOutput) {
  Kill();
  output_.clear();
  overflowed_ = false;
  exitCode_.reset();
  maxOutput_ = maxOutput;
  SpawnStreams streams;
  streams.input.route = StreamRoute::Null;
  streams.output.route = StreamRoute::Pipe;
  const SpawnedChild child = SpawnChild(program, args, streams);
  if (!child.Started()) return false;
  fcntl(child.output, F_SETFL, fcntl(child.output, F_GETFL) | O_NONBLOCK);
  pid_ = child.pid;
  fd_ = child.output;
  return true;
}

void ChildProcess::Drain() {
  char chunk[4096];
  while (fd_ >= 0) {
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      if (output_.size() + static_cast<std::size_t>(n) > maxOutput_) {
        overflowed_ = true;
        ClosePipe();
        return;
      }
      output_.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) ClosePipe();  // the child closed its end (or ended)
    return;                   // otherwise nothing more for now
  }
}

bool ChildProcess::Poll() {
  if (pid_ <= 0) return false;
  Drain();
  if (overflowed_) {
    Kill();
    return false;
  }
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid_) {
    // What it wrote before it ended is still in the pipe.
    Drain();
    Reaped(status);
  } else {
    Reaped(-1);
  }
  return false;
}

void ChildProcess::Reaped(int status) {
  pid_ = -1;
  ClosePipe();
  if (status >= 0 && WIFEXITED(status) && !overflowed_) exitCode_ = WEXITSTATUS(status);
}

void ChildProcess::Kill() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    exitCode_.reset();
  }
  ClosePipe();
}

void ChildProcess::ClosePipe() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace daub
