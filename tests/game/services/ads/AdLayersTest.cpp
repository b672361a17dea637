// The AdMob and MAX layers on the scripted SDKs: retries, the interstitial entry and AdMob's
// ShowAdInter, the rewarded fallback, the faults around rewarded continuations and the showing
// video, the MREC place and the hand-over of callbacks from other threads.

#include <thread>

#include "game/services/ads/AdRetry.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::AdSlot;
using platform::CallbackThread;
using platform::ShowOutcome;

class AdLayersTest : public AdLayerTest {
public:
    platform::SdkRecorder& MaxRec() { return platform::Sdk::StandIns().max.Recorder(); }
    platform::SdkRecorder& AdMobRec() { return platform::Sdk::StandIns().admob.Recorder(); }
    std::vector<std::string> Toasts() { return platform::Device::StandIns().toasts.Texts(); }
};

// The delay is two to the power of the failure count, held at 64 s: six failures give 64, and the
// seventh gives 64 again rather than 128.
TEST_F(AdLayersTest, RetryDelayDoublesUpTo64Seconds) {
    const std::vector<std::pair<int, double>> table = {{1, 2},  {2, 4},  {3, 8}, {4, 16},
                                                       {5, 32}, {6, 64}, {7, 64}};
    for (const auto& [n, seconds] : table) EXPECT_EQ(AdRetryDelay(n), seconds) << "failures " << n;
}

// With instant loads, the gaps between load requests are the retry delays alone. Both networks go
// through the same script and must produce the same gaps, which ties the two managers to one delay
// rule.
TEST_F(AdLayersTest, FailedLoadsRetryAfterTheDoublingDelayAndASuccessResetsIt) {
    struct Case {
        const char* name;
        AdSlot slot;
        std::string format;
    };
    for (const Case& c : {Case{"AdMob interstitial", AdSlot::AdMobInterstitial, "admob.interstitial"},
                          Case{"MAX interstitial", AdSlot::MaxInterstitial, "max.interstitial"}}) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        // No start-up time for MAX, so its first load comes about as early as AdMob's and both fit
        // in the same stepped time.
        scenario.maxInitSeconds = 0;
        Of(scenario, c.slot).loadSeconds = 0;
        // Seven failures and then a fill: eight loads in all, with seven gaps to measure between
        // them.
        Of(scenario, c.slot).fill = {false, false, false, false, false, false, false, true};
        Start(true, true);
        // The delays add up to 190 s. The last 2 s leave room for start-up and for each retry
        // landing on a frame slightly after its delay is up.
        StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 2);
        std::vector<double> loads;
        auto& rec = c.slot == AdSlot::MaxInterstitial ? MaxRec() : AdMobRec();
        for (const auto& r : rec.Records())
            if (r.what == "load" && r.format == c.format) loads.push_back(r.at.realTime);
        // Has to stop the test on a mismatch, because the loop below reads loads up to index 7.
        ASSERT_EQ(loads.size(), 8u);
        const double expected[] = {2, 4, 8, 16, 32, 64, 64};
        // Three frames are 0.05 s, enough for waits that end on whole frames and far less than the
        // difference between two neighbouring delays.
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 3 * kFrame) << "gap " << i + 1;
        // Each manager keeps its own failure counter. A fill must set it back to 0, or the next
        // single failure would wait 64 s instead of 2.
        const int retry =
            c.slot == AdSlot::MaxInterstitial ? ads->interstitialRetryAttempt : gma->interstitialRetryAttempt;
        EXPECT_EQ(retry, 0) << "the eighth load filled";
    }
}

// The retry wait runs on scaled time, unlike the interval wait after a full-screen ad, which runs
// on real time. A paused game therefore sends no new load requests.
TEST_F(AdLayersTest, RetriesStandStillAtTimeScaleZero) {
    Of(scenario, AdSlot::AdMobRewarded).fill = {false};
    Of(scenario, AdSlot::AdMobRewarded).loadSeconds = 0;
    Start(false, true);
    // Two frames let the first load be requested and fail, so that the 2 s wait is already running
    // when time stops.
    Step(2);
    engine::Time::SetTimeScale(0);
    // Ten real seconds are five times the first delay, so a wait on real time would have loaded
    // again by now.
    StepSeconds(10);
    EXPECT_EQ(AdMobRec().Count("load", "admob.rewarded"), 1);
    engine::Time::SetTimeScale(1);
    // Only 2.1 s of scaled time are given, just over the first delay of 2 s, so exactly one more
    // load is due.
    StepSeconds(2.1);
    EXPECT_EQ(AdMobRec().Count("load", "admob.rewarded"), 2);
}

