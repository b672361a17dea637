// The chip-away steps: seeded hit points decide on which drag event a chunk falls, several chunks
// under the tool lose a point each, the progress bar's shares, the drilling sound's pace, and a
// template without chunks (the validator's fault, no crash at run time).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Templates.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/levels/Amanda/AmandaStepChisel.h"
#include "game/levels/Cameraman/CameramanStepDrill.h"
#include "game/levels/Nabnab/NabnabDropTeethHelper.h"
#include "game/levels/Nabnab/NabnabStepFileTeeth.h"
#include "tests/game/core/monster/StepBench.h"

namespace {

class ChipAwayStepsTest : public monstertest::StepBench {
protected:
    // A drill whose tip can be put anywhere; the broken tank covers x 0..1080, y 700..1100; parts
    // of 100 x 100 at the given centres.
    CameramanStepDrill* Drill(const std::vector<engine::Vector2>& parts) {
        auto* s = AddStep<CameramanStepDrill>();
        drill = RectWith<UIDragAndDrop>("Drill", {540, 300});
        tip = Rect("Tip", {540, 300}, {10, 10});
        engine::RectTransform* tank = Rect("BrokenTank", {540, 900}, {1080, 400}, false);
        std::vector<const engine::Object*> rects;
        for (std::size_t i = 0; i < parts.size(); ++i)
            rects.push_back(Rect("Part" + std::to_string(i), parts[i]));
        coretest::SetField(*s, "_drill", drill);
        coretest::SetField(*s, "_drillHitPoint", tip);
        coretest::SetField(*s, "_brokenWaterTank", tank);
        coretest::SetField(*s, "_droppedPartContainer", Rect("Dropped", {540, 900}));
        coretest::SetField(*s, "_lid", Rect("Lid", {540, 1200}));
        coretest::SetRefList(*s, "_waterTankPartRects", rects);
        return s;
    }
    void DragTipTo(engine::Vector2 p) {
        tip->SetPosition(engine::Vector3(p.x, p.y, 0));
        drill->OnDragging.Raise(p);
    }
    UIDragAndDrop* drill = nullptr;
    engine::RectTransform* tip = nullptr;
};

TEST_F(ChipAwayStepsTest, DrillPartFallsOnTheDragEventOfItsHitPoints) {
    Boot();
    // Find a seed that draws nine hit points for the first tank piece: it stands 8 events, falls on the 9th.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(6, 10) == 9) break;
    }
    engine::Random::InitState(seed);
    CameramanStepDrill* s = Drill({{200, 900}, {800, 900}});
    Begin(s);
    ASSERT_EQ(s->Parts().size(), 2u);
    EXPECT_EQ(s->Parts()[0].Hp, 9);
    std::vector<int> first;
    for (const auto& p : s->Parts()) first.push_back(p.Hp);
    for (const auto& p : s->Parts()) {
        EXPECT_GE(p.Hp, 6);
        EXPECT_LE(p.Hp, 9);
    }
    drill->OnPickup.Raise();
    for (std::size_t part = 0; part < 2; ++part) {
        SCOPED_TRACE(part);
        engine::Vector2 at = part == 0 ? engine::Vector2{200, 900} : engine::Vector2{800, 900};
        int hp = s->Parts()[part].Hp;
        for (int event = 1; event < hp; ++event) {
            DragTipTo(at);
            ASSERT_FALSE(s->Parts()[part].IsDropped) << "fell early, on drag event " << event;
        }
        DragTipTo(at);
        EXPECT_TRUE(s->Parts()[part].IsDropped);
    }
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    ASSERT_EQ(finishes.size(), 1u);

    // The same seed draws the same hit points again (headless runs repeat).
    engine::Random::InitState(seed);
    CameramanStepDrill* again = Drill({{200, 900}, {800, 900}});
    again->Init(monster);
    ASSERT_EQ(again->Parts().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again->Parts()[i].Hp, first[i]) << i;
}

