// Runs a program to its end with arguments and optional standard input, capturing its output.
#pragma once

#include <string>
#include <vector>

namespace daub::test {

struct ProcessResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {}, double timeoutSeconds = 60);
// The `daub` binary of this build.
ProcessResult RunDaub(const std::vector<std::string>& args, const std::string& input = {});
// The `daub-verify` binary of this build.
ProcessResult RunDaubVerify(const std::vector<std::string>& args, const std::string& input = {});

}  // namespace daub::test