// The caller's continuation must run on every path, as the game waits for it. It runs after the
// close when an ad shows and inside the call otherwise. Only a missing ad with the interval up is
// logged as an error; with the interval down the ad is not even considered, loaded or not.
TEST_F(AdLayersTest, ShowAdInterRunsTheContinuationExactlyOnce) {
    struct Case {
        const char* name;
        bool intervalUp;
        bool loaded;
        int runsInsideTheCall;
        bool notReadyLine;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"interval up, ad loaded: after the close", true, true, 0, false, true},
        {"interval up, nothing loaded: at once, logged", true, false, 1, true, false},
        {"interval down, ad loaded: at once", false, true, 1, false, false},
        {"interval down, nothing loaded: at once", false, false, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobInterstitial).fill = {c.loaded};
        Of(scenario, AdSlot::AdMobInterstitial).showSeconds = 3;
        Start(false, true);
        // Gives the load time to finish. The interval flag is written only after this, so the case
        // decides its value and not the start-up.
        StepSeconds(1.5);
        gma->doneAdsInterval = c.intervalUp;
        engine::LogCapture log;
        int runs = 0;
        gma->ShowAdInter([&] { ++runs; });
        // Checked before any frame is stepped, which separates a continuation run inside the call
        // from one that comes after the close.
        EXPECT_EQ(runs, c.runsInsideTheCall);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Interstitial ad is not ready yet."), c.notReadyLine);
        // Taken after the call, so the later comparison counts only loads requested once the ad
        // was up.
        const int loadsBefore = AdMobRec().Count("load", "admob.interstitial");
        // The ad stays up for 3 s, and the extra 0.1 s covers the frames in which the close is
        // handled.
        StepSeconds(3.1);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(AdMobRec().Count("opened", "admob.interstitial"), c.shows ? 1 : 0);
        if (c.shows) {
            EXPECT_FALSE(gma->doneAdsInterval) << "the interval wait runs after the close";
            EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
            // This is now 3.6 s after the show, past the reload due half a second after the close
            // at 3 s.
            StepSeconds(0.5);
            EXPECT_EQ(AdMobRec().Count("load", "admob.interstitial"), loadsBefore + 1)
                << "reloaded 0.5 s later";
            // With the default ads_interval of 25, the wait begun at the close ends about 28 s
            // after the show; this step reaches 28.6 s.
            StepSeconds(25);
            EXPECT_TRUE(gma->doneAdsInterval) << "ads_interval real seconds later";
        }
        StepSeconds(30);
        EXPECT_EQ(runs, 1) << "and never again";
    }
}