TEST_F(ChipAwayStepsTest, DrillProgressIsTheShareOfFallenPartsAndOverlappingPartsAllLoseAPoint) {
    Boot();
    // Four parts on one spot: every drag event there hits all four.
    CameramanStepDrill* s = Drill({{540, 900}, {540, 900}, {540, 900}, {540, 900}});
    Begin(s);
    std::vector<float> seen;
    int events = 0;
    while (finishes.empty() && events < 20) {
        std::vector<int> before;
        for (const auto& p : s->Parts()) before.push_back(p.Hp);
        DragTipTo({540, 900});
        ++events;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] > 0)
                EXPECT_EQ(s->Parts()[i].Hp, before[i] - 1) << "part " << i << " event " << events;
        if (seen.empty() || seen.back() != s->Progress()) seen.push_back(s->Progress());
    }
    EXPECT_LE(events, 9);
    // Parts with the same hit points fall together, so some shares may be skipped; each share
    // seen is a multiple of 25 and the last is 100.
    ASSERT_FALSE(seen.empty());
    for (float v : seen) EXPECT_EQ(static_cast<int>(v) % 25, 0) << v;
    EXPECT_FLOAT_EQ(seen.back(), 100);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(drill->GetNode().ActiveSelf());
    // The drill is hidden and done: later drag events change nothing.
    DragTipTo({540, 900});
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(ChipAwayStepsTest, DrillSoundPlaysOnTheFirstDragOverTheTankThenEachClipLength) {
    Boot();
    CameramanStepDrill* s = Drill({{200, 1500}});  // the part lies outside the tank
    Begin(s);
    drill->OnPickup.Raise();
    DragTipTo({540, 300});  // outside the tank: nothing
    EXPECT_TRUE(Plays("Cameraman_Drilling").empty());
    DragTipTo({540, 900});
    ASSERT_EQ(Plays("Cameraman_Drilling").size(), 1u);
    ASSERT_FALSE(Vibrations().empty());
    float clip = MonsterStepHelpers::ClipLength(AudioType::Cameraman_Drilling);
    ASSERT_GT(clip, 0);
    EXPECT_EQ(Vibrations().back(), static_cast<int>(clip * 1000));
    // One drag event per frame over the tank: the next play once the timer reaches the clip length.
    int frames = 0;
    while (Plays("Cameraman_Drilling").size() < 2 && frames < 600) {
        harness->Step();
        DragTipTo({540, 900});
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, clip, 1.5 * kFrame);
    EXPECT_EQ(s->Parts()[0].Hp > 0, true);  // the tank alone never hurts a part
}

TEST_F(ChipAwayStepsTest, ChiselAddsFivePerClumpJumpsToHundredAndReportsOneSecondLater) {
    Boot();
    auto* s = AddStep<AmandaStepChisel>();
    auto* chisel = RectWith<UIDragAndDrop>("Chisel", {540, 300});
    engine::RectTransform* edge = Rect("Edge", {540, 300}, {10, 10});
    std::vector<const engine::Object*> soils;
    const engine::Vector2 spots[] = {{200, 900}, {500, 900}, {800, 900}};
    for (int i = 0; i < 3; ++i) soils.push_back(Rect("Soil" + std::to_string(i), spots[i]));
    coretest::SetField(*s, "_chisel", chisel);
    coretest::SetField(*s, "_chiselHitpoint", edge);
    coretest::SetRefList(*s, "_soils", soils);
    harness->Step();  // the clumps' hit points are drawn when the step starts
    Begin(s);
    for (const auto& soil : s->Soils()) {
        EXPECT_GE(soil.Hp, 1);
        EXPECT_LE(soil.Hp, 5);
    }
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        edge->SetPosition(engine::Vector3(spots[i].x, spots[i].y, 0));
        int hp = s->Soils()[static_cast<std::size_t>(i)].Hp;
        for (int e = 0; e < hp; ++e) chisel->OnDragging.Raise(spots[i]);
        EXPECT_TRUE(s->Soils()[static_cast<std::size_t>(i)].IsDropped);
        progress.push_back(s->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{5, 10, 100}));
    EXPECT_FALSE(chisel->GetNode().ActiveSelf());
    EXPECT_TRUE(finishes.empty());
    harness->StepRealSeconds(0.9);
    EXPECT_TRUE(finishes.empty());
    harness->StepRealSeconds(0.15);
    ASSERT_EQ(finishes.size(), 1u);
}

