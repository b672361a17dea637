// The Brown level's own pieces on small scenes built in code and played through the real event
// system: the bandage's animation table in every order with its done check counted from the
// animation's end, and the cotton pliers' threshold, tray and hand-over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchable.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/levels/Brown/BandageItemBrown.h"
#include "game/levels/Brown/PliersItem.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using engine::Vector2;
using MorviTransform::BaseItem::UIDragAndDropItem;
using MorviTransform::Brown::BandageItemBrown;
using MorviTransform::Brown::PliersItem;
using Names = std::vector<std::string>;

constexpr float kBandageLength = 0.8f;

// The character's bandage animations (kBandageLength long, a "sound" event halfway) and idles.
void RegisterBrownSkeleton() {
    engine::SkeletonData data;
    data.name = "brown-test-character";
    data.skins = {"default"};
    for (const char* n : {"idle", "idle7", "idle8", "idle9", "bandage", "bandage2", "bandage3", "bandage4"}) {
        engine::AnimationData a;
        a.name = n;
        a.duration = kBandageLength;
        a.events = {{"sound", kBandageLength / 2}};
        data.animations.push_back(a);
    }
    engine::Assets::AddSkeleton(data);
}

// A rectangle centred on world `pos`, anchored at the canvas centre (drag items glide back in
// local coordinates).
Node* Rect(Node* parent, const std::string& name, Vector2 pos, Vector2 size) {
    Node* n = parent->CreateChild(name);
    auto& rt = n->Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({pos.x - 540, pos.y - 960});
    return n;
}

class BrownPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
        RegisterBrownSkeleton();
        view = Rect(canvas, "Character", {540, 1300}, {400, 400})->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("brown-test-character");
        view->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
    }
    void TearDown() override {
        started.clear();
        harness.reset();
    }
    UIDragAndDropItem* Item(const std::string& name, Vector2 pos, Vector2 size = {100, 100}) {
        Node* n = Rect(canvas, name, pos, size);
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::CanvasGroup>();
        return n->AddComponent<UIDragAndDropItem>();
    }
    void Carry(Vector2 from, Vector2 to) {
        harness->Press(from);
        harness->Move((from + to) * 0.5f);
        harness->Move(to);
        harness->Step(3);
        harness->Release(to);
    }

    std::unique_ptr<support::GameHarness> harness;
    Node* canvas = nullptr;
    engine::SkeletonView* view = nullptr;
    Names started;
};

