// The one executable, `daub`: play, drive, sim, verify and snapshot.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return daub::RunCommandLine(argc, argv); }
