// The stand-alone AdMob controls on the scripted AdMob stand-in: the unit each one loads, the
// tiered loads of the app-open and rewarded controls, their show / close / reload paths, the
// banner's doubling retries and the interstitial control's log-only handlers.

#include "engine/base/Log.h"
#include "game/services/ads/admob/AppOpenControl.h"
#include "game/services/ads/admob/BannerControl.h"
#include "game/services/ads/admob/IntertitialControl.h"
#include "game/services/ads/admob/RewardedControl.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::AdSlot;
using platform::ShowOutcome;

class AdmobControlsTest : public AdLayerTest {
public:
    platform::SdkRecorder& Rec() { return platform::Sdk::StandIns().admob.Recorder(); }
    // Only the remote holder and the MAX layer (for its debug switch): the AdMob layer and the
    // app-open manager (which loads app-open ads of its own) stay out, so that every AdMob call
    // recorded is a control's.
    void StartControls(bool development = false) {
        // The build kind is set before the layer starts, so it is already in place when a control
        // picks its ad unit.
        platform::Device::StandIns().app.SetDevelopmentBuild(development);
        Start(true, false, false, false);
    }
    // Puts the control on a root node of its own and runs one frame, so Start has already run when
    // the pointer comes back. A field set on the result is therefore too late for anything Start
    // reads.
    template <class T>
    T* Add(const char* name) {
        T* c = scene->CreateRoot(name)->AddComponent<T>();
        Step();  // Start
        return c;
    }
    // Returns the recorded details in call order; for a load or a create the detail is the ad unit
    // id. Comparing the whole list with a one-element vector checks the unit and also that there
    // was exactly one such call.
    std::vector<std::string> Units(const std::string& what, const std::string& format) {
        std::vector<std::string> out;
        for (const auto& r : Rec().Records())
            if (r.what == what && r.format == format) out.push_back(r.detail);
        return out;
    }
    // Stamps are real time, so the difference between two neighbours is the delay between two
    // calls.
    std::vector<double> Times(const std::string& what, const std::string& format) {
        std::vector<double> out;
        for (const auto& r : Rec().Records())
            if (r.what == what && r.format == format) out.push_back(r.at.realTime);
        return out;
    }
};

// Each control appears once per build kind with the same production id assigned. A development
// build must request the platform's test unit for the slot, a release build the assigned id.
TEST_F(AdmobControlsTest, EachControlLoadsTheTestUnitOnlyInADevelopmentBuild) {
    struct Case {
        const char* control;
        bool development;
        AdSlot slot;
        const char* what;
        const char* format;
    };
    // The banner rows look at "create" rather than "load", because a banner's unit is fixed when
    // its view is created.
    const Case cases[] = {
        {"AppOpenControl", false, AdSlot::AdMobAppOpen, "load", "admob.app_open"},
        {"AppOpenControl", true, AdSlot::AdMobAppOpen, "load", "admob.app_open"},
        {"RewardedControl", false, AdSlot::AdMobRewarded, "load", "admob.rewarded"},
        {"RewardedControl", true, AdSlot::AdMobRewarded, "load", "admob.rewarded"},
        {"BannerControl", false, AdSlot::AdMobBanner, "create", "admob.banner"},
        {"BannerControl", true, AdSlot::AdMobBanner, "create", "admob.banner"},
        {"IntertitialControl", false, AdSlot::AdMobInterstitial, "load", "admob.interstitial"},
        {"IntertitialControl", true, AdSlot::AdMobInterstitial, "load", "admob.interstitial"},
    };
    const std::string production = "ca-app-pub-1111111111111111/2222222222";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.development ? " development" : " release"));
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        StartControls(c.development);
        const std::string control = c.control;
        if (control == "AppOpenControl") {
            // Start has already run here, so this case also shows that the id is read at the load
            // and not at Start.
            auto* a = Add<AppOpenControl>(c.control);
            a->ProductionID = production;
            a->LoadAd();
        } else if (control == "RewardedControl") {
            auto* r = Add<RewardedControl>(c.control);
            r->ProductionID = production;
            r->LoadAd();
        } else if (control == "BannerControl") {
            // The banner is built by hand instead of through Add, which would run Start before the
            // production id is set, and the unit would be picked from the old value.
            auto* node = scene->CreateRoot(c.control);
            auto* b = node->AddComponent<BannerControl>();
            b->ProductionID = production;
            Step();  // Start picks the unit
            b->LoadAd();
        } else {
            auto* i = Add<IntertitialControl>(c.control);
            i->ProductionID = production;
            i->LoadAd();
        }
        const std::string expected = c.development ? platform::AdMobTestUnitId(c.slot) : production;
        EXPECT_EQ(Units(c.what, c.format), std::vector<std::string>{expected});
    }
}

