// The povidone half of the cotton-and-tray shape on a small template (tests/fixtures/core/
// Povidone.json): the bottle pours once within reach of the cotton, the pliers then paint both
// restore cards, the tray comes only when both are done, and the cotton carried onto it ends the
// step. Played through the real event system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/companion/PliersItem4.h"
#include "game/core/companion/Povidine.h"
#include "game/core/companion/StepPovidine.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "tests/game/core/CoreScene.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;
using MorviTransform::BaseItem::UIDragAndDropItem;
using support::GameHarness;

// Builds the whole step from the template for each test, starts it and leaves both cards fully
// scratched away. Tests then drive it either by pointer, through PourAt, Pour and the harness's
// Drag, or by setting a card's erased share directly. Results are read from node state, the
// pliers' counters and the recorded sounds. The raw pointers refer to objects of the current
// harness, so they must be fetched again whenever it is rebuilt.
class PovidoneShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        Node* canvas = harness->CreateCanvas();
        for (const char* key : {"Povidone", "Kapok", "ColliderCotton", "MoveTray"})
            engine::Assets::AddSound({std::string("povidone/") + key, 0.3f, 500.0f, "", ""});
        coretest::RegisterFixtureTemplate("core/Povidone", "Povidone.json");
        root = harness->Instantiate("core/Povidone", canvas);
        ASSERT_NE(root, nullptr);
        group = root->Find("Group");
        // The step is looked up beside Group rather than under it, so it can still be queried
        // after the group is hidden at the end.
        step = root->Find("Step")->GetComponent<StepPovidine>();
        bottle = group->Find("Bottle");
        pliers = group->Find("Pliers");
        item4 = pliers->GetComponent<PliersItem4>();
        cotton = group->Find("Pliers/Cotton")->GetComponent<engine::Image>();
        tray = group->Find("Tray");
        top = group->Find("CardTop")->GetComponent<engine::ScratchManager>();
        bottom = group->Find("CardBottom")->GetComponent<engine::ScratchManager>();
        harness->Step();
        step->Play();
        harness->Step(2);
        // The povidone cards start scratched away (the level fills them): nothing painted yet.
        top->Card()->FillInstantly();
        bottom->Card()->FillInstantly();
        harness->Step();
        // Drops whatever the start-up recorded, so Plays counts only sounds the test itself
        // causes.
        engine::AudioRecorder::Clear();
    }
    // The table tests also call this by hand before SetUp, to give each row a new harness.
    void TearDown() override { harness.reset(); }

    // Counts plays since the last Clear, so a caller interested in a single action takes the
    // difference between two calls.
    static int Plays(const std::string& key) {
        int n = 0;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == "povidone/" + key) ++n;
        return n;
    }
    // Carries the bottle from its rest so that it ends `offset` away from the cotton's centre.
    void PourAt(Vector2 offset) {
        const Vector2 from = GameHarness::CentreOf(bottle);
        const Vector2 to = GameHarness::CentreOf(&cotton->GetNode()) + offset;
        harness->Press(from);
        // Six equal moves, the last at 6/6 and so exactly on the target. The pointer is still down
        // on return, and the caller has to release it.
        for (int i = 1; i <= 6; ++i) harness->Move(from + (to - from) * (i / 6.0f));
    }
    void Pour() {
        PourAt({0, 0});
        harness->Release(GameHarness::CentreOf(&cotton->GetNode()));
        // Outlasts the whole pour: the pour test finds the pliers still locked 0.85 s in and free
        // at 1.25 s, so after 1.3 s they can be dragged.
        harness->StepSeconds(1.3);
    }

    std::unique_ptr<GameHarness> harness;
    Node* root = nullptr;
    Node* group = nullptr;
    StepPovidine* step = nullptr;
    Node* bottle = nullptr;
    Node* pliers = nullptr;
    PliersItem4* item4 = nullptr;
    engine::Image* cotton = nullptr;
    Node* tray = nullptr;
    engine::ScratchManager* top = nullptr;
    engine::ScratchManager* bottom = nullptr;
};

