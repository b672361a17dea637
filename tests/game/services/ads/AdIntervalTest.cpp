// The interval waits after a full-screen ad: real time, and a wait started while another runs
// leaves the earlier one alone, so the flag comes back when the earlier one is up.

#include "engine/time/Time.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

class AdIntervalTest : public AdLayerTest {};

TEST_F(AdIntervalTest, ASecondWaitDoesNotCancelTheRunningOne) {
    struct Case {
        const char* layer;
        float timeScale;
    };
    const Case cases[] = {{"AdMob", 1}, {"AdMob", 0}, {"MAX", 1}, {"MAX", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + " at time scale " + std::to_string(c.timeScale));
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Start(true, true);
        remote->ads_interval = 25;
        engine::Time::SetTimeScale(c.timeScale);
        const bool admob = std::string(c.layer) == "AdMob";
        auto begin = [&] {
            if (admob) {
                gma->doneAdsInterval = false;
                gma->WaitEndAdsInterval();
            } else {
                ads->SetAdsInterval();
            }
        };
        auto flag = [&] { return admob ? gma->doneAdsInterval : ads->doneAdsInterval; };
        begin();
        StepSeconds(10);
        begin();  // a second ad closed 10 s later
        StepSeconds(14.9);
        EXPECT_FALSE(flag());
        StepSeconds(0.2);
        EXPECT_TRUE(flag()) << "the first wait ends 25 s after it began";
        gma->doneAdsInterval = false;
        ads->doneAdsInterval = false;
        StepSeconds(9.8);
        EXPECT_FALSE(flag());
        StepSeconds(0.2);
        EXPECT_TRUE(flag()) << "the second wait ends 25 s after it began";
        engine::Time::SetTimeScale(1);
    }
}

}  // namespace
