// The ad and analytics surface the shell calls: the debug switch, the gates in front of the SDKs
// (nothing fills), the preferences keys and the recorded analytics events.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "game/shell/screens/lobby/ItemNativeAds.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

namespace {

// Builds the managers by hand with no format able to fill, so the tests see what the managers do
// on their own: whether a continuation runs, and which toast, log line, preference or event
// results.
class AdServicesTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        // No ad network fills anything here: these cases are the gates in front of the SDKs.
        platform::AdScenario scenario = platform::AdScenario::Defaults();
        // Set before the managers are created, so that even their first load requests come back
        // empty.
        for (auto& f : scenario.formats) f.fill = {false};
        platform::Sdk::SetScenario(scenario);
        scene = engine::World::Get().CreateScene("Test");
        remote = scene->CreateRoot("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        ads = scene->CreateRoot("AdsManager")->AddComponent<AdsManager>();
        appOpen = scene->CreateRoot("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        inter = scene->CreateRoot("GoogleMobileAdsManager")->AddComponent<GoogleMobileAdsManager>();
        analytics = scene->CreateRoot("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    void TearDown() override { engine::World::Get().Reset(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.0 / 60.0);
    }

    engine::Scene* scene = nullptr;
    RemoteConfigControl* remote = nullptr;
    AdsManager* ads = nullptr;
    AppOpenAdManager* appOpen = nullptr;
    GoogleMobileAdsManager* inter = nullptr;
    AnalyticsManager* analytics = nullptr;
};

// Each way around an ad must hand control back inside the call, or the game would wait for an ad
// that never comes. The rewarded video is the exception: without a reward its continuation must
// not run, so the case that is not ready expects 0.
TEST_F(AdServicesTest, ContinuationsRunExactlyOnceAndAtOnce) {
    struct Case {
        const char* name;
        bool debug;
        // Runs after the preferences are cleared, so each case begins without done_ads unless it
        // sets the key here.
        std::function<void()> arrange;
        std::function<void(AdServicesTest&, std::function<void()>)> request;
        int expectedRuns;
    };
    const std::vector<Case> cases = {
        {"boot ad, debug switch", true, [] {},
         [](AdServicesTest& t, std::function<void()> done) { t.appOpen->ShowAdIfAvailable(done); }, 1},
        {"boot ad, nothing loaded", false, [] {},
         [](AdServicesTest& t, std::function<void()> done) { t.appOpen->ShowAdIfAvailable(done); }, 1},
        {"interstitial, debug switch", true, [] { engine::Prefs::SetInt("done_ads", 1); },
         [](AdServicesTest& t, std::function<void()> done) { t.inter->ShowAdUnit(done, "step"); }, 1},
        {"interstitial before done_ads", false, [] {},
         [](AdServicesTest& t, std::function<void()> done) { t.inter->ShowAdUnit(done, "home_click"); }, 1},
        {"interstitial, nothing loaded", false, [] { engine::Prefs::SetInt("done_ads", 1); },
         [](AdServicesTest& t, std::function<void()> done) { t.inter->ShowAdUnit(done, "next_click"); }, 1},
        {"rewarded video, debug switch", true, [] {},
         [](AdServicesTest& t, std::function<void()> done) { t.ads->ShowRewardVideo(done, "unlock"); }, 1},
        {"rewarded video not ready: never", false, [] {},
         [](AdServicesTest& t, std::function<void()> done) { t.ads->ShowRewardVideo(done, "unlock"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        // The switch sits on AdsManager, and it is set there even for the cases that ask the boot
        // ad or the AdMob manager.
        ads->isDebug = c.debug;
        c.arrange();
        int runs = 0;
        c.request(*this, [&] { ++runs; });
        EXPECT_EQ(runs, c.expectedRuns) << "inside the call";
        // Five seconds of frames, long enough to catch a second run from a delayed callback.
        Step(300);
        EXPECT_EQ(runs, c.expectedRuns) << "and never again";
    }
}

// Goes through the boot ad's choices in turn: appOpenAds 0 skips the ad without an error,
// aoa_format 1 tries the splash interstitial and aoa_format 2 the app-open ad. As nothing is
// loaded, each path has to run the continuation at once.
TEST_F(AdServicesTest, BootAdDecisions) {
    engine::LogCapture log;
    remote->appOpenAds = 0;
    int runs = 0;
    appOpen->ShowAdIfAvailable([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(remote->isStart) << "appOpenAds 0 also ends the remote holder's start-up flag";
    EXPECT_FALSE(log.Contains("not ready"));
    remote->appOpenAds = 1;
    remote->aoa_format = 1;
    appOpen->ShowAdIfAvailable([&] { ++runs; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Splash Interstitial ad is not ready yet."));
    remote->aoa_format = 2;
    // Cleared so that the checks below see only the lines of the last request.
    log.Clear();
    appOpen->ShowAdIfAvailable([&] { ++runs; });
    // Three requests and three runs, with no frame stepped in between.
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "=====show aoa 1"));
    EXPECT_FALSE(log.Contains("=====show aoa 2")) << "no app-open ad loaded: nothing shown";
}

TEST_F(AdServicesTest, RewardedVideoNotReadyTellsThePlayer) {
    auto& device = platform::Device::StandIns();
    ads->ShowRewardVideo([] {}, "unlock");
    device.network.SetImmediately(platform::NetworkReachability::NotReachable);
    ads->ShowRewardVideo([] {}, "unlock");
    // The first request, made online, gives one toast. The second, made offline, gives two,
    // because AdMob has no video to fall back on either.
    EXPECT_EQ(device.toasts.Texts(), (std::vector<std::string>{"Ads not ready yet!", "Ads not ready yet!",
                                                               "No internet connection!"}));
    // Stops the test if an event is missing, since both entries are read by index below.
    ASSERT_EQ(analytics->RecordedEvents().size(), 2u);
    EXPECT_EQ(analytics->RecordedEvents()[0].name, "reward_ad");
    EXPECT_EQ(analytics->RecordedEvents()[0].parameters[0].second, "RewardedVideoAdNotReady_InternetReady");
    EXPECT_EQ(analytics->RecordedEvents()[1].parameters[0].second,
              "RewardedVideoAdNotReady_InternetNotReady");
}

// SetDone writes 1 only when the key is absent. The 7 is a value it would not write itself, so
// finding it unchanged proves that the second call did not overwrite the key.
TEST_F(AdServicesTest, DoneAdsIsCreatedOnceAndFlushed) {
    EXPECT_FALSE(engine::Prefs::HasKey("done_ads"));
    ads->SetDone();
    EXPECT_EQ(engine::Prefs::GetInt("done_ads", 0), 1);
    engine::Prefs::SetInt("done_ads", 7);
    ads->SetDone();
    EXPECT_EQ(engine::Prefs::GetInt("done_ads", 0), 7) << "an existing key is left alone";
}

// The guard key has to reach the disk first. If the event went out before it and the game was then
// killed, the next start would send the same level start again.
TEST_F(AdServicesTest, ALevelStartGuardIsOnDiskBeforeTheEventGoes) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("makeover-once-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(engine::Prefs::Open(dir));
    analytics->LogLevelSelectedEvent("ufo");
    // What a game killed now would find at its next start.
    engine::PrefsStore disk;
    // A second store opened on the same directory reads what was written there, so a key held only
    // in the first store's memory would not be found.
    ASSERT_TRUE(disk.Open(dir));
    EXPECT_TRUE(disk.HasKey("level_ufo"));
    disk.Discard();
    // The managers go before the directory that holds their preferences is removed.
    engine::World::Get().Reset();
    fs::remove_all(dir);
}

TEST_F(AdServicesTest, LevelStartIsSentOncePerLevelEver) {
    engine::LogCapture log;
    analytics->LogLevelSelectedEvent("hugiee");
    analytics->LogLevelSelectedEvent("hugiee");
    analytics->LogLevelSelectedEvent("ufo");
    analytics->LogUnlocklRewardEvent("ufo", "crowbar");
    // Four calls give three events: the repeated "hugiee" is dropped, while the unlock event goes
    // out with level and part joined by an underscore.
    ASSERT_EQ(analytics->RecordedEvents().size(), 3u);
    const auto& e = analytics->RecordedEvents();
    EXPECT_EQ(e[0].name, "level_start");
    EXPECT_EQ(e[0].parameters, (std::vector<std::pair<std::string, std::string>>{{"level", "hugiee"}}));
    EXPECT_EQ(e[1].parameters, (std::vector<std::pair<std::string, std::string>>{{"level", "ufo"}}));
    EXPECT_EQ(e[2].name, "unlock_part");
    EXPECT_EQ(e[2].parameters, (std::vector<std::pair<std::string, std::string>>{{"part", "ufo_crowbar"}}));
    EXPECT_TRUE(engine::Prefs::HasKey("level_hugiee"));
    // The stored value is 0, so it is the presence of the key that marks a level as sent. The
    // default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::GetInt("level_hugiee", -1), 0);
    // Only the level starts that were sent are logged, so the repeat leaves no line.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"====ev: hugiee", "====ev: ufo"}));
}

TEST_F(AdServicesTest, HideMRECsClearsResumeFromAdsTwoSecondsLater) {
    AppOpenAdManager::ResumeFromAds = true;
    ads->HideMRECs();
    // At 60 frames a second, 119 frames are about 1.98 s, just short of the delay. The single step
    // after that completes the 2 s.
    Step(119);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    Step();
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
}

// The banner and the medium rectangle replace each other. With show_mrec at 0 the request must
// leave the banner up, or the player would see neither of them.
TEST_F(AdServicesTest, MediumRectangleFollowsTheRemoteSwitch) {
    ads->ShowBanner();
    remote->show_mrec = 0;
    ads->ShowMRECsBottom();
    EXPECT_TRUE(ads->IsBannerShowing());
    EXPECT_FALSE(ads->IsMRECShowing());
    remote->show_mrec = 1;
    ads->ShowMRECsBottom();
    EXPECT_FALSE(ads->IsBannerShowing());
    EXPECT_TRUE(ads->IsMRECShowing());
}

TEST_F(AdServicesTest, RemoteValuesComeFromTheCache) {
    engine::Prefs::SetInt("native_ads_on_off", 0);
    engine::Prefs::SetInt("aoa_format", 2);
    // The old holder goes first, so that the new one can become the shared instance.
    engine::Destroy(remote->NodePtr());
    auto* fresh = scene->CreateRoot("RemoteConfigControl2")->AddComponent<RemoteConfigControl>();
    EXPECT_EQ(RemoteConfigControl::instance.Get(), fresh);
    EXPECT_EQ(fresh->native_ads_on_off, 1) << "the cache is read when the remote set-up starts, not on wake";
    // The cached values replace the defaults only at this call; a key missing from the cache
    // leaves its default in place.
    fresh->LoadData();
    EXPECT_EQ(fresh->native_ads_on_off, 0);
    EXPECT_EQ(fresh->aoa_format, 2);
    EXPECT_EQ(fresh->ads_interval, 25) << "absent from the cache: the default";
}

TEST_F(AdServicesTest, NativeTileSetupMovesAndHides) {
    engine::Node* parent = scene->CreateRoot("Grid");
    for (int i = 0; i < 3; ++i) parent->CreateChild("T" + std::to_string(i));
    auto* tile = parent->CreateChild("Native")->AddComponent<Hexlo::ItemNativeAds>();
    // Set to true beforehand, so that finding it false afterwards shows that Setup cleared it.
    tile->isShowing = true;
    tile->Setup(1);
    EXPECT_EQ(tile->GetNode().GetSiblingIndex(), 1);
    EXPECT_FALSE(tile->GetNode().ActiveSelf());
    EXPECT_FALSE(tile->isShowing);
    // The parent has four children, so the last index is 3, and a request for 10 ends up there.
    tile->Setup(10);
    EXPECT_EQ(tile->GetNode().GetSiblingIndex(), 3) << "past the end: last";
}

}  // namespace
