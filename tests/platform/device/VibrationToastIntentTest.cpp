// Recorders and on-screen queries of the vibration, toast and intent stand-ins.

#include "DeviceFixture.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"

using namespace devicetest;
using engine::LogCapture;
using engine::LogLevel;
using engine::Time;
using platform::Device;

namespace {

class VibrationTest : public DeviceTest {};

// Frame n ends at n/60 of a second of real time, so the requests made in frames 4 and 6 must carry
// 4/60 and 6/60 even though scaled time stands still.
TEST_F(VibrationTest, RecordsDurationFrameAndRealTimeEvenWhenGameTimeIsFrozen) {
    auto* probe = scene->CreateRoot("P")->AddComponent<Probe>();
    Time::SetTimeScale(0);  // real time is what the device sees
    Step(3);
    probe->onUpdate = [] {
        if (Time::frameCount() == 4) Device::Vibration().Vibrate(100);
        if (Time::frameCount() == 6) Device::Vibration().Vibrate(50);
    };
    Step(3);
    const auto& r = Stubs().vibration.Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].milliseconds, 100);
    EXPECT_EQ(r[0].at.frame, 4);
    EXPECT_NEAR(r[0].at.realTime, 4 * kStep, 1e-9);
    EXPECT_EQ(r[1].milliseconds, 50);
    EXPECT_EQ(r[1].at.frame, 6);
    EXPECT_NEAR(r[1].at.realTime, 6 * kStep, 1e-9);
    EXPECT_EQ(Stubs().vibration.TotalMilliseconds(), 150);
}

// The first shake starts at 1/60 and lasts 30/60, so it ends at 31/60. The second, asked for at
// 7/60, would end at 10/60; the later end wins, which leaves 24/60, or 0.4 seconds.
TEST_F(VibrationTest, ANewRequestDoesNotCutARunningOneShort) {
    Step(1);                           // t = 1/60
    Device::Vibration().Vibrate(500);  // runs to 1/60 + 0.5
    Step(6);                           // t = 7/60
    Device::Vibration().Vibrate(50);   // would end earlier: must not shorten the shake
    EXPECT_TRUE(Stubs().vibration.IsShaking());
    EXPECT_NEAR(Stubs().vibration.ShakeRemaining(), 0.5 - 6 * kStep, 1e-9);
    Step(23);  // t = 30/60: 1/60 left
    EXPECT_TRUE(Stubs().vibration.IsShaking());
    // The end is exclusive: at 31/60 nothing remains and the shake is over.
    Step(1);  // exactly at the end
    EXPECT_FALSE(Stubs().vibration.IsShaking());
    EXPECT_EQ(Stubs().vibration.Records().size(), 2u);
}

TEST_F(VibrationTest, NonPositiveDurationIsABadCall) {
    LogCapture logs;
    Device::Vibration().Vibrate(0);
    Device::Vibration().Vibrate(-5);
    EXPECT_TRUE(Stubs().vibration.Records().empty());
    EXPECT_FALSE(Stubs().vibration.IsShaking());
    // One error for each refused call; neither leaves a record nor starts a shake.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
}

class ToastTest : public DeviceTest {};

// The two seconds start when the toast first appears, in frame 3, and not when it is posted in
// frame 2, so the frame of delay does not shorten its time on screen.
TEST_F(ToastTest, VisibleFromTheNextFrameForTwoRealSeconds) {
    LogCapture logs;
    auto* probe = scene->CreateRoot("P")->AddComponent<Probe>();
    probe->onUpdate = [] {
        if (Time::frameCount() == 2) Device::Toast().Show("No internet connection!");
    };
    Step(2);
    ASSERT_EQ(Stubs().toasts.Records().size(), 1u);
    EXPECT_EQ(Stubs().toasts.Records()[0].at.frame, 2);
    EXPECT_TRUE(Stubs().toasts.Visible().empty()) << "not inside the frame that posted it";
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "No internet connection!"));

    // From here on scaled time is frozen, so the toast can only expire if its lifetime runs on
    // real time.
    Time::SetTimeScale(0);
    Step(1);  // frame 3: on screen, shown at t = 3/60
    auto v = Stubs().toasts.Visible();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].text, "No internet connection!");
    EXPECT_NEAR(v[0].remaining, 2.0, 1e-9);

    Step(119);  // 119/60 s later: 1/60 s left
    v = Stubs().toasts.Visible();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].remaining, kStep, 1e-9);
    Step(1);  // 2 s after it appeared
    EXPECT_TRUE(Stubs().toasts.Visible().empty());
    EXPECT_EQ(Stubs().toasts.Records().size(), 1u) << "the recorder keeps what expired";
}

