/*
 * Checks the options, plays the matches and reports on the rows they yield. Run starts with Check,
 * then takes one of three paths: a worker's slice printed as JSON lines, the par scores, or the
 * summary with its optional files. The last two get their rows from PlayAll, which plays in this
 * process or hands the run to workers. PlayOne turns an index into a row on the in-process and
 * worker paths alike, and since the options and the index fix a match's seeds, it does not matter
 * which process plays it.
 */
#include "sim/SimCommand.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>

#include <fmt/format.h>

#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "local/LocalTournament.h"
#include "os/OptionChecks.h"
#include "sim/BotMatch.h"
#include "sim/InvariantReport.h"
#include "sim/ScoreHistogram.h"
#include "sim/SimCsv.h"
#include "sim/SimPar.h"
#include "sim/SimSeeds.h"
#include "sim/SimSummary.h"
#include "sim/SimWorkers.h"

namespace daub {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds on the steady clock, so a change of the system time cannot make a duration jump or go
// negative.
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A progress line on a terminal, for runs that take more than a moment.
// Counts matches, or whole units of `per` matches (a par seed and its runs).
class Progress {
 public:
  // `total` is given in matches and kept in whole units: 303 matches at 101 per unit show as 3
  // seeds. Whether to draw depends on the process's standard error being a terminal, whatever
  // stream `err` is.
  Progress(std::ostream& err, std::int64_t total, const char* unit = "matches", std::int64_t per = 1)
      : err_(err), total_(total / per), unit_(unit), per_(per), shown_(isatty(STDERR_FILENO) != 0) {}
  void Update(std::int64_t matchesDone) {
    if (!shown_) return;
    const double t = Since(start_);
    // Short runs draw nothing in their first second; after that there are at most ten redraws a
    // second, so drawing costs little next to the matches.
    if (t < 1.0 || t - lastDraw_ < 0.1) return;
    lastDraw_ = t;
    drawn_ = true;
    // A unit counts once its last match is done: at 101 matches per seed, 250 matches show as 2
    // seeds.
    const std::int64_t done = matchesDone / per_;
    const double rate = static_cast<double>(done) / t;
    const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
    // The carriage return overwrites the previous line, and the trailing spaces cover leftovers
    // when the new text is shorter.
    err_ << fmt::format("\rdaub sim: {}/{} {}, {:.0f} per second, {:.0f} s left   ", done, total_, unit_,
                        rate, left)
         << std::flush;
  }
  void Clear() {
    // Erases to the end of the line, but only if something was drawn, so redirected output gets no
    // escape codes.
    if (drawn_) err_ << "\r\x1b[K" << std::flush;
  }

 private:
  std::ostream& err_;
  std::int64_t total_;
  const char* unit_;
  std::int64_t per_;
  bool shown_;
  bool drawn_ = false;
  double lastDraw_ = 0;
  Clock::time_point start_ = Clock::now();
};

// The worker's command line: everything that decides a match, nothing about the report.
std::vector<std::string> WorkerArguments(const AppOptions& options, const SimOptions& sim) {
  std::vector<std::string> args{"sim"};
  if (sim.par) {
    // The whole seed range is passed on, not a share of it: a worker numbers matches as the full
    // run does, and its slice is not among these arguments.
    for (const std::string& a :
         {std::string("--par"), std::string("--seeds"), fmt::format("{}..{}", sim.parFirst, sim.parLast),
          std::string("--runs"), std::to_string(sim.runs)})
      args.push_back(a);
  } else {
    for (const std::string& a :
         {std::string("--matches"), std::to_string(sim.matches), std::string("--bot"), sim.bot})
      args.push_back(a);
  }
  // The default seed 1 must agree with the one in StartOf, or workers would play other matches
  // than a single process. For `dt`, fmt's plain format gives the shortest text that reads back to
  // the same value, so frame steps stay equal.
  for (const std::string& a : std::vector<std::string>{
           "--rules", sim.rules, "--seed", std::to_string(options.seed.value_or(1)), "--dt",
           fmt::format("{}", options.dt), "--screen",
           fmt::format("{}x{}", options.screenWidth, options.screenHeight), "--device", options.deviceModel,
           "--safe-area", fmt::format("{},{}", options.safeAreaTop, options.safeAreaBottom)})
    args.push_back(a);
  if (sim.matchSeed) {
    args.push_back("--match-seed");
    args.push_back(std::to_string(*sim.matchSeed));
  }
  // Three states must survive the trip: with no flag passed, the worker's match record has no cash
  // flag either, which differs from false.
  if (sim.cash) {
    args.push_back("--cash");
    args.push_back(*sim.cash ? "true" : "false");
  }
  if (sim.check) args.push_back("--check");
  return args;
}

bool WriteFile(const std::string& path, const std::string& what,
               const std::function<void(std::ostream&)>& write, std::ostream& err) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) write(file);
  // Closing writes out the last buffered bytes, so the test below also catches a disk that fills
  // up at the end. A file that did not open fails the same test.
  file.close();
  if (!file) {
    err << fmt::format("daub sim: the {} could not be written to {}\n", what, path);
    return false;
  }
  return true;
}

