// The options of `daub verify` and of daub-verify, which takes the same: FILE, --match-record,
// --json and --batch. Added to a CLI11 command, checked together once it is parsed.
#pragma once

#include <iosfwd>
#include <string>

#include <CLI/CLI.hpp>

#include "verify/VerifyCommand.h"

namespace daub {

class VerifyCommandLine {
 public:
  // Binds the options to this object, which must outlive the parse.
  VerifyCommandLine(CLI::App& command, std::string program);
  VerifyCommandLine(const VerifyCommandLine&) = delete;
  VerifyCommandLine& operator=(const VerifyCommandLine&) = delete;

  // Runs what was asked; throws CLI::ValidationError for options that do not go together.
  int Run(std::istream& in, std::ostream& out, std::ostream& err) const;

 private:
  std::string file_;
  std::string record_;
  const CLI::Option* fileOption_ = nullptr;
  const CLI::Option* recordOption_ = nullptr;
  bool json_ = false;
  bool batch_ = false;
  std::string program_;
};

}  // namespace daub
