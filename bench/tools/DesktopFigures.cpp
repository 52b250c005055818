// The desktop client's figures, measured on this machine against an empty SDL window:
//   - time from launch to the first frame on screen (`daub play`; goal at most 150 ms),
//   - resident memory on the menu and during a match (goal at most 40 MB above the empty window),
//   - CPU time per frame over a whole match played in a window (goal at most 2 ms at 60 fps).
// A scripted player plays the match through `daub drive --window --local-platform`, daubing
// every called number. Run it through bench/desktop-figures.sh, which supplies a display.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "os/SpawnChild.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Child {
  pid_t pid = -1;
  FILE* in = nullptr;   // its standard input
  FILE* out = nullptr;  // its standard output
  FILE* err = nullptr;  // its standard error
};

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Child Launch(const std::vector<std::string>& argv) {
  daub::SpawnStreams streams;
  streams.input.route = daub::StreamRoute::Pipe;
  streams.output.route = daub::StreamRoute::Pipe;
  streams.error.route = daub::StreamRoute::Pipe;
  setenv("DAUB_LAUNCH_TIME_NS", std::to_string(NowNs()).c_str(), 1);
  const daub::SpawnedChild started =
      daub::SpawnChild(argv.at(0), std::vector<std::string>(argv.begin() + 1, argv.end()), streams);
  if (!started.Started()) return {};
  Child c;
  c.pid = started.pid;
  c.in = fdopen(started.input, "w");
  c.out = fdopen(started.output, "r");
  c.err = fdopen(started.error, "r");
  return c;
}

void Stop(Child& c) {
  if (c.pid <= 0) return;
  kill(c.pid, SIGTERM);
  waitpid(c.pid, nullptr, 0);
  for (FILE* f : {c.in, c.out, c.err}) {
    if (f != nullptr) fclose(f);
  }
  c = {};
}

std::optional<std::string> ReadLine(FILE* f) {
  std::string line;
  for (int ch; (ch = fgetc(f)) != EOF;) {
    if (ch == '\n') return line;
    line.push_back(static_cast<char>(ch));
  }
  if (line.empty()) return std::nullopt;
  return line;
}

// Reads standard error until the first-frame line; returns its milliseconds.
std::optional<double> FirstFrame(Child& c) {
  while (auto line = ReadLine(c.err)) {
    const auto at = line->find("First frame on screen ");
    if (at != std::string::npos) return std::stod(line->substr(at + 22));
  }
  return std::nullopt;
}

// Resident memory in MB: all of it, and the part that is the process's own (heap, stacks,
// textures in the software GL driver) rather than pages of shared libraries.
struct Resident {
  double total = 0;
  double anon = 0;
};

Resident RssMb(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  Resident r;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) r.total = std::stod(line.substr(6)) / 1024.0;
    if (line.rfind("RssAnon:", 0) == 0) r.anon = std::stod(line.substr(8)) / 1024.0;
  }
  return r;
}

