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
// `daub drive --local-platform`; there only requests move time, and the canvas is drawn on the
// next animation frame after requests (never once per frame they step). In a normal game (not a
// tournament build) window.daubDrive(request) observes: it reads and gives input while the game
// runs on the clock, and refuses the requests that step time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "boot/App.h"
#include "engine/Events.h"
#include "platform/tournament/MatchInfo.h"
#include "web/game/PageBridge.h"
#include "web/game/ScreenWakeLock.h"

namespace daub {

class Driver;
class InputRecorder;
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

  // Builds the one game of the page; false (logged) when no canvas could be had.
  static bool Start();
  static WebGame* Current();

  void Frame();
  // A frame while the tab is hidden: the clock runs on, nothing is drawn.
  void HiddenFrame();
  void SoundsReady();
#ifndef DAUB_TOURNAMENT_BUILD
  std::string Drive(std::string_view request);
#endif

 private:
  enum class Mode { Play, Drive, DriveLocal };
  explicit WebGame(Mode mode);
  ~WebGame();
  bool OpenWindow();
  void FollowViewport();
  void StartRecording();
  void NoteFirstFrame();
  void KeepLog(const std::string& text, const MatchInfo& match);
  static AppOptions OptionsFor(Mode mode, const Screen& screen);

  Mode mode_;
  PageBridge::Viewport viewport_;
  std::unique_ptr<App> app_;
  std::unique_ptr<WindowRenderer> window_;
  std::unique_ptr<RealTimeClock> clock_;
  std::unique_ptr<InputRecorder> recorder_;
  ScreenWakeLock wakeLock_;
  Connection logDone_;
  MixerAudioDevice* mixer_ = nullptr;  // owned by the engine, in play only
#ifndef DAUB_TOURNAMENT_BUILD
  std::unique_ptr<Driver> driver_;
#endif
  bool isDriven_ = false;
  bool isDrawDue_ = false;  // a driver request changed the game since the last picture
  bool isMenuShown_ = false;
  bool isFirstFrameDone_ = false;
  double lastFrameMs_ = 0;
  // Last, so that it goes first: what the app saves as it closes is not written back.
  Connection storeWriteBack_;
};

}  // namespace daub
