// The native-ad slots and native medium rectangles on the scripted AdMob stand-in: their retry
// waits, what they show and when, the native rectangle's image layout and revenue, the anchor
// moves of NativeMrecController and the second collapsible rectangle.

#include "engine/core/RectTransform.h"
#include "engine/data/Templates.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Texture.h"
#include "game/services/ads/mrec/MRECCollapNativeManager.h"
#include "game/services/ads/native/NativeAds.h"
#include "game/services/ads/native/NativeAdsAdOnce.h"
#include "game/services/ads/native/NativeAdsLoadOnce.h"
#include "game/services/ads/native/NativeMREC.h"
#include "game/services/ads/native/NativeMRECControl.h"
#include "game/services/ads/native/NativeMrecController.h"
#include "tests/game/services/AdLayerFixture.h"
#include "tests/support/GameHarness.h"

namespace {

using platform::AdSlot;

// A native ad whose main image the test picks.
class ScriptedNativeAd : public platform::NativeAd {
public:
    // An empty name stands for an ad without a main image: GetImageTextures then returns an empty
    // list, not one entry with an empty name.
    explicit ScriptedNativeAd(std::string image) : _image(std::move(image)) {}
    std::string GetHeadlineText() const override { return "Headline"; }
    std::string GetBodyText() const override { return "Body"; }
    std::string GetCallToActionText() const override { return "OPEN"; }
    std::string GetAdvertiserText() const override { return "Advertiser"; }
    std::string GetIconTexture() const override { return "ads/native_icon"; }
    std::string GetAdChoicesLogoTexture() const override { return "ads/native_adchoices"; }
    std::vector<platform::NativeImage> GetImageTextures() const override {
        if (_image.empty()) return {};
        return {{_image, 0, 0}};  // the view reads the size from the texture itself
    }
    platform::ResponseInfo GetResponseInfo() const override {
        return {"AdMobAdapter", "AdMob Network", "r1"};
    }
    // Nothing to release, since the object owns just the string. Its lifetime is left to the test,
    // which holds it in a shared_ptr or on the stack.
    void Destroy() override {}

private:
    std::string _image;
};

// Fixture for the slot and rectangle tests. It registers two view templates around each test and
// offers helpers that build a slot with a view below it and read back when native ads were
// requested. Tests that loop over cases reset the world and call Start themselves, so the state
// SetUp leaves behind serves just their first case.
class NativeSlotsTest : public AdLayerTest {
public:
    // The base fixture is set up first and the templates are added on top; TearDown undoes the two
    // in the opposite order.
    void SetUp() override {
        AdLayerTest::SetUp();
        engine::Templates::Register("test/NativeAdView", kViewTemplate);
        engine::Templates::Register("test/NativeMrecView", kMrecTemplate);
    }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        AdLayerTest::TearDown();
    }
    platform::SdkRecorder& Rec() { return platform::Sdk::StandIns().admob.Recorder(); }
    // Start times of the native load requests in the order recorded, failed ones included. They
    // are real-time stamps, so a wait that runs on scaled time shows up stretched when the time
    // scale is below 1.
    std::vector<double> LoadTimes() {
        std::vector<double> out;
        for (const auto& r : Rec().Records())
            if (r.what == "load" && r.format == "admob.native") out.push_back(r.at.realTime);
        return out;
    }
    // A slot object with a native view below it.
    template <class Slot>
    Slot* MakeSlot(bool viewActive = true) {
        // The view is switched on or off before the slot component is added, but the slot's
        // reference to it is assigned after AddComponent. Code that the component runs inside
        // AddComponent therefore still finds the reference unset.
        engine::Node* node = scene->CreateRoot("Slot");
        engine::Node* view = engine::Templates::Instantiate("test/NativeAdView", node);
        view->SetActive(viewActive);
        Slot* slot = node->AddComponent<Slot>();
        // The two slot classes name their view field differently. The branch has to be constexpr:
        // a plain if would compile both assignments for each Slot type and fail on the member that
        // type lacks.
        if constexpr (std::is_same_v<Slot, NativeAdsAdOnce>)
            slot->nativeAd = view->GetComponent<NativeAds>();
        else
            slot->itemNativeAds = view->GetComponent<NativeAds>();
        return slot;
    }