// CPU seconds (user + system) of a process, or of one of its threads.
double CpuSeconds(const std::string& statFile) {
  std::ifstream in(statFile);
  std::string stat;
  std::getline(in, stat);
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Driver {
  Child child;
  json Cmd(const std::string& cmd, json fields = json::object()) {
    fields["cmd"] = cmd;
    std::fputs((fields.dump() + "\n").c_str(), child.in);
    std::fflush(child.in);
    const auto line = ReadLine(child.out);
    if (!line) throw std::runtime_error("the driver went away during '" + cmd + "'");
    return json::parse(*line);
  }
};

// Drains a child's standard error in the background, so a chatty log never blocks it.
std::thread Drain(FILE* f) {
  return std::thread([f] {
    while (ReadLine(f)) {
    }
  });
}

struct MatchFigures {
  int cards = 1;
  long long frames = 0;
  double wall = 0;
  double cpu = 0;
  double mainThreadCpu = 0;
  Resident rss;
};

// From the menu through the lobby into a match, then to its end, daubing every called number.
MatchFigures PlayMatch(const std::string& daub, const std::filesystem::path& data, int cards) {
  MatchFigures m;
  m.cards = cards;
  Driver driver{Launch({daub, "drive", "--window", "--local-platform", "--data-dir", data.string()})};
  auto drain = Drain(driver.child.err);
  try {
    driver.Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
    driver.Cmd("step", {{"seconds", 2}});
    driver.Cmd("tap", {{"path", "PlayButton"}});
    driver.Cmd("until", {{"condition", {{"scene", "PlatformLobby"}}}, {"maxSeconds", 5}});
    driver.Cmd("step", {{"seconds", 0.5}});
    driver.Cmd("tap", {{"path", cards == 2 ? "TwoCardsButton" : "OneCardButton"}});
    driver.Cmd("tap", {{"path", "StartMatchButton"}});
    driver.Cmd("until", {{"condition", {{"scene", "Game"}}}, {"maxSeconds", 5}});
    driver.Cmd("step", {{"seconds", 1.5}});
    driver.Cmd("tap", {{"path", "IntoThemeStartBtn"}});
    const json started = driver.Cmd("until", {{"condition", {{"clockStarted", true}}}, {"maxSeconds", 10}});
    const long long firstFrame = started["frame"].get<long long>();
    const std::string proc = fmt::format("/proc/{}/stat", driver.child.pid);
    const std::string mainThread = fmt::format("/proc/{}/task/{}/stat", driver.child.pid, driver.child.pid);
    const double cpu0 = CpuSeconds(proc);
    const double main0 = CpuSeconds(mainThread);
    const auto t0 = Clock::now();
    long long lastFrame = firstFrame;
    for (int step = 0; step < 1000; ++step) {
      const json st = driver.Cmd("state");
      if (st["match"]["gameIsFinished"] == true) break;
      const int inView = st["match"]["activeBoardID"].get<int>();
      std::set<int> called;
      for (const auto& n : st["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
      for (const auto& b : st["boards"]) {
        if (b["boardID"].get<int>() != inView) continue;
        for (std::size_t c = 0; c < 25; ++c) {
          if (called.contains(b["numbers"][c].get<int>()) && b["cells"][c]["look"] == "open") {
            driver.Cmd("tap", {{"path", fmt::format("Board_{}/Button_{}", inView, c)}});
          }
        }
      }
      if (st["ui"]["bingoButtonSprite"] == 1) driver.Cmd("tap", {{"path", "BingoButton"}});
      // Two cards: switch now and then, as a player does.
      if (cards == 2 && step % 20 == 19) {
        driver.Cmd("tap", {{"path", fmt::format("SelectBoardButton_{}", 1 - inView)}});
      }
      lastFrame = driver.Cmd("step", {{"seconds", 0.5}})["frame"].get<long long>();
      if (const Resident now = RssMb(driver.child.pid); now.total > m.rss.total) m.rss = now;
    }
    m.wall = std::chrono::duration<double>(Clock::now() - t0).count();
    m.cpu = CpuSeconds(proc) - cpu0;
    m.mainThreadCpu = CpuSeconds(mainThread) - main0;
    m.frames = lastFrame - firstFrame;
    driver.Cmd("quit");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "desktop_figures: %s\n", e.what());
  }
  waitpid(driver.child.pid, nullptr, 0);
  drain.join();
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_figures DAUB EMPTY_WINDOW\n");
    return 2;
  }
  const std::string daub = argv[1];
  const std::string empty = argv[2];
  const auto data = std::filesystem::temp_directory_path() / fmt::format("daub-figures-{}", getpid());
  std::filesystem::create_directories(data);
  constexpr int kRuns = 7;

  // 1. Start-up, and memory at rest, of the empty window and of the game's menu.
  std::vector<double> emptyFirst;
  std::vector<double> daubFirst;
  Resident emptyRss;
  Resident menuRss;
  for (int run = 0; run < kRuns; ++run) {
    Child e = Launch({empty});
    if (auto ms = FirstFrame(e)) emptyFirst.push_back(*ms);
    auto drainE = Drain(e.err);
    if (run == 0) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      emptyRss = RssMb(e.pid);
    }
    Stop(e);
    drainE.join();
    Child d = Launch({daub, "play", "--data-dir", (data / "play").string()});
    if (auto ms = FirstFrame(d)) daubFirst.push_back(*ms);
    auto drainD = Drain(d.err);
    if (run == 0) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      menuRss = RssMb(d.pid);
    }
    Stop(d);
    drainD.join();
  }

  // 2. Whole matches in a window, one card and two, played by a script; CPU and memory watched.
  std::vector<MatchFigures> matches;
  for (int cards : {1, 2}) matches.push_back(PlayMatch(daub, data / fmt::format("drive-{}", cards), cards));
  std::filesystem::remove_all(data);

  std::printf("first frame on screen, median of %d (ms): empty SDL window %.0f, daub play %.0f\n", kRuns,
              Median(emptyFirst), Median(daubFirst));
  std::printf("first frame, daub's own share over the empty window (ms): %.0f\n",
              Median(daubFirst) - Median(emptyFirst));
  std::printf("resident memory (MB): empty window %.1f, menu %.1f (+%.1f)\n", emptyRss.total, menuRss.total,
              menuRss.total - emptyRss.total);
  std::printf("  of it the process's own (not library pages): empty window %.1f, menu %.1f (+%.1f)\n",
              emptyRss.anon, menuRss.anon, menuRss.anon - emptyRss.anon);
  bool played = true;
  for (const MatchFigures& m : matches) {
    played = played && m.frames > 0;
    const double frames = static_cast<double>(std::max<long long>(1, m.frames));
    std::printf(
        "%d-card match in a window: %lld frames in %.1f s (%.0f frames/s unpaced); peak memory %.1f MB "
        "(+%.1f; own +%.1f)\n",
        m.cards, m.frames, m.wall, m.wall > 0 ? frames / m.wall : 0, m.rss.total,
        m.rss.total - emptyRss.total, m.rss.anon - emptyRss.anon);
    // The main thread runs the game, builds the draw list, makes the GL calls and copies the
    // finished frame to the screen; the GL driver's own threads do the rasterising.
    std::printf("  CPU per frame (ms): whole process %.2f = main thread %.2f + GL driver threads %.2f\n",
                m.cpu * 1000 / frames, m.mainThreadCpu * 1000 / frames,
                (m.cpu - m.mainThreadCpu) * 1000 / frames);
  }
  return played && !daubFirst.empty() ? 0 : 1;
}
