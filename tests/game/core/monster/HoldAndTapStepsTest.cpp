// The hold-button and tap-button steps: the balloon's 2 s of holding summed over any presses, the
// toilet's snap to 180, the glasses arriving whatever the frame length and screen height, the
// plank's hit timings, and nothing left running once the level is gone.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIHold.h"
#include "game/levels/Amanda/AmandaStepHammer.h"
#include "game/levels/Amanda/AmandaStepLowerJaw.h"
#include "game/levels/Cameraman/CameramanStepPlank.h"
#include "game/levels/Cameraman/CameramanStepRotate.h"
#include "game/levels/Jumbo/JumboStepCrowbar.h"
#include "game/levels/Mommy/MommyStepBalloon.h"
#include "game/levels/Mommy/MommyStepBlowLip.h"
#include "game/levels/Mommy/MommyStepPartyBlower.h"
#include "game/levels/MrTomato/MrTomatoStepGlasses.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

// Exercises steps driven by holding or tapping a button. Holds are simulated by raising
// PointerDown and PointerUp on a UIHold, taps by calling Press on a Button; the test then advances
// time and reads progress, finishes, sounds and vibrations. Most tests use the harness with its
// fixed frame, while those about frame length call World::Frame with their own step. Balloon()
// fills the shared hold pointer for the two tests that use it and must be called again after each
// restart of the bench, since the old object belongs to the level that was torn down.
class HoldAndTapStepsTest : public monstertest::StepBench {
protected:
    MommyStepBalloon* Balloon() {
        auto* s = AddStep<MommyStepBalloon>();
        hold = RectWith<UIHold>("Balloon", {540, 900}, {300, 300}, false);
        coretest::SetField(*s, "_balloon", hold);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        return s;
    }
    UIHold* hold = nullptr;
};