    // Each "@/..." value is a path from the template's root to the child that fills the field, so
    // renaming a child means changing its path too. Load has no component because the tests use it
    // merely as a node that is switched on and off as the placeholder.
    static constexpr const char* kViewTemplate = R"({"name": "NativeAdView",
        "components": [{"type": "NativeAds", "bigIcon": "@/Icon", "smallIconChoice": "@/Choice",
                        "bigImage": "@/Image", "headline": "@/Headline", "advertiser": "@/Advertiser",
                        "cta": "@/Cta", "load": "@/Load"}],
        "children": [{"name": "Icon", "components": [{"type": "RawImage"}]},
                     {"name": "Choice", "components": [{"type": "RawImage"}]},
                     {"name": "Image", "components": [{"type": "RawImage"}]},
                     {"name": "Headline", "components": [{"type": "Text"}]},
                     {"name": "Advertiser", "components": [{"type": "Text"}]},
                     {"name": "Cta", "components": [{"type": "Text"}]},
                     {"name": "Load"}]})";
    // The two layouts are wired through different components. The horizontal image is the bigImage
    // of the nested NativeAds, while the vertical one belongs to NativeMREC itself, so the layout
    // test reads the two pictures from two places. This template binds no load placeholder.
    static constexpr const char* kMrecTemplate = R"({"name": "NativeMrecView",
        "components": [{"type": "NativeMREC", "nativeAds": "@/Ad", "_verticalMask": "@/Vertical",
                        "_horizontalMask": "@/Horizontal", "_verticalBigImage": "@/Vertical/Image"}],
        "children": [{"name": "Ad", "components": [{"type": "NativeAds", "bigIcon": "@/Ad/Icon",
                        "smallIconChoice": "@/Ad/Choice", "bigImage": "@/Horizontal/Image",
                        "headline": "@/Ad/Headline", "advertiser": "@/Ad/Advertiser", "cta": "@/Ad/Cta"}],
                      "children": [{"name": "Icon", "components": [{"type": "RawImage"}]},
                                   {"name": "Choice", "components": [{"type": "RawImage"}]},
                                   {"name": "Headline", "components": [{"type": "Text"}]},
                                   {"name": "Advertiser", "components": [{"type": "Text"}]},
                                   {"name": "Cta", "components": [{"type": "Text"}]}]},
                     {"name": "Vertical", "children": [{"name": "Image", "components": [{"type": "RawImage"}]}]},
                     {"name": "Horizontal", "children": [{"name": "Image", "components": [{"type": "RawImage"}]}]}]})";
};

TEST_F(NativeSlotsTest, FailedLoadsWaitFourEightAndEightSecondsOnTheirOwnClock) {
    struct Case {
        const char* member;
        double timeScale;
        std::vector<double> gaps;
    };
    const Case cases[] = {
        {"NativeAdsAdOnce", 1, {4, 8, 8}},   {"NativeAdsAdOnce", 0.5, {4, 8, 8}},      // real time
        {"NativeAdsLoadOnce", 1, {4, 8, 8}}, {"NativeAdsLoadOnce", 0.5, {8, 16, 16}},  // scaled time
        {"NativeMRECControl", 1, {4, 8, 8}}, {"NativeMRECControl", 0.5, {4, 8, 8}},    // real time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " at time scale " + std::to_string(c.timeScale));
        // The exact counts below need every case to start without the previous case's slot, which
        // could otherwise go on sending requests of its own.
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        // With an instant answer the gap between two requests is the retry wait alone, so the load
        // time needs no subtracting.
        Of(scenario, AdSlot::AdMobNative).loadSeconds = 0;
        Of(scenario, AdSlot::AdMobNative).fill = {false, false, false, true};
        Start(true, false);
        engine::Time::SetTimeScale(c.timeScale);
        const std::string member = c.member;
        // The first two classes send their first request by themselves once they run;
        // NativeMRECControl is asked through RequestAd. NativeAdsLoadOnce gets a null canvasGroup
        // because this case is about its requests, not about the fade.
        if (member == "NativeAdsAdOnce")
            MakeSlot<NativeAdsAdOnce>();
        else if (member == "NativeAdsLoadOnce")
            MakeSlot<NativeAdsLoadOnce>()->canvasGroup = nullptr;
        else
            scene->CreateRoot("MrecControl")->AddComponent<NativeMRECControl>()->RequestAd();
        // The longest schedule is 8 + 16 + 16 = 40 real seconds, so 45 covers it. In the
        // unstretched cases the fourth request comes at about 20 s, and the remaining 25 s would
        // reveal a fifth.
        StepSeconds(45);
        const std::vector<double> loads = LoadTimes();
        ASSERT_EQ(loads.size(), 4u) << "the fourth request fills and nothing follows";
        // There is one gap fewer than there are loads, so i + 1 stays in range once the size is
        // asserted. Three frames of tolerance allow for waits that end on a frame boundary.
        for (std::size_t i = 0; i < c.gaps.size(); ++i)
            EXPECT_NEAR(loads[i + 1] - loads[i], c.gaps[i], 3 * kFrame) << "gap " << i + 1;
        // The time scale is engine-wide, so it goes back to 1 before the next case or test runs on
        // it.
        engine::Time::SetTimeScale(1);
    }
}

