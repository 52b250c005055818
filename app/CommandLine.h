// The command line of `daub`: play (the default), drive, sim, verify and snapshot.
// Exit status 2 for bad options, with the reason on standard error and nothing written.
#pragma once

namespace daub {

int RunCommandLine(int argc, char** argv);

}  // namespace daub
