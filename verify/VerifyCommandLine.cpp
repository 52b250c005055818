#include "verify/VerifyCommandLine.h"

#include <utility>

namespace daub {

VerifyCommandLine::VerifyCommandLine(CLI::App& command, std::string program) : program_(std::move(program)) {
  fileOption_ = command.add_option("FILE", file_, "The input log (from --record); not with --batch");
  recordOption_ =
      command
          .add_option(
              "--match-record", record_,
              "The platform's record of the match ({\"seed\": N, \"rules\": {...}, \"cash\": ..., "
              "\"matchId\": ..., \"nonce\": ..., \"elapsedSeconds\": S}); the log's header must match it")
          ->option_text("RECORD");
  command.add_flag("--json", json_, "Print the verdict as one JSON object");
  command.add_flag("--batch", batch_,
                   "Verify one JSON request a line from standard input, one verdict line each (JSON)");
}

int VerifyCommandLine::Run(std::istream& in, std::ostream& out, std::ostream& err) const {
  // An empty value is a mistake (an unset variable), never "not given".
  if (fileOption_->count() > 0 && file_.empty()) throw CLI::ValidationError("FILE", "must not be empty");
  if (recordOption_->count() > 0 && record_.empty())
    throw CLI::ValidationError("--match-record", "must not be empty");
  if (batch_) {
    if (!file_.empty() || !record_.empty()) {
      throw CLI::ValidationError(
          "--batch", "takes every log and match record from standard input, not FILE or --match-record");
    }
    return VerifyCommand::RunBatch(in, out);
  }
  if (file_.empty()) throw CLI::ValidationError("FILE", "the input log is required (or --batch)");
  VerifyOptions options;
  if (!record_.empty()) options.matchRecord = record_;
  options.json = json_;
  options.program = program_;
  return VerifyCommand::Run(file_, out, err, options);
}

}  // namespace daub
