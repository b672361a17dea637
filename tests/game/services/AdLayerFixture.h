#pragma once
// A world with the ad and analytics managers on the SDK stand-ins, following a scenario the test
// writes. Time advances at the fixed 1/60 s step (scaled and real time together).

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/services/ads/admob/GoogleMobileAdsManager.h"
#include "game/services/ads/boot/AppOpenAdManager.h"
#include "game/services/ads/max/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/consent/ConsentGate.h"
#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/RemoteConfigControl.h"
#include "platform/device/Device.h"
#include "platform/sdk/Sdk.h"

class AdLayerTest : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
    }
    void TearDown() override { engine::World::Get().Reset(); }

    // Makes the managers; `which` picks them (the remote holder and analytics always come).
    void Start(bool max = true, bool admob = true, bool firebase = false, bool appOpenManager = true) {
        platform::Sdk::SetScenario(scenario);
        // The player's consent is settled (by `consent`): the ad networks start as soon as their
        // managers wake.
        ConsentGate::Decide(consent, "ad layer test");
        scene = engine::World::Get().CreateScene("Test");
        remote = scene->CreateRoot("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        analytics = scene->CreateRoot("AnalyticsManager")->AddComponent<AnalyticsManager>();
        if (appOpenManager) appOpen = scene->CreateRoot("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        if (max) ads = scene->CreateRoot("AdsManager")->AddComponent<AdsManager>();
        if (admob) gma = scene->CreateRoot("GoogleMobileAdsManager")->AddComponent<GoogleMobileAdsManager>();
        if (firebase) firebaseManager = scene->CreateRoot("FirebaseManager")->AddComponent<FirebaseManager>();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(kFrame);
    }
    void StepSeconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 30) {
        for (int i = 0; i < maxSeconds * 60; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    // The analytics placements sent for one event name, in order.
    std::vector<std::string> Placements(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& e : platform::Sdk::StandIns().analytics.Records())
            if (e.name == event && !e.parameters.empty())
                out.push_back(std::get<std::string>(e.parameters[0].value));
        return out;
    }
    static platform::AdFormatScenario& Of(platform::AdScenario& s, platform::AdSlot slot) {
        return s.Of(slot);
    }

    platform::AdScenario scenario;
    platform::ConsentStatus consent = platform::ConsentStatus::NotRequired;  // the gate opens with it
    engine::Scene* scene = nullptr;
    RemoteConfigControl* remote = nullptr;
    AnalyticsManager* analytics = nullptr;
    AppOpenAdManager* appOpen = nullptr;
    AdsManager* ads = nullptr;
    GoogleMobileAdsManager* gma = nullptr;
    FirebaseManager* firebaseManager = nullptr;
};