// A drill or chisel without chunks, and a chip helper without chips, are template faults the
// validator names; at run time they log and go on instead of dividing by zero or indexing an
// empty list.
TEST_F(ChipAwayStepsTest, StepsWithoutChunksAreTemplateFaultsAndDoNotCrash) {
    struct Row {
        const char* type;
        const char* field;
    };
    const Row rows[] = {{"CameramanStepDrill", "_waterTankPartRects"},
                        {"AmandaStepChisel", "_soils"},
                        {"NabnabDropTeethHelper", "_parts"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        std::string name = std::string("fixture/empty-") + r.type;
        engine::Templates::Register(
            name, std::string(R"({ "name": "Empty", "components": [ { "type": ")") + r.type + R"(" } ] })",
            "chip test");
        const engine::Template* tpl = engine::Templates::Find(name);
        ASSERT_NE(tpl, nullptr);
        bool named = false;
        for (const auto& f : tpl->Faults())
            if (f.field == r.field && f.message.rfind("bad value", 0) == 0) named = true;
        EXPECT_TRUE(named) << "no fault on " << r.field;
    }
    // With one chunk the same templates are clean.
    engine::Templates::Register("fixture/one-part", R"({ "name": "One", "children": [ { "name": "Part" } ],
        "components": [ { "type": "CameramanStepDrill", "_waterTankPartRects": ["@/Part"] },
                        { "type": "NabnabDropTeethHelper", "_parts": ["@/Part"] } ] })",
                                "chip test");
    ASSERT_NE(engine::Templates::Find("fixture/one-part"), nullptr);
    EXPECT_TRUE(engine::Templates::Find("fixture/one-part")->Ok());

    Boot();
    CameramanStepDrill* s = Drill({});
    Begin(s);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FLOAT_EQ(s->Progress(), 100);
    drill->OnDragging.Raise({540, 900});  // nothing more

    auto* helper = level->CreateChild("EmptyChips")->AddComponent<NabnabDropTeethHelper>();
    harness->Step();
    helper->StartDropRandom();
    harness->StepSeconds(1.5);  // three drops over an empty list
    EXPECT_TRUE(helper->IsStarted());
    helper->StopDrop();
}

TEST_F(ChipAwayStepsTest, TeethChipsFallOnlyWhileTheFileWorksAndStopAtTheDrop) {
    Boot();
    auto* helper = level->CreateChild("Chips")->AddComponent<NabnabDropTeethHelper>();
    std::vector<const engine::Object*> chips;
    std::vector<engine::RectTransform*> chipRects;
    for (int i = 0; i < 4; ++i) {
        chipRects.push_back(Rect("Chip" + std::to_string(i), {540, 900}, {20, 20}));
        chips.push_back(chipRects.back());
    }
    coretest::SetRefList(*helper, "_parts", chips);
    harness->Step();
    for (auto* c : chipRects) EXPECT_FALSE(c->GetNode().ActiveSelf());  // hidden at the start

    auto anyFalling = [&] {
        for (auto* c : chipRects)
            if (c->GetNode().ActiveSelf()) return true;
        return false;
    };
    helper->StartDropRandom();
    harness->StepSeconds(0.15);
    EXPECT_FALSE(anyFalling());  // the first drop comes at 0.2 s
    harness->StepSeconds(0.1);
    EXPECT_TRUE(anyFalling());
    for (auto* c : chipRects)
        if (c->GetNode().ActiveSelf()) {
            EXPECT_LE(c->anchoredPosition().y, 0);
        }
    helper->StopDrop();
    harness->StepSeconds(0.5);  // the falling ones end (0.4 s) and no new one starts
    EXPECT_FALSE(anyFalling());
    harness->StepSeconds(1.0);
    EXPECT_FALSE(anyFalling());
}

}  // namespace
