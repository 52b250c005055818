#include "os/SpawnChild.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace daub {
namespace {

// Our end and the child's end of each of its three streams (descriptors 0, 1, 2).
struct StreamEnds {
  std::array<int, 3> ours{-1, -1, -1};
  std::array<int, 3> theirs{-1, -1, -1};

  void CloseTheirs() {
    for (int& fd : theirs) {
      if (fd >= 0) close(fd);
      fd = -1;
    }
  }
  void CloseAll() {
    CloseTheirs();
    for (int& fd : ours) {
      if (fd >= 0) close(fd);
      fd = -1;
    }
  }
};

std::string Failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Both ends close-on-exec: the child gets its end as a plain 0, 1 or 2 through dup2, and nothing
// else we start ever inherits either end.
bool MakePipes(const std::array<const ChildStream*, 3>& plan, StreamEnds& ends, std::string& failure) {
  for (int fd = 0; fd < 3; ++fd) {
    if (plan[fd]->route != StreamRoute::Pipe) continue;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
      failure = Failure("cannot make a pipe", errno);
      return false;
    }
    const bool childReads = fd == STDIN_FILENO;
    ends.theirs[fd] = childReads ? pipeFds[0] : pipeFds[1];
    ends.ours[fd] = childReads ? pipeFds[1] : pipeFds[0];
  }
  return true;
}

void PlanStreams(const std::array<const ChildStream*, 3>& plan, const StreamEnds& ends,
                 posix_spawn_file_actions_t& actions) {
  for (int fd = 0; fd < 3; ++fd) {
    const ChildStream& stream = *plan[fd];
    const bool reads = fd == STDIN_FILENO;
    switch (stream.route) {
      case StreamRoute::Inherit:
        break;
      case StreamRoute::Pipe:
        posix_spawn_file_actions_adddup2(&actions, ends.theirs[fd], fd);
        break;
      case StreamRoute::Null:
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", reads ? O_RDONLY : O_WRONLY, 0);
        break;
      case StreamRoute::File:
        posix_spawn_file_actions_addopen(&actions, fd, stream.file.c_str(),
                                         reads ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
    }
  }
}

}  // namespace

SpawnedChild SpawnChild(const std::string& program, const std::vector<std::string>& args,
                        const SpawnStreams& streams) {
  SpawnedChild child;
  if (program.empty()) {
    child.failure = "no program to start";
    return child;
  }
  const std::array<const ChildStream*, 3> plan{&streams.input, &streams.output, &streams.error};
  StreamEnds ends;
  if (!MakePipes(plan, ends, child.failure)) {
    ends.CloseAll();
    return child;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  PlanStreams(plan, ends, actions);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ends.CloseTheirs();
  if (rc != 0) {
    ends.CloseAll();
    child.failure = Failure("cannot start " + program, rc);
    return child;
  }
  child.pid = pid;
  child.input = ends.ours[STDIN_FILENO];
  child.output = ends.ours[STDOUT_FILENO];
  child.error = ends.ours[STDERR_FILENO];
  return child;
}

}  // namespace daub
