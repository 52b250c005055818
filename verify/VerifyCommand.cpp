#include "verify/VerifyCommand.h"

#include <ostream>

#include "verify/VerifyBatch.h"

namespace daub {

int VerifyCommand::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                       const VerifyOptions& options) {
  VerifyRequest request;
  request.logPath = file;
  request.recordPath = options.matchRecord;
  const VerifyReport report = Verification::Run(request);
  for (const std::string& note : report.notes) err << options.program << ": " << note << '\n';
  if (options.json) {
    out << report.verdict.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else if (report.status != kBadFile) {
    // A bad file's reason is on standard error, and nothing else is written.
    out << Verification::Text(report);
  }
  return report.status;
}

int VerifyCommand::RunBatch(std::istream& in, std::ostream& out) { return VerifyBatch::Run(in, out); }

}  // namespace daub
