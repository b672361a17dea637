// Panels and buttons shown together with a medium rectangle stay clear of its box: lifted just
// above it while it shows, back at their place when it goes, and working with the tweens that
// move them in; a question on screen keeps the collapsible rectangle collapsed.

#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "game/shell/ui/KeepClearOfAds.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

using engine::Rect;

TEST(KeepClearOfAdsLift, LiftsJustAboveTheBoxAndNoHigherThanTheScreen) {
    struct Case {
        const char* name;
        Rect place, box;
        float lift;
    };
    const Rect box{90, 0, 900, 750};
    const Case cases[] = {
        {"no box", {240, 200, 600, 140}, {}, 0},
        {"beside the box", {0, 200, 80, 140}, box, 0},
        {"above the box", {240, 760, 600, 140}, box, 0},
        {"buttons on the box", {40, 200, 1000, 160}, box, 570},
        {"a panel touching the box", {130, 700, 820, 900}, box, 70},
        {"a tall panel gets as high as the screen lets it", {130, 500, 820, 1300}, box, 120},
        {"a panel already at the top", {130, 620, 820, 1300}, box, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(KeepClearOfAds::LiftFor(c.place, c.box, 20), c.lift);
    }
}

class KeepClearOfAdsTest : public AdLayerTest {
public:
    void SetUp() override {
        AdLayerTest::SetUp();
        scenario.maxInitSeconds = 0;
        Of(scenario, platform::AdSlot::MaxMrec).loadSeconds = 0.1;
        Start(true, false);
        engine::Node* canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        screen = canvas->CreateChild("Screen");
        screen->AddComponent<engine::CanvasGroup>();
        screen->Transform().SetAnchors({0, 0}, {1, 1});
        screen->Transform().SetSizeDelta({0, 0});
        panel = screen->CreateChild("Buttons");
        panel->AddComponent<engine::Image>();
        engine::RectTransform& rt = panel->Transform();
        rt.SetAnchors({0.5f, 0}, {0.5f, 0});
        rt.SetPivot({0.5f, 0});
        rt.SetSizeDelta({1000, 160});
        rt.SetAnchoredPosition({0, 200});
        keep = panel->AddComponent<KeepClearOfAds>();
        StepSeconds(2);  // the MAX layer starts and its rectangle loads
    }
    float Bottom() { return panel->Transform().WorldBounds().yMin(); }

    engine::Node* screen = nullptr;
    engine::Node* panel = nullptr;
    KeepClearOfAds* keep = nullptr;
};

TEST_F(KeepClearOfAdsTest, ButtonsStandAboveTheBottomRectangleWhileItShows) {
    EXPECT_FLOAT_EQ(Bottom(), 200);
    ads->ShowMRECsBottom();
    Step(2);
    const Rect box = ads->MRECBox();
    ASSERT_GT(box.height, 0);
    EXPECT_FLOAT_EQ(Bottom(), box.yMax() + 20);
    EXPECT_FLOAT_EQ(panel->Transform().anchoredPosition().y, 200 + keep->Lift());
    // The screen's own show moves the row in: its end place is still kept clear.
    engine::Tween::AnchorPosY(&panel->Transform(), 100, 0.3f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Bottom(), box.yMax() + 20);
    ads->HideMRECs();
    Step(2);
    EXPECT_FLOAT_EQ(Bottom(), 100) << "back at its place";
    EXPECT_FLOAT_EQ(keep->Lift(), 0);
}

TEST_F(KeepClearOfAdsTest, AQuestionOnScreenKeepsTheCollapsibleRectangleWaiting) {
    keep->holdCollapsible = true;
    engine::CanvasGroup* group = screen->GetComponent<engine::CanvasGroup>();
    group->SetAlpha(0);  // screens hide through their group
    Step();
    EXPECT_FALSE(MRECCollapManager::Held());
    group->SetAlpha(1);
    Step();
    EXPECT_TRUE(MRECCollapManager::Held()) << "the question shows";
    group->SetAlpha(0);
    Step();
    EXPECT_FALSE(MRECCollapManager::Held()) << "answered";
    group->SetAlpha(1);
    Step();
    panel->SetActive(false);
    EXPECT_FALSE(MRECCollapManager::Held()) << "hidden with its object";
}

}  // namespace
