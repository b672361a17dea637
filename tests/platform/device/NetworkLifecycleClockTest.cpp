// Reachability switching, lifecycle delivery order and the injectable clock, seen through frames.

#include "DeviceFixture.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

using namespace devicetest;
using engine::Time;
using platform::Device;
using platform::LifecycleEvent;
using platform::LocalDateTime;
using platform::NetworkReachability;

namespace {

// Samples reachability in every Update, as the no-internet cover does.
class NetWatcher : public engine::Component {
public:
    // Pairs each frame number with the value read in that frame, so a test can tell exactly when a
    // switch became visible.
    std::vector<std::pair<int, NetworkReachability>> seen;
    void Update() override { seen.emplace_back(Time::frameCount(), Device::Network().Reachability()); }
};

class ReachabilityTest : public DeviceTest {};

TEST_F(ReachabilityTest, DefaultIsLocalNetworkAndHasInternetFollowsTheValue) {
    EXPECT_EQ(Device::Network().Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    struct Case {
        NetworkReachability value;
        bool internet;
    } cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& c : cases) {
        Stubs().network.Set(c.value);
        // Set only takes effect at the next frame; without this step the loop would still read the
        // previous case's value.
        Step(1);
        EXPECT_EQ(Device::Network().Reachability(), c.value);
        EXPECT_EQ(Device::Network().HasInternet(), c.internet) << platform::ToString(c.value);
    }
}

TEST_F(ReachabilityTest, AChangeDuringAFrameIsSeenFromTheNextFrame) {
    auto* watcher = scene->CreateRoot("W")->AddComponent<NetWatcher>();
    auto* switcher = scene->CreateRoot("S")->AddComponent<Probe>();
    // Asks for a change in frames 3 and 6, which the watcher should see from frames 4 and 7.
    switcher->onUpdate = [] {
        if (Time::frameCount() == 3) Stubs().network.Set(NetworkReachability::NotReachable);
        if (Time::frameCount() == 6) Stubs().network.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    };
    Step(8);
    // The watcher updates before the switcher (tree order); the switch is invisible to the rest
    // of frame 3 as well: a reading right after the call still gives the old value.
    using R = NetworkReachability;
    std::vector<std::pair<int, R>> want{
        {2, R::ReachableViaLocalAreaNetwork},
        {3, R::ReachableViaLocalAreaNetwork},
        {4, R::NotReachable},
        {5, R::NotReachable},
        {6, R::NotReachable},
        {7, R::ReachableViaCarrierDataNetwork},
        {8, R::ReachableViaCarrierDataNetwork},
    };
    // Drops the sample from frame 1, so the list starts at frame 2. The parentheses matter: braces
    // would build a vector of two iterators instead of copying the range.
    EXPECT_EQ(std::vector(watcher->seen.begin() + 1, watcher->seen.end()), want);
    ASSERT_EQ(Stubs().network.Changes().size(), 2u);
    // A change keeps both the frame it was asked in and the first frame that sees it.
    EXPECT_EQ(Stubs().network.Changes()[0].askedAt.frame, 3);
    EXPECT_EQ(Stubs().network.Changes()[0].seenFromFrame, 4);
}

TEST_F(ReachabilityTest, SameFrameReadAfterSetStillSeesTheOldValueAndTheLastSetWins) {
    Step(2);
    Stubs().network.Set(NetworkReachability::NotReachable);
    EXPECT_TRUE(Device::Network().HasInternet());
    // Replaces the pending NotReachable. If changes were queued and applied one per frame, the
    // next frame would read NotReachable instead.
    Stubs().network.Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    Step(1);
    EXPECT_EQ(Device::Network().Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(ReachabilityTest, DebugToggleAndOfflineStart) {
    Device::ToggleOffline();
    EXPECT_TRUE(Device::Network().HasInternet()) << "not before the next frame";
    Step(1);
    EXPECT_FALSE(Device::Network().HasInternet());
    ASSERT_EQ(Stubs().notices.Visible().size(), 1u);
    // The toggle also posts a notice for the device board, which is visible by the next frame.
    EXPECT_EQ(Stubs().notices.Visible()[0].text, "Network: offline");
    Device::ToggleOffline();
    Step(1);
    EXPECT_EQ(Device::Network().Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    // --offline: the first frame already sees no network, and every reset starts offline again.
    platform::DeviceConfig offline;
    offline.offline = true;
    // Unlike Set and ToggleOffline, Configure changes the value at once, with no frame in between.
    Device::Configure(offline);
    EXPECT_FALSE(Device::Network().HasInternet());
    engine::World::Get().Reset();
    Step(1);
    EXPECT_FALSE(Device::Network().HasInternet());
    // The configuration survives a world reset, so the default must be put back here or later
    // tests would start offline.
    Device::Configure({});
    EXPECT_TRUE(Device::Network().HasInternet());
}

// Records lifecycle notifications with the frame and phase they arrive in.
std::vector<std::string>& Trace() {
    // Built on first use and shared by the input hook and all watchers, so their entries form one
    // sequence in order of arrival. It outlives each test, which is why the fixture clears it.
    static std::vector<std::string> t;
    return t;
}
// The input hook stays registered for the whole run of the program; this flag keeps it from
// writing entries outside LifecycleTest.
bool& TraceInput() {
    static bool on = false;
    return on;
}
// Leaves a mark in the trace when the input phase reaches this hook, which lets a test prove that
// lifecycle callbacks came earlier in the same phase.
const engine::FrameHookRegistrar kInputProbe(engine::Phase::Input, 0, "test input probe", [] {
    if (TraceInput()) Trace().push_back("input@" + std::to_string(Time::frameCount()));
});

class LifeWatcher : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { Rec(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Rec(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Rec("quit"); }

private:
    void Rec(const char* what) {
        // Marks calls that arrive outside the input phase. A pause in frame 2 reads "A.pause@2",
        // while a quit made between frames reads "A.quit@1(outside input)".
        std::string phase =
            engine::World::Get().CurrentPhase() == engine::Phase::Input ? "" : "(outside input)";
        Trace().push_back(Name() + "." + what + "@" + std::to_string(Time::frameCount()) + phase);
    }
};

class LifecycleTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // Cleared after the base set-up, so entries left by an earlier test or written during the
        // reset do not leak into the expected lists.
        Trace().clear();
        TraceInput() = true;
    }
    void TearDown() override {
        // Switched off before the base class resets the world, so the hook is silent again for
        // whatever runs next.
        TraceInput() = false;
        DeviceTest::TearDown();
    }
};

TEST_F(LifecycleTest, LeavingAndReturningReachComponentsInPhaseOneBeforeInput) {
    scene->CreateRoot("A")->AddComponent<LifeWatcher>();
    scene->CreateRoot("B")->AddComponent<LifeWatcher>();
    auto* disabled = scene->CreateRoot("C")->AddComponent<LifeWatcher>();
    // C appears in none of the expected traces: a disabled component receives no lifecycle
    // callbacks.
    disabled->SetEnabled(false);
    Step(1);
    // The background flag flips inside the call, but the components hear of it only in phase 1 of
    // frame 2.
    Device::ToggleBackground();  // between frames 1 and 2
    EXPECT_TRUE(Stubs().lifecycle.IsInBackground());
    Trace().clear();
    Step(1);
    // Delivery goes event by event, not object by object: every component gets the pause before
    // any gets the loss of focus.
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"A.pause@2", "B.pause@2", "A.blur@2", "B.blur@2", "input@2"}));