// No ProductionID is assigned here, so even a release build requests the test unit. The release
// row of the table above gets the production unit only because it assigns the id first.
TEST_F(AdmobControlsTest, TheInterstitialControlKeepsTheTestUnitByDefault) {
    StartControls(false);
    auto* i = Add<IntertitialControl>("IntertitialControl");
    i->LoadAd();
    EXPECT_EQ(Units("load", "admob.interstitial"),
              std::vector<std::string>{platform::AdMobTestUnitId(AdSlot::AdMobInterstitial)});
}

// The script is five refusals and then a fill. The first call uses up answers 1 to 3 and gives up;
// the second starts over with answers 4 and 5 and is filled by the 6th, for 6 requests in all. A
// third call finds an ad held and requests nothing.
TEST_F(AdmobControlsTest, TieredLoadsStopAfterThreeFailedAttemptsUntilTheNextCall) {
    struct Case {
        const char* control;
        AdSlot slot;
        const char* format;
    };
    for (const Case& c : {Case{"AppOpenControl", AdSlot::AdMobAppOpen, "admob.app_open"},
                          Case{"RewardedControl", AdSlot::AdMobRewarded, "admob.rewarded"}}) {
        SCOPED_TRACE(c.control);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, c.slot).fill = {false, false, false, false, false, true};
        Of(scenario, c.slot).loadSeconds = 0.1;
        StartControls();
        // Exactly one of the two pointers is set in each pass, and the lambdas below use whichever
        // it is, so both controls go through the same steps.
        AppOpenControl* a = nullptr;
        RewardedControl* r = nullptr;
        if (c.slot == AdSlot::AdMobAppOpen)
            a = Add<AppOpenControl>(c.control);
        else
            r = Add<RewardedControl>(c.control);
        auto load = [&] { a ? a->LoadAd() : r->LoadAd(); };
        auto tier = [&] { return a ? a->tierIndex : r->tierIndex; };
        auto held = [&] { return a ? a->IsAdAvailable() : r->IsAdAvailable(); };
        load();
        // Three attempts at 0.1 s each are over long before this, so a fourth one would show up in
        // the count.
        StepSeconds(5);
        EXPECT_EQ(Rec().Count("load", c.format), 3) << "three attempts, then nothing";
        // Giving up puts the tier back to 1, which is what lets the next call have three attempts
        // again.
        EXPECT_EQ(tier(), 1);
        EXPECT_FALSE(held());
        load();
        StepSeconds(5);
        EXPECT_EQ(Rec().Count("load", c.format), 6) << "the sixth request fills";
        EXPECT_TRUE(held());
        EXPECT_EQ(tier(), 1);
        load();
        StepSeconds(1);
        EXPECT_EQ(Rec().Count("load", c.format), 6) << "no load while an ad is held";
    }
}

// A refused load would normally be tried three times. With the debug switch on, the answer is
// dropped before the retry logic, so the count stays at the one request made by the call itself.
TEST_F(AdmobControlsTest, LoadAnswersAreIgnoredUnderTheDebugSwitch) {
    Of(scenario, AdSlot::AdMobRewarded).loadSeconds = 0.1;
    Of(scenario, AdSlot::AdMobRewarded).fill = {false};
    StartControls();
    ads->isDebug = true;
    auto* r = Add<RewardedControl>("RewardedControl");
    r->LoadAd();
    StepSeconds(2);
    EXPECT_EQ(Rec().Count("load", "admob.rewarded"), 1) << "a failure under debug is not retried";
}

