#include "app/CommandLine.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/PlayCommand.h"
#include "app/SnapshotCommand.h"
#include "boot/AppOptions.h"
#include "os/OptionChecks.h"
#include "sim/SimCommand.h"
#include "sim/SimPar.h"
#include "verify/VerifyCommandLine.h"
#ifndef DAUB_TOURNAMENT_BUILD
#include "app/DriveCommand.h"
#endif

namespace daub {
namespace {

constexpr int kBadUsage = 2;

// The options every command takes, as text until they are checked together.
struct CommonText {
  std::string dataDir;
  std::string seed;
  std::string dt;
  std::string screen;
  std::string device;
  std::string safeArea;
  bool dev = false;
};

void AddCommonOptions(CLI::App& command, CommonText& text) {
  command
      .add_option(
          "--data-dir", text.dataDir,
          "Folder for stored settings and records (default: the user's data folder; none for snapshot)")
      ->option_text("DIR");
  command
      .add_option("--seed", text.seed,
                  "Seed of the engine's random source (default: random in play, 1 headless)")
      ->option_text("N");
  command.add_option("--dt", text.dt, "Fixed frame time of headless runs (default 1/60)")
      ->option_text("SECONDS");
  command.add_option("--screen", text.screen, "Screen size in pixels (default 1080x1920)")
      ->option_text("WxH");
  command.add_option("--device", text.device, "Device model name (default Desktop)")->option_text("MODEL");
  command
      .add_option("--safe-area", text.safeArea,
                  "Pixels a notch or rounded corners take from the top and bottom edges (default 0,0)")
      ->option_text("TOP,BOTTOM");
#ifndef DAUB_TOURNAMENT_BUILD
  command.add_flag("--dev", text.dev, "Development mode: enables the development keys");
#endif
}

// Turns the texts into options; throws CLI::ValidationError with the reason.
AppOptions CheckCommon(const CommonText& text) {
  AppOptions o;
  if (!text.dataDir.empty()) {
    if (std::string why = OptionChecks::CheckDataDir(text.dataDir); !why.empty())
      throw CLI::ValidationError("--data-dir", why);
    o.dataDir = text.dataDir;
  }
  if (!text.seed.empty()) {
    const auto seed = OptionChecks::ParseSeed(text.seed);
    if (!seed)
      throw CLI::ValidationError("--seed", "'" + text.seed + "' is not a whole number from 0 to 2^64-1");
    o.seed = *seed;
  }
  if (!text.dt.empty()) {
    const auto dt = OptionChecks::ParseFrameTime(text.dt);
    if (!dt)
      throw CLI::ValidationError("--dt",
                                 "'" + text.dt + "' is not a number of seconds above 0 and at most 1");
    o.dt = *dt;
  }
  if (!text.screen.empty()) {
    const auto screen = OptionChecks::ParseScreen(text.screen);
    if (!screen) {
      throw CLI::ValidationError("--screen", "'" + text.screen + "' is not WxH with sides from " +
                                                 std::to_string(OptionChecks::kMinScreen) + " to " +
                                                 std::to_string(OptionChecks::kMaxScreen));
    }
    o.screenWidth = screen->width;
    o.screenHeight = screen->height;
  }
  if (!text.device.empty()) o.deviceModel = text.device;
  if (!text.safeArea.empty()) {
    const auto insets = OptionChecks::ParseSafeArea(text.safeArea, o.screenHeight);
    if (!insets) {
      throw CLI::ValidationError("--safe-area", "'" + text.safeArea +
                                                    "' is not TOP,BOTTOM in whole pixels from 0 that "
                                                    "together leave at least half the screen's height");
    }
    o.safeAreaTop = insets->top;
    o.safeAreaBottom = insets->bottom;
  }
  o.dev = text.dev;
  return o;
}

// An option given with an empty value ("--data-dir ''", a variable that was not set) is a
// mistake; taking it as "not given" would quietly use the defaults, the player's data folder
// among them.
void RefuseEmptyValues(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_type_size_max() == 0) continue;  // a flag
    for (const std::string& value : option->results()) {
      if (value.empty()) throw CLI::ValidationError(option->get_name(), "must not be empty");
    }
  }
}

void CheckRecordFile(const std::string& path) {
  if (path.empty()) return;
  if (std::string why = OptionChecks::CheckOutputFile(path); !why.empty())
    throw CLI::ValidationError("--record", why);
}

