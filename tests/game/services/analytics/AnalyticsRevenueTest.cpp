// Analytics events and the ad-impression revenue record: the once-per-level guard across runs,
// the record's parameters and order, the reported currency and the value text.

#include <clocale>
#include <filesystem>

#include "game/services/analytics/AdImpressionRecord.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::AdSlot;
using platform::AnalyticsParameter;

// Runs the ad layer against fake SDK services and checks what reaches analytics and attribution.
// The two revenue tests describe a paid ad in the scenario, call Start, wait until the ad is
// ready, show it, step on and then read the records. The level test opens one preferences
// directory twice to act out two runs of the game. The others log a single event or check the
// value text alone.
class AnalyticsRevenueTest : public AdLayerTest {};

// Both runs share one directory, so the second finds what the first stored. The first run adds 1
// to the sum for its two calls and the second adds 0, which relies on the event records starting
// empty in each run.
TEST_F(AnalyticsRevenueTest, LevelStartIsSentOncePerNameAcrossTwoRuns) {
    // The process id keeps test processes running side by side out of each other's store.
    // Leftovers are removed first, because a level_grey key from an earlier process would bring
    // the sum to 0.
    const auto dir = std::filesystem::temp_directory_path() / ("analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    int sent = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        engine::World::Get().Reset();
        ASSERT_TRUE(engine::Prefs::Open(dir));
        Start(false, false);
        analytics->LogLevelSelectedEvent("grey");
        analytics->LogLevelSelectedEvent("grey");
        for (const auto& e : platform::Sdk::StandIns().analytics.Records()) sent += e.name == "level_start";
        // The default of -1 tells a missing key from a stored 0, so this proves that the guard was
        // written.
        EXPECT_EQ(engine::Prefs::GetInt("level_grey", -1), 0);
        engine::Prefs::Close();
    }
    EXPECT_EQ(sent, 1) << "the guard is in the preferences store, so a new run sends nothing";
    std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsRevenueTest, RevenueRecordOfTwelveThousandMicros) {
    struct Case {
        const char* name;
        const char* currency;
    };
    for (const Case& c : {Case{"dollars", "USD"}, Case{"another currency is kept", "EUR"}}) {
        SCOPED_TRACE(c.name);
        // Each currency needs a fresh world and scenario, since the revenue list below must hold
        // exactly one entry, that of its own pass.
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        auto& f = Of(scenario, AdSlot::AdMobInterstitial);
        f.paidMicros = 12345;
        f.currency = c.currency;
        f.adapter = "com.google.ads.mediation.admob.AdMobAdapter";
        f.source = "AdMob Network";
        engine::Prefs::SetInt("done_ads", 1);
        remote = nullptr;
        Start(false, true);
        remote->inter_format = 1;
        // Showing needs a loaded ad, so the test stops here if none arrives in time.
        ASSERT_TRUE(StepUntil([&] { return gma->interstitialAd != nullptr; }, 5));
        gma->ShowAdUnit([] {}, "step");
        Step(2);
        const auto& events = platform::Sdk::StandIns().analytics.Records();
        std::vector<const platform::AnalyticsRecord*> impressions;
        // Other events may be recorded around the impression, so only the two impression names are
        // kept, in the order they were sent.
        for (const auto& e : events)
            if (e.name == "ad_impression" || e.name == "ad_impression_abi") impressions.push_back(&e);
        ASSERT_EQ(impressions.size(), 2u);
        EXPECT_EQ(impressions[0]->name, "ad_impression");
        EXPECT_EQ(impressions[1]->name, "ad_impression_abi");
        // Vector equality also checks the order of the parameters. 12345 micros / 1000000 =
        // 0.012345, compared exactly as a double, so a conversion with a slightly different
        // rounding would fail here.
        const std::vector<AnalyticsParameter> expected = {
            {"ad_platform", std::string("com.google.ads.mediation.admob.AdMobAdapter")},
            {"ad_source", std::string("AdMob Network")},
            {"ad_unit_name", gma->InterAdUnitId},
            {"ad_format", std::string("INTER")},
            {"value", 0.012345},
            {"currency", std::string(c.currency)},
        };
        EXPECT_EQ(impressions[0]->parameters, expected);
        EXPECT_EQ(impressions[1]->parameters, expected);
        const auto& revenue = platform::Sdk::StandIns().attribution.Revenue();
        ASSERT_EQ(revenue.size(), 1u);
        EXPECT_EQ(revenue[0].eventRevenue, 0.012345);
        EXPECT_EQ(revenue[0].currencyIso4217Code, c.currency);
        EXPECT_EQ(revenue[0].monetizationNetwork, "AdMob Network");
        EXPECT_EQ(revenue[0].mediationNetwork, platform::MediationNetwork::GoogleAdMob);
        // Attribution gets the value as text instead of a number, and a placement entry between
        // the format and the value.
        const platform::TextMap map = {
            {"ad_platform", "com.google.ads.mediation.admob.AdMobAdapter"},
            {"ad_source", "AdMob Network"},
            {"ad_unit_name", gma->InterAdUnitId},
            {"ad_format", "INTER"},
            {"placement", ""},
            {"value", "0.012345"},
            {"currency", c.currency},
        };
        EXPECT_EQ(revenue[0].additionalParameters, map);
    }
}