// The continuation must run exactly once on every path: inside the call when nothing can show, or
// after the close when an ad does. The first three rows each have a different reason not to show,
// and the last has none.
TEST_F(AdmobControlsTest, AppOpenShowRunsItsContinuationOnceByTheRightPath) {
    struct Case {
        const char* name;
        bool debug;
        int appOpenAds;
        bool loaded;
        bool runsAtOnce;
        bool shows;
    };
    const Case cases[] = {
        {"debug switch", true, 1, true, true, false},
        {"app-open ads off", false, 0, true, true, false},
        {"no ad held", false, 1, false, true, false},
        {"ad held", false, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobAppOpen).loadSeconds = 0.1;
        Of(scenario, AdSlot::AdMobAppOpen).showSeconds = 1;
        StartControls();
        // Set after the start, as the remote holder is an object of the running world and the
        // reset above ended the previous one.
        remote->appOpenAds = c.appOpenAds;
        auto* a = Add<AppOpenControl>("AppOpenControl");
        if (c.loaded) {
            a->LoadAd();
            StepSeconds(0.5);
            ASSERT_TRUE(a->IsAdAvailable());
        }
        // Switched on only after the load, because load answers are ignored under the debug switch
        // and the ad would never be held.
        ads->isDebug = c.debug;
        int runs = 0;
        a->ShowAdIfAvailable([&] { ++runs; });
        EXPECT_EQ(runs, c.runsAtOnce ? 1 : 0);
        EXPECT_EQ(remote->isStart, c.appOpenAds != 0) << "app-open ads off clear the remote isStart";
        EXPECT_EQ(Rec().Count("show", "admob.app_open"), c.shows ? 1 : 0);
        if (c.shows) {
            // The opened handler sets isShowingAd on a later frame, not inside the show call.
            Step(2);
            EXPECT_TRUE(a->isShowingAd);
            int again = 0;
            // A second request while the ad is up runs its own continuation at once and leaves the
            // first one waiting for the close.
            a->ShowAdIfAvailable([&] { ++again; });
            EXPECT_EQ(again, 1) << "the ad on screen is not shown twice";
            // The ad lasts 1 s, so this passes its close; the 0.5 s further down leaves room for
            // the 0.1 s reload.
            StepSeconds(1.5);
            EXPECT_FALSE(a->isShowingAd);
            EXPECT_FALSE(AppOpenControl::actionFullAds);
            StepSeconds(0.5);
            EXPECT_TRUE(a->IsAdAvailable()) << "the next ad loads after the close";
        }
        // Extra time in which a late or repeated callback would push the count past one.
        StepSeconds(2);
        EXPECT_EQ(runs, 1);
    }
}

// Leaving and returning while an ad is held must not show it, since the control's isStart stays
// true. Setting the flag of AppOpenAdManager and reading the one of AppOpenControl proves that
// they are two separate statics.
TEST_F(AdmobControlsTest, AppOpenNeverShowsOnResumeAndHasItsOwnFlags) {
    Of(scenario, AdSlot::AdMobAppOpen).loadSeconds = 0.1;
    StartControls();
    auto* a = Add<AppOpenControl>("AppOpenControl");
    a->LoadAd();
    StepSeconds(0.5);
    ASSERT_TRUE(a->IsAdAvailable());
    AppOpenAdManager::ResumeFromAds = true;
    a->OnApplicationPause(true);
    a->OnApplicationPause(false);
    EXPECT_EQ(Rec().Count("show", "admob.app_open"), 0) << "isStart stays true";
    EXPECT_FALSE(AppOpenControl::ResumeFromAds) << "apart from AppOpenAdManager's";
}

