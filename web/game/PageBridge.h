// What the game asks of the page around it (web/page/pre.js): the viewport, the safe-area
// insets, the page's address, the write-back of stored files, the sounds fetched after the
// first frame. Sizes are in CSS pixels; the device pixel ratio turns them into screen pixels.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace daub {

class PageBridge {
 public:
  struct Viewport {
    int cssWidth = 0;
    int cssHeight = 0;
    double pixelRatio = 1;
    SafeAreaInsets cssInsets;
    bool operator==(const Viewport&) const = default;
  };

  static Viewport CurrentViewport();
  // The screen the game draws on for a viewport: its size times the pixel ratio, and the
  // insets the same way.
  static Screen ScreenFor(const Viewport& viewport, const std::string& deviceModel);
  // The value of `name` in the page address's query ("?drive=local" -> "local"); empty when
  // absent, "1" when given without a value.
  static std::string QueryValue(const std::string& name);
  // The same as it stands: nothing when absent, "" when given without a value.
  static std::optional<std::string> QueryText(const std::string& name);
  // The address asks for a host page ("?host") of an origin the build allows.
  static bool IsHostAsked();
  // Hands a committed file of the data folder to the browser's storage (IndexedDB; the page
  // writes it back asynchronously, web/page/storage.js).
  static void WriteBackStore(const std::string& path);
  // The browser's storage keeps what is written: false without IndexedDB or while it refuses
  // write-backs.
  static bool StoreKeeps();
  // A person could be looking at the page: it is shown, not in a hidden tab.
  static bool IsVisible();
  // Counts a picture drawn by a driven page (Module.daubPage.drivenDraws), for its tests.
  static void CountDrivenDraw();
  // The driver's session is over (`quit`): the page stops and says so.
  static void EndSession();
  // A notice to the player over the game (Module.daubPage.notice), for `seconds` (0: until replaced).
  static void Notice(const std::string& text, double seconds);
  // Starts fetching the sounds; the page calls back daub_sounds_ready once the effects and the
  // music are in, and goes on with the caller's clips.
  static void FetchSounds(const std::string& folder);
  static double NowMilliseconds();
  // Notes a moment of the start-up for the page (Module.daubPage.marks[name], in ms since the
  // page's navigation began) and tells its loader (Module.daubPage.onMark): the loading screen
  // goes at "firstFrame".
  static void Mark(const std::string& name);
  static std::string UserAgent();
};

}  // namespace daub
