#include "app/core/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <sys/wait.h>

extern char** environ;

namespace daub {

ChildProcess::~ChildProcess() { Kill(); }

std::string ChildProcess::SelfPath() {
  std::error_code ec;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                         std::size_t maxOutput) {
  Kill();
  output_.clear();
  overflowed_ = false;
  exitCode_.reset();
  maxOutput_ = maxOutput;
  if (program.empty()) return false;
  int fds[2];
  // Close-on-exec, so no other child we start holds this pipe open.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  pid_ = pid;
  fd_ = fds[0];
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
