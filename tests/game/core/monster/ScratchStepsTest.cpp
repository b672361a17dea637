// The towel and pen steps on the engine's scratch card: the thresholds (exactly at them, never a
// cell short), the towel's dirt picture, the tool sound and card input around pick-up and drop,
// and the second stage's link.

#include <gtest/gtest.h>

#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/levels/Amanda/AmandaSprayBottle.h"
#include "game/levels/Amanda/AmandaStepSpray.h"
#include "game/levels/Huggy/HuggyStepCandy.h"
#include "game/levels/Jumbo/JumboStepDrawMouth.h"
#include "game/levels/Jumbo/JumboStepTowel1.h"
#include "game/levels/Jumbo/JumboStepTowel2.h"
#include "game/levels/Jumbo/JumboStepTowel3.h"
#include "game/levels/Nabnab/NabnabStepDraw1.h"
#include "game/levels/Nabnab/NabnabStepDraw2.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

// These tests drive towel, pen, candy and spray steps without real strokes: SetErasedCells puts
// the card at an exact cell count, and the step reacts on the next frame or, for the mouth, on the
// next drag event. That makes it possible to stop one cell before a threshold and then land on it.
// Card() must follow Boot and come before a step is built, since the step's fields take the card's
// manager and the tool. Card input is checked as well, because it has to follow the hold.
class ScratchStepsTest : public monstertest::StepBench {
protected:
    // A 400 x 400 card of 4-unit cells (10000 cells) and the step's tool.
    void Card() {
        surface = RectWith<engine::ScratchSurface>("Card", {540, 1000}, {400, 400});
        surface->GetNode().AddComponent<engine::ScratchProgress>();
        manager = surface->GetNode().AddComponent<engine::ScratchManager>();
        // The surface was enabled before the progress and manager components were added to its
        // node, so it is enabled again with them in place.
        Rewire(surface);
        // The tool starts hidden, so a test can see that the step shows it.
        tool = RectWith<UIDragAndDrop>("Tool", {540, 300}, {80, 80}, false);
    }
    // Pass false for surfaceField when the step is not to be given a _bodyScratchCard, as for the
    // second towel. The fields are set after the step was enabled, so it must still be rewired,
    // which Begin does.
    template <class T>
    T* Step(const char* toolField, bool surfaceField = true, int index = 0) {
        auto* s = AddStep<T>(index);
        coretest::SetField(*s, "_bodySCM", manager);
        if (surfaceField) coretest::SetField(*s, "_bodyScratchCard", surface);
        coretest::SetField(*s, toolField, tool);
        return s;
    }
    int Cells() const { return 10000; }
    engine::ScratchSurface* surface = nullptr;
    engine::ScratchManager* manager = nullptr;
    UIDragAndDrop* tool = nullptr;
};

TEST_F(ScratchStepsTest, StagesFinishExactlyAtTheirThresholds) {
    enum Kind { Towel1, Towel2, Draw1, Draw2 };
    struct Row {
        const char* name;
        Kind kind;
        int cellsAtThreshold;  // of 10000
    };
    // Of 10000 cells, 5000 is 50 % and 9500 is 95 %; one cell is 0.01 %.
    const Row rows[] = {{"JumboStepTowel1", Towel1, 5000},
                        {"JumboStepTowel2", Towel2, 9500},
                        {"NabnabStepDraw1", Draw1, 5000},
                        {"NabnabStepDraw2", Draw2, 9500}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        Card();
        ScratchToolStep* s = nullptr;
        engine::CanvasGroup* ink = nullptr;
        switch (r.kind) {
            case Towel1:
            case Towel2:
                s = r.kind == Towel1 ? static_cast<ScratchToolStep*>(Step<JumboStepTowel1>("_towel"))
                                     : Step<JumboStepTowel2>("_towel", false);
                // Only the towels have an ink group. For the pens the pointer stays null, and the
                // ink checks below are skipped.
                ink = RectWith<engine::CanvasGroup>("Ink", {540, 300});
                coretest::SetField(*s, "_towelInk", ink);
                break;
            case Draw1:
                s = Step<NabnabStepDraw1>("_pen");
                break;
            case Draw2:
                s = Step<NabnabStepDraw2>("_pen");
                break;
        }
        Begin(s);
        // The second pen stage carries on from the first, so its bar starts at 50 with nothing
        // erased yet.
        if (r.kind == Draw2) EXPECT_FLOAT_EQ(s->Progress(), 50);
        ASSERT_TRUE(tool->GetNode().ActiveSelf());
        ASSERT_NE(surface->Manager(), nullptr);
        // Showing the tool doesn't open the card; only the pick-up does.
        EXPECT_FALSE(surface->InputEnabled());
        tool->OnPickup.Raise();
        EXPECT_TRUE(surface->InputEnabled());
        surface->SetErasedCells(r.cellsAtThreshold - 1);
        harness->Step();
        EXPECT_TRUE(finishes.empty()) << "finished a cell short, at " << s->Progress();
        // The first towel's ink fills twice as fast as the card clears, so that it is full at the
        // 50 % threshold: 4999 cells give 0.9998. The second towel's ink follows the card one to
        // one: 9499 cells give 0.9499.
        if (ink && r.kind == Towel1) EXPECT_NEAR(ink->alpha(), 2 * (r.cellsAtThreshold - 1) / 10000.0f, 1e-4);
        if (ink && r.kind == Towel2) EXPECT_NEAR(ink->alpha(), (r.cellsAtThreshold - 1) / 10000.0f, 1e-4);
        surface->SetErasedCells(r.cellsAtThreshold);
        harness->Step();
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_FALSE(surface->InputEnabled());
        EXPECT_FALSE(tool->GetNode().ActiveSelf());
        // The first stages leave the card shown for the second; the second stages hide it.
        bool firstStage = r.kind == Towel1 || r.kind == Draw1;
        EXPECT_EQ(surface->GetNode().ActiveSelf(), firstStage);
        if (ink && r.kind == Towel1) EXPECT_FLOAT_EQ(ink->alpha(), 1);
    }
}