// The request tries MAX first, and a loaded MAX video plays even offline. If MAX has none, the
// player gets the first toast. Online, it ends there. Offline, AdMob's video is tried, and only
// when that is missing too does the second toast follow. An analytics placement is sent only when
// no video plays.
TEST_F(AdLayersTest, RewardedRequestFallsBackToAdMobOnlyOffline) {
    struct Case {
        const char* name;
        bool maxReady, online, admobReady;
        std::vector<std::string> toasts;
        const char* video;      // which network showed, or nullptr
        const char* placement;  // the analytics detail, or nullptr
    };
    const std::vector<Case> cases = {
        {"MAX ready", true, true, true, {}, "max.rewarded", nullptr},
        {"MAX ready offline", true, false, true, {}, "max.rewarded", nullptr},
        {"online, MAX not ready",
         false,
         true,
         true,
         {"Ads not ready yet!"},
         nullptr,
         "RewardedVideoAdNotReady_InternetReady"},
        {"offline, AdMob ready", false, false, true, {"Ads not ready yet!"}, "admob.rewarded", nullptr},
        {"offline, nothing ready",
         false,
         false,
         false,
         {"Ads not ready yet!", "No internet connection!"},
         nullptr,
         "RewardedVideoAdNotReady_InternetNotReady"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::MaxRewarded).fill = {c.maxReady};
        Of(scenario, AdSlot::AdMobRewarded).fill = {c.admobReady};
        for (AdSlot s : {AdSlot::MaxRewarded, AdSlot::AdMobRewarded}) {
            Of(scenario, s).show = ShowOutcome::Reward;
            Of(scenario, s).showSeconds = 5;
        }
        Start(true, true);
        // The ads load while the network is still up, and it drops afterwards. The offline cases
        // therefore test videos that were loaded earlier and are still in hand.
        StepSeconds(4);
        if (!c.online)
            platform::Device::StandIns().network.SetImmediately(platform::NetworkReachability::NotReachable);
        int runs = 0;
        double ranAt = -1;
        // The time is taken from the unscaled clock so it can be compared with the real time
        // stored in the recorder.
        ads->ShowRewardVideo([&] { ++runs, ranAt = engine::Time::unscaledTime(); }, "unlock");
        EXPECT_EQ(Toasts(), c.toasts);
        Step(2);
        for (const char* v : {"max.rewarded", "admob.rewarded"}) {
            // MAX records "displayed" and AdMob records "opened". Adding both counts lets one loop
            // check that the expected video showed and that the other did not.
            const bool shown = platform::Sdk::StandIns().max.Recorder().Count("displayed", v) +
                                   AdMobRec().Count("opened", v) >
                               0;
            EXPECT_EQ(shown, c.video && std::string(c.video) == v) << v;
        }
        StepSeconds(6);
        EXPECT_EQ(runs, c.video ? 1 : 0) << "the continuation runs once, only with a reward";
        if (c.video) {
            double rewardAt = -1;
            for (const auto& r : (std::string(c.video) == "max.rewarded" ? MaxRec() : AdMobRec()).Records())
                if (r.what == "reward") rewardAt = r.at.realTime;
            // MAX's continuation is expected 0.2 s after the reward is recorded, AdMob's with no
            // added pause. The tolerance of one and a half frames, 0.025 s, is small enough to
            // tell the two apart.
            const double pause = std::string(c.video) == "max.rewarded" ? 0.2 : 0.0;
            EXPECT_NEAR(ranAt - rewardAt, pause, 1.5 * kFrame);
        }
        const auto placements = Placements("reward_ad");
        // The null check has to come first, since comparing a string with a null pointer is
        // undefined. Other reward_ad events may be in the list, so the placement is searched for
        // and not expected at a fixed position.
        const bool hasPlacement =
            c.placement && std::find(placements.begin(), placements.end(), c.placement) != placements.end();
        EXPECT_EQ(hasPlacement, c.placement != nullptr);
        StepSeconds(30);
        EXPECT_EQ(runs, c.video ? 1 : 0) << "and never again";
    }
}