// The three outcomes differ only in whether the reward is granted. After each of them, a failed
// show included, the showing flag is down and one new ad has been loaded.
TEST_F(AdmobControlsTest, RewardedShowGrantsOnlyARewardAndReloadsAfterTheClose) {
    struct Case {
        const char* name;
        ShowOutcome outcome;
        int rewards;
    };
    for (const Case& c :
         {Case{"reward", ShowOutcome::Reward, 1}, Case{"closed early", ShowOutcome::ClosedEarly, 0},
          Case{"show failure", ShowOutcome::ShowFailure, 0}}) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobRewarded).loadSeconds = 0.1;
        Of(scenario, AdSlot::AdMobRewarded).show = c.outcome;
        Of(scenario, AdSlot::AdMobRewarded).showSeconds = 1;
        StartControls();
        auto* r = Add<RewardedControl>("RewardedControl");
        r->LoadAd();
        StepSeconds(0.5);
        ASSERT_TRUE(r->IsAdAvailable());
        int rewards = 0;
        r->ShowAd([&] { ++rewards; });
        // Covers the 1 s show and the 0.1 s reload that follows it.
        StepSeconds(3);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(r->isShowingAd);
        // One load is the explicit call and the other the automatic reload; a third would mean
        // that two handlers both reloaded.
        EXPECT_EQ(Rec().Count("load", "admob.rewarded"), 2) << "one reload after the close";
        EXPECT_TRUE(r->IsAdAvailable());
    }
}

// LoadAd is never called, so no ad is held. The request ends in a toast and the reward callback
// stays unused.
TEST_F(AdmobControlsTest, RewardedShowWithoutAnAdShowsTheNotReadyToast) {
    StartControls();
    auto* r = Add<RewardedControl>("RewardedControl");
    int rewards = 0;
    r->ShowAd([&] { ++rewards; });
    StepSeconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(platform::Device::StandIns().toasts.Texts(), std::vector<std::string>{"Ad is not ready yet."});
}

// Eight refusals and then a fill. The loads fall at 0, 2, 6, 14, 30, 62, 126, 190 and 254 s: the
// delay doubles from 2 s and stays at 64 s once it gets there.
TEST_F(AdmobControlsTest, BannerRetriesAfterDoublingDelaysWithItsHandlersOnce) {
    // Answers come without a delay of their own, so the gap between two loads is the retry delay
    // alone.
    Of(scenario, AdSlot::AdMobBanner).loadSeconds = 0;
    Of(scenario, AdSlot::AdMobBanner).fill = {false, false, false, false, false, false, false, false, true};
    StartControls();
    auto* b = Add<BannerControl>("BannerControl");
    engine::LogCapture log;
    b->LoadAd();
    // The eight delays add up to 254 s, and the last 3 s let the ninth load be answered.
    StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 3);
    int failureLines = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // lines with that prefix. Handlers attached again on each reload would log one failure several
    // times.
    for (const std::string& line : log.Texts(engine::LogLevel::Error))
        failureLines +=
            line.rfind("================================Banner view failed to load an ad", 0) == 0;
    EXPECT_EQ(failureLines, 8) << "one handler per failure, however often the view reloads";
    const std::vector<double> loads = Times("load", "admob.banner");
    // A fatal check, because the loop below reads up to loads[8].
    ASSERT_EQ(loads.size(), 9u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Retries fire on frame boundaries, so each gap may be off by a few frames.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 3 * kFrame) << "gap " << i + 1;
    EXPECT_EQ(Rec().Count("create", "admob.banner"), 1) << "the one view reloads";
    // A fill resets the counter, so a later failure would begin again at the short delay.
    EXPECT_EQ(b->bannerRetryAttempt, 0) << "the ninth load filled";
    EXPECT_FALSE(b->bannerViewAd->IsVisible()) << "a load keeps the banner hidden";
    b->ShowBanner();
    EXPECT_TRUE(b->bannerViewAd->IsVisible());
    b->DestroyBanner();
    // Destroying also clears the pointer, so the control is not left with a dead view.
    EXPECT_EQ(b->bannerViewAd, nullptr);
    EXPECT_EQ(Rec().Count("destroy", "admob.banner"), 1);
}