TEST_F(HoldAndTapStepsTest, BalloonBurstsAfterTwoSecondsOfHoldingOverAnyPresses) {
    struct Row {
        const char* name;
        std::vector<double> presses;  // seconds held each time
    };
    // Each row adds up to 2.0 s, for example 0.7 + 1.1 + 0.2, so the rows differ only in how the
    // holding is split.
    const Row rows[] = {
        {"one press", {2.0}},
        {"four short presses", {0.5, 0.5, 0.5, 0.5}},
        {"uneven presses", {0.7, 1.1, 0.2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        MommyStepBalloon* s = Balloon();
        Begin(s);
        double held = 0;
        for (std::size_t i = 0; i < r.presses.size(); ++i) {
            hold->PointerDown.Raise();
            // Rounded to the nearest frame count: plain truncation could drop a frame whenever the
            // division lands just under a whole number, and the row would then fall short of 2 s.
            int frames = static_cast<int>(std::lround(r.presses[i] / kFrame));
            for (int f = 0; f < frames; ++f) {
                harness->Step();
                held += kFrame;
                // The half-frame window picks out the frame on which the total is 1 s, whichever
                // press that falls in; in the uneven row it is the second. Half the holding time
                // means half the bar.
                if (std::fabs(held - 1.0) < kFrame / 2) EXPECT_NEAR(s->Progress(), 50, 1);
                // Checked on each frame up to half a frame short of 2 s. It is an ASSERT, so an
                // early burst ends the test at once and reports the time held.
                if (held < 2.0 - kFrame / 2) ASSERT_FALSE(s->BlowValue() >= 1) << "burst early at " << held;
            }
            // There is no release after the last press, since the balloon is to burst while still
            // held.
            if (i + 1 < r.presses.size()) {
                hold->PointerUp.Raise();
                harness->StepSeconds(0.3);  // released: the balloon keeps its size
            }
        }
        // Summed frame times reach 2 s on this frame or, by float rounding, the next.
        if (s->BlowValue() < 1) harness->Step();
        EXPECT_FLOAT_EQ(s->BlowValue(), 1);
        EXPECT_FLOAT_EQ(s->Progress(), 100);
        EXPECT_FALSE(hold->GetNode().ActiveSelf());
        // The burst has its own vibration, which must be the last one recorded.
        EXPECT_EQ(Vibrations().back(), MommyStepBalloon::kBurstVibrationMs);
        EXPECT_EQ(Plays("Mommy_BalloonExplode").size(), 1u);
        // Every press gives the blowing sound on its first frame.
        EXPECT_GE(Plays("Mommy_BlowBalloon").size(), r.presses.size());
        EXPECT_TRUE(finishes.empty());
        harness->StepRealSeconds(1.05);
        EXPECT_EQ(finishes.size(), 1u);
    }
}

TEST_F(HoldAndTapStepsTest, ToiletSnapsToExactlyHalfATurn) {
    // The lengths cover a normal frame, one that divides 3 s evenly, and one that does not: at 0.7
    // s the fifth frame ends at 3.5 s, well past the due time, and the angle must still read
    // exactly 180.
    for (double dt : {1.0 / 60, 0.25, 0.7}) {
        SCOPED_TRACE(dt);
        TearDown();
        SetUp();
        Boot();
        auto* s = AddStep<CameramanStepRotate>();
        auto* button = RectWith<UIHold>("Button", {540, 300});
        engine::RectTransform* toilet = Rect("Toilet", {540, 900});
        coretest::SetField(*s, "_rotateButton", button);
        coretest::SetField(*s, "_toilet", toilet);
        Begin(s);
        button->PointerDown.Raise();
        double t = 0;
        // The frames are fed to the world directly because their length is what is being tested.
        // The 4 s cap makes a step that never finishes fail the assertion below instead of looping
        // forever.
        while (finishes.empty() && t < 4) {
            engine::World::Get().Frame(dt);
            t += dt;
        }
        ASSERT_EQ(finishes.size(), 1u);
        // The small margin allows for rounding in the summed frame times. Together with the next
        // check it says the finish comes on the first frame at or after 3 s.
        EXPECT_GE(t, 3.0 - 1e-6);
        EXPECT_LT(t, 3.0 + dt);
        EXPECT_FLOAT_EQ(toilet->rawEulerAngles().z, 180);
        EXPECT_FLOAT_EQ(s->Progress(), 100);
        EXPECT_FALSE(button->GetNode().ActiveSelf());
    }
}

// The glasses arrive within the window or when one frame carries them past their target: on a
// tall screen with long frames the step used to overshoot the 10-unit window and stall.
TEST_F(HoldAndTapStepsTest, GlassesArriveWhateverTheFrameLengthAndScreenHeight) {
    struct Row {
        int screenHeight;
        double dt;
    };
    // At a quarter of the screen height per second, the glasses move 8 units per frame in the
    // first row, 60 in the second, 20 in the third and 200 in the last, so long frames can jump
    // right over a 10-unit window.
    const Row rows[] = {{1920, 1.0 / 60}, {2400, 0.1}, {2400, 1.0 / 30}, {3200, 0.25}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.screenHeight << " px, dt " << r.dt);
        TearDown();
        SetUp();
        // Set after SetUp and before Boot, so the row's height is already in force when the level
        // and the step are built.
        platform::Device::StandIns().app.SetScreenSize(1080, r.screenHeight);
        Boot();
        auto* s = AddStep<MrTomatoStepGlasses>();
        auto* glasses = RectWith<engine::Image>("Glasses", {540, 900});
        engine::RectTransform* target = Rect("Target", {540, 1333});
        auto* button = RectWith<UIHold>("Hold", {540, 300});
        coretest::SetField(*s, "_glasses", glasses);
        coretest::SetField(*s, "_glassesMoveTarget", target);
        coretest::SetField(*s, "_holdButton", button);
        coretest::SetField(*s, "_hook", Rect("Hook", {540, 1500}));
        coretest::SetField(*s, "_hookAppearTarget", Rect("HookTarget", {540, 1400}));
        Begin(s);
        EXPECT_FALSE(button->GetNode().ActiveSelf());  // hidden until the hook has swung in
        harness->StepSeconds(1.05);
        ASSERT_TRUE(button->GetNode().ActiveSelf());
        button->PointerDown.Raise();
        double t = 0;
        // The cap turns a stall into a failed assertion with its message.
        while (finishes.empty() && t < 5) {
            engine::World::Get().Frame(r.dt);
            t += r.dt;
        }
        ASSERT_EQ(finishes.size(), 1u) << "the glasses never arrived";
        // 433 is the way from y 900 to the target at 1333. At 1920 px the speed is 480 units a
        // second, giving about 0.90 s; at 3200 px it is 800, giving about 0.54 s. One more frame
        // is allowed for the arrival.
        double expected = 433.0 / (r.screenHeight * 0.25);
        EXPECT_LT(t, expected + r.dt + 1e-6);
        EXPECT_FLOAT_EQ(s->Progress(), 100);
        EXPECT_FALSE(button->GetNode().ActiveSelf());
        EXPECT_FALSE(glasses->GetNode().ActiveSelf());
        // However far the last frame would have carried them, the glasses must end on the target's
        // height.
        EXPECT_NEAR(glasses->Transform().position().y, target->position().y, 1e-3);
    }
}

TEST_F(HoldAndTapStepsTest, PlankHitsFollowTheirTimings) {
    Boot();
    auto* s = AddStep<CameramanStepPlank>();
    auto* plank = RectWith<engine::Button>("Plank", {540, 900}, {200, 200}, false);
    auto* flush = RectWith<engine::Button>("Flush", {540, 1200}, {100, 100}, false);
    coretest::SetField(*s, "_plank", plank);
    coretest::SetField(*s, "_flushButton", flush);
    coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
    Begin(s);
    // Both delays count from the tap: d1 to the punch sound, d2 to the moment the next button
    // shows.
    struct Row {
        int hit;
        double d1, d2;
        float progress;
    };
    // For the first hit the checks fall at 0.65 s (no punch), 0.75 s (punch), 1.95 s (next button
    // hidden) and 2.05 s (shown).
    const Row rows[] = {{1, 0.7, 2.0, 20}, {2, 0.7, 1.3, 40}, {3, 1.3, 4.7, 60}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hit);
        ASSERT_TRUE(plank->GetNode().ActiveSelf());
        double tap = Since();
        std::size_t punches = Plays("Cameraman_Punch").size();
        plank->Press();
        EXPECT_FALSE(plank->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(s->Progress(), r.progress);
        harness->StepRealSeconds(r.d1 - 0.05);
        EXPECT_EQ(Plays("Cameraman_Punch").size(), punches);
        harness->StepRealSeconds(0.1);
        ASSERT_EQ(Plays("Cameraman_Punch").size(), punches + 1);
        EXPECT_NEAR(Plays("Cameraman_Punch").back() - tap, r.d1, 2 * kFrame);
        harness->StepRealSeconds(r.d2 - r.d1 - 0.1);
        // The first two hits bring the plank back; the third hands over to the flush button.
        engine::Button* next = r.hit < 3 ? plank : flush;
        EXPECT_FALSE(next->GetNode().ActiveSelf());
        harness->StepRealSeconds(0.1);
        EXPECT_TRUE(next->GetNode().ActiveSelf());
    }
    // The third hit's rise came at 3 s: one 500 ms vibration and the rising sound.
    EXPECT_EQ(Plays("Cameraman_Skibidi_Up").size(), 1u);
    // The list also holds vibrations of other lengths, so only those of 500 ms are counted.
    int long500 = 0;
    for (int ms : Vibrations()) long500 += ms == 500 ? 1 : 0;
    EXPECT_EQ(long500, 1);
    flush->Press();
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    // The bar is full as soon as flush is pressed, yet the finish comes about 3 s later.
    harness->StepRealSeconds(2.9);
    EXPECT_TRUE(finishes.empty());
    harness->StepRealSeconds(0.2);
    EXPECT_EQ(finishes.size(), 1u);

    // Disabling the step clears every listener of both buttons, template ones included.
    plank->onClick.AddListener([] {});
    // The listener added just above is not the step's own, so a step that removed only its own
    // listeners would leave a count of one.
    s->GetNode().SetActive(false);
    EXPECT_EQ(plank->onClick.RuntimeCount(), 0u);
    EXPECT_EQ(flush->onClick.RuntimeCount(), 0u);
}

// Leaving the level in the middle of each step: no later sound, vibration or step-finished event.
TEST_F(HoldAndTapStepsTest, LeavingMidStepLeavesNothingBehind) {
    // One step is left while its finish is pending, the other while a sound is pending.
    enum Which { BalloonBurst, PlankHit };
    for (Which w : {BalloonBurst, PlankHit}) {
        SCOPED_TRACE(w);
        TearDown();
        SetUp();
        Boot();
        if (w == BalloonBurst) {
            MommyStepBalloon* s = Balloon();
            Begin(s);
            hold->PointerDown.Raise();
            harness->StepSeconds(2.05);  // burst; the finish is due 1 s later
        } else {
            auto* s = AddStep<CameramanStepPlank>();
            // This step is left before the plank's next stage, so only the plank itself is set up.
            auto* plank = RectWith<engine::Button>("Plank", {540, 900});
            coretest::SetField(*s, "_plank", plank);
            Begin(s);
            plank->Press();  // the punch is due at 0.7 s
        }
        DestroyLevel();
        // Cleared after the level is gone, so that sounds made before or during the teardown do
        // not count; the vibration baseline is taken at the same point for the same reason.
        engine::AudioRecorder::Clear();
        std::size_t vib = Vibrations().size();
        // Longer than the delays still running, 1 s to the finish and 0.7 s to the punch.
        harness->StepRealSeconds(5);
        EXPECT_TRUE(finishes.empty());
        EXPECT_TRUE(engine::AudioRecorder::Calls().empty());
        EXPECT_EQ(Vibrations().size(), vib);
    }
}

TEST_F(HoldAndTapStepsTest, HammerBlowsSetTheirProgressAndSwitchShoulders) {
    for (bool jawOk : {true, false}) {
        SCOPED_TRACE(jawOk ? "lower jaw succeeded" : "lower jaw failed");
        TearDown();
        SetUp();
        Boot();
        auto* jaw = AddStep<AmandaStepLowerJaw>(0);
        // The jaw step is not played here; its result is set directly because the hammer step
        // reads it on the first blow.
        jaw->IsSuccess = jawOk;
        auto* s = AddStep<AmandaStepHammer>(1);
        auto* right = RectWith<engine::Button>("Right", {300, 1000});
        auto* left = RectWith<engine::Button>("Left", {800, 1000});
        auto* brokenJaw = RectWith<engine::Image>("BrokenJaw", {540, 900}, {100, 100}, false);
        coretest::SetField(*s, "_stepLowerJaw", jaw);
        coretest::SetField(*s, "_lowerJawMonster", brokenJaw);
        coretest::SetField(*s, "_rightShoulderHitbox", right);
        coretest::SetField(*s, "_leftShoulderHitbox", left);
        harness->Step();  // both hitboxes hidden when the step starts
        Begin(s);
        EXPECT_TRUE(right->GetNode().ActiveSelf());
        EXPECT_FALSE(left->GetNode().ActiveSelf());
        // Progress after each of the six blows, three on the right shoulder and then three on the
        // left, so index 3 is the first blow after the switch.
        const float bars[] = {15, 30, 50, 65, 80, 100};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            engine::Button* box = i < 3 ? right : left;
            ASSERT_TRUE(box->GetNode().ActiveSelf());
            box->Press();
            EXPECT_FALSE(box->GetNode().ActiveSelf());
            EXPECT_FLOAT_EQ(s->Progress(), bars[i]);
            // Only the first blow decides this: the broken jaw appears when the jaw step failed
            // and stays hidden when it succeeded.
            if (i == 0) EXPECT_EQ(brokenJaw->GetNode().ActiveSelf(), !jawOk);
            // The first two blows on a shoulder give the same hitbox back within 1.15 s. The third
            // takes about 4.5 s, after which the left hitbox shows or, for the sixth blow, the
            // step finishes.
            if (i % 3 < 2) {
                harness->StepSeconds(1.15);
                continue;
            }
            harness->StepSeconds(4.4);
            EXPECT_FALSE(left->GetNode().ActiveSelf());
            EXPECT_TRUE(finishes.empty());
            harness->StepSeconds(0.15);
        }
        ASSERT_EQ(finishes.size(), 1u);
        // Four and two fit the pattern of two plain blows and one spinning blow per shoulder.
        EXPECT_EQ(Plays("Amanda_Hammer").size(), 4u);
        EXPECT_EQ(Plays("Amanda_Spining_Hammer").size(), 2u);
    }
}