// What a reward gives plays where the player sees it: the continuation (here a tween, as the
// levels start) runs only once the video has closed and the game runs again, even when the
// player keeps the finished video open for a while in the window.
TEST_F(AdLayersTest, ARewardsContinuationStartsOnlyAfterTheVideoHasClosed) {
    struct Case {
        const char* name;
        bool online;  // offline with MAX not ready: AdMob's video
        bool window;
    };
    const Case cases[] = {{"MAX", true, false},
                          {"AdMob", false, false},
                          {"MAX in the window", true, true},
                          {"AdMob in the window", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        // Set before Start, so the managers and their ads run under the chosen mode from the
        // beginning.
        platform::Sdk::Configure({"", "", c.window});
        scenario = platform::AdScenario::Defaults();
        // Without a MAX fill, the offline cases can only be served by AdMob's video.
        Of(scenario, AdSlot::MaxRewarded).fill = {c.online};
        for (AdSlot s : {AdSlot::MaxRewarded, AdSlot::AdMobRewarded}) {
            Of(scenario, s).show = ShowOutcome::Reward;
            Of(scenario, s).showSeconds = 5;
        }
        Start(true, true);
        appOpen->isStart = false;  // the boot ad is done: coming back from outside shows one
        StepSeconds(4);
        if (!c.online)
            platform::Device::StandIns().network.SetImmediately(platform::NetworkReachability::NotReachable);
        float shown = -1;
        // Starts as true so that a continuation that never runs cannot pass the check below.
        bool adUpAtStart = true;
        int startFrame = -1;
        ads->ShowRewardVideo(
            [&] {
                adUpAtStart = platform::Sdk::Overlay().fullScreen.showing;
                startFrame = engine::Time::frameCount();
                // The lambda captures nothing and takes the pointer as a parameter, because
                // parameters are kept in the coroutine's frame. Captures would be lost with the
                // temporary lambda at the first co_await.
                engine::StartTask(ads, [](float* out) -> engine::Task {
                    // The tween advances by the frame's delta time, so the last value written
                    // shows how much game time it really got after it started.
                    for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
                        *out = t;
                        co_await engine::NextFrame(nullptr);
                    }
                }(&shown));
            },
            "unlock");
        StepSeconds(6);
        // Exactly one grant across both networks: a second reward from the other network would
        // fail here as well.
        EXPECT_TRUE(AdMobRec().Count("reward") + MaxRec().Count("reward") == 1) << "granted";
        if (c.window) {
            // The 5 s of the video are over after 6 s, but in the window it stays up until the
            // close button is pressed.
            EXPECT_TRUE(platform::Sdk::Overlay().fullScreen.showing);
            StepSeconds(10);  // the player looks at the finished video
            EXPECT_EQ(startFrame, -1) << "nothing happens behind the video";
            EXPECT_TRUE(platform::Sdk::PressClose());
        }
        StepSeconds(1);
        int closedAt = -1;
        // MAX records "hidden" and AdMob records "closed", so scanning both finds the closing
        // frame whichever network played.
        for (const auto* rec : {&MaxRec(), &AdMobRec()})
            for (const auto& r : rec->Records())
                if (r.what == "hidden" || r.what == "closed") closedAt = r.at.frame;
        // This must hold before the comparison below. If nothing closed and nothing ran, both
        // values would be -1 and the comparison would pass without meaning anything.
        ASSERT_GE(closedAt, 0);
        ASSERT_GE(startFrame, closedAt);
        EXPECT_FALSE(adUpAtStart);
        EXPECT_GT(shown, 0.5f) << "the change plays in front of the player";
        const auto& life = platform::Device::StandIns().lifecycle.Records();
        ASSERT_FALSE(life.empty());
        EXPECT_EQ(life.back().event, platform::LifecycleEvent::FocusGained) << "the app is back";
        EXPECT_EQ(AdMobRec().Count("show", "admob.splash_interstitial"), 0)
            << "no return-to-app ad after the game's own video";
    }
    // The last case turned the window on, so the default configuration is put back here.
    platform::Sdk::Configure({});
}

// A continuation kept after an unrewarded video could be run by the next full-screen ad that
// closes. This case closes a video early, then lets an interstitial run to its close, and checks
// that only the interstitial's own continuation runs.
TEST_F(AdLayersTest, RewardedClosedEarlyNeverGrantsItsContinuationLater) {
    Of(scenario, AdSlot::MaxRewarded).show = ShowOutcome::ClosedEarly;
    Of(scenario, AdSlot::MaxInterstitial).show = ShowOutcome::Closed;
    engine::Prefs::SetInt("done_ads", 1);
    Start(true, false);
    StepSeconds(4);
    int rewards = 0, interDone = 0;
    ads->ShowRewardVideo([&] { ++rewards; }, "unlock_item");
    StepSeconds(5);
    EXPECT_EQ(MaxRec().Count("hidden", "max.rewarded"), 1);
    EXPECT_EQ(rewards, 0);
    // An interstitial may not be shown straight away after the video, so frames are stepped until
    // the manager allows one, for 5 s at most.
    ASSERT_TRUE(StepUntil([&] { return ads->CanShowInter(); }, 5));
    ads->ShowAdUnit([&] { ++interDone; }, "home");
    StepSeconds(5);
    EXPECT_EQ(interDone, 1);
    EXPECT_EQ(rewards, 0) << "the interstitial's close does not grant the earlier video's reward";
    // A display failure drops it as well.
    Of(scenario, AdSlot::MaxRewarded).show = ShowOutcome::ShowFailure;
    // Start handed the scenario over earlier, so the new outcome has to be passed on again before
    // the next video is shown.
    platform::Sdk::SetScenario(scenario);
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedReady(); }, 5));
    ads->ShowRewardVideo([&] { ++rewards; }, "unlock");
    StepSeconds(1);
    // The pending continuation is a static member, so it is not tied to one manager object and
    // must be emptied on the failure path too.
    EXPECT_FALSE(AdsManager::actionRewarded);
    EXPECT_EQ(rewards, 0);
}