// The switch and the debug mode act before the request: the slot turns itself off and nothing is
// loaded. A hidden view acts after it: the ad is still requested once, but is not shown, and the
// slot stays active.
TEST_F(NativeSlotsTest, AdOnceStaysOnlyUnderTheSwitchAndTheDebugModeAndShowsOneAd) {
    struct Case {
        const char* name;
        int nativeSwitch;
        bool debug;
        bool viewActive;
        bool slotActive;
        int requests;
        bool shown;
    };
    const Case cases[] = {
        {"switch on", 1, false, true, true, 1, true},
        {"switch off", 0, false, true, false, 0, false},
        {"debug mode", 1, true, true, false, 0, false},
        {"view hidden", 1, false, false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobNative).loadSeconds = 0.1;
        Start(true, false);
        // The switch and the debug flag are set before the slot exists, so its first frame already
        // sees this case's values.
        remote->native_ads_on_off = c.nativeSwitch;
        ads->isDebug = c.debug;
        NativeAdsAdOnce* slot = MakeSlot<NativeAdsAdOnce>(c.viewActive);
        StepSeconds(2);
        EXPECT_EQ(slot->GetNode().ActiveSelf(), c.slotActive);
        EXPECT_EQ(Rec().Count("load", "admob.native"), c.requests);
        NativeAds* view = slot->nativeAd.Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->hasAD, c.shown);
        // False in all four cases, for different reasons: the ad was used up by the view, it was
        // dropped, or none was ever requested.
        EXPECT_FALSE(slot->nativeLoaded);
        if (c.shown) {
            EXPECT_EQ(view->headline->text(), "Test Ad 1: Makeover Studio");
            EXPECT_EQ(view->advertiser->text(), "Test Advertiser");
            EXPECT_EQ(view->cta->text(), "INSTALL");
            ASSERT_NE(view->bigIcon->texture(), nullptr) << "the stand-in's icon is drawn";
            EXPECT_EQ(view->bigIcon->textureName(), "ads/native_icon");
            EXPECT_EQ(view->smallIconChoice->textureName(), "ads/native_adchoices");
            EXPECT_FALSE(view->load->ActiveSelf()) << "the placeholder goes";
            // Pairs of asset name and node name, compared in order, so a changed registration
            // order fails as well. The main image is absent here although the template has an
            // Image node.
            const std::vector<std::pair<std::string, std::string>> registered = {
                {"icon", "Icon"},
                {"adchoices", "Choice"},
                {"headline", "Headline"},
                {"cta", "Cta"},
                {"advertiser", "Advertiser"}};
            EXPECT_EQ(slot->adNative->RegisteredViews(), registered);
        } else if (c.requests) {
            EXPECT_EQ(slot->adNative, nullptr) << "an ad for a hidden view is dropped";
            EXPECT_EQ(view->headline->text(), "");
        }
    }
}

