// The boot ad and the ad on return to the app: which ad shows for each remote choice, the
// continuation (exactly once, never inside the SDK's callback), the three-failures rule of the
// app-open load and the guard in front of the return-to-app ad.

#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::AdSlot;

// Checks which ad the app-open manager shows at boot and on return to the app, and when the boot
// continuation runs. StartLoaded brings up the layer with both candidate ads loaded; a test then
// sets the remote values and flags, which take effect at the next show, and triggers that show by
// a direct call or by a trip to the background. The recorder tells which format was shown, and a
// run counter shows that the continuation ran once and at the right time.
class BootAndReturnAdTest : public AdLayerTest {
public:
    platform::SdkRecorder& AdMobRec() { return platform::Sdk::StandIns().admob.Recorder(); }
    // Both ads load in 0.2 s, so after the 1 s step either can be shown and the choice depends on
    // the remote values alone. A show lasts 2 s before it closes by itself.
    void StartLoaded() {
        for (AdSlot s : {AdSlot::AdMobAppOpen, AdSlot::AdMobSplashInterstitial}) {
            Of(scenario, s).loadSeconds = 0.2;
            Of(scenario, s).showSeconds = 2;
        }
        Start(true, true);
        StepSeconds(1);
    }
    // The frames after each change let the lifecycle handlers, and a show they may ask for, run
    // before the test looks.
    void LeaveAndComeBack() {
        auto& life = platform::Device::StandIns().lifecycle;
        life.EnterBackground();
        Step(2);
        life.ReturnToForeground();
        Step(2);
    }
};