TEST_F(ToastTest, OverlappingToastsShowTogetherOldestFirst) {
    Step(1);
    Device::Toast().Show("Ads not ready yet!");  // between frames 1 and 2
    // The first toast appears in frame 2 and these steps end at frame 31. The second appears in
    // frame 32, when the first has used 30 frames and has 1.5 seconds left.
    Step(30);
    Device::Toast().Show("Ad is not ready yet.");
    Step(1);
    auto v = Stubs().toasts.Visible();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].text, "Ads not ready yet!");
    EXPECT_NEAR(v[0].remaining, 2.0 - 30 * kStep, 1e-9);
    EXPECT_EQ(v[1].text, "Ad is not ready yet.");
    EXPECT_NEAR(v[1].remaining, 2.0, 1e-9);
    EXPECT_EQ(Stubs().toasts.Texts(),
              (std::vector<std::string>{"Ads not ready yet!", "Ad is not ready yet."}));
}

// The resume is sent after frame 1 and delivered in phase 1 of frame 2, which posts the toast. It
// is recorded in frame 2 and visible from frame 3.
TEST_F(ToastTest, AToastPostedDuringPauseDeliveryWaitsForTheNextFrame) {
    // Phase 1 delivers lifecycle notifications before the device's frame-start work; a toast
    // made there must still not appear in the same frame.
    struct OnPause : engine::Component {
        void OnApplicationPause(bool paused) override {
            // Reacts to the resume only, so exactly one toast is posted.
            if (!paused) platform::Device::Toast().Show("welcome back");
        }
    };
    scene->CreateRoot("L")->AddComponent<OnPause>();
    Step(1);
    Device::Lifecycle().SendPause(false);
    Step(1);
    EXPECT_EQ(Stubs().toasts.Records().size(), 1u);
    EXPECT_TRUE(Stubs().toasts.Visible().empty());
    Step(1);
    EXPECT_EQ(Stubs().toasts.Visible().size(), 1u);
}

class IntentTest : public DeviceTest {};

TEST_F(IntentTest, WifiSettingsAndStorePageAreRecordedLoggedAndNoticed) {
    LogCapture logs;
    Step(4);
    Device::Intents().OpenWifiSettings();
    Device::Intents().OpenUrl(Device::App().StorePageUrl());
    const auto& r = Stubs().intents.Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].action, "android.settings.WIFI_SETTINGS");
    EXPECT_EQ(r[0].data, "");
    EXPECT_EQ(r[0].at.frame, 4);
    EXPECT_EQ(r[1].action, "android.intent.action.VIEW");
    EXPECT_EQ(r[1].data, "market://details?id=" + Device::App().ApplicationId());
    // Urls lists only what OpenUrl was given; the Wi-Fi request has its own counter.
    EXPECT_EQ(Stubs().intents.Urls(), (std::vector<std::string>{r[1].data}));
    EXPECT_EQ(Stubs().intents.WifiSettingsCount(), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "android.settings.WIFI_SETTINGS"));
    EXPECT_TRUE(logs.Contains(LogLevel::Info, r[1].data));

    // Notices go to the device board, never to the game's toasts.
    EXPECT_TRUE(Stubs().toasts.Records().empty());
    // Notices follow the same rule as toasts and show from the next frame, although the records
    // and log lines exist at once.
    EXPECT_TRUE(Stubs().notices.Visible().empty());
    Step(1);
    auto n = Stubs().notices.Visible();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].text, "Opening Wi-Fi settings");
    EXPECT_EQ(n[1].text, "Opening " + r[1].data);
}

TEST_F(IntentTest, StorePageFollowsTheApplicationId) {
    // The store address is derived from the current application id, so changing the id must show
    // in the next read.
    Stubs().app.SetApplicationId("com.example.other");
    EXPECT_EQ(Device::App().StorePageUrl(), "market://details?id=com.example.other");
}

TEST_F(IntentTest, EmptyUrlIsABadCallAndControlCharactersStayOutOfTheLog) {
    LogCapture logs;
    // An empty address is refused with one error and leaves no record.
    Device::Intents().OpenUrl("");
    EXPECT_TRUE(Stubs().intents.Records().empty());
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);

    // A raw line break in the address would split one log entry in two and make its second half
    // look like an entry of its own. The recorder keeps the exact text, while the log must hold it
    // without the break.
    Device::Intents().OpenUrl("https://example.org/\nFAKE LINE");
    ASSERT_EQ(Stubs().intents.Urls().size(), 1u);
    EXPECT_EQ(Stubs().intents.Urls()[0], "https://example.org/\nFAKE LINE") << "recorded as asked";
    // Checks every captured line, including the error from the empty address.
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

}  // namespace