// Covers the path from the paid event to the analytics records, then the click and close
// callbacks. The same payment is reported under two event names with identical parameters.
TEST_F(NativeSlotsTest, AdOnceRevenueIsTheFourParameterRecordAndClicksAreTracked) {
    // The network raises the paid event once the filled view is registered, in its own currency.
    Of(scenario, AdSlot::AdMobNative).loadSeconds = 0.1;
    // Micros are millionths of the currency unit: 250000 / 1000000 = 0.25, the value expected
    // below. A currency other than USD shows that the ad's own currency is passed on.
    Of(scenario, AdSlot::AdMobNative).paidMicros = 250000;
    Of(scenario, AdSlot::AdMobNative).currency = "EUR";
    Start(true, false);
    NativeAdsAdOnce* slot = MakeSlot<NativeAdsAdOnce>();
    StepSeconds(1);
    ASSERT_NE(slot->adNative, nullptr);
    EXPECT_EQ(Rec().Count("impression", "admob.native"), 1);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. It
    // collects both "ad_impression" and "ad_impression_abi" and leaves out unrelated events.
    std::vector<platform::AnalyticsRecord> records;
    for (const auto& r : platform::Sdk::StandIns().analytics.Records())
        if (r.name.rfind("ad_impression", 0) == 0) records.push_back(r);
    ASSERT_EQ(records.size(), 2u);
    // The vector comparison checks names, values and order together. The value goes through float
    // before it becomes a double; 0.25 is exact in both, so strict equality holds, which a value
    // such as 0.1 would not give.
    const std::vector<platform::AnalyticsParameter> expected = {
        {"ad_source", std::string("admob")},
        {"ad_format", std::string("native")},
        {"currency", std::string("EUR")},
        {"value", static_cast<double>(0.25f)},
    };
    EXPECT_EQ(records[0].name, "ad_impression");
    EXPECT_EQ(records[1].name, "ad_impression_abi");
    EXPECT_EQ(records[0].parameters, expected);
    EXPECT_EQ(records[1].parameters, expected);
    // This slot sends nothing to attribution, unlike NativeMREC, whose payment must arrive there
    // in the layout test.
    EXPECT_TRUE(platform::Sdk::StandIns().attribution.Revenue().empty());

    // The test raises the callbacks on the ad object directly. A click marks the ad as open, and
    // the close clears the mark and leaves timeOffset at 1.
    slot->adNative->OnAdClicked();
    EXPECT_TRUE(slot->isOpenNativeAds);
    slot->adNative->OnAdClosed();
    EXPECT_FALSE(slot->isOpenNativeAds);
    EXPECT_EQ(slot->timeOffset, 1);
}

