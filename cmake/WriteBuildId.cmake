# Writes the build id source (os/BuildId.h): the commit SOURCE_DIR is at, "-dirty" when a tracked
# file differs from it or a new file is there (the build globs every source, so a new one counts),
# "unknown" when SOURCE_DIR is not the top of a git checkout (a tarball, even one unpacked inside
# another repository). Run at every build; it rewrites OUT only when the id changed, so an
# unchanged tree recompiles nothing and a new commit recompiles this one file.
#   cmake -DSOURCE_DIR=... -DVERSION=0.1.0 -DOUT=.../BuildId.cpp -P WriteBuildId.cmake
set(commit "unknown")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel --short HEAD
                  OUTPUT_VARIABLE answer RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" answer "${answer}")
  list(LENGTH answer parts)
  if(NOT failed AND parts EQUAL 2)
    list(GET answer 0 top)
    list(GET answer 1 head)
    file(REAL_PATH "${SOURCE_DIR}" source)
    file(REAL_PATH "${top}" top)
    if(top STREQUAL source AND head MATCHES "^[0-9a-f]+$")
      set(commit "${head}")
      # No optional locks: a build must not hold the index lock against the developer's git.
      execute_process(COMMAND "${GIT_EXECUTABLE}" --no-optional-locks -C "${SOURCE_DIR}" status --porcelain
                      OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
      # A status that cannot be read cannot vouch for a clean tree.
      if(failed OR NOT changes STREQUAL "")
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
endif()

set(text "// Written by cmake/WriteBuildId.cmake at build time.
#include \"os/BuildId.h\"

namespace daub {

const char* ProgramVersion() { return \"${VERSION}\"; }
const char* BuildCommit() { return \"${commit}\"; }

}  // namespace daub
")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
  message(STATUS "Build id: ${VERSION}+${commit}")
endif()