// Fills `rows` with the run's matches. On an exception it prints the message and returns false,
// and `rows` may then hold only part of the run, so callers stop there.
bool PlayAll(const AppOptions& options, const SimOptions& sim, std::int64_t matches, Progress& progress,
             std::vector<SimRow>& rows, std::ostream& err) {
  try {
    if (sim.jobs == 1) {
      rows.reserve(static_cast<std::size_t>(matches));
      for (std::int64_t i = 0; i < matches; ++i) {
        rows.push_back(SimCommand::PlayOne(options, sim, i));
        progress.Update(i + 1);
      }
    } else {
      rows = SimWorkers::Run(WorkerArguments(options, sim), matches, sim.jobs,
                             [&](std::int64_t done) { progress.Update(done); });
    }
  } catch (const std::exception& e) {
    // The progress line goes first, or the error message would be written into it.
    progress.Clear();
    err << "daub sim: " << e.what() << '\n';
    return false;
  }
  progress.Clear();
  return true;
}

}  // namespace

std::string SimCommand::CheckPar(const SimOptions& sim) {
  if (!sim.bot.empty() || sim.matches != 0 || sim.matchSeed)
    return "--par chooses its own bots and matches: drop --bot, --matches and --match-seed";
  if (sim.check || !sim.histogram.empty()) return "--check and --histogram do not go with --par";
  if (sim.rules != "1Card" && sim.rules != "2Card") return "--rules must be 1Card or 2Card";
  // A lower bound of 1 also catches --par without --seeds, where parFirst is still 0. That first
  // <= last is not tested here; SimPar::ParseSeeds refuses the reverse, and MatchCount depends on
  // it.
  if (sim.parFirst < 1 || sim.parLast > LocalTournament::kMaxSeed)
    return fmt::format("--seeds must be match seeds from 1 to {}", LocalTournament::kMaxSeed);
  if (sim.runs < 1 || sim.runs > SimPar::kMaxRuns)
    return fmt::format("--runs must be from 1 to {}", SimPar::kMaxRuns);
  // Both limits on the product's parts are tested before it is formed. Seeds 1..1000 with 100 runs
  // make 1000 * 101 = 101000 matches.
  const std::int64_t matches = SimPar::MatchCount(sim.parFirst, sim.parLast, sim.runs);
  if (matches > SimOptions::kMaxMatches)
    return fmt::format("--seeds and --runs make {} matches; at most {}", matches, SimOptions::kMaxMatches);
  // The slice's end is exclusive and may equal the match count: of 300 matches, first 200 with
  // count 100 passes and count 101 does not.
  if (sim.workerFirst &&
      (*sim.workerFirst < 0 || sim.workerCount < 0 || *sim.workerFirst + sim.workerCount > matches))
    return "--worker must name matches of the run";
  return {};
}