// Loading and filling have separate conditions. The request depends on the switch alone, where 1
// asks and 2 does not. Filling also needs full alpha, since 0.99 still counts as fading, and an
// active placeholder. Until then the loaded ad is kept.
TEST_F(NativeSlotsTest, LoadOnceFillsOnlyWhileShownWithItsPlaceholderUp) {
    struct Case {
        const char* name;
        int nativeSwitch;
        float alpha;
        bool placeholder;
        int requests;
        bool fills;
    };
    const Case cases[] = {
        {"all conditions", 1, 1.0f, true, 1, true},
        {"fading in", 1, 0.99f, true, 1, false},
        {"placeholder gone", 1, 1.0f, false, 1, false},
        {"switch 2", 2, 1.0f, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        Of(scenario, AdSlot::AdMobNative).loadSeconds = 0.1;
        Start(true, false);
        remote->native_ads_on_off = c.nativeSwitch;
        NativeAdsLoadOnce* slot = MakeSlot<NativeAdsLoadOnce>();
        // The group, its alpha and the placeholder are in place before the first step, so the slot
        // never runs a frame with the template's defaults.
        auto* group = slot->GetNode().AddComponent<engine::CanvasGroup>();
        group->SetAlpha(c.alpha);
        slot->canvasGroup = group;
        slot->itemNativeAds->load->SetActive(c.placeholder);
        StepSeconds(2);
        EXPECT_EQ(Rec().Count("load", "admob.native"), c.requests);
        NativeAds* view = slot->itemNativeAds.Get();
        EXPECT_EQ(view->isShowing, c.fills);
        EXPECT_EQ(view->headline->text(), c.fills ? "Test Ad 1: Makeover Studio" : "");
        // Separates an ad still held from one used up. "fading in" made a request and did not
        // fill, so the flag stays true; "all conditions" has spent its ad, and "switch 2" never
        // had one.
        EXPECT_EQ(slot->nativeLoaded, c.requests == 1 && !c.fills) << "an ad waits for its moment";
        // Without a request there is no ad to click, so the "switch 2" case must not reach the
        // adNative calls.
        if (c.requests) {
            // ResumeFromAds is static and may carry a value from elsewhere, so it is cleared first
            // to prove that the click sets it.
            AppOpenAdManager::ResumeFromAds = false;
            slot->adNative->OnAdClicked();
            EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
            slot->adNative->OnAdClosed();
            // The flag is checked one frame after the close, so the reset need not happen inside
            // the callback itself.
            Step();
            EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
        }
    }
}

// The vertical layout is chosen for a height of exactly 512, not from 512 upwards: 511 and 513
// both end up horizontal. Without a main image no choice is made and both masks keep the active
// state they have in the template.
TEST_F(NativeSlotsTest, NativeMrecLaysOutTheMainImageByItsHeight) {
    struct Case {
        const char* name;
        int height;  // 0: no main image
        bool vertical;
        bool horizontal;
    };
    const Case cases[] = {
        {"512 high", 512, true, false},
        {"511 high", 511, false, true},
        {"513 high", 513, false, true},
        {"no image", 0, true, true},  // the template's layouts stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        Start(true, false);
        std::string image;
        // The texture has to be registered before ShowAd, because the height that decides the
        // layout comes from it. The width is the same in each case, so a different result can come
        // from the height alone.
        if (c.height) {
            image = "test/main_" + std::to_string(c.height);
            engine::TextureRegistry::Register(engine::Texture::Solid(image, 900, c.height, 1, 2, 3));
        }
        engine::Node* node =
            engine::Templates::Instantiate("test/NativeMrecView", scene->CreateRoot("Holder"));
        ASSERT_NE(node, nullptr);
        auto* view = node->GetComponent<NativeMREC>();
        auto ad = std::make_shared<ScriptedNativeAd>(image);
        view->ShowAd(ad, "unit-7");
        EXPECT_EQ(view->_verticalMask->ActiveSelf(), c.vertical);
        EXPECT_EQ(view->_horizontalMask->ActiveSelf(), c.horizontal);
        // The picture goes into the chosen layout and the other image stays without a texture.
        // Both masks are active in the "no image" case, so the height is tested as well to expect
        // no texture there.
        EXPECT_EQ(view->_verticalBigImage->textureName(), c.height && c.vertical ? image : "");
        EXPECT_EQ(view->nativeAds->bigImage->textureName(), c.height && c.horizontal ? image : "");
        EXPECT_EQ(view->nativeAds->headline->text(), "Headline");
        // A main image adds a sixth registered view to the five that are there without one.
        EXPECT_EQ(ad->RegisteredViews().size(), c.height ? 6u : 5u);

        // Cleared so that the indices below refer to the two records of this paid event and not to
        // earlier ones.
        platform::Sdk::StandIns().analytics.ClearRecords();
        ad->OnPaidEvent({12345, "USD"});
        const auto& records = platform::Sdk::StandIns().analytics.Records();
        ASSERT_EQ(records.size(), 2u);
        // The nameless parameter is just a way to turn the string into the type of the value
        // field, so both sides compare as the same type. Index 2 must hold the unit id given to
        // ShowAd and index 3 the format name, so reordering the parameters breaks these checks.
        EXPECT_EQ(records[0].parameters[2].value,
                  (platform::AnalyticsParameter{"", std::string("unit-7")}.value));
        EXPECT_EQ(records[0].parameters[3].value,
                  (platform::AnalyticsParameter{"", std::string("MREC_NATIVE")}.value));
        EXPECT_FALSE(platform::Sdk::StandIns().attribution.Revenue().empty());
        engine::TextureRegistry::Remove(image);
    }
}

// Follows one ad through the control: a show without a loaded ad adds nothing, a load makes one
// view possible, a second show adds no other, and hiding removes the view.
TEST_F(NativeSlotsTest, NativeMrecControlShowsEachLoadedAdOnceAndHidesItsView) {
    Of(scenario, AdSlot::AdMobNative).loadSeconds = 0.1;
    // The build type is set before Start, so that everything created from there on sees a release
    // build; the id check below depends on it.
    platform::Device::StandIns().app.SetDevelopmentBuild(false);
    Start(true, false);
    auto* control = scene->CreateRoot("MrecControl")->AddComponent<NativeMRECControl>();
    // This field holds the name of the template to instantiate, not a view. The view made from it
    // is found in _nativeMRECCahe.
    control->_nativeMREC = "test/NativeMrecView";
    engine::Node* parent = scene->CreateRoot("Parent");
    control->ShowMREC(parent);
    EXPECT_EQ(parent->ChildCount(), 0) << "nothing loaded yet";
    control->RequestAd();
    StepSeconds(1);
    ASSERT_TRUE(control->nativeLoaded);
    control->ShowMREC(parent);
    ASSERT_EQ(parent->ChildCount(), 1);
    NativeMREC* view = control->_nativeMRECCahe.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_adId, control->ProductionID) << "a release build shows its own unit";
    EXPECT_EQ(view->nativeAds->headline->text(), "Test Ad 1: Makeover Studio");
    control->ShowMREC(parent);
    EXPECT_EQ(parent->ChildCount(), 1) << "one ad is shown once";
    control->HideMREC();
    // The child count is read a frame after hiding, so the view's removal may complete during that
    // frame.
    Step();
    EXPECT_EQ(parent->ChildCount(), 0);
    // Neither showing nor hiding has asked for a replacement by this point.
    EXPECT_EQ(Rec().Count("load", "admob.native"), 1);
}

