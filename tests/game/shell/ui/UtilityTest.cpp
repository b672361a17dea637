// Helpers rectangle and pivot tests, the icon fitting rule, Timer and the on/off switch.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/time/Timer.h"
#include "game/framework/ui/Helpers.h"
#include "game/shell/ui/ImageSlider.h"
#include "game/shell/ui/SpiningCircle.h"
#include "game/shell/ui/UIHelper.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;
using engine::Vector2;

namespace {

// Checks the rectangle and pivot helpers, the icon fitting rule, the pausable Timer, the spinner
// and the sliding switch. The geometry tests build rectangles under one canvas, anchored to its
// lower-left corner, so that expected values can be written as plain world coordinates. The timed
// tests advance the engine's clock by steps and read the state between them, so what they expect
// depends on how much time has been stepped so far. Several tests run a table of cases, with the
// case name traced on failure where the table has one.
class UtilityTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        canvas = h->CreateCanvas();
    }
    // A rectangle whose lower-left corner sits at world `pos` (anchored to the canvas's corner).
    engine::RectTransform* Rect(Vector2 pos, Vector2 size, Vector2 pivot = {0, 0},
                                engine::Node* parent = nullptr) {
        engine::Node* n = (parent ? parent : canvas)->CreateChild("R");
        auto& rt = n->Transform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        // The anchored position places the pivot and not the corner, so the pivot's share of the
        // size is added. For pos {300, 400}, size {200, 100} and a centre pivot this gives {400,
        // 450}, which leaves the corner at {300, 400}.
        rt.SetAnchoredPosition({pos.x + pivot.x * size.x, pos.y + pivot.y * size.y});
        return &rt;
    }
    engine::Node* canvas = nullptr;
};

