#include "sim/SimWorkers.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/wait.h>

#include "os/SelfPath.h"
#include "os/SpawnChild.h"

namespace daub {
namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string buffer;
  std::int64_t first = 0;
  std::int64_t count = 0;
  std::int64_t received = 0;
};

// Our end of the worker's standard output is close-on-exec, so the workers started after it
// cannot hold it open.
void Start(Worker& w, const std::string& program, const std::vector<std::string>& args) {
  SpawnStreams streams;
  streams.output.route = StreamRoute::Pipe;
  const SpawnedChild child = SpawnChild(program, args, streams);
  if (!child.Started()) throw std::runtime_error(fmt::format("cannot start a worker: {}", child.failure));
  w.pid = child.pid;
  w.fd = child.output;
}

void TakeLines(Worker& w, std::vector<SimRow>& rows) {
  std::size_t start = 0;
  for (std::size_t nl; (nl = w.buffer.find('\n', start)) != std::string::npos; start = nl + 1) {
    const std::string line = w.buffer.substr(start, nl - start);
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded())
      throw std::runtime_error("a worker sent a line that is not JSON: " + line.substr(0, 80));
    SimRow row;
    try {
      row = SimRow::FromJson(json);
    } catch (const std::invalid_argument& e) {
      throw std::runtime_error(fmt::format("a worker sent a bad row: {}", e.what()));
    }
    if (row.index < w.first || row.index >= w.first + w.count)
      throw std::runtime_error(fmt::format("a worker sent match {}, outside its share", row.index));
    rows.push_back(std::move(row));
    ++w.received;
  }
  w.buffer.erase(0, start);
}

}  // namespace

std::vector<SimRow> SimWorkers::Run(const std::vector<std::string>& arguments, std::int64_t matches, int jobs,
                                    const std::function<void(std::int64_t)>& progress) {
  const std::string program = SelfPath().string();
  if (program.empty()) throw std::runtime_error("cannot find the running program to start workers");
  jobs = static_cast<int>(std::clamp<std::int64_t>(jobs, 1, std::max<std::int64_t>(matches, 1)));
  std::vector<Worker> workers(static_cast<std::size_t>(jobs));
  // Contiguous shares, the first ones one match larger when the split is uneven.
  std::int64_t next = 0;
  for (int j = 0; j < jobs; ++j) {
    Worker& w = workers[static_cast<std::size_t>(j)];
    w.first = next;
    w.count = matches / jobs + (j < matches % jobs ? 1 : 0);
    next += w.count;
    std::vector<std::string> args = arguments;
    args.push_back("--worker");
    args.push_back(fmt::format("{}:{}", w.first, w.count));
    Start(w, program, args);
  }

  std::vector<SimRow> rows;
  rows.reserve(static_cast<std::size_t>(matches));
  std::string error;
  std::size_t open = workers.size();
  char chunk[1 << 16];
  while (open > 0) {
    std::vector<pollfd> fds;
    std::vector<Worker*> who;
    for (Worker& w : workers) {
      if (w.fd < 0) continue;
      fds.push_back({w.fd, POLLIN, 0});
      who.push_back(&w);
    }
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      error = fmt::format("waiting for the workers failed: {}", std::strerror(errno));
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      Worker& w = *who[i];
      const ssize_t n = read(w.fd, chunk, sizeof chunk);
      if (n > 0) {
        w.buffer.append(chunk, static_cast<std::size_t>(n));
        try {
          TakeLines(w, rows);
        } catch (const std::runtime_error& e) {
          if (error.empty()) error = e.what();
        }
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(w.fd);
      w.fd = -1;
      --open;
    }
    if (!error.empty()) break;
    if (progress) progress(static_cast<std::int64_t>(rows.size()));
  }

  for (Worker& w : workers) {
    if (w.fd >= 0) {
      close(w.fd);
      kill(w.pid, SIGTERM);
    }
    int status = 0;
    waitpid(w.pid, &status, 0);
    if (error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      error = fmt::format("a worker (matches {} to {}) failed", w.first, w.first + w.count - 1);
    if (error.empty() && w.received != w.count)
      error = fmt::format("a worker sent {} of its {} matches", w.received, w.count);
  }
  if (!error.empty()) throw std::runtime_error(error);
  std::sort(rows.begin(), rows.end(), [](const SimRow& a, const SimRow& b) { return a.index < b.index; });
  return rows;
}

}  // namespace daub
