#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/ads/LocalAdService.h"

namespace daub {
namespace {

// One listener for all three interfaces, writing each callback as a line.
class Listener : public AdsInitializationListener, public AdsLoadListener, public AdsShowListener {
 public:
  void OnInitializationComplete() override { calls.push_back("init ok"); }
  void OnInitializationFailed(InitializationError e, std::string) override {
    calls.push_back(std::string("init failed ") + ToString(e));
  }
  void OnAdLoaded(std::string id) override { calls.push_back("loaded " + id); }
  void OnAdFailedToLoad(std::string id, LoadError e, std::string message) override {
    calls.push_back("load failed " + id + " " + ToString(e));
    EXPECT_FALSE(message.empty());
  }
  void OnAdShowFailure(std::string id, ShowError e, std::string message) override {
    calls.push_back("show failed " + id + " " + ToString(e));
    EXPECT_FALSE(message.empty());
  }
  void OnAdShowStart(std::string id) override { calls.push_back("start " + id); }
  void OnAdShowClick(std::string id) override { calls.push_back("click " + id); }
  void OnAdShowComplete(std::string id, ShowCompletionState s) override {
    calls.push_back("complete " + id + " " + ToString(s));
  }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;
const std::string kInterstitial = "Interstitial_Android";

class AdsTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ads.Update(1.0f / 60.0f);
  }
  Engine engine;
  LocalAdService ads;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AdsTest, InitializationAnswersOnTheNextUpdate) {
  ads.Initialize("1234567", true, listener);
  EXPECT_TRUE(listener->calls.empty());
  Frames(1);
  EXPECT_EQ(listener->calls, (Calls{"init ok"}));
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_TRUE(ads.TestMode());

  LocalAdService other;
  other.Initialize("", false, listener);
  other.Update(0);
  EXPECT_EQ(listener->calls.back(), "init failed InvalidArgument");
  EXPECT_FALSE(other.IsInitialized());
}

TEST_F(AdsTest, LoadedAdShowsThenCompletesOnALaterUpdate) {
  ads.Load(kInterstitial, listener);
  Frames(1);
  EXPECT_EQ(listener->calls, (Calls{"loaded " + kInterstitial}));
  ads.Show(kInterstitial, listener);
  EXPECT_TRUE(ads.IsShowing());
  Frames(1);
  EXPECT_EQ(listener->calls.back(), "start " + kInterstitial);
  Frames(1);
  EXPECT_EQ(listener->calls.back(), "complete " + kInterstitial + " Completed");
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_EQ(listener->calls.size(), 3u);
}

TEST_F(AdsTest, RequestsAreJournaled) {
  engine.Events().Take();
  ads.Initialize("1234567", false, listener);
  ads.Load(kInterstitial, listener);
  ads.Show(kInterstitial, listener);
  const std::vector<nlohmann::json> expected{
      {{"ads", "initialize"}},
      {{"ads", "load"}, {"placement", kInterstitial}},
      {{"ads", "show"}, {"placement", kInterstitial}},
  };
  EXPECT_EQ(engine.Events().Take(), expected);
}

// Every show ends in exactly one failure or completion; an ad that is not ready fails.
TEST_F(AdsTest, ShowWithoutAFinishedLoadFails) {
  struct Case {
    const char* what;
    LocalAdService::LoadOutcome load;
    bool loadFinished;
    Calls expected;
  };
  const std::vector<Case> cases{
      {"never loaded", LocalAdService::LoadOutcome::Ok, false, {"show failed Rewarded_iOS NotReady"}},
      {"load failed",
       LocalAdService::LoadOutcome::Fail,
       true,
       {"load failed Rewarded_iOS NoFill", "show failed Rewarded_iOS NotReady"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalAdService service;
    auto l = std::make_shared<Listener>();
    service.SetLoadOutcome(c.load);
    if (c.loadFinished) {
      service.Load("Rewarded_iOS", l);
      service.Update(0.1f);
    }
    service.Show("Rewarded_iOS", l);
    for (int i = 0; i < 10; ++i) service.Update(0.1f);
    EXPECT_EQ(l->calls, c.expected);
  }
}

TEST_F(AdsTest, ShowDuringItsLoadFails) {
  ads.Load(kInterstitial, listener);
  ads.Show(kInterstitial, listener);
  Frames(3);
  EXPECT_EQ(listener->calls,
            (Calls{"loaded " + kInterstitial, "show failed " + kInterstitial + " NotReady"}));
}

TEST_F(AdsTest, ScriptedShowOutcomes) {
  struct Case {
    LocalAdService::ShowOutcome outcome;
    std::string last;
  };
  const std::vector<Case> cases{
      {LocalAdService::ShowOutcome::Completed, "complete " + kInterstitial + " Completed"},
      {LocalAdService::ShowOutcome::Skipped, "complete " + kInterstitial + " Skipped"},
      {LocalAdService::ShowOutcome::Fail, "show failed " + kInterstitial + " VideoPlayerError"},
  };
  for (const auto& c : cases) {
    LocalAdService service;
    auto l = std::make_shared<Listener>();
    service.SetShowOutcome(c.outcome);
    service.Load(kInterstitial, l);
    service.Update(0);
    service.Show(kInterstitial, l);
    for (int i = 0; i < 5; ++i) service.Update(0.1f);
    EXPECT_EQ(l->calls.back(), c.last);
    EXPECT_EQ(std::count_if(l->calls.begin(), l->calls.end(),
                            [](const std::string& s) {
                              return s.starts_with("complete") || s.starts_with("show failed");
                            }),
              1);
  }
}

TEST_F(AdsTest, AShowUsesTheAdUp) {
  ads.Load(kInterstitial, listener);
  Frames(1);
  ads.Show(kInterstitial, listener);
  Frames(2);
  ads.Show(kInterstitial, listener);
  Frames(2);
  EXPECT_EQ(listener->calls.back(), "show failed " + kInterstitial + " NotReady");
}

TEST_F(AdsTest, ShowSecondsKeepTheAdOnScreen) {
  ads.SetShowSeconds(2.0f);
  ads.Load(kInterstitial, listener);
  Frames(1);
  ads.Show(kInterstitial, listener);
  Frames(60);
  EXPECT_EQ(listener->calls.back(), "start " + kInterstitial);
  Frames(62);
  EXPECT_EQ(listener->calls.back(), "complete " + kInterstitial + " Completed");
}

TEST_F(AdsTest, DeadListenerIsSkipped) {
  auto doomed = std::make_shared<Listener>();
  const std::weak_ptr<Listener> watch = doomed;
  ads.Load(kInterstitial, doomed);
  ads.Initialize("1234567", false, doomed);
  doomed.reset();
  ASSERT_TRUE(watch.expired()) << "the service must not keep its listeners alive";
  Frames(2);
  EXPECT_TRUE(ads.IsLoaded(kInterstitial)) << "the ad is ready even if nobody listens";
  ads.Show(kInterstitial, listener);
  Frames(3);
  EXPECT_EQ(listener->calls, (Calls{"start " + kInterstitial, "complete " + kInterstitial + " Completed"}));
}

TEST_F(AdsTest, BannerShowsAndHides) {
  ads.SetBannerPosition(BannerPosition::TopCenter);
  ads.ShowBanner("Banner_Android");
  EXPECT_TRUE(ads.IsBannerShown());
  EXPECT_EQ(ads.GetBannerPosition(), BannerPosition::TopCenter);
  EXPECT_EQ(ads.BannerPlacement(), "Banner_Android");
  ads.HideBanner();
  EXPECT_FALSE(ads.IsBannerShown());
}

TEST(LocalAdServiceWords, DriverWordsParse) {
  EXPECT_EQ(LocalAdService::ParseLoadOutcome("fail"), LocalAdService::LoadOutcome::Fail);
  EXPECT_EQ(LocalAdService::ParseShowOutcome("skipped"), LocalAdService::ShowOutcome::Skipped);
  EXPECT_EQ(LocalAdService::ParseShowOutcome("Skipped"), std::nullopt);
}

TEST(AdServiceInstance, OnlyTheInstalledServiceIsEverGiven) {
  AdService::Install(nullptr);
  EXPECT_EQ(AdService::Slot().Find(), nullptr) << "no stand-in is made on first use";
  EXPECT_DEATH_IF_SUPPORTED(AdService::Instance(), "No ad service is installed");
  auto mine = std::make_unique<LocalAdService>();
  AdService* raw = mine.get();
  AdService::Install(std::move(mine));
  EXPECT_EQ(&AdService::Instance(), raw);
  AdService::Install(nullptr);
}

}  // namespace
}  // namespace daub
