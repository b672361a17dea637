// The rub-over steps: the trimmer's least counted move (a fifteenth of the screen height), its
// sound stopping off the head, and the comb's 150-unit reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/levels/Grimace/GrimaceStepCombHairclip.h"
#include "game/levels/MrTomato/MrTomatoStepTrimmer.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

class RubOverStepsTest : public monstertest::StepBench {
protected:
    MrTomatoStepTrimmer* Trimmer() {
        auto* s = AddStep<MrTomatoStepTrimmer>();
        trimmer = RectWith<UIDragAndDrop>("Trimmer", {540, 1000}, {80, 80});
        zone = Rect("Zone", {540, 1000}, {10, 10});
        lemon = RectWith<engine::CanvasGroup>("Lemon", {540, 1000}, {1000, 600});
        coretest::SetField(*s, "_trimmer", trimmer);
        coretest::SetField(*s, "_trimZone", zone);
        coretest::SetField(*s, "_lemonBefore", lemon);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        return s;
    }
    // Moves the trimmer (and its zone) to x and raises a drag event.
    void DragTo(float x, float y = 1000) {
        trimmer->Transform().SetPosition(engine::Vector3(x, y, 0));
        zone->SetPosition(engine::Vector3(x, y, 0));
        trimmer->OnDragging.Raise({x, y});
    }
    UIDragAndDrop* trimmer = nullptr;
    engine::RectTransform* zone = nullptr;
    engine::CanvasGroup* lemon = nullptr;
};

TEST_F(RubOverStepsTest, TrimmerCountsOnlyMovesLongerThanAFifteenthOfTheScreen) {
    const float offset = 1920.0f / 15;  // 128
    struct Row {
        const char* name;
        float step;
        bool counts;
    };
    const Row rows[] = {{"a little short", offset - 1, false},
                        {"exactly the offset", offset, false},
                        {"just longer", offset + 0.5f, true},
                        {"twice the offset", 2 * offset, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Boot();
        MrTomatoStepTrimmer* s = Trimmer();
        Begin(s);
        trimmer->OnPickup.Raise();
        // Rubbed to and fro in steps of r.step for 3 s, one drag event a frame.
        float x = 540;
        for (int f = 0; f < 180 && finishes.empty(); ++f) {
            harness->Step();
            x = (f % 2 == 0) ? 540 + r.step : 540;
            DragTo(x);
        }
        if (r.counts) {
            EXPECT_EQ(finishes.size(), 1u);
            EXPECT_FLOAT_EQ(s->Progress(), 100);
            EXPECT_FLOAT_EQ(lemon->alpha(), 0);
        } else {
            EXPECT_TRUE(finishes.empty());
            EXPECT_FLOAT_EQ(lemon->alpha(), 1);
            EXPECT_FLOAT_EQ(s->Progress(), 0);
            EXPECT_TRUE(Plays("MrTomato_Trimmer").empty());
        }
    }
}

TEST_F(RubOverStepsTest, TrimmerOffTheHeadStopsItsSoundAtOnceAndRestartsOnTheFirstCountedMove) {
    Boot();
    MrTomatoStepTrimmer* s = Trimmer();
    Begin(s);
    trimmer->OnPickup.Raise();
    harness->Step();
    DragTo(700);  // counted
    EXPECT_TRUE(s->IsTrimming());
    harness->Step();
    ASSERT_EQ(Plays("MrTomato_Trimmer").size(), 1u);
    harness->StepSeconds(0.5);  // resting on the head keeps the sound going while held
    EXPECT_TRUE(s->IsTrimming());
    std::size_t stops = engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size();
    DragTo(540, 1500);  // off the head
    EXPECT_FALSE(s->IsTrimming());
    EXPECT_GT(engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size(), stops);
    std::size_t plays = Plays("MrTomato_Trimmer").size();
    harness->StepSeconds(1.0);
    EXPECT_EQ(Plays("MrTomato_Trimmer").size(), plays);  // silent while off
    DragTo(540);  // back on, counted (far from the last counted spot)
    harness->Step();
    EXPECT_EQ(Plays("MrTomato_Trimmer").size(), plays + 1);
}

TEST_F(RubOverStepsTest, CombCountsWithin150UnitsOfItsArea) {
    struct Row {
        float distance;
        bool counts;
    };
    const Row rows[] = {{0, true}, {150, true}, {150.01f, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.distance);
        TearDown();
        SetUp();
        Boot();
        auto* s = AddStep<GrimaceStepCombHairclip>();
        auto* comb1 = RectWith<UIDragAndDrop>("Comb1", {200, 300}, {80, 80}, false);
        auto* comb2 = RectWith<UIDragAndDrop>("Comb2", {800, 300}, {80, 80}, false);
        coretest::SetField(*s, "_comb1", comb1);
        coretest::SetField(*s, "_comb2", comb2);
        coretest::SetField(*s, "_target1", Rect("Area1", {300, 1200}, {100, 100}, false));
        coretest::SetField(*s, "_target2", Rect("Area2", {700, 1200}, {100, 100}, false));
        auto* hair1 = RectWith<engine::CanvasGroup>("Combed1", {300, 1200});
        hair1->SetAlpha(0);
        coretest::SetField(*s, "_combedHair1", hair1);
        coretest::SetField(*s, "_tutorialHand", Rect("Hand", {0, 0}));
        Begin(s);
        harness->Step();
        EXPECT_TRUE(comb1->GetNode().ActiveSelf());
        EXPECT_FALSE(comb2->GetNode().ActiveSelf());
        comb1->OnPickup.Raise();
        comb1->Transform().SetPosition(engine::Vector3(300, 1200 + r.distance, 0));
        for (int f = 0; f < 30; ++f) {
            harness->Step();
            comb1->OnDragging.Raise({300, 1200 + r.distance});
        }
        if (!r.counts) {
            EXPECT_FLOAT_EQ(s->FirstBushHairProgress(), 0);
            EXPECT_FLOAT_EQ(s->Progress(), 0);
            continue;
        }
        EXPECT_NEAR(s->FirstBushHairProgress(), 0.5f, 0.01f);
        EXPECT_NEAR(hair1->alpha(), 0.5f, 0.01f);
        EXPECT_NEAR(s->Progress(), 25, 0.5f);
        EXPECT_FALSE(comb2->GetNode().ActiveSelf());  // only when the first hair is done
        // Dropping the comb before that brings its tutorial back.
        comb1->OnDrop.Raise();
        harness->Step();
        EXPECT_TRUE(level->Find("Hand")->ActiveSelf());
        comb1->OnPickup.Raise();
        for (int f = 0; f < 40 && s->CurrentState() == GrimaceStepCombHairclip::State::BrushHair1; ++f) {
            harness->Step();
            comb1->OnDragging.Raise({300, 1200 + r.distance});
        }
        harness->Step();
        EXPECT_FLOAT_EQ(s->FirstBushHairProgress(), 1);
        EXPECT_TRUE(comb2->GetNode().ActiveSelf());
        EXPECT_FALSE(comb1->GetNode().ActiveSelf());
        EXPECT_NEAR(s->Progress(), 50, 0.01f);
    }
}

}  // namespace