// "FIRST:COUNT", the share of a worker process.
void ParseWorker(const std::string& text, SimOptions& sim) {
  const auto colon = text.find(':');
  const auto first = OptionChecks::ParseSeed(text.substr(0, colon));
  const auto count =
      colon == std::string::npos ? std::nullopt : OptionChecks::ParseSeed(text.substr(colon + 1));
  if (!first || !count) throw CLI::ValidationError("--worker", "must be FIRST:COUNT");
  // Both stay within a run's matches, so adding them cannot overflow.
  const auto max = static_cast<std::uint64_t>(SimOptions::kMaxMatches);
  if (*first > max || *count > max)
    throw CLI::ValidationError("--worker", fmt::format("FIRST and COUNT must be at most {}", max));
  sim.workerFirst = static_cast<std::int64_t>(*first);
  sim.workerCount = static_cast<std::int64_t>(*count);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Daub: a timed bingo game.", "daub"};
  cli.require_subcommand(0, 1);

  CommonText rootText;
  AddCommonOptions(cli, rootText);

  CommonText playText;
  std::string playRecord;
  CLI::App* play = cli.add_subcommand("play", "Play in a window (the default)");
  AddCommonOptions(*play, playText);
  const char* failSubmitHelp = "The local tournament platform refuses every score (for testing)";
  bool rootFailSubmit = false;
  bool playFailSubmit = false;
  cli.add_flag("--platform-fail-submit", rootFailSubmit, failSubmitHelp);
  play->add_flag("--platform-fail-submit", playFailSubmit, failSubmitHelp);
  play->add_option("--record", playRecord, "Write each match's input log (for daub verify)")
      ->option_text("FILE");

#ifndef DAUB_TOURNAMENT_BUILD
  CommonText driveText;
  DriveOptions driveOptions;
  CLI::App* drive = cli.add_subcommand("drive", "JSON-lines automation on standard input and output");
  AddCommonOptions(*drive, driveText);
  drive->add_flag("--window", driveOptions.window, "Show the game in a window while driving");
  bool driveLocal = false;
  bool driveFailSubmit = false;
  drive->add_flag(
      "--local-platform", driveLocal,
      "The desktop's tournament platform (lobby and results screens) instead of the scripted one");
  drive->add_flag("--platform-fail-submit", driveFailSubmit, failSubmitHelp);
  drive->add_option("--record", driveOptions.record, "Write each match's input log (for daub verify)")
      ->option_text("FILE");
#endif

  CommonText simText;
  SimOptions simOptions;
  std::string simCash;
  std::string simWorker;
  std::string simMatchSeed;
  std::string simSeeds;
  CLI::App* sim = cli.add_subcommand("sim", "Play whole matches with a bot and print statistics");
  AddCommonOptions(*sim, simText);
  sim->add_option("--matches", simOptions.matches, "How many matches to play (not with --par)")
      ->option_text("N");
  sim->add_option("--bot", simOptions.bot, "perfect, human, idle, monkey or jitter (not with --par)")
      ->option_text("NAME");
  sim->add_flag("--par", simOptions.par,
                "Par scores: each seed's perfect-bot score and the human bot's median over --runs runs");
  sim->add_option("--seeds", simSeeds, "With --par: the match seeds, FIRST..LAST (as the lobby gives them)")
      ->option_text("A..B");
  sim->add_option("--runs", simOptions.runs, "With --par: human-bot runs per seed (default 1)")
      ->option_text("K");
  sim->add_option("--rules", simOptions.rules, "1Card (one board, the default) or 2Card")
      ->option_text("RULES");
  sim->add_option("--cash", simCash, "The match record's cash flag (default: none)")
      ->option_text("true|false");
  sim->add_option("--match-seed", simMatchSeed,
                  "Play the one match a lobby seed gives (1 to 999999); needs --matches 1")
      ->option_text("N");
  sim->add_option("--jobs", simOptions.jobs, "Worker processes (default 1)")->option_text("J");
  sim->add_flag("--json", simOptions.json, "Print the summary as one JSON object");
  sim->add_flag("--check", simOptions.check, "Check every match's invariants; exit 1 when one breaks");
  sim->add_option("--histogram", simOptions.histogram, "Write an SVG histogram of the scores")
      ->option_text("FILE.svg");
  sim->add_option("--csv", simOptions.csv, "Write one CSV row per match")->option_text("FILE");
  // How the run starts its worker processes; not for people.
  sim->add_option("--worker", simWorker)->group("");

  CommonText verifyText;
  CLI::App* verify = cli.add_subcommand("verify", "Re-play a recorded match and check its score");
  AddCommonOptions(*verify, verifyText);
  const VerifyCommandLine verifyLine(*verify, "daub verify");

  CommonText snapshotText;
  SnapshotOptions snapshotOptions;
  CLI::App* snapshot = cli.add_subcommand("snapshot", "Render a scene at a moment to a PNG, headless");
  AddCommonOptions(*snapshot, snapshotText);
  snapshot
      ->add_option("--scene", snapshotOptions.scene,
                   "Scene to open (default Init); Game begins a match (its seed is --seed) that a bot plays")
      ->option_text("NAME");
  snapshot
      ->add_option("--seconds", snapshotOptions.seconds,
                   "Seconds of game time to step before the picture (Game: from the match's start)")
      ->option_text("S")
      ->check(CLI::Range(0.0, 3600.0));
  snapshot->add_option("--out", snapshotOptions.out, "The PNG file to write")
      ->option_text("FILE.png")
      ->required();
  std::string snapshotCash;
  snapshot
      ->add_option("--rules", snapshotOptions.rules,
                   "Game: the match's rules, 1Card (one board, the default) or 2Card")
      ->option_text("RULES");
  snapshot->add_option("--cash", snapshotCash, "Game: the match record's cash flag (default: none)")
      ->option_text("true|false");
  snapshot
      ->add_option("--bot", snapshotOptions.bot,
                   "Game: who plays until the picture: perfect (the default), human, idle, monkey or jitter")
      ->option_text("NAME");

  try {
    cli.parse(argc, argv);
    RefuseEmptyValues(cli);
    for (const CLI::App* command : cli.get_subcommands()) RefuseEmptyValues(*command);
    if (snapshot->parsed()) {
      // NaN passes any range check, as every comparison with it is false.
      if (!std::isfinite(snapshotOptions.seconds))
        throw CLI::ValidationError("--seconds", "must be a number of seconds from 0 to 3600");
      const AppOptions options = CheckCommon(snapshotText);
      if (std::string why = OptionChecks::CheckOutputFile(snapshotOptions.out); !why.empty()) {
        throw CLI::ValidationError("--out", why);
      }
      if (!snapshotCash.empty()) {
        if (snapshotCash != "true" && snapshotCash != "false")
          throw CLI::ValidationError("--cash", "must be true or false");
        snapshotOptions.cash = snapshotCash == "true";
      }
      if (std::string why = CheckSnapshot(snapshotOptions); !why.empty()) throw CLI::ValidationError(why);
      return RunSnapshot(options, snapshotOptions);
    }
#ifndef DAUB_TOURNAMENT_BUILD
    if (drive->parsed()) {
      AppOptions options = CheckCommon(driveText);
      options.localPlatform = driveLocal;
      options.platformFailSubmit = driveFailSubmit;
      options.challengeBot = true;
      CheckRecordFile(driveOptions.record);
      return RunDrive(options, driveOptions, std::cin, std::cout);
    }
#endif
    if (sim->parsed()) {
      const AppOptions options = CheckCommon(simText);
      if (!simCash.empty()) {
        if (simCash != "true" && simCash != "false")
          throw CLI::ValidationError("--cash", "must be true or false");
        simOptions.cash = simCash == "true";
      }
      if (!simMatchSeed.empty()) {
        const auto seed = OptionChecks::ParseSeed(simMatchSeed);
        if (!seed) throw CLI::ValidationError("--match-seed", "'" + simMatchSeed + "' is not a whole number");
        simOptions.matchSeed = *seed;
      }
      if (!simSeeds.empty()) {
        const auto seeds = SimPar::ParseSeeds(simSeeds);
        if (!seeds)
          throw CLI::ValidationError("--seeds", "'" + simSeeds + "' is not FIRST..LAST with FIRST <= LAST");
        simOptions.parFirst = seeds->first;
        simOptions.parLast = seeds->second;
      } else if (simOptions.par) {
        throw CLI::ValidationError("--par", "needs --seeds FIRST..LAST");
      }
      if (!simWorker.empty()) ParseWorker(simWorker, simOptions);
      if (std::string why = SimCommand::Check(simOptions); !why.empty()) throw CLI::ValidationError(why);
      return SimCommand::Run(options, simOptions, std::cout, std::cerr);
    }
    if (verify->parsed()) {
      CheckCommon(verifyText);
      return verifyLine.Run(std::cin, std::cout, std::cerr);
    }
    AppOptions options = CheckCommon(play->parsed() ? playText : rootText);
    options.localPlatform = true;
    options.platformFailSubmit = play->parsed() ? playFailSubmit : rootFailSubmit;
    options.challengeBot = true;
    CheckRecordFile(playRecord);
    return RunPlay(options, playRecord);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "daub: " << e.what() << "\nRun 'daub --help' for the options.\n";
    return kBadUsage;
  } catch (const std::exception& e) {
    std::cerr << "daub: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace daub