// Gives the first problem found. The tests shared by both modes come before the branch to
// CheckPar, the others after it.
std::string SimCommand::Check(const SimOptions& sim) {
  // An option counts as given when it differs from its default, so `--runs 1` without --par is
  // accepted.
  if (!sim.par && (sim.parLast != 0 || sim.runs != 1)) return "--seeds and --runs go with --par";
  if (sim.jobs < 1 || sim.jobs > SimOptions::kMaxJobs)
    return fmt::format("--jobs must be from 1 to {}", SimOptions::kMaxJobs);
  if (!sim.csv.empty()) {
    if (std::string why = OptionChecks::CheckOutputFile(sim.csv); !why.empty())
      return fmt::format("--csv: {}", why);
  }
  if (sim.par) return CheckPar(sim);
  if (sim.bot.empty()) return "--bot is required (or --par)";
  if (sim.matches < 1 || sim.matches > SimOptions::kMaxMatches)
    return fmt::format("--matches must be from 1 to {}", SimOptions::kMaxMatches);
  // A throwaway bot is made just to test the name; its seed of 0 plays no part in the run.
  if (!BotFactory::Make(sim.bot, 0)) {
    std::string names;
    for (const std::string& n : BotFactory::Names()) names += (names.empty() ? "" : ", ") + n;
    return fmt::format("--bot '{}' is not a bot; the bots are {}", sim.bot, names);
  }
  if (sim.rules != "1Card" && sim.rules != "2Card") return "--rules must be 1Card or 2Card";
  if (sim.matchSeed) {
    if (*sim.matchSeed < 1 || *sim.matchSeed > LocalTournament::kMaxSeed)
      return fmt::format("--match-seed must be from 1 to {}", LocalTournament::kMaxSeed);
    // StartOf uses a fixed match seed for any index, so a second match would only repeat the
    // first.
    if (sim.matches != 1) return "--match-seed plays one match: --matches must be 1";
  }
  for (const auto& [path, option] : {std::pair{sim.histogram, "--histogram"}}) {
    if (path.empty()) continue;
    if (std::string why = OptionChecks::CheckOutputFile(path); !why.empty())
      return fmt::format("{}: {}", option, why);
  }
  if (sim.workerFirst &&
      (*sim.workerFirst < 0 || sim.workerCount < 0 || *sim.workerFirst + sim.workerCount > sim.matches))
    return "--worker must name matches of the run";
  return {};
}

int SimCommand::RunPar(const AppOptions& options, const SimOptions& sim, std::ostream& out,
                       std::ostream& err) {
  const Clock::time_point start = Clock::now();
  const std::int64_t matches = SimPar::MatchCount(sim.parFirst, sim.parLast, sim.runs);
  // Progress is shown in seeds, each being one perfect run plus the human runs.
  Progress progress(err, matches, "seeds", 1 + sim.runs);
  std::vector<SimRow> rows;
  if (!PlayAll(options, sim, matches, progress, rows, err)) return 1;
  const std::vector<ParRow> par = SimPar::Reduce(rows, sim.parFirst, sim.runs);
  const double seconds = Since(start);

  bool written = true;
  // A CSV that cannot be written does not stop the output below; it only turns the exit status
  // into 1.
  if (!sim.csv.empty())
    written = WriteFile(
        sim.csv, "CSV", [&](std::ostream& f) { SimPar::WriteCsv(f, par); }, err);
  if (sim.json) {
    nlohmann::json json = SimPar::ToJson(par, sim.rules, sim.runs);
    // More jobs than matches would overstate the work sharing: 8 jobs for 3 matches are reported
    // as 3.
    json["jobs"] = static_cast<int>(std::min<std::int64_t>(sim.jobs, matches));
    json["wallSeconds"] = seconds;
    json["seedsPerSecond"] = seconds > 0 ? static_cast<double>(par.size()) / seconds : 0;
    out << json.dump() << '\n';
  } else {
    SimPar::WriteCsv(out, par);
  }
  out.flush();
  return written && out ? 0 : 1;
}

MatchStart SimCommand::StartOf(const AppOptions& options, const SimOptions& sim, std::int64_t index) {
  return StartOfSeed(options, sim, sim.matchSeed.value_or(SimSeeds::Match(options.seed.value_or(1), index)),
                     index);
}

MatchStart SimCommand::StartOfSeed(const AppOptions& options, const SimOptions& sim, std::uint64_t seed,
                                   std::int64_t index) {
  MatchStart start;
  start.match.seed = seed;
  start.match.rules = {{"mode", sim.rules}};
  start.match.cash = sim.cash;
  // Ids count from 1, so index 0 is "sim-1".
  start.match.matchId = fmt::format("sim-{}", index + 1);
  // The engine's random state comes from the match seed alone, so earlier matches in the same
  // process leave no trace in it.
  start.engineRandom = Pcg32(SimSeeds::Engine(start.match.seed)).GetState();
  start.screen.width = options.screenWidth;
  start.screen.height = options.screenHeight;
  start.screen.deviceModel = options.deviceModel;
  start.screen.safeArea.top = options.safeAreaTop;
  start.screen.safeArea.bottom = options.safeAreaBottom;
  return start;
}

