// Starts a program from an argument list (no shell), each standard stream inherited, piped back to
// us, read from /dev/null or sent to a file. Every pipe is made close-on-exec, so a child only ever
// holds its own three streams: no later child keeps an earlier child's pipe open.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace daub {

enum class StreamRoute { Inherit, Pipe, Null, File };

struct ChildStream {
  StreamRoute route = StreamRoute::Inherit;
  std::string file;  // for File: read for standard input, else written (created, emptied)
};

struct SpawnStreams {
  ChildStream input;
  ChildStream output;
  ChildStream error;
};

struct SpawnedChild {
  pid_t pid = -1;
  // Our ends of the piped streams (write end of its input, read ends of the others), else -1.
  int input = -1;
  int output = -1;
  int error = -1;
  std::string failure;  // why it did not start, when it did not

  bool Started() const { return pid > 0; }
};

SpawnedChild SpawnChild(const std::string& program, const std::vector<std::string>& args,
                        const SpawnStreams& streams);

}  // namespace daub