// Rect1 covers 100 to 200 on both axes. A second rectangle starting at 200 shares that edge and
// counts as overlapping; one starting at 200.01 leaves a gap and does not.
TEST_F(UtilityTest, CheckRectsOverlappingCountsTouchingEdges) {
    struct Case {
        const char* name;
        Vector2 pos2;
        bool overlap;
    };
    // rect1 is 100 x 100 at (100, 100); rect2 is 100 x 100 at pos2.
    const Case cases[] = {
        {"inside each other", {120, 120}, true},
        {"sharing the right edge", {200, 100}, true},
        {"sharing the left edge", {0, 100}, true},
        {"sharing the top edge", {100, 200}, true},
        {"sharing the bottom edge", {100, 0}, true},
        {"touching at a corner", {200, 200}, true},
        {"a hair to the right", {200.01f, 100}, false},
        {"a hair above", {100, 200.01f}, false},
        {"far away", {500, 500}, false},
    };
    engine::RectTransform* r1 = Rect({100, 100}, {100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* r2 = Rect(c.pos2, {100, 100});
        EXPECT_EQ(Helpers::CheckRectsOverlapping(r1, r2), c.overlap);
        // Swapping the arguments catches a comparison that is strict on one side and inclusive on
        // the other.
        EXPECT_EQ(Helpers::CheckRectsOverlapping(r2, r1), c.overlap) << "symmetric";
    }
    // A missing rectangle overlaps nothing; the answer is false and not a crash.
    EXPECT_FALSE(Helpers::CheckRectsOverlapping(r1, nullptr));
}

// The target covers 100 to 200, with the lower bound inside and the upper one outside. A pivot of
// 0.5 at x 99.5 is tested at 100 and is inside; at x 199.5 it is tested at 200 and is outside.
// With a {0, 0} pivot nothing is shifted, so {100, 100} is inside and {200, 200} is not.
TEST_F(UtilityTest, CheckIsPivotInsideUsesThePivotValuesAsLocalCoordinatesAndTheHalfOpenTest) {
    engine::RectTransform* target = Rect({100, 100}, {100, 100});
    struct Case {
        const char* name;
        Vector2 pivotWorld;  // where the tool's pivot sits
        Vector2 pivot;
        bool inside;
    };
    // The tested point is the pivot point shifted by (pivot.x, pivot.y) local units.
    const Case cases[] = {
        {"centre pivot well inside", {150, 150}, {0.5f, 0.5f}, true},
        {"on the left edge: shifted inside", {100, 150}, {0.5f, 0.5f}, true},
        {"just left of the edge: shifted onto it", {99.5f, 150}, {0.5f, 0.5f}, true},
        {"on the right edge minus the shift: outside", {199.5f, 150}, {0.5f, 0.5f}, false},
        {"lower-left pivot on the corner", {100, 100}, {0, 0}, true},
        {"lower-left pivot on the far corner", {200, 200}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* n = canvas->CreateChild("Tool");
        auto& tool = n->Transform();
        tool.SetAnchors({0, 0}, {0, 0});
        tool.SetSizeDelta({40, 40});
        tool.SetPivot(c.pivot);
        // With the anchors at the canvas corner, this puts the pivot itself at the wanted world
        // point, whatever the tool's size is.
        tool.SetAnchoredPosition(c.pivotWorld);
        EXPECT_EQ(Helpers::CheckIsPivotInside(&tool, target), c.inside);
    }
}

// Changing the pivot alone would shift the rectangle, so the helper has to move the position by
// the same amount, with scale and rotation counted in. In the second case the 200 x 100 rectangle
// is drawn 400 x 50 from {300, 400}, so the pivot's position must go from there to {700, 450} for
// the corners to stay.
TEST_F(UtilityTest, SetPivotKeepsTheRectangleOnScreen) {
    struct Case {
        Vector2 from, to;
        engine::Vector3 scale;
        float rotZ;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}, {1, 1, 1}, 0},
        {{0, 0}, {1, 1}, {2, 0.5f, 1}, 0},
        {{0.5f, 0.5f}, {0.2f, 0.9f}, {1.5f, 1.5f, 1}, 30},
    };
    for (const Case& c : cases) {
        engine::RectTransform* rt = Rect({300, 400}, {200, 100}, c.from);
        rt->SetLocalScale(c.scale);
        rt->SetLocalRotationZ(c.rotZ);
        // Taken after the scale and rotation are set, since both turn around the old pivot and
        // move the corners themselves.
        const auto before = rt->GetWorldCorners();
        Helpers::SetPivot(rt, c.to);
        EXPECT_EQ(rt->pivot(), c.to);
        const auto after = rt->GetWorldCorners();
        // Corners are compared one by one, so a rectangle that is flipped or turned onto the same
        // area fails too.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(after[i].x, before[i].x, 1e-3) << "corner " << i;
            EXPECT_NEAR(after[i].y, before[i].y, 1e-3) << "corner " << i;
        }
    }
}

// The offset comes off each parent side once, and the picture is then scaled by the smaller ratio.
// A 200 x 100 parent with offset 10 leaves 190 x 90; a 50 x 50 picture could grow 3.8 times in
// width but 1.8 times in height, so it becomes 90 x 90. Small pictures grow and large ones shrink.
TEST_F(UtilityTest, FitToParentWithOffsetKeepsTheAspectInsideTheMargin) {
    struct Case {
        Vector2 parent, picture;
        float offset;
        Vector2 expect;
    };
    const Case cases[] = {
        {{200, 100}, {50, 50}, 10, {90, 90}},  // W/H = 190/90 > 1: height-bound
        {{100, 200}, {50, 50}, 10, {90, 90}},  // width-bound
        {{180, 180}, {260, 70}, 40, {140, 140 * 70 / 260.0f}},
        {{180, 180}, {70, 260}, 40, {140 * 70 / 260.0f, 140}},
        {{320, 320}, {1000, 1000}, 10, {310, 310}},  // large pictures shrink
    };
    for (const Case& c : cases) {
        engine::RectTransform* parent = Rect({0, 0}, c.parent);
        engine::Node* child = parent->GetNode().CreateChild("Icon");
        child->Transform().SetSizeDelta(c.picture);
        UIHelper::FitToParentWithOffset(&child->Transform(), c.offset);
        EXPECT_NEAR(child->Transform().sizeDelta().x, c.expect.x, 1e-3);
        EXPECT_NEAR(child->Transform().sizeDelta().y, c.expect.y, 1e-3);
    }
    // No parent rectangle (a root) or no picture extent: left as it is.
    engine::Node* root = h->CreateScene("Other")->CreateRoot("Loose");
    root->Transform().SetSizeDelta({30, 40});
    UIHelper::FitToParentWithOffset(&root->Transform(), 10);
    EXPECT_EQ(root->Transform().sizeDelta(), (Vector2{30, 40}));
    // A null picture is accepted and ignored.
    UIHelper::FitToParentWithOffset(nullptr, 10);
}

