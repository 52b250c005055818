// The game in a page: the same App as the desktop, stepped from the browser's animation frames
// (emscripten_set_main_loop) instead of a loop of its own, on the wall clock (RealTimeClock): a
// slow phone or a hidden tab gets no more time than anyone. While the tab is hidden the page ticks
// it about once a second, undrawn and muted, so a match left alone still runs out and hands in its
// score. Every match is recorded as `daub play --record` records it; inside a host the log goes
// to the host with the score (HostTournament), else the page keeps the last few
// (Module.daubPage.matchLogs). The screen is the viewport times the
// device pixel ratio and follows resizes and rotations. Settings and history live in /data, an
// IndexedDB-backed folder the page loads before the game starts. Sound opens once the effects
// and music are fetched after the first frame, and the browser lets it play after the first
// touch.
//
// "?drive" in the page address starts it as `daub drive` starts (scripted platform, seed 1,
// silent, time standing still until a request moves it); "?drive=local" as
// `daub drive --local-platform`; the address takes `daub drive`'s options too (DriveAddress).
// There only requests move time, and `quit` ends the session as it ends `daub drive`. A driven
// page draws for a person, not for its driver: once its requests pause while the page is shown,
// and whenever a `screenshot` asks for the picture; never once per request (a software-GL draw
// costs far more than the request). In a normal game (not a tournament build)
// window.daubDrive(request) observes: it reads and gives input while the game runs on the clock,
// and refuses the requests that step time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "boot/App.h"
#include "engine/Events.h"
#include "platform/tournament/MatchInfo.h"
#include "web/game/DriveAddress.h"
#include "web/game/PageBridge.h"
#include "web/game/ScreenWakeLock.h"

namespace daub {

class Driver;
class InputRecorder;
class MatchLeftMarker;
class MixerAudioDevice;
class RealTimeClock;
class WindowRenderer;

class WebGame {
 public:
  // Where the page keeps the stored files and where it puts the fetched sounds.
  static constexpr const char* kDataFolder = "/data";
  static constexpr const char* kSoundFolder = "/assets";
  // Logs of matches the page keeps for its own page (not inside a host), the newest last.
  static constexpr int kLogsKept = 5;
  // How long a driven page's requests must pause before it draws for a person watching.
  static constexpr double kQuietMs = 250;

  // Builds the one game of the page; false (logged, and in StartProblem) when no canvas could
  // be had or the address's options are bad.
  static bool Start();
  static WebGame* Current();
  static const std::string& StartProblem();

  void Frame();
  // A frame while the tab is hidden: the clock runs on, nothing is drawn.
  void HiddenFrame();
  void SoundsReady();
  // Saves what the game has not saved yet (the page is being hidden or closed).
  void SaveNow();
#ifndef DAUB_TOURNAMENT_BUILD
  std::string Drive(std::string_view request);
#endif

 private:
  enum class Mode { Play, Drive, DriveLocal };
  WebGame(Mode mode, const DriveAddress& address);
  ~WebGame();
  bool OpenWindow();
  void FollowViewport();
  void UseHost();
  // Tells the page (and a host) that start-up is over once the menu is up.
  void NoteStartUp();
  Screen ScreenOf(const PageBridge::Viewport& viewport, const std::string& deviceModel) const;
#ifndef DAUB_TOURNAMENT_BUILD
  void EndSession();
#endif
  void StartRecording();
  void FollowMatches();
  void NoteFirstFrame();
  void KeepLog(const std::string& text, const MatchInfo& match);
  static AppOptions OptionsFor(Mode mode, const Screen& screen);

  Mode mode_;
  PageBridge::Viewport viewport_;
  std::unique_ptr<App> app_;
  std::unique_ptr<WindowRenderer> window_;
  std::unique_ptr<RealTimeClock> clock_;
  std::unique_ptr<MatchLeftMarker> leftMarker_;
  std::optional<std::string> leftMatch_;  // the match the last session left, to say so once
  bool wasMatchRunning_ = false;
  Connection matchBegins_;
  std::unique_ptr<InputRecorder> recorder_;
  ScreenWakeLock wakeLock_;
  Connection logDone_;
  MixerAudioDevice* mixer_ = nullptr;  // owned by the engine, in play only
#ifndef DAUB_TOURNAMENT_BUILD
  std::unique_ptr<Driver> driver_;
  bool isEnded_ = false;  // the driver quit
#endif
  bool isDriven_ = false;
  bool isDrawDue_ = true;  // the game changed since the last picture (a driven page)
  double lastRequestMs_ = 0;
  std::optional<EdgeInsets> safeAreaOption_;  // the address's, which the viewport does not move
  bool isMenuShown_ = false;
  bool isFirstFrameDone_ = false;
  double lastFrameMs_ = 0;
  // Last, so that it goes first: what the app saves as it closes is not written back.
  Connection storeWriteBack_;
};

}  // namespace daub
