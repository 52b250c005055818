#include "web/game/PageBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace daub {
namespace {

// clang-format off
// Six ints: width, height, then the insets top, bottom, left, right.
EM_JS(void, PageViewport, (int* out), {
  const v = Module['daubPage'].viewport();
  [v.width, v.height, v.top, v.bottom, v.left, v.right].forEach(function(value, i) { HEAP32[(out >> 2) + i] = value | 0; });
});
EM_JS(int, PageHostAsked, (), { return Module['daubPage'].hostOrigin() !== null; });
EM_JS(double, PagePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(char*, PageQueryValue, (const char* name), {
  const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  const text = value === null ? "" : (value === "" ? "1" : value);
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});
EM_JS(void, PageMark, (const char* name), {
  const page = Module['daubPage'];
  page.marks = page.marks || {};
  page.marks[UTF8ToString(name)] = performance.now();
  if (page.onMark) page.onMark(UTF8ToString(name));
});
// A text, or null when the name is absent.
EM_JS(char*, PageQueryText, (const char* name), {
  const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const buffer = _malloc(size);
  stringToUTF8(value, buffer, size);
  return buffer;
});
EM_JS(void, PageWriteBack, (const char* path), { Module['daubPage'].storeFile(UTF8ToString(path)); });
EM_JS(int, PageStoreKeeps, (), { return Module['daubPage'].storeKeeps(); });
EM_JS(int, PageVisible, (), { return document.visibilityState === 'visible'; });
EM_JS(void, PageCountDrivenDraw, (), {
  const page = Module['daubPage'];
  page.drivenDraws = (page.drivenDraws || 0) + 1;
});
EM_JS(void, PageNotice, (const char* text, double ms), {
  const page = Module['daubPage'];
  if (page.notice) page.notice(UTF8ToString(text), ms);
});
EM_JS(void, PageEndSession, (), {
  const page = Module['daubPage'];
  page.sessionEnded = true;
  if (page.notice) page.notice('The driver quit: this session has ended.');
});
EM_JS(void, PageFetchSounds, (const char* folder), { Module['daubPage'].fetchSounds(UTF8ToString(folder)); });
EM_JS(char*, PageUserAgent, (), {
  const text = navigator.userAgent || "";
  const size = lengthBytesUTF8(text) + 1;
  const buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});
// clang-format on

std::string TakeText(char* text) {
  std::string s = text != nullptr ? text : "";
  std::free(text);
  return s;
}

int Scaled(int css, double ratio) { return static_cast<int>(std::lround(css * ratio)); }

}  // namespace

PageBridge::Viewport PageBridge::CurrentViewport() {
  int parts[6] = {};
  PageViewport(parts);
  Viewport v;
  v.cssWidth = parts[0];
  v.cssHeight = parts[1];
  v.cssInsets = {parts[2], parts[3], parts[4], parts[5]};
  v.pixelRatio = PagePixelRatio();
  return v;
}

Screen PageBridge::ScreenFor(const Viewport& v, const std::string& deviceModel) {
  const double r = v.pixelRatio > 0 ? v.pixelRatio : 1;
  const SafeAreaInsets insets{Scaled(v.cssInsets.top, r), Scaled(v.cssInsets.bottom, r),
                              Scaled(v.cssInsets.left, r), Scaled(v.cssInsets.right, r)};
  return Screen(std::max(1, Scaled(v.cssWidth, r)), std::max(1, Scaled(v.cssHeight, r)), deviceModel, insets);
}

std::string PageBridge::QueryValue(const std::string& name) { return TakeText(PageQueryValue(name.c_str())); }

std::optional<std::string> PageBridge::QueryText(const std::string& name) {
  char* text = PageQueryText(name.c_str());
  if (text == nullptr) return std::nullopt;
  return TakeText(text);
}

void PageBridge::WriteBackStore(const std::string& path) { PageWriteBack(path.c_str()); }

bool PageBridge::StoreKeeps() { return PageStoreKeeps() != 0; }

bool PageBridge::IsVisible() { return PageVisible() != 0; }

void PageBridge::CountDrivenDraw() { PageCountDrivenDraw(); }

void PageBridge::EndSession() { PageEndSession(); }

void PageBridge::Notice(const std::string& text, double seconds) { PageNotice(text.c_str(), seconds * 1000); }

bool PageBridge::IsHostAsked() { return PageHostAsked() != 0; }

void PageBridge::Mark(const std::string& name) { PageMark(name.c_str()); }

void PageBridge::FetchSounds(const std::string& folder) { PageFetchSounds(folder.c_str()); }

double PageBridge::NowMilliseconds() { return emscripten_get_now(); }

std::string PageBridge::UserAgent() { return TakeText(PageUserAgent()); }

}  // namespace daub