// The timer holds a deadline in game time. Here it is set 2 s ahead, paused after 1 s and
// continued 5 s later, so the deadline moves from 2 to 7 and 1 s is left at the moment of
// continuing.
TEST_F(UtilityTest, TimerCountsGameTimeAndPausesOnlyBeforeExpiry) {
    Step();  // the clocks start
    auto now = [] { return static_cast<float>(engine::Time::time()); };
    Timer t;
    t.SetCooldownTime(2);
    EXPECT_FLOAT_EQ(t.GetCooldownTime(), 2);
    EXPECT_NEAR(t.GetTimeRemain(), 2, 1e-4);
    EXPECT_FALSE(t.CheckTimer());
    StepSeconds(1);
    t.StopTimer();
    EXPECT_TRUE(t.IsStoppingTime());
    EXPECT_FALSE(t.CheckTimer()) << "false while paused";
    StepSeconds(5);
    EXPECT_FALSE(t.CheckTimer());
    // The deadline stays put until ContinueTimer: 6 s in, with a deadline at 2, the remaining time
    // reads about -4, so it is no use as a display value during a pause.
    EXPECT_LT(t.GetTimeRemain(), 0) << "a pause does not freeze the remaining time";
    t.ContinueTimer();
    EXPECT_FALSE(t.IsStoppingTime());
    EXPECT_NEAR(t.timer - now(), 1, 1e-3) << "the paused 5 s are added";
    // Stops two frames short of the deadline and then steps those two frames, which pins the
    // expiry down to a narrow window.
    StepSeconds(1 - 2.0 / 60);
    EXPECT_FALSE(t.CheckTimer());
    StepSeconds(2.0 / 60);
    EXPECT_TRUE(t.CheckTimer()) << "1 s after continuing";

    // Continuing a timer that is not paused changes nothing (twice, or without any pause).
    const float deadline = t.timer;
    // This timer has expired and is not paused, so the 3 s that pass must not be taken for a pause
    // and added.
    StepSeconds(3);
    t.ContinueTimer();
    EXPECT_FLOAT_EQ(t.timer, deadline);
    Timer fresh;
    fresh.SetCooldownTime(1);
    const float freshDeadline = fresh.timer;
    StepSeconds(0.5);
    fresh.ContinueTimer();
    EXPECT_FLOAT_EQ(fresh.timer, freshDeadline);

    // A pause after expiry is refused: the timer stays expired.
    StepSeconds(1);
    // 1.5 s have passed on a 1 s timer. Were the pause accepted here, CheckTimer would turn false
    // again for a timer that had already run out.
    fresh.StopTimer();
    EXPECT_FALSE(fresh.IsStoppingTime());
    EXPECT_TRUE(fresh.CheckTimer());

    // Refresh restarts from now; cancel expires at once and unpauses.
    t.SetCooldownTime(4);
    StepSeconds(1);
    // 3 s are left at this point; the refresh brings back the full 4 counted from now.
    t.RefreshTimer();
    EXPECT_NEAR(t.timer - now(), 4, 1e-3);
    // Paused first on purpose: a paused timer answers false, so cancelling has to clear the pause
    // as well for the check below to be true.
    t.StopTimer();
    t.CancelTimer();
    EXPECT_FALSE(t.IsStoppingTime());
    EXPECT_TRUE(t.CheckTimer());
    // Start uses the stored length.
    t.StartTimer();
    // Cancelling ended the run but kept the cooldown length of 4, which a plain start picks up
    // again.
    EXPECT_NEAR(t.GetTimeRemain(), 4, 1e-3);
}

