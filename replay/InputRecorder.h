// Records the matches played in a running application (`daub play --record`, `daub drive
// --record`): when the platform begins a match it takes the state the match starts from and
// opens the log; it then writes the time of every frame, every tap and development key, and at
// the clean-up scene the submitted score and the state at the hand-over. The first match goes to
// the file given, later ones to NAME-2.EXT, NAME-3.EXT and so on. The browser keeps each log in
// memory instead and hands it to its host with the score, so there a log ends at the frame the
// score was submitted: the score cannot wait for the hand-over, which waits for its answer.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Input.h"
#include "platform/tournament/MatchInfo.h"
#include "replay/InputLogWriter.h"
#include "replay/MatchWatcher.h"

namespace daub {

class Engine;
class LocalAdService;
class ScriptedTournament;

class InputRecorder {
 public:
  // The keys the game reacts to (the development keys and Escape for the settings panel); only
  // these are worth a line.
  static const std::vector<std::string>& RecordedKeys();
  // Whether a key is one of the development keys, which change a match at will.
  static bool IsDevelopmentKey(const std::string& key);

  struct Options {
    std::filesystem::path file;    // empty: each log is kept in memory and raised by onLogDone
    bool endAtSubmission = false;  // end each log at the frame its score is submitted
  };

  InputRecorder(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads,
                std::filesystem::path file);
  InputRecorder(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads, Options options);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // The logs written so far (the one being written included).
  const std::vector<std::filesystem::path>& Files() const { return files_; }
  // Why the last log could not be written; empty while all is well.
  const std::string& Error() const { return error_; }
  bool Recording() const { return log_ != nullptr; }
  // Ends the log being written, as the application closes; Error() then says whether every log
  // reached the disk whole.
  void Stop();

  // A log kept in memory is complete: its whole text and the match it records.
  Event<const std::string&, const MatchInfo&> onLogDone;

  // The file the n-th match (from 1) of a session goes to.
  static std::filesystem::path FileFor(const std::filesystem::path& file, int match);

 private:
  void OnMatchBegin(const MatchInfo& match);
  void OnTap(Vec2 point, const TapResult& result);
  void AfterFrame(float dt);
  void Open(const MatchInfo& match);
  bool OpenFile();
  void Finish(bool finished);
  void FinishFile(bool written);
  bool InsideFrame() const;

  Engine& engine_;
  ScriptedTournament& tournament_;
  LocalAdService& ads_;
  Options options_;
  int serviceId_ = 0;
  Connection taps_;
  Connection matchBegins_;
  Connection screens_;
  Connection abandons_;

  std::int64_t lastTickFrame_ = 0;  // the engine frame whose end we saw last
  int matches_ = 0;
  std::vector<std::filesystem::path> files_;
  std::string error_;

  // The match being recorded, into its file or into memory.
  std::ofstream file_;
  std::ostringstream memory_;
  MatchInfo match_;
  std::unique_ptr<InputLogWriter> log_;
  std::unique_ptr<MatchWatcher> watcher_;
  std::optional<MatchInfo> beganInsideFrame_;  // header waits for the end of that frame
};

}  // namespace daub
