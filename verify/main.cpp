// daub-verify: `daub verify` alone, for a server. It links the headless game and nothing of the
// window, the sound or the driver, so it runs where no display or sound library is installed.
#include <iostream>

#include <CLI/CLI.hpp>

#include "verify/VerifyCommandLine.h"

int main(int argc, char** argv) {
  CLI::App cli{"daub-verify: re-play a recorded Daub match and check its score.", "daub-verify"};
  const daub::VerifyCommandLine verify(cli, "daub-verify");
  try {
    cli.parse(argc, argv);
    return verify.Run(std::cin, std::cout, std::cerr);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "daub-verify: " << e.what() << "\nRun 'daub-verify --help' for the options.\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "daub-verify: " << e.what() << '\n';
    return 1;
  }
}