TEST_F(AnalyticsRevenueTest, ValueTextIgnoresTheLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    std::string saved = before ? before : "C";
    // A locale with a decimal comma, when the machine has one; the text must not change.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        // setlocale returns null and changes nothing when the machine lacks the locale. "C" exists
        // everywhere, so at least one pass checks the text.
        if (!std::setlocale(LC_NUMERIC, name)) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(AdImpressionRecord::ValueText(0.012345), "0.012345");
        EXPECT_EQ(AdImpressionRecord::ValueText(AdImpressionRecord::FromMicros(1500000)), "1.5");
    }
    // The locale belongs to the whole process, so leaving it changed would affect the tests that
    // run afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(AnalyticsRevenueTest, MaxRevenueRecordNamesAppLovin) {
    // The source, Mintegral, may only turn up as ad_source. The monetization network must stay
    // AppLovin, unlike in the AdMob record, where it is the source itself.
    auto& f = Of(scenario, AdSlot::MaxInterstitial);
    f.paidMicros = 20000;
    f.currency = "GBP";
    f.source = "Mintegral";
    engine::Prefs::SetInt("done_ads", 1);
    Start(true, false);
    ASSERT_TRUE(StepUntil([&] { return ads->CanShowInter(); }, 5));
    ads->ShowAdUnit([] {}, "home");
    Step(2);
    const auto& revenue = platform::Sdk::StandIns().attribution.Revenue();
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].monetizationNetwork, "AppLovin");
    EXPECT_EQ(revenue[0].mediationNetwork, platform::MediationNetwork::ApplovinMax);
    EXPECT_EQ(revenue[0].currencyIso4217Code, "GBP");
    // The entries are read by position, so their order matters: platform at 0, source at 1 and
    // format at 3.
    EXPECT_EQ(revenue[0].additionalParameters[0],
              (std::pair<std::string, std::string>{"ad_platform", "appLovin"}));
    EXPECT_EQ(revenue[0].additionalParameters[1],
              (std::pair<std::string, std::string>{"ad_source", "Mintegral"}));
    EXPECT_EQ(revenue[0].additionalParameters[3],
              (std::pair<std::string, std::string>{"ad_format", "INTER"}));
}

TEST_F(AnalyticsRevenueTest, AdsEventsCarryPlacementThenError) {
    Start(false, false);
    analytics->LogAdsEvent("banner_ad", "banner_load_fail", "No Fill");
    const auto& r = platform::Sdk::StandIns().analytics.Records();
    // A size of 1 also shows that Start sent no event of its own.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].parameters,
              (std::vector<AnalyticsParameter>{{"placement", std::string("banner_load_fail")},
                                               {"error", std::string("No Fill")}}));
}

}  // namespace
