/*
 * Checks how the ads manager turns the ad service's answers into events and log lines, and where
 * the game id comes from. The first fixture subscribes counters to the manager's static events,
 * creates the manager and steps two frames, so a test begins with initialisation already answered.
 * Tests then either ask the manager for an ad and step frames until the local service answers, or
 * call the manager's callbacks by hand to pick a placement and outcome. The second fixture runs
 * without an engine, on a temporary folder and one environment variable that it clears around each
 * test.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FrontFixture.h"
#include "ads/AdsConfig.h"
#include "ads/AdsManager.h"
#include "engine/Log.h"

namespace daub::testing {
namespace {

// Counts how often each of the manager's events was raised.
struct EventCounts {
  int showing = 0, closing = 0, interstitialClose = 0, failedInterstitial = 0, rewardCompleted = 0;
  std::vector<std::string> debug;
};

class Ads : public FrontFixture {
 protected:
  // Subscribing comes before the manager exists, so the messages of its initialisation are
  // collected too. The reward event gets no listener here because the manager acts differently
  // when nobody listens; a test that wants one calls SubscribeReward.
  void SetUp() override {
    connections.push_back(AdsManager::OnAdShowing.Subscribe([this] { ++counts.showing; }));
    connections.push_back(AdsManager::OnAdClosing.Subscribe([this] { ++counts.closing; }));
    connections.push_back(AdsManager::OnInterstitialClose.Subscribe([this] { ++counts.interstitialClose; }));
    connections.push_back(
        AdsManager::OnFailedInterstitial.Subscribe([this] { ++counts.failedInterstitial; }));
    debugConnection = AdsManager::OnDebugLog.Subscribe([this](std::string m) { counts.debug.push_back(m); });
    manager = &engine.CreateObject("AdsManager").AddComponent<AdsManager>();
    // Must be set before the first step, since initialisation runs in that frame and hands this id
    // to the service.
    manager->GAME_ID_ANDROID = "1234567";
    Step(2);  // first frame initialises, the next delivers the answer
  }
  void SubscribeReward() {
    connections.push_back(AdsManager::OnRewardVideoCompleted.Subscribe([this] { ++counts.rewardCompleted; }));
  }
  // Taking the events also empties the record, so each call returns only the ad operations since
  // the last one. Tests call TakeEvents first to discard what came before.
  std::vector<nlohmann::json> AdOps() { return Only(TakeEvents(), "ads"); }
  // Declared before the connections, so it is destroyed after them: the handlers write into these
  // counts.
  EventCounts counts;
  std::vector<Connection> connections;
  Connection debugConnection;
  AdsManager* manager = nullptr;
};

TEST_F(Ads, InitialisesOnItsFirstFrameWithItsGameIdAndTestMode) {
#if defined(__EMSCRIPTEN__)
  const std::string supported = "WebGL >>> supported by Advertisement and its game id is : 1234567";
#else
  const std::string supported = "Linux >>> supported by Advertisement and its game id is : 1234567";
#endif
  // This line is in the log but not in the debug list compared below, so it is logged without
  // going through DebugLog.
  EXPECT_TRUE(LogHas(">>> Start Ad Initilization"));
  EXPECT_TRUE(LogHas(supported));
  EXPECT_EQ(ads->GameId(), "1234567");
  EXPECT_FALSE(ads->TestMode());
  EXPECT_TRUE(LogHas(">>> Init Success"));
  // Every DebugLog message also goes to the subscribers.
  EXPECT_EQ(counts.debug, (std::vector<std::string>{supported, ">>> Init Success"}));
}

TEST_F(Ads, FailedInitialisationIsOnlyLogged) {
  manager->OnInitializationFailed(InitializationError::InvalidArgument, "The game id is empty");
  EXPECT_TRUE(LogHas("Init Failed: [InvalidArgument]: The game id is empty"));
}

TEST_F(Ads, InterstitialLoadsAndShowsThenCloses) {
  TakeEvents();
  manager->LoadInterstitialAd();
  EXPECT_TRUE(LogHas(">> Loading Interstitial - Interstitial_Android"));
  Step();
  EXPECT_TRUE(LogHas(">>> Load Success: Interstitial_Android"));
  manager->ShowInterstitialAd();
  EXPECT_TRUE(LogHas(">> Showing Interstitial - Interstitial_Android"));
  // These frames let the local service run the ad to its completion, which is what raises the
  // close event.
  Step(3);
  EXPECT_EQ(counts.interstitialClose, 1);
  EXPECT_EQ(counts.failedInterstitial, 0);
  EXPECT_EQ(AdOps(), (std::vector<nlohmann::json>{{{"ads", "load"}, {"placement", "Interstitial_Android"}},
                                                  {{"ads", "show"}, {"placement", "Interstitial_Android"}}}));
  // Loading and showing the interstitial log directly, not through DebugLog.
  for (const auto& m : counts.debug) EXPECT_EQ(m.find(">> Loading"), std::string::npos);
}

// Two placements times three states make six completions, so six closes are expected. Even a
// skipped or unknown ending must raise the event.
TEST_F(Ads, EveryCompletionOfAnInterstitialClosesIt) {
  for (const auto& placement : {AdsManager::INTERSTITIAL_ANDROID, AdsManager::INTERSTITIAL_IOS}) {
    for (auto state :
         {ShowCompletionState::Skipped, ShowCompletionState::Completed, ShowCompletionState::Unknown}) {
      manager->OnAdShowComplete(placement, state);
    }
  }
  EXPECT_EQ(counts.interstitialClose, 6);
  EXPECT_EQ(counts.rewardCompleted, 0);
}

TEST_F(Ads, FailedLoadRaisesNothingAndTheLaterShowFailsTheInterstitial) {
  ads->SetLoadOutcome(LocalAdService::LoadOutcome::Fail);
  manager->LoadInterstitialAd();
  Step();
  EXPECT_TRUE(LogHas(
      "Load Failed: [NoFill:Interstitial_Android] No ad is available for placement Interstitial_Android"));
  EXPECT_EQ(counts.failedInterstitial, 0);
  EXPECT_EQ(counts.interstitialClose, 0);
  TakeEvents();
  // Extra frames give a retry the time to appear; the record was emptied just before, so any new
  // load would show.
  Step(5);
  EXPECT_TRUE(AdOps().empty()) << "no second attempt";
  // Nothing was loaded for the placement, so the show fails. This is where the failure event comes
  // from, not from the failed load.
  manager->ShowInterstitialAd();
  Step();
  EXPECT_EQ(counts.failedInterstitial, 1);
  EXPECT_EQ(counts.interstitialClose, 0);
}

// The listener decides whether a completed video has any effect beyond its log line. The single
// load expected at the end covers both the skipped and the completed call, so skipping loads
// nothing. The load names Rewarded_Android although the iOS placement finished: the next placement
// is not copied from the callback.
TEST_F(Ads, RewardedCompletionLoadsTheNextAndRewardsOnlyWhenSomeoneListens) {
  TakeEvents();
  manager->OnAdShowComplete(AdsManager::REWARDED_VIDEO_PLACEMENT_ANDROID, ShowCompletionState::Completed);
  EXPECT_TRUE(LogHas("Rewarded Show Complete: Completed - Rewarded_Android"));
  EXPECT_TRUE(AdOps().empty()) << "nobody listens: nothing is loaded";
  SubscribeReward();
  manager->OnAdShowComplete(AdsManager::REWARDED_VIDEO_PLACEMENT_IOS, ShowCompletionState::Skipped);
  EXPECT_EQ(counts.rewardCompleted, 0) << "a skipped video earns nothing";
  manager->OnAdShowComplete(AdsManager::REWARDED_VIDEO_PLACEMENT_IOS, ShowCompletionState::Completed);
  EXPECT_EQ(counts.rewardCompleted, 1);
  EXPECT_EQ(AdOps(), (std::vector<nlohmann::json>{{{"ads", "load"}, {"placement", "Rewarded_Android"}}}));
  EXPECT_TRUE(LogHas(">>> Load Reward Video Rewarded_Android"));
}

TEST_F(Ads, RewardedShowFailureIsOnlyLogged) {
  manager->OnAdShowFailure(AdsManager::REWARDED_VIDEO_PLACEMENT_IOS, ShowError::NotReady, "not ready");
  EXPECT_TRUE(LogHas("Rewarded Show Failed: [NotReady] not ready"));
  EXPECT_EQ(counts.failedInterstitial, 0);
  manager->OnAdShowFailure(AdsManager::INTERSTITIAL_IOS, ShowError::NoConnection, "offline");
  EXPECT_TRUE(LogHas("Interstitial Show Failed: [NoConnection] offline"));
  EXPECT_EQ(counts.failedInterstitial, 1);
}

TEST_F(Ads, OtherPlacementsOnlyLogTheirStartClickAndLoad) {
  const std::string other = "Banner_Android";
  // Initialisation has already left messages in the list, so the test measures growth instead of a
  // total. Five callbacks follow but only start, click and load add a message each, giving 3.
  const std::size_t before = counts.debug.size();
  manager->OnAdShowStart(other);
  manager->OnAdShowClick(other);
  manager->OnAdLoaded(other);
  manager->OnAdShowFailure(other, ShowError::Unknown, "x");
  manager->OnAdShowComplete(other, ShowCompletionState::Completed);
  EXPECT_EQ(counts.debug.size(), before + 3);
  EXPECT_EQ(counts.interstitialClose + counts.failedInterstitial + counts.rewardCompleted, 0);
}

TEST_F(Ads, BannerShowsAtItsPositionAndHides) {
  // Set before ShowBanner, which passes the position on to the service.
  manager->bannerPosition = BannerPosition::TopCenter;
  manager->ShowBanner();
  EXPECT_EQ(counts.showing, 1);
  EXPECT_TRUE(ads->IsBannerShown());
  EXPECT_EQ(ads->BannerPlacement(), "Banner_Android");
  EXPECT_EQ(ads->GetBannerPosition(), BannerPosition::TopCenter);
  EXPECT_TRUE(LogHas(">>> Show Banner For Banner_Android"));
  manager->HideBanner();
  EXPECT_EQ(counts.closing, 1);
  EXPECT_FALSE(ads->IsBannerShown());
  EXPECT_TRUE(LogHas(">>> Hide Banner"));
}

// What an ending means is decided by its placement id, not by the method that started the ad, so
// this show ends in the interstitial close event.
TEST_F(Ads, NonRewardedOperationsUseTheVideoPlacementSilently) {
  TakeEvents();
  const std::size_t before = counts.debug.size();
  manager->LoadNonRewardedAd();
  Step();
  manager->ShowNonRewardedAd();
  Step(3);
  EXPECT_EQ(AdOps(), (std::vector<nlohmann::json>{{{"ads", "load"}, {"placement", "Interstitial_iOS"}},
                                                  {{"ads", "show"}, {"placement", "Interstitial_iOS"}}}));
  EXPECT_EQ(counts.interstitialClose, 1) << "Interstitial_iOS is an interstitial placement";
  EXPECT_EQ(counts.debug.size(), before + 3) << "only the service's callbacks are logged";
}

TEST_F(Ads, CallbacksAfterTheManagerIsGoneAreDropped) {
  // The load is still unanswered when the object is destroyed. One step is enough for an answer in
  // the other tests, so three would reveal a late callback in the log.
  manager->LoadInterstitialAd();
  engine.Destroy(manager->Object());
  Step(3);
  EXPECT_FALSE(LogHas(">>> Load Success: Interstitial_Android"));
}

// The game id is a deployment setting.
class Config : public ::testing::Test {
 protected:
  void SetUp() override {
    // A value inherited from the surrounding environment would win over the file and spoil the
    // tests.
    unsetenv(AdsConfig::kEnvironmentVariable);
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "daub-ads-XXXXXX").string();
    folder = mkdtemp(pattern.data());
  }
  void TearDown() override {
    unsetenv(AdsConfig::kEnvironmentVariable);
    std::filesystem::remove_all(folder);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before GameId reads it. Opening truncates, so each call replaces the previous content.
  void WriteConfig(const std::string& text) { std::ofstream(folder / AdsConfig::kFileName) << text; }
  std::filesystem::path folder;
};

TEST_F(Config, EnvironmentWinsThenTheDataFolderElseNone) {
  EXPECT_EQ(AdsConfig::GameId(folder), "");
  WriteConfig(R"({"gameId": "7654321"})");
  EXPECT_EQ(AdsConfig::GameId(folder), "7654321");
  setenv(AdsConfig::kEnvironmentVariable, "1112223", 1);
  EXPECT_EQ(AdsConfig::GameId(folder), "1112223");
  setenv(AdsConfig::kEnvironmentVariable, "", 1);
  EXPECT_EQ(AdsConfig::GameId(folder), "7654321") << "an empty variable counts as unset";
}

TEST_F(Config, DamagedOrIncompleteFileMeansNoId) {
  for (const char* text : {"{not json", R"({"other": 1})", R"({"gameId": [1]})", ""}) {
    WriteConfig(text);
    EXPECT_EQ(AdsConfig::GameId(folder), "") << text;
  }
  // A bare number is accepted as well as a string and comes back as its digits.
  WriteConfig(R"({"gameId": 4455667})");
  EXPECT_EQ(AdsConfig::GameId(folder), "4455667");
}

}  // namespace
}  // namespace daub::testing
