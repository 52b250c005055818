#include "tests/support/Spawn.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>

#include "os/SpawnChild.h"

namespace daub::test {

Spawned Spawn(const std::string& program, const std::vector<std::string>& args,
              const std::string& stderrFile) {
  // A driver that dies must fail the test, not kill the test program on its next write.
  signal(SIGPIPE, SIG_IGN);
  // Headless whatever the caller's environment says.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  SpawnStreams streams;
  streams.input.route = StreamRoute::Pipe;
  streams.output.route = StreamRoute::Pipe;
  streams.error =
      stderrFile.empty() ? ChildStream{StreamRoute::Pipe, {}} : ChildStream{StreamRoute::File, stderrFile};
  const SpawnedChild child = SpawnChild(program, args, streams);
  if (!child.Started()) throw std::runtime_error(child.failure);
  return Spawned{child.pid, child.input, child.output, child.error};
}

int WaitFor(pid_t pid, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace daub::test
