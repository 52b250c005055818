# The build id follows the tree without a reconfigure: a small program built on the build id
# library in a scratch git repository names each commit it is built at, marks a changed tree
# dirty, compiles nothing when nothing changed and only the id's source when the id changed, and
# says "unknown" for sources that are not a checkout of their own.
#   cmake -DDAUB_SOURCE_DIR=... -DWORK=... -DCXX=... -P BuildIdTest.cmake
cmake_minimum_required(VERSION 3.25)
find_program(GIT git)
find_program(NINJA ninja REQUIRED)
if(NOT GIT)
  message(STATUS "skipped: no git on this machine")  # a build from a tarball may have none
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(git)
  run(${GIT} -C "${WORK}/repo" -c user.name=Test -c user.email=test@example.invalid -c commit.gpgsign=false
      ${ARGN})
  string(STRIP "${out}" out)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Builds SOURCE in BINARY (configured the first time) and checks the program's answer and how many
# sources were compiled; a reconfigure would hide what is tested, so there must be none after the first.
function(build_and_expect source binary expected_id expected_compiles what)
  if(NOT EXISTS "${binary}/build.ninja")
    run(${CMAKE_COMMAND} -G Ninja -S "${source}" -B "${binary}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DDAUB_SOURCE_DIR=${DAUB_SOURCE_DIR}")
  endif()
  run(${CMAKE_COMMAND} --build "${binary}")
  set(log "${out}")
  if(log MATCHES "Re-running CMake")
    message(FATAL_ERROR "${what}: the build configured again\n${log}")
  endif()
  string(REGEX MATCHALL "Building CXX object[^\n]*" compiles "${log}")
  list(LENGTH compiles count)
  if(NOT count EQUAL expected_compiles)
    message(FATAL_ERROR "${what}: ${count} sources compiled, expected ${expected_compiles}\n${log}")
  endif()
  if(expected_compiles EQUAL 1 AND NOT compiles MATCHES "BuildId\\.cpp")
    message(FATAL_ERROR "${what}: compiled ${compiles}, expected only the build id's source")
  endif()
  run("${binary}/show")
  string(STRIP "${out}" id)
  if(NOT id STREQUAL "${expected_id}")
    message(FATAL_ERROR "${what}: the program says '${id}', expected '${expected_id}'")
  endif()
  message(STATUS "${what}: ${id}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/repo")
file(WRITE "${WORK}/repo/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(show VERSION 2.3.4 LANGUAGES CXX)
include(\${DAUB_SOURCE_DIR}/cmake/BuildId.cmake)
daub_build_id_library(show_id)
add_executable(show main.cpp other.cpp)
target_include_directories(show PRIVATE \${DAUB_SOURCE_DIR})
target_link_libraries(show PRIVATE show_id)
")
file(WRITE "${WORK}/repo/main.cpp" "#include <cstdio>
#include \"os/BuildId.h\"
int Other();
int main() { std::printf(\"%s+%s\\n\", daub::ProgramVersion(), daub::BuildCommit()); return Other(); }
")
file(WRITE "${WORK}/repo/other.cpp" "int Other() { return 0; }\n")
file(WRITE "${WORK}/repo/.gitignore" "build/\n")
file(WRITE "${WORK}/repo/notes.txt" "first\n")
git(init -q)
git(add -A)
git(commit -q -m first)
git(rev-parse --short HEAD)
set(first "${out}")

set(b "${WORK}/repo/build")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}" 3 "first build")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}" 0 "nothing changed")

file(WRITE "${WORK}/repo/notes.txt" "second\n")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}-dirty" 1 "a tracked file changed")
file(WRITE "${WORK}/repo/notes.txt" "first\n")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}" 1 "the change undone")
file(WRITE "${WORK}/repo/new.txt" "new\n")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}-dirty" 1 "a new file")
file(REMOVE "${WORK}/repo/new.txt")

file(WRITE "${WORK}/repo/notes.txt" "second\n")
git(add -A)
git(commit -q -m second)
git(rev-parse --short HEAD)
set(second "${out}")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${second}" 1 "committed")

git(checkout -q --detach "${first}")
build_and_expect("${WORK}/repo" "${b}" "2.3.4+${first}" 1 "the earlier commit checked out")

# Sources without their own .git, unpacked inside another checkout: not that checkout's commit.
file(MAKE_DIRECTORY "${WORK}/repo/unpacked")
foreach(f CMakeLists.txt main.cpp other.cpp)
  file(COPY "${WORK}/repo/${f}" DESTINATION "${WORK}/repo/unpacked")
endforeach()
build_and_expect("${WORK}/repo/unpacked" "${WORK}/unpacked-build" "2.3.4+unknown" 3 "not a checkout")