TEST_F(ScratchStepsTest, ToolSoundAndInputFollowTheHold) {
    Boot();
    Card();
    auto* s = Step<NabnabStepDraw1>("_pen");
    Begin(s);
    tool->OnPickup.Raise();
    EXPECT_EQ(Plays("Nabnab_Brush").size(), 1u);  // at once on pick-up
    // Taken after the pick-up, so a vibration made by the pick-up itself would not be counted
    // among the two.
    std::size_t vib = Vibrations().size();
    // Slightly over 2 s, so that frame rounding can't push the second vibration out of the window.
    harness->StepSeconds(2.02);
    EXPECT_EQ(Vibrations().size(), vib + 2);  // once a second of drawing
    std::size_t stops = engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size();
    tool->OnDrop.Raise();
    EXPECT_FALSE(surface->InputEnabled());
    EXPECT_GT(engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size(), stops);
    std::size_t plays = Plays("Nabnab_Brush").size();
    // Long enough for two more vibrations, had the drop not ended them.
    harness->StepSeconds(2.0);
    EXPECT_EQ(Plays("Nabnab_Brush").size(), plays);
    EXPECT_EQ(Vibrations().size(), vib + 2);
}

TEST_F(ScratchStepsTest, SecondTowelChanceFollowsTheSecondTowel) {
    for (bool played : {true, false}) {
        SCOPED_TRACE(played ? "second towel played" : "second towel refused");
        TearDown();
        SetUp();
        Boot();
        Card();
        auto* towel2 = Step<JumboStepTowel2>("_towel", false, 1);
        auto* towel3 = AddStep<JumboStepTowel3>(2);
        // The third towel learns the outcome through this link, so it must be set before the
        // rewiring below.
        coretest::SetField(*towel3, "_lastStep", towel2);
        coretest::SetField(*towel3, "_bodySCM", manager);
        Rewire(towel3);
        Rewire(towel3);
        towel2->Init(monster);
        towel3->Init(monster);
        if (played) {
            towel2->Begin();
            towel2->Finish();
        } else {
            // The other way out of the second towel: it fails without being begun, and the third
            // must then not be marked as a success.
            towel2->SetFail();
        }
        EXPECT_EQ(towel3->IsSuccess, played);
        if (!played) {
            towel3->Begin();
            // Beginning the second chance turns the refused towel into a success.
            EXPECT_TRUE(towel2->IsSuccess);
        }
    }
}

// The lip card starts wiped away; painting restores it, and only lips whole again (the card at
// exactly 0) finish the step, 0.5 s after the "candy" animation.
TEST_F(ScratchStepsTest, CandyFinishesOnlyWhenTheLipsAreWhole) {
    Boot();
    Card();
    manager->SetMode(engine::ScratchMode::Restore);
    auto* s = AddStep<HuggyStepCandy>();
    coretest::SetField(*s, "_candy", tool);
    coretest::SetField(*s, "_lipSCM", manager);
    Rewire(s);
    // Init and Begin are called separately here, instead of through the bench's Begin, because the
    // card needs frames between them to be filled and hidden. For the same reason t0 is set by
    // hand.
    s->Init(monster);
    harness->Step(4);  // two frames, the fill, one more frame, the card hidden
    // In this mode the card's progress still measures what is wiped away, so 1 means no lip is
    // painted yet.
    EXPECT_FLOAT_EQ(surface->Progress(), 1);
    EXPECT_FALSE(surface->GetNode().ActiveSelf());
    t0 = engine::Time::time();
    s->Begin();
    EXPECT_TRUE(surface->GetNode().ActiveSelf());
    EXPECT_TRUE(tool->GetNode().ActiveSelf());
    tool->OnPickup.Raise();
    EXPECT_TRUE(surface->InputEnabled());
    const int left[] = {5000, 100, 1};  // cells still wiped away
    for (int k : left) {
        surface->SetErasedCells(k);
        harness->Step();
        // The bar is the painted share: 5000, 100 and 1 cells left read 50, 99 and 99.99. Even the
        // last must stay below 100.
        EXPECT_NEAR(s->Progress(), (1 - k / 10000.0f) * 100, 1e-3);
        EXPECT_LT(s->Progress(), 100);
    }
    // Twice the 0.5 s finish delay with one cell still missing, so a finish that was merely
    // delayed would show up.
    harness->StepSeconds(1.0);
    EXPECT_TRUE(finishes.empty());
    surface->SetErasedCells(0);
    harness->Step();
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    EXPECT_FALSE(tool->GetNode().ActiveSelf());
    EXPECT_EQ(monster->AnimationState().GetCurrent(0)->AnimationName(), "candy");
    // The waits are in real seconds and bracket the 0.5 s delay: nothing at 0.45, finished by
    // 0.55.
    harness->StepRealSeconds(0.45);
    EXPECT_TRUE(finishes.empty());
    harness->StepRealSeconds(0.1);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(surface->GetNode().ActiveSelf());
}

