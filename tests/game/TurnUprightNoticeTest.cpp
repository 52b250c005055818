// A phone on its side is asked to turn upright, beside the match and never in its way: the
// notice shows only while the screen is wider than tall, covers none of the match's controls and
// takes no tap.
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TurnUprightNotice, ShowsBesideTheMatchOnlyWhileThePhoneIsOnItsSide) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  const auto shown = [&] { return h.Find("TurnUprightNotice") != nullptr; };
  EXPECT_FALSE(shown()) << "upright";
  struct Case {
    const char* name;
    Screen screen;
    bool asks;
  };
  for (const Case& c : {Case{"on its side", Screen(2532, 1170, "Browser"), true},
                        Case{"a tablet on its side", Screen(2360, 1640, "Browser"), true},
                        Case{"upright again", Screen(1170, 2532, "Browser"), false}}) {
    SCOPED_TRACE(c.name);
    h.engine.SetScreen(c.screen);
    h.Frames(2);
    ASSERT_EQ(shown(), c.asks);
    if (!c.asks) continue;
    const auto w = static_cast<float>(c.screen.width);
    const auto hh = static_cast<float>(c.screen.height);
    const Rect notice = UiLayout::ScreenRect(*h.Find("TurnUprightNotice"), w, hh);
    EXPECT_GE(notice.x, 0);
    EXPECT_LE(notice.y + notice.height, hh);
    for (const char* control :
         {"Board_0", "SettingsButton", "Clock", "ScoreBox", "BoosterSlot_0", "BingoButton"}) {
      EXPECT_FALSE(Overlap(notice, UiLayout::ScreenRect(*h.Find(control), w, hh))) << control;
    }
    EXPECT_EQ(h.engine.Input().HitTest(notice.Center()), nullptr) << "it takes no tap";
  }
}

}  // namespace
}  // namespace daub
