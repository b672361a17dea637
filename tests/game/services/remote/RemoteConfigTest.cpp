// Remote configuration: the value timeline of a run, the read-back after activation, the checks on
// remote numbers, every fetch outcome and the once-only set-up.

#include <cmath>

#include "tests/game/services/AdLayerFixture.h"

namespace {

using platform::DependencyStatus;

// Runs the remote-configuration component through a simulated start-up and compares its twelve
// public values, taken as one snapshot, with what each stage should give. A test fills scenario
// with the service's answers, calls StartFirebase and then steps time, often until a flag such as
// isDataFetched turns true. The values move from the built-in ones to the cached ones during the
// set-up, and to the fetched ones once the activation completes. Preferences hold the cache
// between runs, so the table-driven tests wipe the world and the preferences before each row.
struct Snapshot {
    int appOpenAds, time_load_startapp, ads_interval, collap_on_off, collap_capping, native_ads_on_off,
        collap_life_time, time_refresh_collap_banner;
    bool show_mrec, native_inter_on_off;
    int inter_format, aoa_format;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
// The braces fill Snapshot by position, so the order here must follow the declaration; two swapped
// ints would still compile and compare the wrong values.
Snapshot SnapshotOf(const RemoteConfigControl& r) {
    return {r.appOpenAds,     r.time_load_startapp,  r.ads_interval,     r.collap_on_off,
            r.collap_capping, r.native_ads_on_off,   r.collap_life_time, r.time_refresh_collap_banner,
            r.show_mrec,      r.native_inter_on_off, r.inter_format,     r.aoa_format};
}
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << s.appOpenAds << "," << s.time_load_startapp << "," << s.ads_interval << "," << s.collap_on_off
        << "," << s.collap_capping << "," << s.native_ads_on_off << "," << s.collap_life_time << ","
        << s.time_refresh_collap_banner << "," << s.show_mrec << "," << s.native_inter_on_off << ","
        << s.inter_format << "," << s.aoa_format;
}

const Snapshot kBeforeCache{1, 9, 25, 1, 30, 1, 5, 25, true, true, 2, 1};
// Differs from kBeforeCache only in time_load_startapp, 6 instead of 9, so that one value tells
// whether the cache has been read.
const Snapshot kEmptyCache{1, 6, 25, 1, 30, 1, 5, 25, true, true, 2, 1};

class RemoteConfigTest : public AdLayerTest {
public:
    void SetUp() override {
        AdLayerTest::SetUp();
        scenario.remote.thread = platform::CallbackThread::Other;  // as the real client
    }
    // The cache has not been read yet when this returns, so a test can still set callRate, maxTime
    // or OnFetchDone before it steps on.
    void StartFirebase() { Start(false, false, true); }
};

TEST_F(RemoteConfigTest, ValuesBeforeTheCacheThenTheEmptyCacheThenTheFetchedOnes) {
    scenario.remote.dependency = {"UnavailableOther", "UnavailableOther", "Available"};
    scenario.remote.values = {{"ads_interval", 40}, {"time_refresh_collap_banner", 60}, {"show_mrec", false}};
    StartFirebase();
    engine::LogCapture log;
    EXPECT_EQ(SnapshotOf(*remote), kBeforeCache);
    StepSeconds(1.5);  // two checks answered "unavailable"
    EXPECT_EQ(SnapshotOf(*remote), kBeforeCache) << "dependencies not available yet";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Could not resolve all Firebase dependencies: UnavailableOther"));
    ASSERT_TRUE(StepUntil([&] { return remote->isFirebaseInitialized; }, 5));
    EXPECT_EQ(SnapshotOf(*remote), kEmptyCache) << "the empty cache gives the cache defaults";
    ASSERT_TRUE(StepUntil([&] { return remote->isDataFetched; }, 5));
    Snapshot fetched = kEmptyCache;
    fetched.ads_interval = 40;
    fetched.time_refresh_collap_banner = 60;
    fetched.show_mrec = false;
    EXPECT_EQ(SnapshotOf(*remote), fetched);
    EXPECT_EQ(engine::Prefs::GetInt("time_refresh_collap_banner", 0), 60) << "all twelve keys are cached";
    // False is stored as 0, so the fallback is -1: with 0 a missing key would pass too.
    EXPECT_EQ(engine::Prefs::GetInt("show_mrec", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("time_load_startapp", 0), 6);
    EXPECT_TRUE(log.Contains("Firebase is ready!"));
}

TEST_F(RemoteConfigTest, FetchedValuesAreReadOnlyOnceTheActivationCompleted) {
    scenario.remote.values = {{"ads_interval", 40}};
    // Holds the activation open for 2 s, which leaves a window in which the values are fetched but
    // not yet in force.
    scenario.remote.activateSeconds = 2;
    StartFirebase();
    auto& rc = platform::Sdk::StandIns().remoteConfig;
    ASSERT_TRUE(StepUntil([&] { return rc.Recorder().Count("activate") == 1; }, 5));
    StepSeconds(1);
    EXPECT_EQ(remote->ads_interval, 25) << "the activation has not completed";
    EXPECT_FALSE(remote->isDataFetched);
    ASSERT_TRUE(StepUntil([&] { return remote->isDataFetched; }, 3));
    EXPECT_EQ(remote->ads_interval, 40) << "this run already uses the fetched value, not the next";
}

// Each row sends one value and follows it into the field, the cache and the log. Fractions are cut
// toward zero before the limits apply: 0.5 for collap_capping becomes 0, is raised to the minimum
// of 1 and is logged, while 40.9 for ads_interval becomes 40 without a line.
TEST_F(RemoteConfigTest, RemoteNumbersAreTruncatedCheckedAndClamped) {
    struct Case {
        const char* key;
        nlohmann::json remote;
        int expected;  // the field (switches: 0/1)
        bool logged;   // rejected or clamped
    };
    // Rejected values leave the empty-cache default, such as 25 for ads_interval; 3e10 is beyond a
    // 32-bit int, so aoa_format stays 1. For a switch, 2 counts as on and gives 1.
    const std::vector<Case> cases = {
        {"ads_interval", 40.9, 40, false},
        {"inter_format", -1.5, -1, false},
        {"show_mrec", false, 0, false},
        {"show_mrec", 2, 1, false},
        {"native_inter_on_off", "true", 1, false},
        {"collap_life_time", 0, 1, true},  // a timer is at least 1 s
        {"time_refresh_collap_banner", -3, 1, true},
        {"collap_capping", 0.5, 1, true},
        {"ads_interval", -10, 0, true},      // the interval is at least 0
        {"ads_interval", "soon", 25, true},  // not a number: kept
        {"ads_interval", 1e12, 25, true},    // out of range: kept
        {"aoa_format", 3e10, 1, true},
        {"collap_life_time", "inf", 5, true},
        {"show_mrec", "maybe", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.remote.dump());
        engine::World::Get().Reset();
        // Without this the cache of the previous row would leak in: -10 leaves ads_interval cached
        // as 0, and the next row, "soon", expects the default 25.
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
        scenario.remote.values = {{c.key, c.remote}};
        engine::LogCapture log;
        StartFirebase();
        ASSERT_TRUE(StepUntil([&] { return remote->isDataFetched; }, 5));
        EXPECT_EQ(remote->ValueOf(c.key), c.expected);
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -999), c.expected) << "cached as used";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, std::string("Remote value ") + c.key), c.logged);
    }
}