// Every order of covering the two wounds: the level's own names, each wound once, a drop away
// changing nothing; the bandage back home 1 s after the first animation ends; the done event 1 s
// after the second animation ends, not before.
TEST_F(BrownPiecesTest, BandagePlaysItsTableAndIsDoneASecondAfterTheSecondAnimation) {
    enum Move { Top, Bottom, Away };
    struct Row {
        const char* name;
        std::vector<Move> moves;
        Names animations;
        Names wounds;
    };
    const Row rows[] = {
        {"top first", {Top, Bottom}, {"bandage3", "idle8", "bandage4", "idle9"}, {"top", "bottom"}},
        {"bottom first", {Bottom, Top}, {"bandage", "idle7", "bandage2", "idle9"}, {"bottom", "top"}},
        {"a covered wound never acts again",
         {Top, Top, Bottom},
         {"bandage3", "idle8", "bandage4", "idle9"},
         {"top", "bottom"}},
        {"dropped away first",
         {Away, Bottom, Top},
         {"bandage", "idle7", "bandage2", "idle9"},
         {"bottom", "top"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        const Vector2 home{200, 300};
        UIDragAndDropItem* bandage = Item("Bandage", home);
        Node* top = Rect(canvas, "Top", {600, 1000}, {80, 80});
        Node* bottom = Rect(canvas, "Bottom", {600, 700}, {80, 80});
        auto* tool = canvas->CreateChild("BandageTool")->AddComponent<BandageItemBrown>();
        ASSERT_TRUE(coretest::SetField(*tool, "_characterHat", view));
        ASSERT_TRUE(coretest::SetField(*tool, "_bandageItem", bandage));
        ASSERT_TRUE(coretest::SetField(*tool, "_rectItem", &bandage->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_wound1", &top->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_wound2", &bottom->Transform()));
        Names wounds;
        int done = 0;
        tool->WoundTop.AddListener([&] { wounds.push_back("top"); });
        tool->WoundBottom.AddListener([&] { wounds.push_back("bottom"); });
        tool->OnDoneStep.AddListener([&] { ++done; });
        harness->Step();
        tool->Init();
        int covered = 0;
        for (Move m : r.moves) {
            const Vector2 to = m == Top      ? Vector2{600, 1000}
                               : m == Bottom ? Vector2{600, 700}
                                             : Vector2{900, 300};
            const std::size_t before = started.size();
            Carry(home, to);
            if (started.size() == before) {
                harness->StepSeconds(0.2);
                EXPECT_TRUE(bandage->GetNode().ActiveSelf()) << "no wound: the bandage stays";
                continue;
            }
            ++covered;
            EXPECT_FALSE(bandage->GetNode().ActiveSelf()) << "hidden at the cover";
            // The check starts at the animation's end: 0.8 s after that nothing has happened yet.
            harness->StepSeconds(kBandageLength + 0.8);
            EXPECT_FALSE(bandage->GetNode().ActiveSelf());
            EXPECT_EQ(done, 0);
            harness->StepSeconds(0.3);
            EXPECT_EQ(tool->CountBandage(), covered);
            if (covered == 1) {
                EXPECT_TRUE(bandage->GetNode().ActiveSelf()) << "back for the second wound";
                EXPECT_NEAR(support::GameHarness::CentreOf(&bandage->GetNode()).x, home.x, 0.5)
                    << "back home";
            } else {
                EXPECT_EQ(done, 1);
            }
        }
        EXPECT_EQ(started, r.animations);
        EXPECT_EQ(wounds, r.wounds);
        EXPECT_EQ(done, 1);
    }
}

// The cotton pliers: the cotton's blood follows the progress; the tray comes only past 0.9 (the
// progress report or the drop check), once; the cotton carried onto the tray in place goes into
// it, the tray goes back and the step ends once with its group hidden.
TEST_F(BrownPiecesTest, CottonPliersTrayComesOnlyPastTheThreshold) {
    enum Source { Report, MouseUp };
    struct Row {
        const char* name;
        Source source;
        std::vector<float> values;
        float alpha;  // the cotton's blood afterwards (reports only)
        bool trayComes;
    };
    const Row rows[] = {
        {"reports at or below 0.9", Report, {0.3f, 0.6f, 0.9f}, 0.9f, false},
        {"a report above 0.9", Report, {0.5f, 0.91f}, 0.91f, true},
        {"reports above full clamp", Report, {0.95f, 1.5f}, 0.95f, true},
        {"drop check at 0.9", MouseUp, {0.9f}, 0, false},
        {"drop check above 0.9", MouseUp, {0.93f}, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Node* group = canvas->CreateChild("Group1");
        UIDragAndDropItem* pliers = Item("Pliers", {200, 300});
        Node* inPliers = Rect(&pliers->GetNode(), "CottonInPliers", {540, 960}, {40, 40});
        inPliers->SetActive(false);
        Node* cotton = Rect(canvas, "Cotton", {300, 1500}, {80, 80});
        auto* red = Rect(canvas, "CottonRed", {300, 1500}, {80, 80})->AddComponent<engine::Image>();
        red->SetRaycastTarget(false);
        red->SetAlpha(0);
        Node* blood = Rect(canvas, "Blood", {600, 1000}, {200, 200});
        auto* surface = blood->AddComponent<engine::ScratchSurface>();
        blood->AddComponent<engine::ScratchProgress>();
        auto* manager = blood->AddComponent<engine::ScratchManager>();
        surface->SetEnabled(false);
        Node* tray = Rect(canvas, "Tray", {1000, 600}, {200, 100});
        Node* trayIn = Rect(canvas, "TrayIn", {700, 600}, {10, 10});
        Node* trayOut = Rect(canvas, "TrayOut", {1000, 600}, {10, 10});
        Node* inTray = Rect(tray, "CottonInTray", {540, 960}, {40, 40});
        inTray->SetActive(false);
        auto* drag = pliers->GetNode().AddComponent<DragWithScratchable>();
        auto* tool = pliers->GetNode().AddComponent<PliersItem>();
        ASSERT_TRUE(coretest::SetField(*tool, "_cottonRed", red));
        ASSERT_TRUE(coretest::SetField(*tool, "_groupStep1", group));
        ASSERT_TRUE(coretest::SetField(*tool, "_scratchBlood", surface));
        ASSERT_TRUE(coretest::SetField(*tool, "scratchCardManager", manager));
        ASSERT_TRUE(coretest::SetField(*tool, "_cottonInPliers", &inPliers->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_cottonInTray", &inTray->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_cottonRect", &cotton->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_pliersItem", &pliers->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_tray", &tray->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_posStartTray", &trayOut->Transform()));
        ASSERT_TRUE(coretest::SetField(*tool, "_posTargetMoveTray", &trayIn->Transform()));
        int doneEvents = 0;
        tool->OnDoneStep1.AddListener([&] { ++doneEvents; });
        harness->Step();

        // The pliers take the cotton: the blood card switches on, the cotton shows in the pliers.
        Carry({200, 300}, {300, 1500});
        harness->Step(2);
        EXPECT_TRUE(tool->IsCollisionCotton());
        EXPECT_TRUE(surface->IsEnabled());
        EXPECT_TRUE(inPliers->ActiveSelf());

        for (float v : r.values) {
            if (r.source == Report) {
                drag->OnProccessing(v);
            } else {
                surface->SetErasedShare(v);
                harness->Step();
                tool->CheckOnMouseUp();
                tool->CheckOnMouseUp();
            }
        }
        if (r.source == Report) EXPECT_NEAR(red->color().a, r.alpha, 0.01f);
        harness->StepSeconds(0.6);
        EXPECT_EQ(tool->IsCollisionTray(), r.trayComes);
        EXPECT_EQ(support::GameHarness::CentreOf(tray).x < 850, r.trayComes);

        // The cotton over the tray's place, twice (no pointer needed): only a tray in place takes
        // it, once.
        auto& pliersRect = pliers->Transform();
        const Vector2 home = pliersRect.anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            const Vector2 over = support::GameHarness::CentreOf(tray);
            pliersRect.SetAnchoredPosition({over.x - 540, over.y - 960});
            harness->Step(2);
            pliersRect.SetAnchoredPosition(home);
            harness->StepSeconds(0.6);
        }
        EXPECT_EQ(inTray->ActiveSelf(), r.trayComes);
        EXPECT_EQ(inPliers->ActiveSelf(), !r.trayComes);
        EXPECT_EQ(doneEvents, r.trayComes ? 1 : 0);
        EXPECT_EQ(group->ActiveSelf(), !r.trayComes);
        if (r.trayComes) EXPECT_NEAR(support::GameHarness::CentreOf(tray).x, 1000, 1) << "the tray went back";
    }
}

}  // namespace

namespace {

// The pliers' piece listed before its rubbing component still hears the progress.
TEST_F(BrownPiecesTest, CottonPliersListenWhicheverComponentComesFirst) {
    UIDragAndDropItem* pliers = Item("Pliers", {200, 300});
    Node* tray = Rect(canvas, "Tray", {1000, 600}, {200, 100});
    Node* trayIn = Rect(canvas, "TrayIn", {700, 600}, {10, 10});
    auto* tool = pliers->GetNode().AddComponent<PliersItem>();
    auto* drag = pliers->GetNode().AddComponent<DragWithScratchable>();
    ASSERT_TRUE(coretest::SetField(*tool, "_tray", &tray->Transform()));
    ASSERT_TRUE(coretest::SetField(*tool, "_posTargetMoveTray", &trayIn->Transform()));
    harness->Step();
    drag->OnProccessing(0.95f);
    harness->StepSeconds(0.6);
    EXPECT_TRUE(tool->IsCollisionTray());
    EXPECT_NEAR(support::GameHarness::CentreOf(tray).x, 700, 1);
}

}  // namespace
