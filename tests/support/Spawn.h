// Starts a program with pipes to its standard input and output (POSIX).
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace daub::test {

struct Spawned {
  pid_t pid = -1;
  int in = -1;   // write end of its standard input
  int out = -1;  // read end of its standard output
  int err = -1;  // read end of its standard error, unless it goes to a file
};

// `stderrFile` empty: standard error comes back through a pipe too.
Spawned Spawn(const std::string& program, const std::vector<std::string>& args,
              const std::string& stderrFile = {});
// Waits up to `seconds` for the process; kills it after that. Returns the exit status, or -1.
int WaitFor(pid_t pid, double seconds);

}  // namespace daub::test