TEST_F(BootAndReturnAdTest, BootAdFollowsTheRemoteChoice) {
    struct Case {
        const char* name;
        int appOpenAds;
        int aoaFormat;
        bool debug;
        const char* shownFormat;  // nullptr: nothing shows and the continuation runs in the call
    };
    // Format 1 picks the splash interstitial, while 2 and 0 both pick the app-open ad. The last
    // three rows show nothing, whichever format is set.
    const std::vector<Case> cases = {
        {"defaults: the splash interstitial", 1, 1, false, "admob.splash_interstitial"},
        {"aoa_format 2: the app-open ad", 1, 2, false, "admob.app_open"},
        {"aoa_format 0: the app-open ad", 1, 0, false, "admob.app_open"},
        {"appOpenAds 0", 0, 1, false, nullptr},
        {"appOpenAds 0, app-open format", 0, 2, false, nullptr},
        {"debug switch", 1, 2, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        StartLoaded();
        remote->appOpenAds = c.appOpenAds;
        remote->aoa_format = c.aoaFormat;
        ads->isDebug = c.debug;
        int runs = 0;
        appOpen->ShowAdIfAvailable([&] { ++runs; });
        // With nothing to show the continuation has to run inside the call, or the game would wait
        // for an ad that never comes.
        if (!c.shownFormat) {
            EXPECT_EQ(runs, 1);
            EXPECT_EQ(AdMobRec().Count("show"), 0);
            EXPECT_EQ(remote->isStart, c.appOpenAds != 0) << "appOpenAds 0 ends the remote start flag";
        } else {
            EXPECT_EQ(runs, 0) << "waits for the ad";
            EXPECT_EQ(AdMobRec().Count("show", c.shownFormat), 1);
            // The ad closes by itself after 2 s, so 5 s is only an upper limit against an endless
            // wait.
            StepUntil([&] { return runs > 0; }, 5);
            EXPECT_EQ(runs, 1);
            EXPECT_EQ(AdMobRec().Count("closed", c.shownFormat), 1);
        }
        StepSeconds(3);
        EXPECT_EQ(runs, 1) << "and never again";
    }
}

TEST_F(BootAndReturnAdTest, AppOpenHandlersRunOnALaterFrameAndReloadAtOnce) {
    StartLoaded();
    remote->aoa_format = 2;
    ASSERT_TRUE(appOpen->IsAdAvailable());
    // The manager lets go of the ad when it closes; this shared pointer keeps the object alive for
    // the rest of the test.
    std::shared_ptr<platform::FullScreenAd> shown = appOpen->ad;
    int runs = 0;
    appOpen->ShowAdIfAvailable([&] { ++runs; });
    StepSeconds(0.5);
    EXPECT_TRUE(appOpen->isShowingAd) << "the opened handler ran";
    const int loadsBefore = AdMobRec().Count("load", "admob.app_open");
    // The SDK calls the close handler: the continuation waits for the dispatcher.
    shown->OnAdFullScreenContentClosed();
    EXPECT_EQ(runs, 0) << "not inside the SDK callback";
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(appOpen->isShowingAd);
    // The reload has only just started and needs 0.2 s, so no ad is held on this frame.
    EXPECT_FALSE(appOpen->IsAdAvailable());
    EXPECT_EQ(AdMobRec().Count("load", "admob.app_open"), loadsBefore + 1) << "the next load starts at once";
    StepSeconds(3);
    EXPECT_EQ(runs, 1) << "the SDK's own close later runs nothing twice";
}

// Loads stop at the first fill or after the third failure. The last scripted answer repeats, so
// {false} refuses all three attempts, while {false, true} needs only two.
TEST_F(BootAndReturnAdTest, ThreeFailedLoadsEndTheAppOpenLoadsForTheRun) {
    struct Case {
        std::vector<bool> fill;
        int loads;
        bool held;
    };
    for (const Case& c :
         {Case{{false}, 3, false}, Case{{false, false, true}, 3, true}, Case{{false, true}, 2, true}}) {
        SCOPED_TRACE(c.loads);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobAppOpen).fill = c.fill;
        Of(scenario, AdSlot::AdMobAppOpen).loadSeconds = 0.1;
        // Capturing begins before the start because the manager loads by itself during it.
        engine::LogCapture log;
        Start(true, true);
        // Three loads of 0.1 s end well within this, so a fourth attempt would be counted.
        StepSeconds(10);
        EXPECT_EQ(AdMobRec().Count("load", "admob.app_open"), c.loads);
        EXPECT_EQ(appOpen->IsAdAvailable(), c.held);
        EXPECT_EQ(appOpen->tierIndex, 1);
        int failures = 0;
        for (const auto& t : log.Texts(engine::LogLevel::Error))
            failures += t == "Failed to load the ad. (reason: No fill.)";  // the SDK's own message
        // Every load but the filling one logs a failure, which gives 3, 2 and 1 for the three
        // cases.
        EXPECT_EQ(failures, c.loads - (c.held ? 1 : 0));
        // Selects the app-open format, since the default would go to the splash interstitial,
        // which this script does not refuse.
        remote->aoa_format = 2;
        int runs = 0;
        appOpen->ShowAdIfAvailable([&] { ++runs; });
        EXPECT_EQ(runs, c.held ? 0 : 1) << "nothing held: the game goes on at once";
    }
}

TEST_F(BootAndReturnAdTest, ReturnToTheAppPassesTheResumeGuard) {
    struct Case {
        const char* name;
        bool isStart;
        bool resumeFromAds;
        bool configResumeApp;
        int appOpenAds;
        bool shows;
    };
    // The first row passes the guard. Each later row changes one value of it, so each condition is
    // shown to block the ad on its own.
    const std::vector<Case> cases = {
        {"after the boot ad", false, false, true, 1, true},
        {"during the loading screen", true, false, true, 1, false},
        {"back from one of the game's ads", false, true, true, 1, false},
        {"return ads switched off in the build", false, false, false, 1, false},
        {"appOpenAds 0", false, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        StartLoaded();
        remote->appOpenAds = c.appOpenAds;
        appOpen->isStart = c.isStart;
        // These two are static, so they are set in every pass and do not depend on what an earlier
        // case left behind.
        AppOpenAdManager::ResumeFromAds = c.resumeFromAds;
        AppOpenAdManager::ConfigResumeApp = c.configResumeApp;
        LeaveAndComeBack();
        EXPECT_EQ(AdMobRec().Count("show", "admob.splash_interstitial"), c.shows ? 1 : 0);
        // The total count rules out an ad of another format taking the place of the splash
        // interstitial.
        EXPECT_EQ(AdMobRec().Count("show"), c.shows ? 1 : 0);
    }
}

}  // namespace
