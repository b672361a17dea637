// The ad scenario file and the stand-ins it drives: bad fields named with their defaults kept,
// fill sequences, show outcomes, the analytics file and the delivery threads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Time.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdLayout.h"
#include "platform/sdk/Sdk.h"

namespace {

using nlohmann::json;
using platform::AdScenario;
using platform::AdSlot;

// World is reset on both sides of each test, so scenes, clocks and listeners start fresh. Neither
// hook calls Sdk::Configure, so a test that passes its own settings puts the defaults back itself
// with Configure({}) as a last step.
class SdkTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
    }
    void TearDown() override { engine::World::Get().Reset(); }
    // Each frame advances 1/60 s, so frame counts below read as time: Step(60) is one second and
    // Step(60 * 6) is six.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.0 / 60.0);
    }
    // The process id keeps two runs on one machine from sharing files. It goes after the whole
    // name, as in "scenario.json-4711", and the same name gives the same path within one run.
    static std::filesystem::path Temp(const std::string& name) {
        return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    }
};

// Each case sets a single bad field and leaves everything else out, so exactly one error is
// expected and the rest of the scenario comes from the defaults.
TEST_F(SdkTest, BadFieldsAreNamedAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* error;  // the start of the only error
        // Runs on the parsed scenario. It is an empty lambda where only the error text is tested.
        std::function<void(const AdScenario&)> check;
    };
    const AdScenario d = AdScenario::Defaults();
    // In the fill case the list [true, "no"] must give one error and end as {true}: the bad entry
    // is named and does not get into the list.
    const std::vector<Case> cases = {
        {R"({"admob":{"rewarded":{"showSeconds":-1}}})", "admob.rewarded.showSeconds:",
         [&](const AdScenario& s) {
             EXPECT_EQ(s.Of(AdSlot::AdMobRewarded).showSeconds, d.Of(AdSlot::AdMobRewarded).showSeconds);
         }},
        {R"({"max":{"interstitial":{"fill":[true,"no"]}}})", "max.interstitial.fill:",
         [](const AdScenario& s) { EXPECT_EQ(s.Of(AdSlot::MaxInterstitial).fill, std::vector<bool>{true}); }},
        {R"({"max":{"mrec":{"show":"later"}}})", "max.mrec.show:", [](const AdScenario&) {}},
        {R"({"admob":{"banner":{"paid":{"currency":"dollars"}}}})", "admob.banner.paid.currency:",
         [](const AdScenario& s) { EXPECT_EQ(s.Of(AdSlot::AdMobBanner).currency, "USD"); }},
        {R"({"admob":{"native":{"paid":{"micros":-5}}}})", "admob.native.paid.micros:",
         [](const AdScenario& s) { EXPECT_EQ(s.Of(AdSlot::AdMobNative).paidMicros, 12345); }},
        {R"({"max":{"rewarded":{"thread":"ui"}}})", "max.rewarded.thread:", [](const AdScenario&) {}},
        {R"({"remote_config":{"fetch":"maybe"}})",
         "remote_config.fetch:", [](const AdScenario& s) { EXPECT_EQ(s.remote.fetch, "success"); }},
        {R"({"remote_config":{"values":[1,2]}})", "remote_config.values:", [](const AdScenario&) {}},
        {R"({"max":{"initSeconds":"soon"}})",
         "max.initSeconds:", [](const AdScenario& s) { EXPECT_EQ(s.maxInitSeconds, 0.5); }},
        {R"({"admob":[]})", "admob:", [](const AdScenario&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        AdScenario s = AdScenario::FromJson(json::parse(c.json), errors);
        // ASSERT, because errors[0] is read next. A failure here leaves the whole test, so the
        // later cases do not run.
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a starts-with test: 0 when
        // the message begins with the field's path, npos otherwise.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        c.check(s);
    }
}

TEST_F(SdkTest, UnreadableFilesGiveTheDefaultsAndConfigureLogsEachProblem) {
    const auto path = Temp("scenario.json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Configure opens it.
    std::ofstream(path) << "{ not json";
    engine::LogCapture log;
    // The three settings are the scenario path, the analytics path and the flag that makes
    // full-screen ads wait for their close button. An empty path names no file.
    auto errors = platform::Sdk::Configure({path.string(), "", false});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is not valid JSON"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ad scenario:"));
    // Rewarded ads show with Reward by default, so this tells that the context holds a usable
    // scenario even though the file could not be parsed.
    EXPECT_EQ(platform::Sdk::Context().scenario.Of(AdSlot::MaxRewarded).show, platform::ShowOutcome::Reward);
    // Nothing creates this path, so it takes the unreadable branch instead of the bad JSON one.
    errors = platform::Sdk::Configure({(path.string() + ".missing"), "", false});
    EXPECT_NE(errors.at(0).find("cannot be read"), std::string::npos);
    std::filesystem::remove(path);
    platform::Sdk::Configure({});
}