TEST_F(PovidoneShapeTest, TheBottlePoursOnceWithinReachOfTheCotton) {
    struct Row {
        const char* what;
        Vector2 offset;
        bool pours;
    };
    // The reach is a distance that includes its limit: 100 pours and 101 does not, whichever axis
    // it lies on. The last row is about 277 away.
    const Row rows[] = {
        {"on the cotton", {0, 0}, true},
        {"exactly at the reach", {100, 0}, true},
        {"just beyond it", {0, -101}, false},
        {"well away", {-250, 120}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        // Fetched after the rebuild, since a pointer from the previous row would belong to a
        // destroyed harness.
        auto* pliersItem = pliers->GetComponent<UIDragAndDropItem>();
        PourAt(r.offset);
        // Long enough for a held bottle to finish turning, yet short of the 0.5 s at which the
        // cotton takes its colour.
        harness->StepSeconds(0.4);
        if (!r.pours) {
            EXPECT_NEAR(bottle->Transform().rawEulerAngles().z, -180, 0.5f) << "held, it turns over";
            EXPECT_TRUE(bottle->ActiveSelf());
            // Let go where the bottle already is, so the drop itself brings it no nearer to the
            // cotton.
            harness->Release(GameHarness::CentreOf(bottle));
            harness->StepSeconds(2.0);
            EXPECT_NEAR(bottle->Transform().rawEulerAngles().z, 0, 0.5f) << "dropped, it turns back";
            EXPECT_EQ(Plays("Povidone"), 0);
            EXPECT_FLOAT_EQ(cotton->color().a, 0);
            EXPECT_TRUE(pliersItem->IsDontCanDrag());
            continue;
        }
        EXPECT_FALSE(bottle->ActiveSelf()) << "the bottle hides as it pours";
        EXPECT_TRUE(group->Find("Pour")->ActiveSelf());
        EXPECT_EQ(Plays("Povidone"), 1);
        EXPECT_FLOAT_EQ(cotton->color().a, 0) << "the cotton takes the colour 0.5 s in";
        harness->Release(GameHarness::CentreOf(&cotton->GetNode()));
        harness->StepSeconds(0.45);  // 0.85 s after the pour
        EXPECT_FLOAT_EQ(cotton->color().a, 1);
        EXPECT_FALSE(group->Find("Pour")->ActiveSelf());
        EXPECT_TRUE(pliersItem->IsDontCanDrag()) << "the pliers wait 0.4 s more";
        // Now 0.4 + 0.45 + 0.4 = 1.25 s after the pour.
        harness->StepSeconds(0.4);
        EXPECT_FALSE(pliersItem->IsDontCanDrag());
        // Still one play: letting go over the cotton did not pour a second time.
        EXPECT_EQ(Plays("Povidone"), 1);
    }
}

TEST_F(PovidoneShapeTest, BothCardsPaintedBringTheTrayAndTheTopCardSilencesTheRubbing) {
    struct Report {
        int card;     // 0 top, 1 bottom
        float share;  // the card's scratched-away share after the stroke
        bool kapok;   // "Kapok" plays for the report
        int done;     // cards done afterwards
    };
    struct Row {
        const char* what;
        std::vector<Report> reports;
        bool trayComes;
    };
    // Shares count down as paint goes on, and done is the running total for both cards. A card is
    // done strictly below the threshold: 0.04 counts, 0.05 does not. The stroke that finishes the
    // top card still sounds, and only later reports are silent. In the second row the top stops at
    // 0.2, so the total stays at 1 and no tray comes.
    const Row rows[] = {
        {"top done first: both cards silent from then on",
         {{0, 0.5f, true, 0}, {0, 0.04f, true, 1}, {1, 0.6f, false, 1}, {1, 0.01f, false, 2}},
         true},
        {"bottom done first: the top card still sounds",
         {{1, 0.3f, true, 0}, {1, 0.0f, true, 1}, {0, 0.5f, true, 1}, {0, 0.2f, true, 1}},
         false},
        {"at the threshold a card is not done yet", {{0, 0.05f, true, 0}, {1, 0.05f, true, 0}}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        const Vector2 trayHome = GameHarness::CentreOf(tray);
        for (const Report& rep : r.reports) {
            engine::ScratchManager* card = rep.card == 0 ? top : bottom;
            const int before = Plays("Kapok");
            card->Card()->SetErasedShare(rep.share);
            // Checked before any frame is stepped, so the sound and the count must follow from the
            // share change itself.
            EXPECT_EQ(Plays("Kapok") - before, rep.kapok ? 1 : 0) << rep.share;
            EXPECT_EQ(item4->CountPovidine(), rep.done) << rep.share;
            // Finishing a card also restores its remainder: after a share of 0.04 the progress
            // reads 0, not 0.04.
            if (rep.share < PliersItem4::kCardDone) {
                EXPECT_FLOAT_EQ(card->Card()->Progress(), 0) << "a done card shows whole";
            }
            harness->Step();
        }
        harness->StepSeconds(1.1);
        // The tray comes in from the right, and a shift of more than 500 tells a real arrival from
        // a tray still at rest without fixing its end position.
        const bool moved = GameHarness::CentreOf(tray).x < trayHome.x - 500;
        EXPECT_EQ(moved, r.trayComes);
        EXPECT_EQ(item4->IsColliderTray(), r.trayComes);
    }
}

TEST_F(PovidoneShapeTest, TheCottonOnTheTrayEndsTheStepOnce) {
    // The pliers refuse dragging until the pour has run its course, so the drags below depend on
    // this.
    Pour();
    int trayHits = 0;
    item4->OnColliderTray.AddListener([&] { ++trayHits; });
    // Carried over the tray's rest before both cards are done: nothing.
    harness->Drag(GameHarness::CentreOf(pliers), GameHarness::CentreOf(tray), 10);
    harness->StepSeconds(0.5);
    EXPECT_EQ(trayHits, 0);
    // A share of zero is below the threshold, so both cards are done at once without any painting.
    top->Card()->SetErasedShare(0.0f);
    bottom->Card()->SetErasedShare(0.0f);
    harness->StepSeconds(1.1);
    ASSERT_TRUE(item4->IsColliderTray());
    // Sounds from the tray's arrival are dropped here, so the single MoveTray expected below can
    // only be the tray leaving.
    engine::AudioRecorder::Clear();
    // Both centres are read again because the tray has moved since the first drag.
    harness->Drag(GameHarness::CentreOf(pliers), GameHarness::CentreOf(tray), 10);
    harness->Step(3);
    // A second carry onto the same tray must raise neither the event nor the sound again.
    harness->Drag(GameHarness::CentreOf(pliers), GameHarness::CentreOf(tray), 10);
    harness->Step(3);
    EXPECT_EQ(trayHits, 1);
    EXPECT_EQ(Plays("ColliderCotton"), 1);
    EXPECT_TRUE(group->Find("Tray/CottonInTray")->ActiveSelf());
    EXPECT_FALSE(cotton->GetNode().ActiveSelf());
    harness->StepSeconds(1.0);
    EXPECT_EQ(Plays("MoveTray"), 1) << "1.0 s after the cotton reaches the tray";
    EXPECT_FALSE(step->IsStepCompleted()) << "the tray is still on its way back";
    // The return is still running at 1.0 s and over by 1.6 s, and completion is reported only once
    // the tray is back at TrayStart.
    harness->StepSeconds(0.6);
    EXPECT_TRUE(step->IsStepCompleted());
    EXPECT_NEAR(GameHarness::CentreOf(tray).x, GameHarness::CentreOf(group->Find("TrayStart")).x, 1);
    harness->StepSeconds(0.4);
    EXPECT_FALSE(group->ActiveSelf()) << "the props hide once the pliers have shrunk";
}

}  // namespace