// The video on screen must stay alive until it closes, with its replacement loaded only
// afterwards. Changing the network names during the show reveals whether revenue is read from the
// ad being shown or from one loaded later.
TEST_F(AdLayersTest, TheRewardedVideoOnScreenIsNotDestroyedAndItsRevenueIsItsOwn) {
    Of(scenario, AdSlot::AdMobRewarded).showSeconds = 5;
    Of(scenario, AdSlot::AdMobRewarded).adapter = "FirstAdapter";
    Of(scenario, AdSlot::AdMobRewarded).source = "First Network";
    Start(false, true);
    ASSERT_TRUE(StepUntil([&] { return gma->CanShowReward(); }, 5));
    int runs = 0;
    gma->ShowRewardVideo([&] { ++runs; });
    // Ads loaded from now on come from another network: the record must still name the first.
    Of(scenario, AdSlot::AdMobRewarded).adapter = "SecondAdapter";
    Of(scenario, AdSlot::AdMobRewarded).source = "Second Network";
    platform::Sdk::SetScenario(scenario);
    // One second into a 5 s video: there has been no destroy and no second load, so showing a
    // video does not itself start the reload.
    StepSeconds(1);
    EXPECT_EQ(AdMobRec().Count("destroy", "admob.rewarded"), 0) << "the video on screen stays";
    EXPECT_EQ(AdMobRec().Count("load", "admob.rewarded"), 1);
    const auto& revenue = platform::Sdk::StandIns().attribution.Revenue();
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].monetizationNetwork, "First Network");
    // Now 5.1 s after the show, just past the close. The next 0.6 s step passes the reload half a
    // second after it, which is also when the old ad has been destroyed.
    StepSeconds(4.1);
    EXPECT_EQ(runs, 1);
    StepSeconds(0.6);
    EXPECT_EQ(AdMobRec().Count("load", "admob.rewarded"), 2) << "reloaded half a second after the close";
    EXPECT_EQ(AdMobRec().Count("destroy", "admob.rewarded"), 1);
}

// HideMRECs clears ResumeFromAds after a 2 s delay. While an interstitial is up that delayed
// clearing must do nothing, because the flag then belongs to the ad and its close clears it.
TEST_F(AdLayersTest, HideMRECsKeepsResumeFromAdsWhileAFullScreenAdIsUp) {
    Of(scenario, AdSlot::MaxInterstitial).showSeconds = 5;
    engine::Prefs::SetInt("done_ads", 1);
    Start(true, false);
    ASSERT_TRUE(StepUntil([&] { return ads->CanShowInter(); }, 5));
    ads->ShowAdUnit([] {}, "next_click");
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    ads->HideMRECs();
    // Past the 2 s delay but well before the close at 5 s, so only the delayed clearing could have
    // changed the flag.
    StepSeconds(2.2);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds) << "the interstitial is still on screen";
    StepSeconds(3);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds) << "its close clears it";
    // Set by hand with no ad on screen, to show that the delayed clearing still works in the
    // ordinary case.
    AppOpenAdManager::ResumeFromAds = true;
    ads->HideMRECs();
    StepSeconds(2.1);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds) << "no ad up: cleared 2 s later";
}