TEST_F(SdkTest, TheShippedScenarioIsValid) {
    std::vector<std::string> errors;
    // The returned scenario is dropped on purpose: only the list of errors matters, and it is
    // printed when the test fails.
    AdScenario::Load(AdScenario::DefaultPath(), errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(SdkTest, FillSequenceRepeatsItsLastEntry) {
    platform::AdFormatScenario f;
    f.fill = {false, true, false};
    // Indexes count from 0. With three entries, 3 and 9 lie past the end and take the entry at
    // index 2, which is false.
    const std::vector<bool> got = {f.Fills(0), f.Fills(1), f.Fills(2), f.Fills(3), f.Fills(9)};
    EXPECT_EQ(got, (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(SdkTest, ShowOutcomesRaiseTheirEventsInOrder) {
    struct Case {
        platform::ShowOutcome outcome;
        std::vector<std::string> events;
    };
    // The lists are compared whole, so order and extra events count too. A reward comes before the
    // close, a click after the payment, and a failed show never reaches "opened". Closed and
    // ClosedEarly look the same at this level: neither gives a reward.
    const std::vector<Case> cases = {
        {platform::ShowOutcome::Closed, {"show", "opened", "paid", "closed"}},
        {platform::ShowOutcome::Reward, {"show", "opened", "paid", "reward", "closed"}},
        {platform::ShowOutcome::ClosedEarly, {"show", "opened", "paid", "closed"}},
        {platform::ShowOutcome::ShowFailure, {"show", "show_failed"}},
        {platform::ShowOutcome::ClickAndLeave, {"show", "opened", "paid", "clicked", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // SetUp ran only once for the whole table, so each case resets the world itself to keep
        // the previous ad out of its events.
        engine::World::Get().Reset();
        AdScenario s = AdScenario::Defaults();
        s.Of(AdSlot::AdMobRewarded).show = c.outcome;
        // No load delay, so the two frames stepped below are enough for the ad to arrive.
        s.Of(AdSlot::AdMobRewarded).loadSeconds = 0;
        platform::Sdk::SetScenario(s);
        std::shared_ptr<platform::FullScreenAd> ad;
        platform::Sdk::AdMob().Load(AdSlot::AdMobRewarded, "unit", {}, [&](auto a, auto) { ad = a; });
        Step(2);
        ASSERT_TRUE(ad);
        auto& rec = platform::Sdk::StandIns().admob.Recorder();
        // Drops the records made by the load, so that the list starts with "show".
        rec.Clear();
        ad->Show([](const platform::AdReward&) {});
        // Asked before any frame runs: the ad counts as used from the call to Show, whatever its
        // outcome turns out to be.
        EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
        // Six seconds must cover the whole show, which runs for the slot's default showSeconds.
        Step(60 * 6);
        std::vector<std::string> events;
        for (const auto& r : rec.Records()) events.push_back(r.what);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(platform::Sdk::Overlay().fullScreen.showing);
    }
}

TEST_F(SdkTest, InTheWindowAnAdWaitsForItsCloseButtonAfterTheCountdown) {
    platform::Sdk::Configure({"", "", true});
    AdScenario s = AdScenario::Defaults();
    // Fixed here because the countdown figures below are worked out from it.
    s.Of(AdSlot::MaxRewarded).showSeconds = 5;
    platform::Sdk::SetScenario(s);
    auto& max = platform::Sdk::Max();
    int rewards = 0, hidden = 0;
    platform::MaxFullScreenEvents e;
    e.OnAdReceivedReward = [&](auto&, auto&, auto&) { ++rewards; };
    e.OnAdHidden = [&](auto&, auto&) { ++hidden; };
    max.SetRewardedEvents(e);
    max.InitializeSdk();
    // One second outlasts the default initialisation time of 0.5 s, so the SDK is ready before the
    // load is requested.
    Step(60);
    max.LoadRewardedAd("r");
    Step(120);
    max.ShowRewardedAd("r");
    Step(60);
    // A copy taken at this moment. Later checks call Overlay() again to see the current state.
    auto showing = platform::Sdk::Overlay().fullScreen;
    EXPECT_TRUE(showing.showing);
    EXPECT_EQ(showing.format, "max.rewarded");
    EXPECT_FALSE(showing.closable) << "the countdown first";
    // One of the five seconds has passed, which leaves 4.0. The tolerance of 0.05 s is three
    // frames.
    EXPECT_NEAR(showing.countdown, 4.0, 0.05);
    // A press during the countdown is refused, and the return value says so.
    EXPECT_FALSE(platform::Sdk::PressClose());
    // Six seconds in all since the show, past the countdown of five. The reward is given by now
    // although the ad is still up.
    Step(60 * 5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(platform::Sdk::Overlay().fullScreen.closable);
    Step(60 * 10);
    EXPECT_EQ(hidden, 0) << "it stays until closed";
    EXPECT_TRUE(platform::Sdk::PressClose());
    // The press is accepted at once, and the frame that follows lets OnAdHidden arrive.
    Step();
    EXPECT_EQ(hidden, 1);
    platform::Sdk::Configure({});
}

TEST_F(SdkTest, AnalyticsGoToTheJsonLinesFileInOrderWithTypes) {
    const auto dir = Temp("analytics");
    // Clears leftovers and leaves no directory behind, so the file can only appear if its parent
    // directory is made along the way.
    std::filesystem::remove_all(dir);
    platform::Sdk::Configure({"", (dir / "analytics.jsonl").string(), false});
    platform::Sdk::Analytics().LogEvent("level_start", {{"level", std::string("ufo")}});
    // The explicit std::int64_t gives the count an integer type next to the floating-point value,
    // and the type is checked in the file below.
    platform::Sdk::Analytics().LogEvent("ad_impression", {{"value", 0.012345}, {"n", std::int64_t{3}}});
    // Read while the Sdk is still configured with this file, so each event has to be on disk by
    // the time LogEvent returns.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    // Parameters are stored as an array of [name, value] pairs, which keeps them in the order they
    // were logged.
    EXPECT_EQ(lines[0]["parameters"], json::parse(R"([["level","ufo"]])"));
    // Index [0][1] is the value of the first pair. The comparison is exact, so the number must
    // survive the trip through text unchanged.
    EXPECT_EQ(lines[1]["parameters"][0][1].get<double>(), 0.012345);
    // The 3 must be written as 3 and not 3.0, or a reader would take it for a floating-point
    // number.
    EXPECT_TRUE(lines[1]["parameters"][1][1].is_number_integer());
    EXPECT_EQ(platform::Sdk::StandIns().analytics.Records().size(), 2u) << "and in memory";
    platform::Sdk::Configure({});
    std::filesystem::remove_all(dir);
}

TEST_F(SdkTest, ATornAnalyticsLineIsSkippedAndTheNextSessionStartsOnAFreshLine) {
    const auto dir = Temp("analytics-torn");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "analytics.jsonl";
    {
        // An earlier session: one whole event, then one cut short by a full disk.
        std::ofstream out(file, std::ios::binary);
        // The second line stops inside a string and has no line break, so a plain append would
        // continue it and spoil the new event as well.
        out << R"({"frame":1,"time":0.1,"name":"first_open","parameters":[]})" << '\n'
            << R"({"frame":9,"time":0.2,"name":"level_st)";
    }
    platform::Sdk::Configure({"", file.string(), false});
    platform::Sdk::Analytics().LogEvent("level_start", {{"level", std::string("ufo")}});
    std::size_t skipped = 0;
    // ReadFile leaves out lines that do not parse and counts them. The file now has three lines:
    // one whole, one torn and one new, which gives two events and one skipped.
    const std::vector<json> events = platform::AnalyticsStandIn::ReadFile(file, &skipped);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "first_open");
    EXPECT_EQ(events[1]["name"], "level_start") << "the new event is whole, not glued to the torn one";
    EXPECT_EQ(skipped, 1u);
    platform::Sdk::Configure({});
    std::filesystem::remove_all(dir);
}

TEST_F(SdkTest, AFailedAnalyticsWriteIsReportedOnceAndTheEventsStayInMemory) {
    engine::LogCapture log;
    // On Linux this device opens normally and refuses only the writes, so the test reaches the
    // write path and not a failed open.
    platform::Sdk::Configure({"", "/dev/full", false});  // every write fails: no space left
    for (int i = 0; i < 3; ++i) platform::Sdk::Analytics().LogEvent("level_start", {{"n", std::int64_t{i}}});
    // Three events meet three failed writes but log a single error. The count takes in Error lines
    // of any text, so another error during the test would fail it too.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be written"));
    EXPECT_EQ(platform::Sdk::StandIns().analytics.Records().size(), 3u);
    platform::Sdk::Configure({});
}

// The same slot is loaded twice with its callbacks set to another thread: first delivered there,
// then moved to the main thread by SetRaiseAdEventsOnMainThread.
TEST_F(SdkTest, OtherThreadCallbacksComeFromAWorkerOrThroughTheDispatcher) {
    for (bool onMain : {false, true}) {
        SCOPED_TRACE(onMain ? "SDK asked for main-thread events" : "SDK thread");
        engine::World::Get().Reset();
        AdScenario s = AdScenario::Defaults();
        s.Of(AdSlot::AdMobInterstitial).thread = platform::CallbackThread::Other;
        s.Of(AdSlot::AdMobInterstitial).loadSeconds = 0;
        platform::Sdk::SetScenario(s);
        platform::Sdk::AdMob().SetRaiseAdEventsOnMainThread(onMain);
        bool onMainThread = false;
        int calls = 0;
        platform::Sdk::AdMob().Load(AdSlot::AdMobInterstitial, "u", {}, [&](auto, auto) {
            ++calls;
            // The thread can only be asked from inside the callback, so the answer is kept for the
            // check after the frames.
            onMainThread = engine::Dispatcher::IsMainThread();
        });
        Step(2);
        // Needed beside the thread check: in the first pass onMainThread is expected to be false,
        // which is also its starting value, so a callback that never came would go unnoticed.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(onMainThread, onMain);
    }
}

TEST_F(SdkTest, ASecondFullScreenAdFailsWhileOneIsUp) {
    AdScenario s = AdScenario::Defaults();
    s.Of(AdSlot::AdMobInterstitial).loadSeconds = 0;
    platform::Sdk::SetScenario(s);
    std::vector<std::shared_ptr<platform::FullScreenAd>> loaded;
    // Both loads use one slot and both succeed: the limit is on showing, not on loading.
    for (int i = 0; i < 2; ++i)
        platform::Sdk::AdMob().Load(AdSlot::AdMobInterstitial, "u", {},
                                    [&](auto a, auto) { loaded.push_back(a); });
    Step(2);
    ASSERT_EQ(loaded.size(), 2u);
    int closed = 0, failed = 0;
    // Both ads add to the same counters. One failure and one close at the end therefore mean that
    // the refused ad did not report a close as well.
    for (auto& ad : loaded) {
        ad->OnAdFullScreenContentClosed = [&] { ++closed; };
        ad->OnAdFullScreenContentFailed = [&](const platform::AdError&) { ++failed; };
    }
    loaded[0]->Show();
    Step();
    // The first ad has been up for one frame here, so this Show must end in
    // OnAdFullScreenContentFailed.
    loaded[1]->Show();
    Step();
    EXPECT_EQ(failed, 1);
    Step(60 * 4);
    EXPECT_EQ(closed, 1) << "the first ad still closes";
}

// A full-screen ad puts the app in the background, as on a phone: the game's clocks stand still
// while the ad's own timeline runs on the device's time, and the app is back before the game
// hears of the close (so the return-to-app check sees an ad of the game's own).
TEST_F(SdkTest, AFullScreenAdHoldsTheGameAndTheAppResumesBeforeTheClose) {
    // The interstitial gets a reward callback too, and its expected list shows that it is not
    // called.
    for (const AdSlot slot : {AdSlot::AdMobInterstitial, AdSlot::AdMobRewarded}) {
        SCOPED_TRACE(platform::ScenarioPath(slot));
        engine::World::Get().Reset();
        AdScenario s = AdScenario::Defaults();
        s.Of(slot).loadSeconds = 0;
        s.Of(slot).showSeconds = 3;
        platform::Sdk::SetScenario(s);
        std::shared_ptr<platform::FullScreenAd> ad;
        platform::Sdk::AdMob().Load(slot, "u", {}, [&](auto a, auto) { ad = a; });
        Step(2);
        ASSERT_TRUE(ad);
        std::vector<std::string> seen;
        // Added once the ad is loaded, so the list holds only what the show brings about.
        engine::World::Get().OnApplicationPauseEvent.Add(
            [&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
        ad->OnAdFullScreenContentClosed = [&] { seen.push_back("closed"); };
        ad->Show([&](const platform::AdReward&) { seen.push_back("reward"); });
        // Lets the pause take hold before the clocks are read; the values are then expected not to
        // move at all.
        Step(2);
        const double gameTime = engine::Time::time(), realTime = engine::Time::unscaledTime();
        const double deviceTime = engine::Time::realtimeSinceStartup();
        Step(60);
        EXPECT_TRUE(platform::Sdk::Overlay().fullScreen.showing);
        EXPECT_EQ(engine::Time::time(), gameTime) << "game time stands still under the ad";
        EXPECT_EQ(engine::Time::unscaledTime(), realTime);
        // Sixty frames of 1/60 s make 1.0 s on the device clock, the one that keeps running under
        // the ad. The margin allows for rounding in the sums.
        EXPECT_NEAR(engine::Time::realtimeSinceStartup() - deviceTime, 1.0, 1e-6);
        EXPECT_FALSE(platform::Device::StandIns().lifecycle.HasFocus());
        // With the 62 frames already run this makes 242, about 4 s, which is past the show time of
        // 3 s.
        Step(60 * 3);
        EXPECT_FALSE(platform::Sdk::Overlay().fullScreen.showing);
        std::vector<std::string> expected = {"pause", "resume", "closed"};
        // The reward arrives while the app is still paused; the resume and the close follow it.
        if (slot == AdSlot::AdMobRewarded) expected = {"pause", "reward", "resume", "closed"};
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(platform::Device::StandIns().lifecycle.HasFocus());
        const double after = engine::Time::time();
        Step(6);
        // Six frames at 1/60 s are 0.1 s, so game time moves at its normal rate again.
        EXPECT_NEAR(engine::Time::time() - after, 0.1, 1e-6) << "the game runs again";
    }
}

// The banner and the medium rectangle are views above the game: a tap on one is an ad click and
// the game never sees it, while a press that began on the game stays the game's wherever it goes.
// A full-screen ad takes every pointer, and its close button closes it.
TEST_F(SdkTest, TheAdsTakeTheTapsThatLandOnThem) {
    auto& max = platform::Sdk::Max();
    int bannerClicks = 0, mrecClicks = 0;
    platform::MaxViewEvents be, me;
    be.OnAdClicked = [&](auto&, auto&) { ++bannerClicks; };
    me.OnAdClicked = [&](auto&, auto&) { ++mrecClicks; };
    max.SetBannerEvents(be);
    max.SetMRecEvents(me);
    max.InitializeSdk();
    Step(60);
    max.CreateBanner("b", platform::MaxViewPosition::BottomCenter);
    max.ShowBanner("b");
    max.CreateMRec("m", platform::MaxViewPosition::BottomCenter);
    max.ShowMRec("m");
    // Both views were made at the bottom centre. Moving the rectangle keeps the two apart, so that
    // each tap point below lies on one view at most.
    max.UpdateMRecPosition("m", 30, 200);
    Step(60 * 3);
    const engine::Rect banner = platform::ToCanvas(max.GetBannerLayout("b"));
    const engine::Rect mrec = platform::ToCanvas(max.GetMRecLayout("m"));
    ASSERT_EQ(banner, engine::Rect(0, 0, 1080, 150)) << "50 dp at density 3";
    // At density 3 the left edge is 30 * 3 = 90 and the size 900 x 750. Canvas y runs upwards, so
    // the bottom edge is 1920 - 200 * 3 - 250 * 3 = 570 and the top is 1320. The points below
    // depend on these figures, hence ASSERT.
    ASSERT_EQ(mrec, engine::Rect(90, 1920 - 600 - 750, 900, 750)) << "300 x 250 dp, top-left at (30, 200) dp";

    struct Case {
        const char* name;
        engine::Vector2 down, up;
        bool gameSeesIt;
        int bannerClicks, mrecClicks;
    };
    // At x = 540, y = 75 is on the banner, 900 is on the rectangle (570 to 1320) and 1800 is above
    // both. The place of the press decides who owns the pointer, and a click also needs the
    // release on the same view.
    const Case cases[] = {
        {"a tap on the banner", {540, 75}, {540, 75}, false, 1, 0},
        {"a tap on the rectangle", {540, 900}, {540, 900}, false, 0, 1},
        {"a press on the rectangle let go off it", {540, 900}, {540, 1800}, false, 0, 0},
        {"a tap on the game", {540, 1800}, {540, 1800}, true, 0, 0},
        {"a drag from the game onto the banner", {540, 1800}, {540, 75}, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bannerClicks = mrecClicks = 0;
        bool down = false, up = false;
        engine::InputQueue::PointerDown(0, c.down);
        Step();
        // Read between the steps because the down state belongs to the frame that handled the
        // press; the up state is read the same way after the next frame.
        down = engine::Input::GetMouseButtonDown(0);
        engine::InputQueue::PointerMove(0, c.up);
        engine::InputQueue::PointerUp(0, c.up);
        Step();
        up = engine::Input::GetMouseButtonUp(0);
        Step();
        EXPECT_EQ(down, c.gameSeesIt);
        EXPECT_EQ(up, c.gameSeesIt);
        EXPECT_EQ(bannerClicks, c.bannerClicks);
        EXPECT_EQ(mrecClicks, c.mrecClicks);
    }
    // Totals over all five cases: one tap on each view is recorded as a click, and the press that
    // slid off adds none.
    EXPECT_EQ(platform::Sdk::StandIns().max.Recorder().Count("clicked", "max.banner"), 1);
    EXPECT_EQ(platform::Sdk::StandIns().max.Recorder().Count("clicked", "max.mrec"), 1);

    // Hidden views take nothing.
    max.HideBanner("b");
    max.HideMRec("m");
    engine::InputQueue::PointerDown(0, {540, 75});
    Step();
    // The same point gave false in the first case above, when the banner was showing.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    engine::InputQueue::PointerUp(0, {540, 75});
    Step();
}

TEST_F(SdkTest, AFullScreenAdTakesEveryPointerAndALateTapOnItsCloseIsSwallowed) {
    platform::Sdk::Configure({"", "", true});
    AdScenario s = AdScenario::Defaults();
    s.Of(AdSlot::AdMobInterstitial).loadSeconds = 0;
    platform::Sdk::SetScenario(s);
    std::shared_ptr<platform::FullScreenAd> ad;
    platform::Sdk::AdMob().Load(AdSlot::AdMobInterstitial, "u", {}, [&](auto a, auto) { ad = a; });
    Step(2);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show();
    Step(2);
    // Taken from the button's own rectangle, so the test follows it if the layout changes.
    const engine::Vector2 close = platform::kFullScreenCloseButton.center();
    // The middle of the 1080 x 1920 canvas, away from the close button: the ad takes the press but
    // stays open.
    engine::InputQueue::PointerDown(0, {540, 960});
    Step();
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0)) << "the ad's, not the game's";
    engine::InputQueue::PointerUp(0, {540, 960});
    Step();
    EXPECT_TRUE(platform::Sdk::Overlay().fullScreen.showing);
    engine::InputQueue::PointerDown(0, close);
    Step();
    engine::InputQueue::PointerUp(0, close);
    Step(2);
    EXPECT_FALSE(platform::Sdk::Overlay().fullScreen.showing);
    EXPECT_EQ(closed, 1);
    // A second tap on where the close button was, as the ad went away: it does not reach the game.
    engine::InputQueue::PointerDown(0, close);
    Step();
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    engine::InputQueue::PointerUp(0, close);
    Step();
    // The release is held back along with its press, so the game does not see half a tap.
    EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
    // Elsewhere, and once the grace time is over, presses are the game's again.
    engine::InputQueue::PointerDown(0, {540, 960});
    Step();
    // This comes only a few frames after the swallowed tap, so the grace time guards the close
    // button's area and not the whole screen.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    engine::InputQueue::PointerUp(0, {540, 960});
    // One second outlasts the grace time, and the same point then reaches the game.
    Step(60);
    engine::InputQueue::PointerDown(0, close);
    Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    engine::InputQueue::PointerUp(0, close);
    Step();
    platform::Sdk::Configure({});
}

}  // namespace