// Held still, the spray still puffs every 0.6 s; the card takes input only in the puffs' 0.1 s
// windows; at 97 the bar jumps to 100 and the finish event comes 0.5 s later.
TEST_F(ScratchStepsTest, SprayPuffsWhileHeldAndFinishesAtNinetySeven) {
    Boot();
    Card();
    auto* s = AddStep<AmandaStepSpray>();
    auto* sprayer = tool->GetNode().AddComponent<AmandaSprayBottle>();
    coretest::SetField(*sprayer, "_dragAndDrop", tool);
    coretest::SetField(*s, "_sprayer", sprayer);
    coretest::SetField(*s, "_scratchCardManager", manager);
    coretest::SetField(*s, "_scratchCard", surface);
    // Begin rewires only the step, so the sprayer needs its own rewiring after its _dragAndDrop is
    // set.
    Rewire(sprayer);
    harness->Step();
    Begin(s);
    EXPECT_TRUE(tool->GetNode().ActiveSelf());
    tool->OnPickup.Raise();
    int inputFrames = 0, frames = 0;
    // No frame passes between Begin and the pick-up, so Since() is also the time held. 1.8 s holds
    // three puffs of 0.6 s.
    while (Since() < 1.8) {
        harness->Step();
        ++frames;
        inputFrames += surface->InputEnabled() ? 1 : 0;
    }
    EXPECT_EQ(Plays("Amanda_Spray_Paint").size(), 6u);   // two edges per 0.6 s puff
    // Three windows of 0.1 s are about 18 frames; the tolerance is one frame for each window.
    EXPECT_NEAR(inputFrames * kFrame, 0.3, 3 * kFrame);  // three 0.1 s windows
    surface->SetErasedCells(9699);
    harness->Step();
    EXPECT_TRUE(finishes.empty());
    // 9700 cells are exactly 97 %; the 9699 before were 96.99 and must not finish.
    surface->SetErasedCells(9700);
    harness->Step();
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    EXPECT_FALSE(surface->InputEnabled());
    EXPECT_FALSE(tool->GetNode().ActiveSelf());
    harness->StepSeconds(0.45);
    EXPECT_TRUE(finishes.empty());
    harness->StepSeconds(0.1);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(ScratchStepsTest, MouthDrawingCountsPerDragEventAndEndsAtNinetyEight) {
    Boot();
    Card();
    manager->SetMode(engine::ScratchMode::Restore);
    auto* s = AddStep<JumboStepDrawMouth>();
    coretest::SetField(*s, "_pencil", tool);
    coretest::SetField(*s, "_lineSCM", manager);
    Rewire(s);
    s->Init(monster);
    // The card is wiped in the frames after Init, so the step may only begin once they have
    // passed.
    harness->Step(4);
    EXPECT_FLOAT_EQ(surface->Progress(), 1);
    t0 = engine::Time::time();
    s->Begin();
    tool->OnPickup.Raise();
    EXPECT_TRUE(surface->InputEnabled());
    surface->SetErasedCells(201);  // 97.99 drawn
    harness->Step();
    EXPECT_FLOAT_EQ(s->Progress(), 0);  // read on drag events only
    tool->OnDragging.Raise({0, 0});
    EXPECT_NEAR(s->Progress(), 97.99f, 1e-3);
    EXPECT_TRUE(finishes.empty());
    // 200 cells left make exactly 98 drawn, and the bar jumps to 100. No frame is stepped before
    // the checks, so the finish must be raised within the drag event itself.
    surface->SetErasedCells(200);
    tool->OnDragging.Raise({0, 0});
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(surface->InputEnabled());
    EXPECT_FALSE(tool->GetNode().ActiveSelf());
}

}  // namespace
