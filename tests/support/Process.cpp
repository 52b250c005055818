#include "tests/support/Process.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/Spawn.h"

namespace daub::test {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, double timeoutSeconds) {
  Spawned s = Spawn(program, args);
  ProcessResult result;
  std::size_t written = 0;
  if (input.empty()) {
    close(s.in);
    s.in = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // Feed and drain at once, so neither side blocks on a full pipe.
  while ((s.out >= 0 || s.err >= 0) && std::chrono::steady_clock::now() < deadline) {
    pollfd fds[3];
    int n = 0;
    if (s.out >= 0) fds[n++] = {s.out, POLLIN, 0};
    if (s.err >= 0) fds[n++] = {s.err, POLLIN, 0};
    if (s.in >= 0) fds[n++] = {s.in, POLLOUT, 0};
    if (poll(fds, static_cast<nfds_t>(n), 100) <= 0) continue;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == s.in) {
        const ssize_t w = write(s.in, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        if (w <= 0 || written == input.size()) {
          close(s.in);
          s.in = -1;
        }
        continue;
      }
      char buffer[4096];
      const ssize_t r = read(fds[i].fd, buffer, sizeof(buffer));
      int& fd = fds[i].fd == s.out ? s.out : s.err;
      std::string& sink = fds[i].fd == s.out ? result.out : result.err;
      if (r > 0) {
        sink.append(buffer, static_cast<std::size_t>(r));
      } else {
        close(fd);
        fd = -1;
      }
    }
  }
  for (int fd : {s.in, s.out, s.err}) {
    if (fd >= 0) close(fd);
  }
  const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
  result.exitStatus = WaitFor(s.pid, left > 1 ? left : 1);
  return result;
}

ProcessResult RunDaub(const std::vector<std::string>& args, const std::string& input) {
  return RunProcess(DAUB_BINARY, args, input);
}

ProcessResult RunDaubVerify(const std::vector<std::string>& args, const std::string& input) {
  return RunProcess(DAUB_VERIFY_BINARY, args, input);
}

}  // namespace daub::test
