// The automation driver: one JSON request per line in, one JSON reply per line out. Plays the
// real game through the same input path as a finger and reads its state back. A request that
// fails changes nothing; the driver keeps serving. Time moves only when a request says so.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/DriveRegistry.h"

namespace daub {

class App;
class DriveRequest;
class Engine;
class SceneObject;
class SoftwareRenderer;

class Driver {
 public:
  static constexpr int kProtocol = 1;
  // Longest single advance: ten hours of frames at 60 per second.
  static constexpr std::int64_t kMaxFrames = 60LL * 60 * 60 * 10;
  // Longest request line; far beyond any honest request, small enough to hold in memory.
  static constexpr std::size_t kMaxLineBytes = 1024 * 1024;
  // Log lines a driven game keeps for `log` (some 25 whole matches); `until log` sees every line.
  static constexpr std::size_t kLogLinesKept = 1000;

  Driver(App& app, DriveRegistry registry);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Serves one request line and returns the reply line (without the newline).
  std::string HandleLine(std::string_view line);
  nlohmann::json Handle(std::string_view line);
  // The reply to a line longer than kMaxLineBytes, which is not read.
  static nlohmann::json TooLongReply();
  // Reads lines until `quit` or the end of input; returns the exit status.
  int Run(std::istream& in, std::ostream& out);
  bool Finished() const { return finished_; }
  // The commands it serves, by name (its protocol's document must name each).
  std::vector<std::string> Commands() const;

  // Called after every frame the driver steps (a window pumps its events here).
  std::function<void()> afterFrame;

  // A game that runs on the wall clock (a page played by a person, watched by a test): the driver
  // reads it and gives it input, but the requests that step time are refused, since its time is
  // the clock's.
  void SetRealTime(bool realTime) { realTime_ = realTime; }

 private:
  using Handler = nlohmann::json (Driver::*)(const DriveRequest&);

  nlohmann::json Dispatch(const DriveRequest& request);
  void StepFrames(std::int64_t frames);
  std::int64_t FramesFor(double seconds, const char* field) const;
  nlohmann::json StepReply();
  SceneObject& Resolve(const std::string& path) const;
  nlohmann::json TapAt(float x, float y);

  nlohmann::json Hello(const DriveRequest& request);
  nlohmann::json Step(const DriveRequest& request);
  nlohmann::json Until(const DriveRequest& request);
  nlohmann::json Tap(const DriveRequest& request);
  nlohmann::json TapAtPoint(const DriveRequest& request);
  nlohmann::json Slide(const DriveRequest& request);
  nlohmann::json Key(const DriveRequest& request);
  nlohmann::json Object(const DriveRequest& request);
  nlohmann::json Find(const DriveRequest& request);
  nlohmann::json State(const DriveRequest& request);
  nlohmann::json BeginMatch(const DriveRequest& request);
  nlohmann::json ExitPlatform(const DriveRequest& request);
  nlohmann::json Platform(const DriveRequest& request);
  nlohmann::json Ads(const DriveRequest& request);
  nlohmann::json Settings(const DriveRequest& request);
  nlohmann::json LogLines(const DriveRequest& request);
  nlohmann::json Screenshot(const DriveRequest& request);
  nlohmann::json Quit(const DriveRequest& request);

  App& app_;
  Engine& engine_;
  DriveRegistry registry_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::unique_ptr<SoftwareRenderer> renderer_;
  int matchesBegun_ = 0;
  bool finished_ = false;
  bool realTime_ = false;
};

}  // namespace daub