// Member pointers let one loop drive all four show methods. With rectangles off, a show call must
// leave the slot both hidden and where it was; hiding works in either state and brings the banner
// back.
TEST_F(NativeSlotsTest, NativeMrecControllerMovesTheSlotOnlyWhileRectanglesAreOn) {
    using Show = void (NativeMrecController::*)();
    struct Case {
        const char* name;
        Show show;
        const char* anchor;
        bool showMrec;
    };
    const Case cases[] = {
        {"bottom", &NativeMrecController::ShowMRECsBottom, "Bottom", true},
        {"left", &NativeMrecController::ShowMRECsLeft, "Left", true},
        {"center", &NativeMrecController::ShowMRECsCenter, "Center", true},
        {"custom", &NativeMrecController::ShowMRECCustom, "Custom", true},
        {"left, off", &NativeMrecController::ShowMRECsLeft, "Left", false},
        {"bottom, off", &NativeMrecController::ShowMRECsBottom, "Bottom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        scenario.maxInitSeconds = 0;
        Start(true, false);
        remote->show_mrec = c.showMrec;
        engine::Node* root = scene->CreateRoot("NativeMrecController");
        auto* controller = root->AddComponent<NativeMrecController>();
        NativeAdsAdOnce* slot = MakeSlot<NativeAdsAdOnce>();
        const std::pair<const char*, engine::Vector3> anchors[] = {{"Bottom", {0, -800, 0}},
                                                                   {"Left", {-300, 0, 0}},
                                                                   {"Center", {0, 0, 0}},
                                                                   {"Custom", {120, 340, 0}}};
        engine::Vector3 target{};
        // All four anchors exist in every case, at four different positions, so a method that
        // picks the wrong one is caught by the position check.
        for (const auto& [name, at] : anchors) {
            engine::Node* a = scene->CreateRoot(name);
            a->Transform().SetPosition(at);
            if (std::string(name) == c.anchor) target = at;
            if (std::string(name) == "Bottom") controller->_tfBottom = a;
            if (std::string(name) == "Left") controller->_tfLeft = a;
            if (std::string(name) == "Center") controller->_tfCenter = a;
            if (std::string(name) == "Custom") controller->_tfCustom = a;
        }
        // A starting point that matches no anchor, so an unmoved slot cannot pass for a moved one.
        slot->GetNode().Transform().SetPosition({55, 55, 0});
        controller->_nativeAd = slot;
        controller->Initiate();
        // Initiate hides the slot, so its being active afterwards is the work of the show call.
        EXPECT_FALSE(slot->GetNode().ActiveSelf());
        (controller->*c.show)();
        EXPECT_EQ(slot->GetNode().ActiveSelf(), c.showMrec);
        const engine::Vector3 at = slot->GetNode().Transform().position();
        const engine::Vector3 expected = c.showMrec ? target : engine::Vector3{55, 55, 0};
        EXPECT_NEAR(at.x, expected.x, 1e-3);
        EXPECT_NEAR(at.y, expected.y, 1e-3);

        // Set to true beforehand, so that finding it false shows that the hide call cleared it.
        AppOpenAdManager::ResumeFromAds = true;
        // Banner shows may already be on record, so the check is for one more than before instead
        // of a fixed total.
        const int bannerShows = platform::Sdk::StandIns().max.Recorder().Count("show", "max.banner");
        controller->HideMRECsAndShowBanner();
        EXPECT_FALSE(slot->GetNode().ActiveSelf());
        EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
        EXPECT_EQ(platform::Sdk::StandIns().max.Recorder().Count("show", "max.banner"), bannerShows + 1);
    }
}

// Timeline from ShowCollap: visible at 0 s, collapsed at 5 s, shown again at 25 s. The checks at
// 5.5 s and 25.5 s fall just after those moments. The refresh is not counted from the collapse,
// which would put it at 30 s, beyond the second check.
TEST_F(NativeSlotsTest, TheNativeCollapsibleRectangleShowsNoBannerFirstAndRefreshesItself) {
    scenario.maxInitSeconds = 0;
    Start(true, false);
    // Both times are set before the manager is created, so it cannot pick up other values first.
    remote->collap_life_time = 5;
    remote->time_refresh_collap_banner = 25;
    StepSeconds(1);
    auto* manager = scene->CreateRoot("MRECCollapNativeManager")->AddComponent<MRECCollapNativeManager>();
    auto& rec = platform::Sdk::StandIns().max.Recorder();
    // Taken just before ShowCollap, so banners shown during start-up do not count against the
    // rectangle.
    const int bannerShows = rec.Count("show", "max.banner");
    manager->ShowCollap();
    EXPECT_TRUE(manager->IsCollapShowing());
    EXPECT_EQ(rec.Count("show", "max.banner"), bannerShows) << "no banner before the rectangle";
    EXPECT_TRUE(platform::Sdk::StandIns().max.MRec().visible);
    StepSeconds(5.5);
    EXPECT_FALSE(manager->IsCollapShowing()) << "collapsed after its life time";
    EXPECT_FALSE(platform::Sdk::StandIns().max.MRec().visible);
    StepSeconds(20);
    EXPECT_TRUE(manager->IsCollapShowing()) << "the refresh timer shows it again";
    EXPECT_TRUE(platform::Sdk::StandIns().max.MRec().visible);
    manager->HideAndStopCollap();
    StepSeconds(30);
    EXPECT_FALSE(manager->IsCollapShowing());
}

// The view draws what the ad brings: the stand-in's creative names have no picture of their own, so a
// filled icon shows the generated one instead of the image's plain colour.
TEST(NativeAdsDrawTest, AFilledViewDrawsTheAdsIconAndTexts) {
    support::GameHarness h;
    engine::Templates::Register("test/DrawnNativeAd",
                                R"({"name": "DrawnNativeAd", "rect": {"size": [1080, 1920]},
        "components": [{"type": "NativeAds", "bigIcon": "@/Icon", "headline": "@/Headline"}],
        "children": [{"name": "Icon", "rect": {"size": [300, 300]}, "components": [{"type": "RawImage"}]},
                     {"name": "Headline", "rect": {"pos": [0, -400], "size": [900, 120]},
                      "components": [{"type": "Text"}]}]})");
    engine::Node* view = h.Instantiate("test/DrawnNativeAd", h.CreateCanvas());
    ASSERT_NE(view, nullptr);
    auto* ads = view->GetComponent<NativeAds>();
    h.Step();
    // The render is a quarter of the 1080 x 1920 view on each side, so (135, 240) is its centre.
    // The 300-unit icon covers about 75 pixels there, which keeps the sample well inside it.
    auto iconPixel = [&] { return h.Render(270, 480)->PixelAt(135, 240); };
    const engine::Color before = iconPixel();
    // No main image is needed, as this view binds just an icon and a headline.
    ScriptedNativeAd ad("");
    ads->Fill(ad);
    h.Step();
    const engine::Color after = iconPixel();
    // The tolerance of 0.02 is about five steps of 255, enough for rounding in the renderer but
    // not for a different colour.
    EXPECT_NEAR(after.r, 66 / 255.0f, 0.02f);
    EXPECT_NEAR(after.g, 133 / 255.0f, 0.02f);
    EXPECT_NEAR(after.b, 244 / 255.0f, 0.02f);
    // Fails if all three channels are unchanged, which ties the new colour to Fill and not to what
    // the empty icon drew before.
    EXPECT_FALSE(before.r == after.r && before.g == after.g && before.b == after.b);
    EXPECT_EQ(ads->headline->text(), "Headline");
    // This test has no fixture to clean up after it, so it removes the template and the icon
    // texture itself and later tests do not find them registered.
    engine::Templates::ClearRegistered();
    engine::TextureRegistry::Remove("ads/native_icon");
}

}  // namespace