TEST_F(RemoteConfigTest, RemoteTextsAreReadAsDecimalNumbersOnly) {
    struct Case {
        const char* key;
        const char* text;
        int expected;  // the field after the fetch (switches: 0/1); a refusal keeps 25 / 2 / on
        bool refused;
    };
    // Outer blanks are ignored, but the rest must be one complete decimal number: 4.09e1 is 40.9
    // and gives 40, while "40s" and "4 0" are refused whole. "1e400" is beyond a double. True and
    // false are words for switches only, so inter_format refuses "true" and keeps 2.
    const std::vector<Case> cases = {
        {"ads_interval", "40", 40, false},
        {"ads_interval", " 40", 40, false},
        {"ads_interval", "40 ", 40, false},
        {"ads_interval", "\t40.9\n", 40, false},
        {"ads_interval", "+40", 40, false},
        {"ads_interval", "4.09e1", 40, false},
        {"ads_interval", ".5", 0, false},
        {"ads_interval", "0x1A", 25, true},
        {"ads_interval", "inf", 25, true},
        {"ads_interval", "-infinity", 25, true},
        {"ads_interval", "nan", 25, true},
        {"ads_interval", "true", 25, true},
        {"ads_interval", "", 25, true},
        {"ads_interval", " ", 25, true},
        {"ads_interval", "4 0", 25, true},
        {"ads_interval", "40s", 25, true},
        {"ads_interval", "1e", 25, true},
        {"ads_interval", "1e400", 25, true},
        {"ads_interval", "--4", 25, true},
        {"ads_interval", ".", 25, true},
        {"inter_format", "true", 2, true},
        {"inter_format", " 1 ", 1, false},
        {"show_mrec", " false ", 0, false},
        {"show_mrec", "0", 0, false},
        {"show_mrec", "0.0", 0, false},
        {"show_mrec", "0x0", 1, true},
        {"show_mrec", "nan", 1, true},
        {"native_inter_on_off", "-inf", 1, true},
        {"native_inter_on_off", "false\n", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
        engine::World::Get().Reset();
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
        scenario.remote.values = {{c.key, c.text}};
        engine::LogCapture log;
        StartFirebase();
        ASSERT_TRUE(StepUntil([&] { return remote->isDataFetched; }, 5));
        EXPECT_EQ(remote->ValueOf(c.key), c.expected);
        int lines = 0;
        // rfind with position 0 tests for a prefix, and the space after the key keeps a longer key
        // with the same beginning from counting. Each match adds 1.
        for (const auto& t : log.Texts(engine::LogLevel::Error))
            lines += t.rfind(std::string("Remote value ") + c.key + " ", 0) == 0;
        EXPECT_EQ(lines, c.refused ? 1 : 0) << "one line for a refusal";
    }
}

TEST_F(RemoteConfigTest, FalseIsCachedAsZeroAndReadBackOffAtTheNextStart) {
    engine::Prefs::SetInt("show_mrec", 0);
    StartFirebase();
    EXPECT_TRUE(remote->show_mrec) << "before the cache";
    remote->LoadData();
    EXPECT_FALSE(remote->show_mrec);
}

TEST_F(RemoteConfigTest, UnsuccessfulFetchesLeaveValuesAndCacheAndStillRaiseOnFetchDone) {
    struct Case {
        const char* outcome;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"throttled", "Fetch throttled until 2026-01-15 11:00:00"},
        {"failure", "Fetch failed for unknown reason"},
        {"pending", "Latest Fetch call still pending."},
        {"canceled", "Fetch canceled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        engine::World::Get().Reset();
        engine::Prefs::DeleteAll();
        // 33 in the cache, 99 at the service and a default of 25 all differ, so the value at the
        // end shows which source it came from.
        engine::Prefs::SetInt("ads_interval", 33);
        scenario = platform::AdScenario::Defaults();
        scenario.remote.fetch = c.outcome;
        scenario.remote.values = {{"ads_interval", 99}};
        engine::LogCapture log;
        StartFirebase();
        int done = 0;
        // Set before any further step so the first call is not missed. The lambda refers to this
        // row's done, so remote must not be stepped once the row has ended.
        remote->OnFetchDone = [&] { ++done; };
        ASSERT_TRUE(StepUntil([&] { return done > 0; }, 5));
        StepSeconds(2);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(remote->ads_interval, 33) << "the cached value stays";
        EXPECT_EQ(engine::Prefs::GetInt("ads_interval", 0), 33);
        EXPECT_FALSE(engine::Prefs::HasKey("time_refresh_collap_banner")) << "nothing written";
        EXPECT_FALSE(remote->isDataFetched);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_EQ(platform::Sdk::StandIns().remoteConfig.Recorder().Count("activate"), 0);
    }
}

TEST_F(RemoteConfigTest, OnlyTheFirstAvailableCheckStartsTheSetUp) {
    // Checks overlap: with a fast check rate, several are running when the first answers.
    scenario.remote.dependency = {"Available"};
    StartFirebase();
    firebaseManager->callRate = 0.05f;
    StepSeconds(3);
    auto& rc = platform::Sdk::StandIns().remoteConfig;
    // Proves that the overlap happened; with a single answer the counts of 1 below would show
    // nothing.
    EXPECT_GE(rc.Recorder().Count("dependencies"), 2) << "more than one check answered";
    EXPECT_EQ(rc.Recorder().Count("set_defaults"), 1);
    EXPECT_EQ(rc.Recorder().Count("fetch"), 1);
    EXPECT_TRUE(firebaseManager->isInitialized);
}

TEST_F(RemoteConfigTest, DependenciesNeverAvailableGiveUpAfterMaxTimeChecks) {
    scenario.remote.dependency = {"UnavilableMissing"};
    StartFirebase();
    // A number of checks, not seconds: ten seconds would allow more than five, as two are answered
    // within 1.5 s in the first test.
    firebaseManager->maxTime = 5;
    StepSeconds(10);
    EXPECT_EQ(platform::Sdk::StandIns().remoteConfig.Recorder().Count("check_dependencies"), 5);
    // Even the cache was not read: time_load_startapp is still 9, not 6.
    EXPECT_EQ(SnapshotOf(*remote), kBeforeCache);
    EXPECT_EQ(firebaseManager->dependencyStatus, DependencyStatus::UnavilableMissing);
}

TEST_F(RemoteConfigTest, DefaultsHandedToTheServiceAreTheCachedValuesInKeyOrder) {
    // A cached value unlike the default 30, so "45" below can only come from the preferences.
    engine::Prefs::SetInt("collap_capping", 45);
    StartFirebase();
    ASSERT_TRUE(StepUntil([&] { return remote->isFirebaseInitialized; }, 3));
    const auto& d = platform::Sdk::StandIns().remoteConfig.Defaults();
    EXPECT_EQ(d.at("collap_capping"), "45");
    // A switch is handed over as the word true, although the cache stores it as a number.
    EXPECT_EQ(d.at("show_mrec"), "true");
    EXPECT_EQ(d.at("time_load_startapp"), "6");
    EXPECT_EQ(d.size(), 12u);
}

}  // namespace
