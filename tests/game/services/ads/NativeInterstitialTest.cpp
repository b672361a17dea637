// The native interstitial and the interstitial entry's routing: the view's countdown on real time
// while the time scale is 0, the layout chosen by the main image's height, the tap on the ad and
// the return to the app, and which ad the entry shows for each remote choice.

#include "engine/assets/Assets.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/native/NativeInterManager.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

// A native ad with a main image of a chosen height (none: no image).
class FakeNativeAd : public platform::NativeAd {
public:
    // A negative height stands for an ad without a main image.
    explicit FakeNativeAd(int imageHeight) : _height(imageHeight) {}
    std::string GetHeadlineText() const override { return "Headline"; }
    std::string GetBodyText() const override { return ""; }
    std::string GetCallToActionText() const override { return "PLAY"; }
    std::string GetAdvertiserText() const override { return "Advertiser"; }
    std::string GetIconTexture() const override { return "ads/native_icon"; }
    std::string GetAdChoicesLogoTexture() const override { return "ads/native_adchoices"; }
    // The height is the only part of the image that varies; the width stays at 1000. An empty
    // list, not an image of height zero, means there is none.
    std::vector<platform::NativeImage> GetImageTextures() const override {
        if (_height < 0) return {};
        return {{"ads/native_image", 1000, _height}};
    }
    platform::ResponseInfo GetResponseInfo() const override { return {"Adapter", "AdMob Network", "r"}; }
    void Destroy() override {}

private:
    int _height;
};

// Holds the native manager under test and reaches into the view it opens. StartNative has to run
// first, because the helpers below go through the manager it creates.
class NativeInterstitialTest : public AdLayerTest {
public:
    // Starts the layers with a native ad that either loads or is refused, and leaves the manager
    // with its view template set. The closing assertion makes sure that the requested state was
    // really reached.
    void StartNative(bool nativeFills = true) {
        scenario.maxInitSeconds = 0;
        Of(scenario, platform::AdSlot::AdMobNative).fill = {nativeFills};
        Of(scenario, platform::AdSlot::AdMobNative).loadSeconds = 0.1;
        Start(true, true);
        engine::Assets::EnsureLoaded();  // the shipped view template
        native = scene->CreateRoot("NativeInterManager")->AddComponent<NativeInterManager>();
        // Set before the first step, so the name is there by the time the manager's Start runs.
        native->_viewTemplate.name = "ads/NativeInter";
        StepSeconds(3);
        ASSERT_EQ(native->IsNativeInterReady(), nativeFills);
    }
    // Null until the first show. After a close it still returns the view, now inactive, so a test
    // must check ActiveSelf to know whether an ad is up.
    NativeInter* View() { return native->CurrentView(); }
    // The path is relative to the view's node, so a view must exist when this is called.
    engine::Node* Child(const char* path) { return View()->GetNode().Find(path); }
    std::string Count() { return Child("Countdown/CountHolder/Count")->GetComponent<engine::Text>()->text(); }

    NativeInterManager* native = nullptr;
};

