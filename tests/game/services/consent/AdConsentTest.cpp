// What the consent decision means for the ads that follow it: every AdMob request and the MAX
// SDK's start carry whether the ads may be personalised.

#include <set>

#include "game/services/ads/native/NativeInterManager.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::ConsentStatus;

// Starts the whole ad layer once for each consent outcome and reads back what the ad networks were
// told. The outcome is set before Start, the native manager is added by hand, and five seconds of
// stepping give the loads time to go out. Each AdMob request and the MAX consent flag must then
// agree with the outcome.
class AdConsentTest : public AdLayerTest {};

TEST_F(AdConsentTest, RequestsWithoutConsentAskForNonPersonalisedAds) {
    struct Case {
        const char* name;
        ConsentStatus decided;
        bool personalised;
    };
    const Case cases[] = {
        {"consent obtained", ConsentStatus::Obtained, true},
        {"no consent needed here", ConsentStatus::NotRequired, true},
        {"required, the form failed", ConsentStatus::Required, false},
        {"the update failed", ConsentStatus::Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
        scenario.maxInitSeconds = 0;
        consent = c.decided;
        Start(true, true);
        scene->CreateRoot("NativeInterManager")->AddComponent<NativeInterManager>();
        StepSeconds(5);

        const auto& requests = platform::Sdk::StandIns().admob.Requests();
        std::set<std::string> formats;
        for (const auto& r : requests) {
            formats.insert(r.format);
            EXPECT_EQ(r.request.NonPersonalized(), !c.personalised) << r.format << " " << r.unit;
        }
        // Without this check, the loop above would pass even if no request had been made.
        for (const char* f : {"admob.interstitial", "admob.rewarded", "admob.app_open", "admob.native"})
            EXPECT_TRUE(formats.count(f)) << f << " was requested";
        // The optional tells a refusal from a flag that was never set: an empty one would fail
        // even where false is expected.
        EXPECT_EQ(platform::Sdk::StandIns().max.HasUserConsent(), std::optional<bool>(c.personalised));
        EXPECT_GT(platform::Sdk::StandIns().max.Recorder().Count("load", "max.interstitial"), 0);
    }
}

}  // namespace
