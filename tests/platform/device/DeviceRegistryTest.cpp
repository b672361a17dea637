// The registry: swapping implementations and the reset between tests.

#include "DeviceFixture.h"

using namespace devicetest;
using platform::Device;

namespace {

// Adds into an int the test owns, because handing the unique_ptr to SetVibration leaves the test
// without a handle on the object. That int must outlive every Vibrate call made while this service
// is installed.
class CountingVibration : public platform::VibrationService {
public:
    explicit CountingVibration(int* total) : _total(total) {}
    void Vibrate(int ms) override { *_total += ms; }

private:
    int* _total;
};

class FixedNetwork : public platform::ReachabilityService {
public:
    platform::NetworkReachability Reachability() const override {
        return platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    }
};

class RegistryTest : public DeviceTest {};

TEST_F(RegistryTest, AnInstalledImplementationReplacesTheStandInUntilReset) {
    int total = 0;
    Device::SetVibration(std::make_unique<CountingVibration>(&total));
    Device::SetNetwork(std::make_unique<FixedNetwork>());
    Device::Vibration().Vibrate(100);
    EXPECT_EQ(total, 100);
    EXPECT_TRUE(Stubs().vibration.Records().empty());
    EXPECT_EQ(Device::Network().Reachability(),
              platform::NetworkReachability::ReachableViaCarrierDataNetwork);

    Device::SetVibration(nullptr);  // the stand-in again
    Device::Vibration().Vibrate(50);
    EXPECT_EQ(total, 100);
    EXPECT_EQ(Stubs().vibration.Records().size(), 1u);

    // The network replacement is deliberately still installed here, so the reset itself has to
    // remove it.
    engine::World::Get().Reset();
    // Compares addresses, not values; the cast to the interface makes both pointers the same type.
    EXPECT_EQ(&Device::Network(), static_cast<platform::ReachabilityService*>(&Stubs().network));
}

TEST_F(RegistryTest, ResetAllClearsEveryRecorderAndSwitch) {
    Step(2);
    Device::Vibration().Vibrate(100);
    Device::Toast().Show("Ads not ready yet!");
    Device::Intents().OpenWifiSettings();
    Stubs().network.Set(platform::NetworkReachability::NotReachable);
    Device::ToggleBackground();
    Stubs().clock.Advance(1000);
    Stubs().app.SetScreenSize(100, 200);
    // Toasts, notices and the network switch show only from the next frame, so the overlay needs
    // this step. The 100 ms shake has about 83 ms left after it.
    Step(1);
    platform::DeviceOverlay shown = Device::Overlay();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].text, "Ads not ready yet!");
    EXPECT_EQ(shown.notices.size(), 2u);  // the Wi-Fi intent and the background toggle
    EXPECT_TRUE(shown.shaking);
    EXPECT_TRUE(shown.inBackground);
    EXPECT_EQ(shown.network, platform::NetworkReachability::NotReachable);

    engine::World::Get().Reset();  // runs platform::Device::ResetAll through the static-reset registry
    EXPECT_TRUE(Stubs().vibration.Records().empty());
    EXPECT_FALSE(Stubs().vibration.IsShaking());
    EXPECT_TRUE(Stubs().toasts.Records().empty());
    EXPECT_TRUE(Stubs().toasts.Visible().empty());
    EXPECT_TRUE(Stubs().intents.Records().empty());
    EXPECT_TRUE(Stubs().notices.Visible().empty());
    EXPECT_TRUE(Stubs().lifecycle.Records().empty());
    EXPECT_FALSE(Stubs().lifecycle.IsInBackground());
    EXPECT_TRUE(Device::Network().HasInternet());
    EXPECT_TRUE(Stubs().network.Changes().empty());
    EXPECT_EQ(Device::Clock().Now(), platform::ClockStandIn::DefaultStart());
    EXPECT_EQ(Device::App().ScreenWidth(), 1080);
    // Nothing queued before the reset reaches the next run.
    Step(1);
    // A posted toast surfaces one frame later, so a leftover in a queue would be missed by the
    // checks made straight after the reset. Hence the extra frame.
    EXPECT_TRUE(Stubs().toasts.Visible().empty());
}

}  // namespace

#include "engine/input/Input.h"
#include "platform/device/DeviceKeys.h"

namespace {

class DeviceKeysTest : public DeviceTest {};

TEST_F(DeviceKeysTest, F2AndF3ToggleTheNetworkAndTheBackgroundThroughTheInputQueue) {
    ASSERT_TRUE(platform::DeviceKeys::Bound());
    Step(1);
    engine::InputQueue::KeyPress(engine::Key::F2);
    engine::InputQueue::KeyPress(engine::Key::F3);
    Step(1);  // frame 2: the keys go down in phase 1
    EXPECT_TRUE(Device::Network().HasInternet());
    EXPECT_TRUE(Stubs().lifecycle.IsInBackground());
    // One toggle into the background writes two records, the pause and the loss of focus.
    ASSERT_EQ(Stubs().lifecycle.Records().size(), 2u);
    EXPECT_EQ(Stubs().lifecycle.Records()[0].at.frame, 2);
    Step(1);  // frame 3
    // The network change asked for in frame 2 counts from frame 3, while the background flag had
    // already flipped within frame 2.
    EXPECT_FALSE(Device::Network().HasInternet());

    engine::InputQueue::KeyPress(engine::Key::F3);
    Step(2);
    EXPECT_FALSE(Stubs().lifecycle.IsInBackground());

    platform::DeviceKeys::Unbind();
    engine::InputQueue::KeyPress(engine::Key::F2);
    // Two frames, one for the key and one for a network change to show; a key that still worked
    // would have put the network back online by now.
    Step(2);
    EXPECT_FALSE(Device::Network().HasInternet()) << "unbound: the key does nothing";
    // The test expects the keys to be bound on entry without binding them itself, so it restores
    // the binding before it ends.
    platform::DeviceKeys::Bind();
}

}  // namespace