// The count is 5 - 1.25 * t, cut to a whole number: 4.875 shows "4" at 0.1 s, 3.75 shows "3" at 1
// s, and 0.875 shows "0" at 3.3 s. At 4 s it reaches zero and the close button takes its place.
TEST_F(NativeInterstitialTest, CountdownRunsOnRealTimeAtTimeScaleZeroThenTheCloseButton) {
    StartNative();
    int runs = 0;
    native->ShowAds([&] { ++runs; });
    ASSERT_NE(View(), nullptr);
    // The game is frozen behind the ad, so a countdown on scaled time would never end.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Node* close = Child("CloseHolder");
    // (real seconds since the view opened, count shown or empty for the close button); the count
    // falls evenly from 5, truncated: the "0" shows for its 0.8 s only, right before the close.
    const std::vector<std::pair<double, std::string>> table = {{0.1, "4"}, {0.7, "4"}, {1.0, "3"},
                                                               {2.0, "2"}, {3.0, "1"}, {3.15, "1"},
                                                               {3.3, "0"}, {3.9, "0"}, {4.1, ""}};
    double now = 0;
    for (const auto& [at, text] : table) {
        // Table times count from the opening, so each step covers only the difference to the row
        // before.
        StepSeconds(at - now);
        now = at;
        SCOPED_TRACE(at);
        if (text.empty()) {
            EXPECT_TRUE(close->ActiveInHierarchy()) << "the close button after 4 s";
            EXPECT_FALSE(Child("Countdown/CountHolder")->ActiveSelf());
        } else {
            EXPECT_FALSE(close->ActiveInHierarchy()) << "no way out before 4 s";
            EXPECT_EQ(Count(), text);
        }
    }
    EXPECT_EQ(runs, 0);
    View()->_closeBtn->Press();
    // The continuation runs inside the button press, with no frame in between.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "back to 1 before the continuation";
    EXPECT_FALSE(View()->GetNode().ActiveSelf());
    EXPECT_FALSE(gma->doneAdsInterval) << "the entry's interval wait runs";
    EXPECT_FALSE(ads->doneAdsInterval) << "and the MAX layer's";
}

// Only a height of exactly 512 selects the vertical layout; 511 and 513 on either side of it both
// give the horizontal one, as does an ad with no image.
TEST_F(NativeInterstitialTest, LayoutFollowsTheMainImageHeight) {
    struct Case {
        int height;  // -1: no image
        bool vertical;
        bool horizontal;
    };
    StartNative();
    for (const Case& c :
         {Case{511, false, true}, Case{512, true, false}, Case{513, false, true}, Case{-1, false, true}}) {
        SCOPED_TRACE(c.height);
        native->OnNativeLoaded(std::make_shared<FakeNativeAd>(c.height));
        // Calls the manager directly and not the interstitial entry, so neither the done_ads key
        // nor the interval wait can refuse the four shows in a row.
        native->ShowAds([] {});
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(Child("VerticalMask")->ActiveSelf(), c.vertical);
        EXPECT_EQ(Child("HorizontalMask")->ActiveSelf(), c.horizontal) << "none: the template's own layout";
        EXPECT_EQ(View()->nativeAds->headline->text(), "Headline");
        EXPECT_EQ(View()->nativeAds->cta->text(), "PLAY");
        // Closes without waiting for the countdown, so the next pass starts with no open view.
        View()->OnCloseAd();
    }
}

// A tap on the ad sends the player out of the app, and coming back must not bring a second ad. The
// click sets the static ResumeFromAds flag, which blocks the return ad, and the closed event
// clears it again.
TEST_F(NativeInterstitialTest, TapOnTheAdKeepsTheReturnToAppAdAway) {
    StartNative();
    remote->aoa_format = 1;
    // With the start flag down the return ad would otherwise be allowed, so the click flag is what
    // holds it back here.
    appOpen->isStart = false;
    native->ShowAds([] {});
    // The SDK reports the tap; the player leaves for the advertiser and comes back.
    const int splashShows =
        platform::Sdk::StandIns().admob.Recorder().Count("show", "admob.splash_interstitial");
    // The events are raised on the very ad the manager holds, so its own handlers are the ones
    // that run.
    auto* loaded = native->LoadedAd();
    ASSERT_NE(loaded, nullptr);
    loaded->OnAdClicked();
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    auto& life = platform::Device::StandIns().lifecycle;
    life.EnterBackground();
    Step(2);
    life.ReturnToForeground();
    Step(2);
    // Compared with the count taken before the trip, so shows from earlier in the run do not
    // matter.
    EXPECT_EQ(platform::Sdk::StandIns().admob.Recorder().Count("show", "admob.splash_interstitial"),
              splashShows)
        << "no return-to-app ad over the native interstitial";
    loaded->OnAdClosed();
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds) << "cleared when the player is back from the ad";
}

