// The collapsible medium rectangle on the MAX stand-in: its open / collapsed timeline on scaled
// time, the close button, the overlay that only opens over a rectangle that shows, and the banner
// that stays up.

#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/services/ads/mrec/MRECCollapManager.h"
#include "tests/game/services/AdLayerFixture.h"

namespace {

class CollapsibleMrecTest : public AdLayerTest {
public:
    void StartCollap(bool mrecFills = true, double loadSeconds = 0.1) {
        scenario.maxInitSeconds = 0;
        Of(scenario, platform::AdSlot::MaxMrec).fill = {mrecFills};
        Of(scenario, platform::AdSlot::MaxMrec).loadSeconds = loadSeconds;
        Start(true, false);
        engine::Node* holder = scene->CreateRoot("MRECCollapManager");
        overlay = holder->CreateChild("Overlay");
        close = overlay->CreateChild("Close")->AddComponent<engine::Button>();
        collap = holder->AddComponent<MRECCollapManager>();
        collap->_mrecView = overlay;
        collap->_btnClose = close;
        StepSeconds(2);  // the MAX layer starts and its rectangle loads
        ASSERT_EQ(ads->IsMRECLoaded(), mrecFills && loadSeconds < 1);
    }
    const platform::MaxViewState& Mrec() { return platform::Sdk::StandIns().max.MRec(); }
    const platform::MaxViewState& Banner() { return platform::Sdk::StandIns().max.Banner(); }
    // Open means: the manager, the overlay and the SDK's rectangle agree.
    bool Open() {
        const bool open = collap->IsCollapShowing();
        EXPECT_EQ(collap->IsOverlayShowing(), open);
        EXPECT_EQ(Mrec().visible, open);
        return open;
    }

