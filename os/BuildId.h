// Which build this program is: the project's version and the commit its sources came from. The
// definitions are written at build time (cmake/WriteBuildId.cmake), so that a build after a
// checkout names the new commit and compiles only that one source.
#pragma once

namespace daub {

// The project's version, "0.1.0".
const char* ProgramVersion();
// The short commit hash, with "-dirty" when the tree had uncommitted changes ("abc1234-dirty"),
// or "unknown" when the sources are not a git checkout.
const char* BuildCommit();

}  // namespace daub