// The one-button tap steps: when the button can be tapped, and when the step finishes after it.
TEST_F(HoldAndTapStepsTest, TapStepsFinishAfterTheirLastTap) {
    enum Kind { Crowbar, BlowLip, PartyBlower };
    struct Row {
        const char* name;
        Kind kind;
        double tappableAfter;  // seconds after Begin
        int taps;
        double finishAfterLastTap;
        const char* sound;
        int soundCount;
    };
    // The lip blower needs two taps and plays its sound 12 times over both. The party blower's
    // button appears only 7 s after Begin; the other two can be tapped at once.
    const Row rows[] = {
        {"JumboStepCrowbar", Crowbar, 0, 1, 4.0, "Jumbo_Crowbar", 1},
        {"MommyStepBlowLip", BlowLip, 0, 2, 6.0, "Mommy_BlowLip", 12},
        {"MommyStepPartyBlower", PartyBlower, 7.0, 1, 3.0, "Sprakling", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        // Made before the step, so one button can be put in whichever field the step in this row
        // uses.
        auto* button = RectWith<engine::Button>("Button", {540, 1000}, {100, 100}, false);
        GrellTransformStepController* s = nullptr;
        switch (r.kind) {
            case Crowbar:
                s = AddStep<JumboStepCrowbar>();
                coretest::SetField(*s, "_mouth", button);
                coretest::SetField(*s, "_crowBar", Rect("Bar", {200, 1000}));
                coretest::SetField(*s, "_crowBarTarget", Rect("BarTarget", {500, 1000}));
                break;
            case BlowLip:
                s = AddStep<MommyStepBlowLip>();
                coretest::SetField(*s, "_blower", button);
                break;
            case PartyBlower:
                s = AddStep<MommyStepPartyBlower>();
                coretest::SetField(*s, "_bow", button);
                break;
        }
        Begin(s);
        // Rows with no delay skip this, so their button must already be active when Begin returns,
        // without a frame in between.
        if (r.tappableAfter > 0) {
            harness->StepRealSeconds(r.tappableAfter - 0.1);
            EXPECT_FALSE(button->GetNode().ActiveSelf());
            harness->StepRealSeconds(0.15);
        }
        ASSERT_TRUE(button->GetNode().ActiveSelf());
        for (int t = 0; t < r.taps; ++t) {
            button->Press();
            // The wait applies only between taps: the button is locked for about 3 s after the
            // first. No time passes after the last tap, so the finish is measured from it.
            if (t + 1 < r.taps) {
                EXPECT_FALSE(button->interactable());
                harness->StepRealSeconds(3.05);
                ASSERT_TRUE(button->interactable());
            }
        }
        // Read before the wait, so it is the progress set by the last tap itself: 100 for the lip
        // blower, 0 for the other two.
        float progress = s->Progress();
        harness->StepRealSeconds(r.finishAfterLastTap - 0.1);
        EXPECT_TRUE(finishes.empty());
        harness->StepRealSeconds(0.15);
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(Plays(r.sound).size(), static_cast<std::size_t>(r.soundCount));
        // The blower and the bow are put away with their step (the later steps and the finish
        // screen show the monster without them).
        if (r.kind != Crowbar) EXPECT_FALSE(button->GetNode().ActiveSelf());
        if (r.kind == BlowLip)
            EXPECT_FLOAT_EQ(progress, 100);
        else
            EXPECT_FLOAT_EQ(progress, 0);
    }
}

}  // namespace