SimRow SimCommand::PlayOne(const AppOptions& options, const SimOptions& sim, std::int64_t index) {
  if (sim.par) {
    // Each run is the match a single `--match-seed` run plays, with its own bot.
    const SimPar::Play play = SimPar::PlayOf(sim.parFirst, sim.runs, index);
    // Index 0 gives the match the id "sim-1", as in a single run; the row below still carries the
    // index within the whole run.
    const MatchStart start = StartOfSeed(options, sim, play.seed, 0);
    const std::uint64_t botSeed =
        play.perfect ? SimSeeds::Bot(play.seed) : SimPar::HumanBotSeed(play.seed, play.humanRun);
    BotMatch match(start, BotFactory::Make(play.perfect ? "perfect" : "human", botSeed), options.dt);
    // No invariant checks here, since CheckPar refuses --check together with --par.
    const MatchOutcome outcome = match.Run(BotMatch::kDefaultMaxFrames, false);
    return SimRow::FromMatch(index, play.seed, sim.rules == "2Card" ? 2 : 1, outcome);
  }
  const MatchStart start = StartOf(options, sim, index);
  BotMatch match(start, BotFactory::Make(sim.bot, SimSeeds::Bot(start.match.seed)), options.dt);
  const MatchOutcome outcome = match.Run(BotMatch::kDefaultMaxFrames, sim.check);
  // FromMatch reads the score ledger from shared static state, so the row must be taken before
  // another match is played.
  return SimRow::FromMatch(index, start.match.seed, sim.rules == "2Card" ? 2 : 1, outcome);
}

int SimCommand::Run(const AppOptions& options, const SimOptions& sim, std::ostream& out, std::ostream& err) {
  if (std::string why = Check(sim); !why.empty()) {
    err << "daub sim: " << why << '\n';
    return 2;
  }
  // Nothing is read back in a simulation: no log lines, kept or shown.
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);

  // This comes before the par branch, so a par worker also prints plain rows and leaves the
  // reduction to its parent. Each row is flushed at once, so it can be read as soon as its match
  // ends.
  if (sim.workerFirst) {
    for (std::int64_t i = *sim.workerFirst; i < *sim.workerFirst + sim.workerCount; ++i)
      out << PlayOne(options, sim, i).ToJson().dump() << '\n' << std::flush;
    return out ? 0 : 1;
  }

  if (sim.par) return RunPar(options, sim, out, err);

  const Clock::time_point start = Clock::now();
  Progress progress(err, sim.matches);
  std::vector<SimRow> rows;
  if (!PlayAll(options, sim, sim.matches, progress, rows, err)) return 1;

  SimSummary summary = SimSummary::From(rows);
  summary.bot = sim.bot;
  summary.rules = sim.rules;
  summary.cash = sim.cash;
  summary.seed = options.seed.value_or(1);
  summary.matchSeed = sim.matchSeed;
  summary.jobs = static_cast<int>(std::min<std::int64_t>(sim.jobs, sim.matches));
  summary.wallSeconds = Since(start);
  summary.matchesPerSecond =
      summary.wallSeconds > 0 ? static_cast<double>(rows.size()) / summary.wallSeconds : 0;

  bool written = true;
  if (!sim.histogram.empty()) {
    std::vector<int> totals;
    for (const SimRow& r : rows) totals.push_back(r.total);
    const std::string title = fmt::format("Daub: total score of {} matches, bot {}, {}", rows.size(), sim.bot,
                                          sim.rules == "2Card" ? "two boards" : "one board");
    // WriteFile stands left of `&&` so that it runs whatever `written` holds: a failed histogram
    // does not keep the CSV from being written, and the failure is still remembered.
    written = WriteFile(
                  sim.histogram, "histogram",
                  [&](std::ostream& f) {
                    f << ScoreHistogram::Svg(totals, title, summary.scoreMean, summary.scoreP50);
                  },
                  err) &&
              written;
  }
  if (!sim.csv.empty())
    written = WriteFile(
                  sim.csv, "CSV", [&](std::ostream& f) { SimCsv::Write(f, rows); }, err) &&
              written;

  const InvariantReport invariants = InvariantReport::Of(rows);
  if (sim.json) {
    nlohmann::json json = summary.ToJson();
    if (sim.check) invariants.AddTo(json);
    out << json.dump() << '\n';
  } else {
    out << summary.ToText();
    if (sim.check) out << invariants.ToText();
  }
  out.flush();
  // Broken invariants fail the run only after the report naming them has been printed.
  if (sim.check && !invariants.Held()) return 1;
  return written ? 0 : 1;
}

}  // namespace daub