// Places are in density-independent units: 1080 pixels at density 3 are 360 units. A left edge at
// 30 leaves 30 on the other side of a 300-unit medium rectangle, so it sits centred.
TEST_F(AdLayersTest, MrecCustomPlaceFromScreenAndDensity) {
    platform::Device::StandIns().app.SetScreenSize(1080, 1920);
    platform::Device::StandIns().app.SetDensity(3);
    Start(true, false);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(ads->mrecBottomX, 30.0f);
    EXPECT_NEAR(ads->mrecBottomY, 313.2f, 1e-3);
    ads->ShowMRECCustom();
    // Kept as a reference, so the visibility check at the end reads the state after the later
    // calls.
    const auto& mrec = platform::Sdk::StandIns().max.MRec();
    EXPECT_TRUE(mrec.visible);
    EXPECT_TRUE(mrec.custom);
    EXPECT_FLOAT_EQ(mrec.x, 30.0f);
    EXPECT_NEAR(mrec.y, 313.2f, 1e-3);
    remote->show_mrec = false;
    ads->HideMRECs();
    // The banner is shown before the refused request, because a request that is let through
    // replaces it. With the switch off, the refusal has to come before the banner is hidden.
    ads->ShowBanner();
    ads->ShowMRECsBottom();
    EXPECT_FALSE(mrec.visible) << "show_mrec off: nothing";
    EXPECT_TRUE(platform::Sdk::StandIns().max.Banner().visible) << "and the banner stays";
}

TEST_F(AdLayersTest, DebugSwitchRunsRequestsAtOnceAndShowsNoBannerOrMrec) {
    Start(true, false);
    ads->isDebug = true;
    int runs = 0;
    engine::Prefs::SetInt("done_ads", 1);
    ads->ShowRewardVideo([&] { ++runs; }, "unlock");
    ads->ShowAdUnit([&] { ++runs; }, "step");
    // No frame has been stepped since the requests, so both continuations ran inside their calls.
    EXPECT_EQ(runs, 2);
    ads->ShowBanner();
    ads->ShowMRECsBottom();
    // Three seconds give a delayed banner or rectangle time to appear before both are checked.
    StepSeconds(3);
    EXPECT_FALSE(platform::Sdk::StandIns().max.Banner().visible);
    EXPECT_FALSE(platform::Sdk::StandIns().max.MRec().visible);
}

// SDK callbacks may arrive on a thread of their own, while game code expects the thread that steps
// the world. Each continuation notes the thread it runs on, and all of them must match the test's
// thread, which does the stepping.
TEST_F(AdLayersTest, CallbacksFromAnotherThreadRunGameCodeOnTheMainThread) {
    for (AdSlot s :
         {AdSlot::MaxInterstitial, AdSlot::MaxRewarded, AdSlot::AdMobInterstitial, AdSlot::AdMobRewarded})
        Of(scenario, s).thread = CallbackThread::Other;
    Of(scenario, AdSlot::MaxRewarded).fill = {true, false};  // one MAX video, then the AdMob one
    engine::Prefs::SetInt("done_ads", 1);
    Start(true, true);
    remote->inter_format = 1;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    // All three ads have to be loaded first, so that each request below shows a video or
    // interstitial and takes the callback path.
    ASSERT_TRUE(
        StepUntil([&] { return ads->CanShowInter() && ads->IsRewardedReady() && gma->CanShowReward(); }, 5));
    gma->ShowAdUnit([&] { seen.push_back(std::this_thread::get_id()); }, "home");
    StepSeconds(4);
    ads->ShowRewardVideo([&] { seen.push_back(std::this_thread::get_id()); }, "unlock");
    StepSeconds(6);
    platform::Device::StandIns().network.SetImmediately(platform::NetworkReachability::NotReachable);
    // With the network gone and MAX's second load unfilled, the next request falls through to
    // AdMob's video.
    ASSERT_TRUE(StepUntil([&] { return !ads->IsRewardedReady() && gma->CanShowReward(); }, 5));
    ads->ShowRewardVideo([&] { seen.push_back(std::this_thread::get_id()); }, "unlock");
    StepSeconds(6);
    // The count matters as much as the ids: a continuation that got lost between threads would
    // otherwise go unnoticed by the loop.
    ASSERT_EQ(seen.size(), 3u) << "interstitial, MAX video, AdMob video";
    for (const auto& id : seen) EXPECT_EQ(id, main);
    EXPECT_GT(MaxRec().Count("hidden"), 0);
}

}  // namespace