// The expiry is 2 plus the time spent paused. Paused at 1 and continued at 6 gives 7; paused at 1
// and continued at 1.5 gives 2.5, and the second continue at 4 adds nothing. A stop at 3 comes
// after the expiry and leaves it at 2.
TEST_F(UtilityTest, TimerPauseTable) {
    struct Case {
        const char* name;
        float stopAt;                   // < 0: no StopTimer
        std::vector<float> continueAt;  // ContinueTimer calls
        float expiresAt;                // first moment CheckTimer is true (cooldown 2 from 0)
    };
    const Case cases[] = {
        {"paused 1 s in, continued 5 s later", 1, {6}, 7},
        {"continued without a pause", -1, {1}, 2},
        {"continued twice", 1, {1.5f, 4}, 2.5f},
        {"pause refused after expiry", 3, {5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step();
        const double t0 = engine::Time::time();
        // Moves the clock to s seconds after the start of the case. It works out the distance from
        // the current time, so frame rounding does not add up over several calls.
        auto at = [&](float s) { StepSeconds(t0 + s - engine::Time::time()); };
        Timer t;
        t.SetCooldownTime(2);
        std::vector<std::pair<float, int>> events;  // 0 stop, 1 continue
        if (c.stopAt >= 0) events.push_back({c.stopAt, 0});
        for (float x : c.continueAt) events.push_back({x, 1});
        // Sorted by moment, since the clock can only be stepped forward; at equal moments a stop
        // would come before a continue.
        std::sort(events.begin(), events.end());
        bool checkedBefore = false;
        for (auto [when, what] : events) {
            // If the next event lies beyond the expiry, the last false answer must be read before
            // going there. In the case continued twice, the check is made at 2.45, ahead of the
            // event at 4.
            if (!checkedBefore && when > c.expiresAt - 0.05f) {
                at(c.expiresAt - 0.05f);
                EXPECT_FALSE(t.CheckTimer()) << "just before " << c.expiresAt;
                checkedBefore = true;
            }
            at(when);
            if (what == 0)
                t.StopTimer();
            else
                t.ContinueTimer();
        }
        // Reached when all events come before the expiry, as in the first case: the last one is at
        // 6 and the check follows at 6.95. The time condition keeps the clock from being asked to
        // go back.
        if (!checkedBefore && engine::Time::time() - t0 < c.expiresAt - 0.05f) {
            at(c.expiresAt - 0.05f);
            EXPECT_FALSE(t.CheckTimer()) << "just before " << c.expiresAt;
        }
        // The last event may already lie past the expiry, as with the continue at 5 against an
        // expiry of 2. The larger value then stands for now, and no time is stepped.
        at(std::max<float>(c.expiresAt + 0.05f, static_cast<float>(engine::Time::time() - t0)));
        EXPECT_TRUE(t.CheckTimer()) << "just after " << c.expiresAt;
    }
}

TEST_F(UtilityTest, SpiningCircleTurnsNinetyDegreesASecondWhileEnabled) {
    engine::RectTransform* rt = Rect({500, 500}, {100, 100});
    rt->SetLocalRotationZ(33);
    auto* spin = rt->GetNode().AddComponent<SpiningCircle>();
    // No step has run since the component was added, so enabling itself clears the 33 degrees.
    EXPECT_FLOAT_EQ(rt->rawEulerAngles().z, 0) << "reset when enabled";
    StepSeconds(1.0);
    EXPECT_NEAR(rt->rawEulerAngles().z, 90, 0.01);
    StepSeconds(2.0);
    // 3 s in total at 90 degrees a second. A loop that began again from 0 would not get to 270.
    EXPECT_NEAR(rt->rawEulerAngles().z, 270, 0.01) << "each loop adds to the last";
    spin->SetEnabled(false);
    const float stopped = rt->rawEulerAngles().z;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(rt->rawEulerAngles().z, stopped);
    // Enabling again starts over from 0 and does not resume at the stopped angle.
    spin->SetEnabled(true);
    EXPECT_FLOAT_EQ(rt->rawEulerAngles().z, 0);
}

TEST_F(UtilityTest, TimerFollowsTheTimeScale) {
    Step();
    Timer t;
    t.SetCooldownTime(1);
    engine::Time::SetTimeScale(0);
    Step();
    // Real time moves on 3 s here, three times the cooldown, while game time stays at scale 0.
    StepRealSeconds(3);
    EXPECT_FALSE(t.CheckTimer()) << "game time stood still";
    engine::Time::SetTimeScale(1);
    StepSeconds(1);
    EXPECT_TRUE(t.CheckTimer());
}

// The knob travels from the Off place at -72 to the On place at 72. The label is written at the
// end of the slide, so a slide that is cut short must leave the old text standing.
TEST_F(UtilityTest, ImageSliderMovesTheKnobAndChangesTheLabelOnlyWhenTheSlideCompletes) {
    engine::RectTransform* track = Rect({100, 100}, {240, 96});
    auto* img = track->GetNode().AddComponent<engine::Image>();
    engine::Node* off = track->GetNode().CreateChild("Off");
    off->Transform().SetAnchoredPosition({-72, 0});
    engine::Node* on = track->GetNode().CreateChild("On");
    on->Transform().SetAnchoredPosition({72, 0});
    engine::Node* knob = track->GetNode().CreateChild("Knob");
    knob->Transform().SetAnchoredPosition({-72, 0});
    auto* label = track->GetNode().CreateChild("Label")->AddComponent<engine::Text>();
    label->SetText("OFF");
    auto* slider = track->GetNode().AddComponent<ImageSlider>();
    // The two end places are read from these child rectangles; the knob starts on the Off one, to
    // match the label.
    slider->rectOff = &off->Transform();
    slider->rectOn = &on->Transform();
    slider->rectIcon = &knob->Transform();
    slider->tmpText = label;
    slider->img = img;

    slider->OnChangeValue(true);
    StepSeconds(0.1);
    const float midway = knob->Transform().anchoredPosition().x;
    EXPECT_GT(midway, -72);
    EXPECT_LT(midway, 72);
    EXPECT_EQ(label->text(), "OFF");
    slider->OnChangeValue(true);  // restarts from where the knob is
    // 0.2 s have passed since the first call but 0.1 s since the second, so neither slide has
    // reached its end.
    StepSeconds(0.1);
    EXPECT_EQ(label->text(), "OFF") << "the first slide was killed before it completed";
    // Had the restart jumped back to the Off place, the knob would be no further than it was at
    // the same point of the first slide.
    EXPECT_GT(knob->Transform().anchoredPosition().x, midway);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(knob->Transform().anchoredPosition().x, 72);
    EXPECT_EQ(label->text(), "ON");
    EXPECT_EQ(img->color(), slider->colorActive);

    // The way back works alike: within 0.25 s the knob, the label and the colour are all in the
    // off state.
    slider->OnChangeValue(false);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(knob->Transform().anchoredPosition().x, -72);
    EXPECT_EQ(label->text(), "OFF");
    EXPECT_EQ(img->color(), slider->colorDeactive);
}

}  // namespace