    MRECCollapManager* collap = nullptr;
    engine::Node* overlay = nullptr;
    engine::Button* close = nullptr;
};

TEST_F(CollapsibleMrecTest, OpensFiveSecondsCollapsesAndReopensEveryTwentyFive) {
    StartCollap();
    collap->ShowCollap();
    // (seconds since the opening, open?)
    const std::vector<std::pair<double, bool>> timeline = {{0.1, true},   {4.9, true},  {5.1, false},
                                                           {24.9, false}, {25.1, true}, {29.9, true},
                                                           {30.1, false}, {50.1, true}};
    double now = 0;
    for (const auto& [at, open] : timeline) {
        StepSeconds(at - now);
        now = at;
        EXPECT_EQ(Open(), open) << "at " << at << " s";
        EXPECT_TRUE(Banner().visible) << "the banner stays up at " << at << " s";
    }
    EXPECT_TRUE(Mrec().custom) << "at its custom place over the banner";
}

TEST_F(CollapsibleMrecTest, CloseTapCollapsesAtOnceAndKeepsTheNextOpening) {
    StartCollap();
    collap->ShowCollap();
    StepSeconds(2);
    close->Press();
    EXPECT_FALSE(Open()) << "collapsed at 2 s";
    EXPECT_TRUE(Banner().visible);
    StepSeconds(22.9);
    EXPECT_FALSE(Open()) << "still collapsed at 24.9 s";
    StepSeconds(0.2);
    EXPECT_TRUE(Open()) << "open again at 25 s";
}

// While the game asks the player something the box waits for the answer: an open box collapses
// when the question comes, an opening that comes due meanwhile waits, and the box opens once the
// last question is answered, for a whole open phase. The refresh cycle goes on meanwhile.
TEST_F(CollapsibleMrecTest, TheBoxWaitsWhileTheGameAsksSomething) {
    StartCollap();
    collap->ShowCollap();
    StepSeconds(2);
    int offer = 0, popup = 0;
    MRECCollapManager::HoldWhile(&offer);
    StepSeconds(0.1);
    EXPECT_FALSE(Open()) << "out of the question's way at once";
    EXPECT_TRUE(Banner().visible);
    StepSeconds(25);  // the refresh comes due at 25 s
    EXPECT_FALSE(Open());
    EXPECT_TRUE(collap->IsOpenWaiting());
    MRECCollapManager::HoldWhile(&popup);
    MRECCollapManager::Release(&offer);
    StepSeconds(1);
    EXPECT_FALSE(Open()) << "a second question still holds it";
    MRECCollapManager::Release(&popup);
    StepSeconds(0.1);
    EXPECT_TRUE(Open()) << "answered: the box opens";
    StepSeconds(4.8);
    EXPECT_TRUE(Open()) << "for a whole open phase";
    StepSeconds(0.3);
    EXPECT_FALSE(Open());
    // Without an open due, answering brings nothing.
    MRECCollapManager::HoldWhile(&offer);
    MRECCollapManager::Release(&offer);
    StepSeconds(1);
    EXPECT_FALSE(Open());
}

// A tap meant for the close button as the box collapses by itself does not reach the game under
// it; a moment later the place is the game's again.
TEST_F(CollapsibleMrecTest, APressJustAfterTheCollapseIsSwallowed) {
    StartCollap();
    close->GetNode().Transform().SetSizeDelta({110, 110});
    close->GetNode().Transform().SetPosition(engine::Vector2{980, 1200});
    collap->ShowCollap();
    StepSeconds(4.9);
    ASSERT_TRUE(Open());
    StepSeconds(0.2);
    ASSERT_FALSE(Open());
    const engine::Vector2 where{990, 1210};  // on the close button that just went away
    engine::InputQueue::PointerDown(0, where);
    Step();
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    engine::InputQueue::PointerUp(0, where);
    StepSeconds(0.5);
    engine::InputQueue::PointerDown(0, where);
    Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "after the grace time";
    engine::InputQueue::PointerUp(0, where);
    Step();
}

TEST_F(CollapsibleMrecTest, TimersStandStillAtTimeScaleZero) {
    StartCollap();
    collap->ShowCollap();
    StepSeconds(2);
    engine::Time::SetTimeScale(0);
    StepSeconds(60);
    EXPECT_TRUE(Open()) << "frozen while the time scale is 0";
    engine::Time::SetTimeScale(1);
    StepSeconds(2.9);
    EXPECT_TRUE(Open());
    StepSeconds(0.2);
    EXPECT_FALSE(Open()) << "collapses after 5 s of scaled time";
}

TEST_F(CollapsibleMrecTest, OverlayOnlyOverARectangleThatShows) {
    struct Case {
        const char* name;
        bool mrecFills;
        bool showMrec;
        int collapOnOff;
        bool overlay;
        bool timers;
    };
    const std::vector<Case> cases = {
        {"loaded and allowed", true, true, 1, true, true},
        {"show_mrec off", true, false, 1, false, true},
        {"no rectangle loaded", false, true, 1, false, true},
        {"collap_on_off 0: banner only", true, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scenario = platform::AdScenario::Defaults();
        StartCollap(c.mrecFills);
        remote->show_mrec = c.showMrec;
        remote->collap_on_off = c.collapOnOff;
        collap->ShowCollap();
        EXPECT_EQ(collap->IsOverlayShowing(), c.overlay);
        EXPECT_EQ(Mrec().visible && Mrec().loaded, c.overlay) << "a rectangle on screen";
        EXPECT_TRUE(Banner().visible);
        EXPECT_EQ(collap->RefreshTimerRunning(), c.timers);
    }
}

TEST_F(CollapsibleMrecTest, ARectangleLoadingWhileOpenBringsItsOverlay) {
    StartCollap(true, 2.0);  // the rectangle loads 3 s after the start
    collap->ShowCollap();
    EXPECT_FALSE(collap->IsOverlayShowing()) << "no rectangle yet";
    StepSeconds(1.2);
    EXPECT_TRUE(ads->IsMRECLoaded());
    EXPECT_TRUE(collap->IsOverlayShowing()) << "the overlay follows the rectangle";
    StepSeconds(3.9);
    EXPECT_FALSE(collap->IsOverlayShowing()) << "collapsed at 5 s with the rectangle";
}

TEST_F(CollapsibleMrecTest, StoppingEndsTheCycle) {
    StartCollap();
    collap->ShowCollap();
    StepSeconds(1);
    collap->HideAndStopCollap();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(collap->CollapseTimerRunning());
    EXPECT_FALSE(collap->RefreshTimerRunning());
    StepSeconds(60);
    EXPECT_FALSE(Open()) << "nothing reopens once stopped";
}

}  // namespace