// Only format 1 goes to MAX directly; any other value in the table, even 7, takes the native path.
// That path falls back to MAX when no native ad is loaded, but shows nothing when the native
// switch is off. The debug switch and a missing done_ads key stop both paths.
TEST_F(NativeInterstitialTest, EntryRoutesByFormatAndSwitches) {
    struct Case {
        const char* name;
        int interFormat;
        bool nativeOn;
        bool nativeLoaded;
        bool doneAds;
        bool debug;
        const char* shown;  // "native", a stand-in format, or nullptr
    };
    const std::vector<Case> cases = {
        {"default: native", 2, true, true, true, false, "native"},
        {"format 0: native", 0, true, true, true, false, "native"},
        {"format 7: native", 7, true, true, true, false, "native"},
        {"native off", 2, false, true, true, false, nullptr},
        {"no native ad: MAX backfill", 2, true, false, true, false, "max.interstitial"},
        {"format 1: MAX", 1, true, true, true, false, "max.interstitial"},
        {"no done_ads", 2, true, true, false, false, nullptr},
        {"no done_ads, format 1", 1, true, true, false, false, nullptr},
        {"debug", 2, true, true, true, true, nullptr},
        {"debug, format 1", 1, true, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        // Prefs are cleared apart from the world, or done_ads from one case would still be set in
        // the rows that expect it missing.
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
        StartNative(c.nativeLoaded);
        if (c.doneAds) engine::Prefs::SetInt("done_ads", 1);
        remote->inter_format = c.interFormat;
        remote->native_inter_on_off = c.nativeOn;
        gma->isDebug = c.debug;
        int runs = 0;
        gma->ShowAdUnit([&] { ++runs; }, "step");
        // The view is null when no native ad was ever opened, so it is tested before its node is
        // read.
        const bool nativeShown = View() && View()->GetNode().ActiveSelf();
        const int maxShown = platform::Sdk::StandIns().max.Recorder().Count("show", "max.interstitial");
        EXPECT_EQ(nativeShown, c.shown && std::string(c.shown) == "native");
        EXPECT_EQ(maxShown, c.shown && std::string(c.shown) == "max.interstitial" ? 1 : 0);
        // A path that shows an ad must keep the continuation waiting; the others run it inside the
        // call.
        EXPECT_EQ(runs, c.shown ? 0 : 1) << "nothing shown: at once";
        // The backfill row shows a MAX ad and still expects 0, because it came through the native
        // path; with format 1 the time scale is left alone.
        EXPECT_EQ(engine::Time::timeScale(), c.shown && c.interFormat != 1 ? 0.0f : 1.0f)
            << "the native path holds the time scale at 0 until its completion, backfill included";
        // A native view waits for a close, so the test closes it; a MAX interstitial ends by
        // itself within the 10 s allowed below.
        if (nativeShown) View()->OnCloseAd();
        StepUntil([&] { return runs > 0; }, 10);
        EXPECT_EQ(runs, 1);
        StepSeconds(1);
        EXPECT_EQ(runs, 1) << "exactly once";
    }
}

// The interval counts from the close of the last ad. A request 10 s after it is refused and its
// continuation runs at once; by 10 + 15.5 = 25.5 s the wait is over and a new view opens.
TEST_F(NativeInterstitialTest, TwoTapsTenSecondsApartShowOneInterstitial) {
    StartNative();
    // Without this key the entry shows nothing, whichever format is chosen.
    engine::Prefs::SetInt("done_ads", 1);
    int runs = 0;
    gma->ShowAdUnit([&] { ++runs; }, "step");
    ASSERT_NE(View(), nullptr);
    // The close button appears after 4 s, so it can be pressed by now.
    StepSeconds(4.5);
    View()->_closeBtn->Press();
    // Kept for comparison: the same pointer later means that no new view was made, a different one
    // that a second ad opened.
    NativeInter* first = View();
    StepSeconds(10);
    gma->ShowAdUnit([&] { ++runs; }, "step");
    EXPECT_EQ(runs, 2) << "the second tap goes on at once";
    EXPECT_EQ(View(), first) << "no second view";
    StepSeconds(15.5);
    gma->ShowAdUnit([&] { ++runs; }, "step");
    EXPECT_NE(View(), first) << "25 s after the close the next one shows";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// Revenue follows the network's paid event and not the number of shows: the ad is shown twice but
// reported once, in the currency of the event. Without a paid event neither analytics nor
// attribution gets a record.
TEST_F(NativeInterstitialTest, TheNetworksPaidEventSendsOneRevenueRecordPerAdInItsCurrency) {
    struct Case {
        const char* name;
        bool paid;
        std::int64_t micros;
        const char* currency;
    };
    const Case cases[] = {
        {"dollars", true, 2000, "USD"},
        {"euros", true, 250000, "EUR"},
        {"no paid event", false, 0, "USD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        engine::Prefs::DeleteAll();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, platform::AdSlot::AdMobNative).paid = c.paid;
        Of(scenario, platform::AdSlot::AdMobNative).paidMicros = c.micros;
        Of(scenario, platform::AdSlot::AdMobNative).currency = c.currency;
        Of(scenario, platform::AdSlot::AdMobNative).thread = platform::CallbackThread::Other;
        StartNative();
        engine::Prefs::SetInt("done_ads", 1);
        // Shortens the interval to 1 s, so the 2 s pause after each close is enough for the second
        // show to be allowed.
        remote->ads_interval = 1;
        // The one loaded ad is shown twice in the run; the network counts one impression.
        for (int show = 0; show < 2; ++show) {
            gma->ShowAdUnit([] {}, "step");
            ASSERT_NE(View(), nullptr);
            StepSeconds(4.5);
            View()->_closeBtn->Press();
            StepSeconds(2);
        }
        // Other ads (the banner, the medium rectangle) send their own records beside these.
        const platform::AnalyticsParameter nativeFormat{"ad_format", std::string("NATIVE_INTER")};
        // The format is the fourth parameter; the size check keeps shorter records from being read
        // past their end.
        std::vector<platform::AnalyticsRecord> records;
        for (const auto& r : platform::Sdk::StandIns().analytics.Records())
            if (r.name == "ad_impression" && r.parameters.size() > 3 && r.parameters[3] == nativeFormat)
                records.push_back(r);
        // Attribution records carry the same format as the fourth of their additional parameters,
        // here in the second half of a pair.
        std::vector<platform::AdRevenueRecord> revenue;
        for (const auto& r : platform::Sdk::StandIns().attribution.Revenue())
            if (r.additionalParameters.size() > 3 && r.additionalParameters[3].second == "NATIVE_INTER")
                revenue.push_back(r);
        // The two shows above did take place, so the empty lists prove that a show alone reports
        // nothing.
        if (!c.paid) {
            EXPECT_TRUE(records.empty());
            EXPECT_TRUE(revenue.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        // The vectors are compared whole, so the order and type of the parameters count as well as
        // their values. The amount is turned from millionths into units: 2000 becomes 0.002 and
        // 250000 becomes 0.25.
        const std::vector<platform::AnalyticsParameter> expected = {
            {"ad_platform", std::string(Of(scenario, platform::AdSlot::AdMobNative).adapter)},
            {"ad_source", std::string(Of(scenario, platform::AdSlot::AdMobNative).source)},
            {"ad_unit_name", native->idNative},
            {"ad_format", std::string("NATIVE_INTER")},
            {"value", static_cast<double>(c.micros) / 1e6},
            {"currency", std::string(c.currency)},
        };
        EXPECT_EQ(records[0].parameters, expected);
        ASSERT_EQ(revenue.size(), 1u);
        EXPECT_EQ(revenue[0].currencyIso4217Code, c.currency);
        // Attribution gets the same converted amount as the analytics value, in the event's own
        // currency and not changed into dollars.
        EXPECT_DOUBLE_EQ(revenue[0].eventRevenue, static_cast<double>(c.micros) / 1e6);
    }
}

}  // namespace