// The unit requested and the unit reported differ on purpose here: the analytics record has to
// carry ProductionID although the development build loaded the test unit. One paid ad gives one
// analytics record and one attribution record.
TEST_F(AdmobControlsTest, PaidEventsSendTheRevenueRecordUnderTheProductionUnit) {
    struct Case {
        const char* control;
        const char* format;
    };
    for (const Case& c : {Case{"AppOpenControl", "AOA"}, Case{"RewardedControl", "REWARDED"},
                          Case{"BannerControl", "BANNER"}}) {
        SCOPED_TRACE(c.control);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        for (AdSlot slot : {AdSlot::AdMobAppOpen, AdSlot::AdMobRewarded, AdSlot::AdMobBanner}) {
            Of(scenario, slot).loadSeconds = 0.1;
            Of(scenario, slot).showSeconds = 1;
            Of(scenario, slot).paidMicros = 250000;
            Of(scenario, slot).currency = "EUR";
        }
        StartControls(true);  // a development build loads the test unit, the record keeps the production one
        const std::string control = c.control;
        std::string production;
        if (control == "AppOpenControl") {
            auto* a = Add<AppOpenControl>(c.control);
            // The control's own default id is kept and read back, so the expectation follows
            // whatever the control ships with.
            production = a->ProductionID;
            a->LoadAd();
            StepSeconds(0.5);
            a->ShowAdIfAvailable(nullptr);
        } else if (control == "RewardedControl") {
            auto* r = Add<RewardedControl>(c.control);
            production = r->ProductionID;
            r->LoadAd();
            StepSeconds(0.5);
            r->ShowAd(nullptr);
        } else {
            // The banner has no show step here; its paid event arrives from the loaded view within
            // the 3 s below.
            auto* b = Add<BannerControl>(c.control);
            production = b->ProductionID;
            b->LoadAd();
        }
        StepSeconds(3);
        // The MAX layer in the world records its own ads in USD; the controls' ads are paid in EUR.
        std::vector<std::vector<platform::AnalyticsParameter>> ours;
        // The size is tested before index 5 is read, so shorter impression records are skipped. By
        // position, 2 is the unit, 3 the format, 4 the value and 5 the currency.
        for (const auto& e : platform::Sdk::StandIns().analytics.Records())
            if (e.name == "ad_impression" && e.parameters.size() == 6 &&
                std::get<std::string>(e.parameters[5].value) == "EUR")
                ours.push_back(e.parameters);
        ASSERT_EQ(ours.size(), 1u);
        EXPECT_EQ(std::get<std::string>(ours[0][2].value), production);
        EXPECT_EQ(std::get<std::string>(ours[0][3].value), c.format);
        // The paid amount is scripted in millionths: 250000 / 1000000 = 0.25.
        EXPECT_DOUBLE_EQ(std::get<double>(ours[0][4].value), 0.25);
        int revenue = 0;
        for (const auto& r : platform::Sdk::StandIns().attribution.Revenue())
            revenue += r.currencyIso4217Code == "EUR";
        EXPECT_EQ(revenue, 1);
    }
}

// This control reports through the log, so the log is the main evidence. The filled case must
// reach the close message; the unfilled one logs the load error and then the not-ready error when
// a show is asked for anyway.
TEST_F(AdmobControlsTest, InterstitialControlLogsItsLoadShowAndFailures) {
    struct Case {
        const char* name;
        bool fills;
        const char* line;
    };
    for (const Case& c : {Case{"filled", true, "Interstitial ad full screen content closed."},
                          Case{"no fill", false, "Interstitial ad failed to load an ad with error : "}}) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobInterstitial).fill = {c.fills};
        Of(scenario, AdSlot::AdMobInterstitial).loadSeconds = 0.1;
        Of(scenario, AdSlot::AdMobInterstitial).showSeconds = 1;
        StartControls();
        // Opened before the load so that the failure line of the unfilled case is captured too.
        engine::LogCapture log;
        auto* i = Add<IntertitialControl>("IntertitialControl");
        i->LoadAd();
        StepSeconds(0.5);
        i->ShowAd();
        StepSeconds(2);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Interstitial ad is not ready yet."), !c.fills);
        EXPECT_EQ(Rec().Count("show", "admob.interstitial"), c.fills ? 1 : 0);
        // The ad shown before is still held, so the next load destroys it at once, before any
        // frame runs. Without a fill there is nothing to destroy and the count stays 0.
        i->LoadAd();
        EXPECT_EQ(Rec().Count("destroy", "admob.interstitial"), c.fills ? 1 : 0)
            << "a new load drops the held ad";
    }
}

}  // namespace