    auto* probe = scene->CreateRoot("P")->AddComponent<Probe>();
    // Frame 4 is past its phase 1 when Update runs, so the return is delivered in frame 5 and
    // frames 3 and 4 hold nothing but input marks.
    probe->onUpdate = [] {
        if (Time::frameCount() == 4) Device::ToggleBackground();  // during frame 4
    };
    Trace().clear();
    Step(2);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"input@3", "input@4"}));
    Trace().clear();
    Step(1);
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"A.resume@5", "B.resume@5", "A.focus@5", "B.focus@5", "input@5"}));
    EXPECT_FALSE(Stubs().lifecycle.IsInBackground());

    using E = LifecycleEvent;
    std::vector<E> events;
    for (const auto& r : Stubs().lifecycle.Records()) events.push_back(r.event);
    EXPECT_EQ(events, (std::vector<E>{E::Pause, E::FocusLost, E::Resume, E::FocusGained}));
    // A record carries the frame in which the change was asked for, here 4, and not frame 5, where
    // it was delivered.
    EXPECT_EQ(Stubs().lifecycle.Records()[2].at.frame, 4);
}

TEST_F(LifecycleTest, WindowEventsDoNotRepeatWhatTheAppAlreadyKnows) {
    scene->CreateRoot("A")->AddComponent<LifeWatcher>();
    auto& life = Stubs().lifecycle;
    life.OnWindowFocus(false);  // another window took focus
    life.OnWindowMinimized();   // then minimised: pause only, focus is already lost
    life.OnWindowMinimized();
    life.OnWindowFocus(true);  // a minimised window does not get focus back by itself
    Step(1);
    // Four window events come down to two notifications, because the second minimise and the focus
    // gain while minimised add nothing.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.blur@1", "A.pause@1", "input@1"}));
    Trace().clear();
    life.OnWindowRestored();
    life.OnWindowFocus(true);
    Step(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.resume@2", "A.focus@2", "input@2"}));
}

// SendPause and SendFocus pass on each request without comparing it with the current state. The
// pause and the resume that undoes it both arrive, in call order, within the same frame.
TEST_F(LifecycleTest, RawPauseAndFocusAreDistinctAndAlwaysSent) {
    scene->CreateRoot("A")->AddComponent<LifeWatcher>();
    Device::Lifecycle().SendPause(true);  // a full-screen ad shows
    Device::Lifecycle().SendPause(false);
    Device::Lifecycle().SendFocus(false);
    Step(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.pause@1", "A.resume@1", "A.blur@1", "input@1"}));
    EXPECT_FALSE(Stubs().lifecycle.IsInBackground()) << "an ad's pause is not the app leaving";
}

TEST_F(LifecycleTest, QuitGoesThroughTheWorldOnce) {
    scene->CreateRoot("A")->AddComponent<LifeWatcher>();
    Step(1);
    Trace().clear();
    int quits = 0;
    engine::World::Get().OnQuit.Add([&] { ++quits; });
    Stubs().lifecycle.OnWindowCloseRequested();
    // The close request has already quit the world, so this second call must add no callback, no
    // event and no record.
    Device::Lifecycle().Quit();
    EXPECT_TRUE(engine::World::Get().QuitRequested());
    EXPECT_EQ(quits, 1);
    // Quit reaches components inside the call itself and does not wait for a frame, hence the
    // frame number 1 and the suffix.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A.quit@1(outside input)"}));
    ASSERT_EQ(Stubs().lifecycle.Records().size(), 1u);
    EXPECT_EQ(Stubs().lifecycle.Records()[0].event, LifecycleEvent::Quit);
}

class ClockTest : public DeviceTest {};

TEST_F(ClockTest, StartsAtTheFixedDateAndAdvancesWithRealTimeOnly) {
    EXPECT_EQ(Device::Clock().Now(), (LocalDateTime{2026, 1, 15, 10, 0, 0}));
    EXPECT_EQ(Device::Clock().Now().DayOfWeek(), platform::Weekday::Thursday);
    Time::SetTimeScale(0);
    // 59 steps make 59/60 of a second, and the clock shows whole seconds, so it still reads 0.
    Step(59);
    EXPECT_EQ(Device::Clock().Now().second, 0);
    Step(1);  // exactly one real second, scaled time frozen
    EXPECT_EQ(Device::Clock().Now(), (LocalDateTime{2026, 1, 15, 10, 0, 1}));
    // One frame of 3600 real seconds moves the clock a full hour although the time scale is 0.
    Step(1, 3600.0);
    EXPECT_EQ(Device::Clock().Now(), (LocalDateTime{2026, 1, 15, 11, 0, 1}));
}

TEST_F(ClockTest, InjectedDatesRollOverMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime start;
        double realSeconds;
        LocalDateTime want;
        // This and the weekday describe the expected date, not the start: one second after January
        // 31, 2026 23:59:59 is a Sunday in a month of 28 days.
        int daysInMonth;
        platform::Weekday weekday;
    } cases[] = {
        {{2026, 1, 31, 23, 59, 59}, 1, {2026, 2, 1, 0, 0, 0}, 28, platform::Weekday::Sunday},
        {{2024, 2, 28, 23, 0, 0}, 3600, {2024, 2, 29, 0, 0, 0}, 29, platform::Weekday::Thursday},
        {{2023, 2, 28, 23, 0, 0}, 3600, {2023, 3, 1, 0, 0, 0}, 31, platform::Weekday::Wednesday},
        {{2026, 12, 31, 23, 59, 30}, 45, {2027, 1, 1, 0, 0, 15}, 31, platform::Weekday::Friday},
        {{2026, 4, 30, 12, 0, 0}, 86400 * 2, {2026, 5, 2, 12, 0, 0}, 31, platform::Weekday::Saturday},
    };
    for (const auto& c : cases) {
        engine::World::Get().Reset();
        Time::SetTimeScale(0);  // long real steps without thousands of fixed steps
        Step(5);                // injection mid-run counts from the moment of the call
        Stubs().clock.SetNow(c.start);
        // Covers the whole interval in one frame; 45 seconds from 23:59:30 on December 31 must
        // give 00:00:15 in the new year.
        Step(1, c.realSeconds);
        LocalDateTime now = Device::Clock().Now();
        EXPECT_EQ(now, c.want) << c.start.Format() << " -> " << now.Format();
        EXPECT_EQ(now.DaysInThisMonth(), c.daysInMonth) << now.Format();
        EXPECT_EQ(now.DayOfWeek(), c.weekday) << now.Format();
    }
}

TEST_F(ClockTest, BadInjectionIsIgnoredAndResetRestoresTheStart) {
    engine::LogCapture logs;
    // February 30 does not exist, so the call logs one error and leaves the clock where it was.
    Stubs().clock.SetNow(LocalDateTime{2026, 2, 30, 0, 0, 0});
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(Device::Clock().Now(), platform::ClockStandIn::DefaultStart());
    // Moves the clock by one day at once, without a frame.
    Stubs().clock.Advance(86400);
    EXPECT_EQ(Device::Clock().Now(), (LocalDateTime{2026, 1, 16, 10, 0, 0}));
    engine::World::Get().Reset();
    EXPECT_EQ(Device::Clock().Now(), platform::ClockStandIn::DefaultStart());

    platform::DeviceConfig config;
    config.clockStart = LocalDateTime{2030, 6, 1, 8, 0, 0};
    // A configured start also applies at once. It must be undone at the end, since configuration
    // outlives a reset.
    Device::Configure(config);
    EXPECT_EQ(Device::Clock().Now(), config.clockStart);
    Device::Configure({});
}

TEST_F(ClockTest, HostClockGivesAPlausibleLocalTime) {
    Stubs().clock.UseHostClock(true);
    // The host's time differs on every run, so only validity and a lower bound on the year can be
    // checked.
    LocalDateTime now = Device::Clock().Now();
    EXPECT_TRUE(now.IsValid());
    EXPECT_GE(now.year, 2024);
    Stubs().clock.UseHostClock(false);  // carries on from the host reading
    // Not a strict comparison, because both readings can fall within the same second; the clock
    // must merely not go back.
    EXPECT_GE(Device::Clock().Now(), now);
}

}  // namespace
