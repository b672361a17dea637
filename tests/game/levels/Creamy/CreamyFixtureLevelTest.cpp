// The Creamy steps on a fixture level of their own (tests/fixtures/creamy/CreamyLevel.json: the
// vacuum, the stamp, the palette knife, the cream whipper and the pencil with the offer and the
// maze), played from PlayLevel to the finish screen with the pencil's offer accepted, and refused;
// the vacuum's lean, the knife's mixed-mode group progress and the pencil's two-eyebrow rule as
// tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/lines/LineHandler.h"
#include "game/levels/Creamy/PaletteKnifeStepController.h"
#include "game/levels/Creamy/PencilStepController.h"
#include "game/levels/Creamy/VacuumStepController.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "tests/game/core/LevelEnv.h"
#include "tests/support/SourceTree.h"

namespace {

using engine::Vector2;
using State = UIItemTool::ToolState;
namespace Creamy = MorviTransform::Creamy;
// The unit of the timing tolerances: checks against a duration allow two of these plus 1e-6,
// because the moment of a change is only seen when a frame has been stepped.
constexpr double kFrame = 1.0 / 60.0;

// Boots the game with the fixture level and leaves each test just after the tap that starts it.
// Tests then work a tool with harness gestures, or hold it and set a scratch card's erased share
// directly, which spares rubbing the card cell by cell and gives exact shares.
class CreamyFixtureLevel : public coretest::LevelEnv {
protected:
    void SetUp() override {
        LevelEnv::SetUp();
        // The sounds and both skeletons are registered before BootToLobby, so they are already
        // known when the fixture level is loaded and played.
        for (const char* s : {"core/rub", "core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 700.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
        std::vector<engine::AssetFault> faults;
        engine::Assets::AddSkeleton(engine::Assets::ParseSkeleton(
            "creamy/character", "character.json", support::ReadFixture("creamy/character.json"), faults));
        // A non-fatal failure, so every fault of the character skeleton is listed instead of only
        // the first.
        for (const auto& f : faults) ADD_FAILURE() << f.ToString();
        ASSERT_TRUE(BootToLobby(support::ReadFixture("creamy/CreamyLevel.json")));
        const engine::Template* fixture = engine::Templates::Find(kTemplate);
        ASSERT_NE(fixture, nullptr);
        // The streamed message is evaluated only when the assertion fails, so Faults()[0] is never
        // read from an empty list. Checking before Play reports a mistake in the JSON by its own
        // text rather than as a null level.
        ASSERT_TRUE(fixture->Faults().empty()) << fixture->Faults()[0].ToString();
        level = Play();
        ASSERT_NE(level, nullptr);
        harness->StepSeconds(3.6);
        TapToStart();
        // Taken last in the set-up, so that whatever was logged up to the start tap lies below
        // this index and UnexpectedErrors passes over it.
        _errorsBefore = logs.Texts(engine::LogLevel::Error).size();
    }
    engine::Node* Find(const std::string& path) { return level->GetNode().Find(path); }
    Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Find(path)); }
    // Takes the name of a node directly under Character/Skeleton. The node has to exist, as the
    // result of Find is used at once.
    engine::ScratchSurface* Card(const std::string& name) {
        return Find("Character/Skeleton/" + name)->GetComponent<engine::ScratchSurface>();
    }
    // Step nodes are counted from 0 here, in line with the slots: slot 2 is worked by Steps/Step2.
    template <class T>
    T* StepOf(int i) {
        return Find("Steps/Step" + std::to_string(i))->GetComponent<T>();
    }
    // A missing node, a hidden one, one under a hidden parent and one without the drag component
    // all read as false. That lets StepUntil poll it while a tool is still on its way in.
    bool Draggable(const std::string& path) {
        engine::Node* n = Find(path);
        auto* drag = n ? n->GetComponent<RyxDrag::DragByInterface>() : nullptr;
        return n && n->ActiveInHierarchy() && drag && drag->CanDrag();
    }
    // Brings slot i from locked to a tool that can be gripped; the previous step must be finished
    // or the first wait runs out. A failed ASSERT leaves only this helper, so the calling test
    // carries on after it.
    void StartSlot(int i, const std::string& tool) {
        ASSERT_TRUE(harness->StepUntil([&] { return SlotState(i) == State::Unlocked; }, 300)) << i;
        harness->StepSeconds(0.5);  // the tool bar has come up
        TapSlot(i);
        ASSERT_TRUE(harness->StepUntil([&] { return Draggable(tool); }, 120)) << tool;
    }
    std::vector<std::string> UnexpectedErrors() const {
        std::vector<std::string> out;
        const auto errors = logs.Texts(engine::LogLevel::Error);
        // Starts at the count stored by SetUp. The rfind with position 0 matches only at the
        // beginning of the text, so "==== x" is skipped while "x ====" is reported.
        for (std::size_t i = _errorsBefore; i < errors.size(); ++i)
            if (errors[i].rfind("====", 0) != 0) out.push_back(errors[i]);
        return out;
    }
    engine::LogCapture logs;
    std::size_t _errorsBefore = 0;  // the boot's own
    // Null until Play in SetUp succeeds. If an assertion in SetUp fails, gtest skips the test
    // body, so the tests may use it without a check.
    MorviTransform::LevelController* level = nullptr;
};

// One run through all five slots in order. Every slot opens only after the one before is done, so
// a failure early on usually brings down the later parts as well.
TEST_F(CreamyFixtureLevel, PlaysFromPlayLevelToTheFinishScreen) {
    // Vacuum: the blobs lean towards the target without moving on screen; the step completes when
    // the nozzle is back, 0.2 s after the last blob; the hose stops once the body has left.
    StartSlot(0, "Tools/VacuumBody/Nozzle");
    harness->Step();
    EXPECT_TRUE(Find("Hands/VacuumHand")->ActiveSelf());
    // The nozzle and blob positions and the pivot are noted before the press, since the first move
    // already changes the pivot they are compared with.
    const Vector2 nozzle = Centre("Tools/VacuumBody/Nozzle");
    const Vector2 blob3 = Centre("Character/Skeleton/Blob3");
    const Vector2 pivot3 = Find("Character/Skeleton/Blob3")->Transform().pivot();
    harness->Press(nozzle);
    EXPECT_TRUE(Find("Hands/VacuumHand")->ActiveSelf()) << "no Creamy step hides its hand";
    harness->Move(nozzle + Vector2(-20, 0));
    // Pivot and centre are checked together: the pivot's y must have changed while the centre
    // stays within 0.01, which holds only if the blob's position makes up for the shift of its
    // pivot.
    EXPECT_NE(Find("Character/Skeleton/Blob3")->Transform().pivot().y, pivot3.y) << "leaning";
    EXPECT_NEAR(Centre("Character/Skeleton/Blob3").x, blob3.x, 0.01f) << "in place on screen";
    EXPECT_NEAR(Centre("Character/Skeleton/Blob3").y, blob3.y, 0.01f);
    auto* hose = Find("Tools/VacuumBody/Hose")->GetComponent<MorviTransform::Robot::UILine::LineHandler>();
    EXPECT_TRUE(hose->IsCalculating());
    auto* vacuum = StepOf<Creamy::VacuumStep::VacuumStepController>(0);
    // Each pass goes in eight equal moves from the nozzle's starting point to a blob, so the
    // second and third begin by jumping back towards the start. The nozzle was gripped at its
    // centre, so the pointer's position is also the nozzle's.
    for (const char* blob : {"Blob1", "Blob2", "Blob3"}) {
        const Vector2 to = Centre(std::string("Character/Skeleton/") + blob);
        for (int i = 1; i <= 8; ++i) harness->Move(nozzle + (to - nozzle) * (static_cast<float>(i) / 8));
    }
    EXPECT_EQ(vacuum->BlobsLeft(), 0u);
    // Read straight after the last blob has gone. With no blobs left the slot must still not be
    // done, which separates the count reaching zero from the completion 0.2 s later.
    const double last = Now();
    EXPECT_NE(SlotState(0), State::Done);
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 60));
    EXPECT_NEAR(Now() - last, 0.2, 2 * kFrame + 1e-6) << "when the nozzle is back";
    harness->Release(Centre("Character/Skeleton/Blob3"));
    EXPECT_TRUE(hose->IsCalculating()) << "the hose follows the nozzle while the body leaves";
    harness->StepSeconds(0.6);
    EXPECT_FALSE(hose->IsCalculating()) << "and stops once it has left";
    EXPECT_FALSE(Find("Tools/VacuumBody")->ActiveSelf());

    // Stamp: it completes where it settles on the mouth.
    StartSlot(1, "Tools/Stamp");
    harness->Drag(Centre("Tools/Stamp/Face"), Centre("Character/Skeleton/Mouth"), 12);
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(1) == State::Done; }, 30));

    // Palette knife: head, then (the knife out, hidden, and in again) the oreo with its restoring
    // card, then the eyes; then the step completes.
    StartSlot(2, "Tools/Knife");
    auto* knife = StepOf<Creamy::PaletteKnifeStep::PaletteKnifeStepController>(2);
    EXPECT_FLOAT_EQ(Card("OreoCream2")->Progress(), 1.0f) << "a restoring card starts scratched away";
    Vector2 home = Centre("Tools/Knife");
    harness->Press(home);
    // The knife is held while the share is set, and the next frame moves the state from 0 to 1. No
    // movement is needed.
    Card("HeadCream")->SetErasedShare(1.0f);
    harness->Step();
    EXPECT_EQ(knife->CurrentCreamState(), 1);
    harness->Release(home);
    harness->StepSeconds(0.4);
    EXPECT_GT(Centre("Tools/Knife").x, home.x + 100) << "leaving to the right after the head";
    ASSERT_TRUE(harness->StepUntil([&] { return Draggable("Tools/Knife"); }, 60))
        << "and in again for the oreo";
    EXPECT_NEAR(Centre("Tools/Knife").x, home.x, 0.5f);
    harness->Press(home);
    Card("OreoCream1")->SetErasedShare(1.0f);
    // Restoring cards count the other way round, so 0.05 erased is 0.95 restored. The group comes
    // to (1.0 + 0.95) / 2 = 0.975, past the done value of 0.95.
    Card("OreoCream2")->SetErasedShare(0.05f);  // 95 % restored, the other one erased
    harness->Step();
    EXPECT_EQ(knife->CurrentCreamState(), 2);
    harness->Release(home);  // the knife glides home (it is there) and is pressed again
    ASSERT_TRUE(harness->StepUntil([&] { return Draggable("Tools/Knife"); }, 30));
    // The third group is the last: the state reaching 3 and the slot being done are both expected
    // on the same frame, with the knife still held.
    harness->Press(home);
    Card("EyeCream1")->SetErasedShare(1.0f);
    Card("EyeCream2")->SetErasedShare(1.0f);
    harness->Step();
    EXPECT_EQ(knife->CurrentCreamState(), 3);
    EXPECT_EQ(SlotState(2), State::Done);
    harness->Release(home);

    // Cream whipper: done once, at 95 % restored, the card cleared.
    StartSlot(3, "Tools/Whipper");
    home = Centre("Tools/Whipper");
    harness->Press(home);
    // Just short of the limit: 0.06 erased is 94 % restored. The next value, 0.05, is exactly 95 %
    // and must be enough.
    Card("WhipCream")->SetErasedShare(0.06f);
    harness->Step();
    EXPECT_NE(SlotState(3), State::Done);
    Card("WhipCream")->SetErasedShare(0.05f);
    harness->Step();
    EXPECT_EQ(SlotState(3), State::Done);
    EXPECT_FLOAT_EQ(Card("WhipCream")->Progress(), 0.0f) << "cleared at once";
    // The whipper is still in hand after its step is done. An error logged by this further move or
    // by the release would turn up in the check at the end of the test.
    harness->Move(home + Vector2(0, 40));
    harness->Release(home + Vector2(0, 40));

    // Pencil: the first eyebrow, the offer, accepted: the pencil is back on screen for the second;
    // then 1 s to the maze, the maze, the final animation and the finish screen.
    StartSlot(4, "Tools/Pencil");
    auto* pencil = StepOf<Creamy::PencilStep::PencilStepController>(4);
    // The rest position is noted before the pencil is moved, to be compared once it has come back
    // after the offer.
    const engine::Vector3 rest = Find("Tools/Pencil")->Transform().position();
    home = Centre("Tools/Pencil");
    // Drawn with the pencil away from its rest (on the eyebrow), where it is hidden.
    const Vector2 brow = Centre("Character/Skeleton/Brow1");
    harness->Press(home);
    // Hidden at its rest, the pencil would pass the later position check without having been
    // brought back at all.
    for (int i = 1; i <= 8; ++i) harness->Move(home + (brow - home) * (static_cast<float>(i) / 8));
    Card("Brow1")->SetErasedShare(1.0f);
    harness->Step();
    EXPECT_FALSE(Find("Tools/Pencil")->ActiveSelf());
    EXPECT_TRUE(Screen<UIScreenAdsTool>()->isShowing);
    harness->Release(brow);
    // The answer is given by raising the screen's event directly, without tapping a button.
    UIScreenAdsTool::OnAcceptWatchAds.Raise();
    EXPECT_FALSE(Screen<UIScreenAdsTool>()->isShowing);
    // Draggable also asks for the node to be active in the hierarchy, so this wait proves that the
    // hidden pencil is shown again.
    ASSERT_TRUE(harness->StepUntil([&] { return Draggable("Tools/Pencil"); }, 60));
    EXPECT_NEAR(Find("Tools/Pencil")->Transform().position().x, rest.x, 0.5f) << "on screen, at its rest";
    EXPECT_NEAR(Find("Tools/Pencil")->Transform().position().y, rest.y, 0.5f);
    harness->Press(home);
    Card("Brow2")->SetErasedShare(1.0f);
    harness->Step();
    harness->Release(home);
    EXPECT_EQ(pencil->EyebrowsLeft(), 0u);
    // Stops two frames short of the second, at about 0.967 s, to show the maze is not early; the
    // short wait that follows shows it is not late either.
    harness->StepSeconds(1.0 - 2 * kFrame);
    EXPECT_FALSE(Find("Maze")->ActiveSelf());
    ASSERT_TRUE(harness->StepUntil([&] { return Find("Maze")->ActiveSelf(); }, 10))
        << "1 s after the last eyebrow";
    harness->StepSeconds(0.45);
    harness->Tap(Find("Maze/Right/Start"));
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(4) == State::Done; }, 600));
    EXPECT_FLOAT_EQ(Find("Character/Skeleton")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    ASSERT_TRUE(harness->StepUntil([&] { return Screen<FinishScreen>()->isShowing; }, 60));
    // The answer events are static and outlive a level, so a listener left on them could still be
    // called by a later answer.
    EXPECT_FALSE(pencil->Offer().IsListening());
    EXPECT_TRUE(UnexpectedErrors().empty()) << ::testing::PrintToString(UnexpectedErrors());
}

// The first four steps are completed by a direct call, each once its slot is unlocked, because
// only the pencil's behaviour after a refusal matters here.
TEST_F(CreamyFixtureLevel, RefusedThePencilGoesStraightToTheMaze) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(harness->StepUntil([&] { return SlotState(i) == State::Unlocked; }, 300)) << i;
        level->Steps()[i]->CompleteStep();
    }
    StartSlot(4, "Tools/Pencil");
    const Vector2 home = Centre("Tools/Pencil");
    harness->Press(home);
    Card("Brow1")->SetErasedShare(1.0f);
    harness->Step();
    harness->Release(home);
    UIScreenAdsTool::OnRefuseWatchAds.Raise();
    // A little over the 1 s that the maze waits for when both eyebrows are drawn; the same wait is
    // enough after a refusal.
    harness->StepSeconds(1.1);
    EXPECT_TRUE(Find("Maze")->ActiveSelf());
    EXPECT_FALSE(Find("Tools/Pencil")->ActiveSelf()) << "the second eyebrow is never drawn";
    // Refusing does not count the second eyebrow as drawn: of two, one is still left although the
    // maze has opened.
    EXPECT_EQ(StepOf<Creamy::PencilStep::PencilStepController>(4)->EyebrowsLeft(), 1u);
}

// The expected pivot is the old one plus the unit direction to the target times the distance,
// divided by the size on each axis and held within 0 to 1. For the diagonal, (300, 400) gives
// (0.6, 0.8), so x gains 60 / 400 = 0.15 and y gains 80 / 400 = 0.2.
TEST(CreamySteps, BlobsLeanTheirPivotsTowardsTheTarget) {
    struct Case {
        const char* what;
        Vector2 pivot, from, to, size;
        float distance;
        Vector2 expected;
    };
    // The clamped case would reach 0.9 + 100 / 100 = 1.9 and ends at 1. The last two rows bracket
    // the smallest gap that has a direction: about 0.000005 gives no lean, 0.0001 gives the full
    // 10 / 100 = 0.1.
    const std::vector<Case> cases = {
        {"straight down by its share of the height",
         {0.5f, 0.5f},
         {0, 0},
         {0, -300},
         {100, 200},
         100,
         {0.5f, 0.0f}},
        {"diagonal, each axis by its own extent",
         {0.5f, 0.5f},
         {0, 0},
         {300, 400},
         {400, 400},
         100,
         {0.65f, 0.7f}},
        {"clamped to the rect", {0.9f, 0.5f}, {0, 0}, {50, 0}, {100, 100}, 100, {1.0f, 0.5f}},
        {"on the target: no lean", {0.3f, 0.6f}, {10, 10}, {10, 10.000005f}, {100, 100}, 100, {0.3f, 0.6f}},
        {"just off it: a full lean", {0.5f, 0.5f}, {10, 10}, {10.0001f, 10}, {100, 100}, 10, {0.6f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 p =
            Creamy::VacuumStep::VacuumStepController::LeanPivot(c.pivot, c.from, c.to, c.size, c.distance);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    }
}

// An erasing card counts by its erased share and a restoring one by 1 minus it, and the group is
// their mean. With 1.0 and 0.1 erased on the mixed pair that is (1.0 + 0.9) / 2 = 0.95.
TEST_F(CreamyFixtureLevel, TheKnifesGroupProgressCountsRestoringCardsByWhatIsRestored) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>>
            cards;  // card (OreoCream2 restores), erased share; every card
                    // here has 200 or 800 cells, so the shares are exact
        float expected;
    };
    const std::vector<Case> cases = {
        {"erase cards: the mean erased", {{"EyeCream1", 1.0f}, {"EyeCream2", 0.5f}}, 0.75f},
        {"a restoring card: what is restored", {{"OreoCream2", 0.2f}}, 0.8f},
        {"mixed, at the done value", {{"OreoCream1", 1.0f}, {"OreoCream2", 0.1f}}, 0.95f},
        {"nothing done yet", {{"OreoCream1", 0.0f}, {"OreoCream2", 1.0f}}, 0.0f},
    };
    // The expected values rest on this card being in restore mode; in erase mode the second row
    // would give 0.2 instead of 0.8.
    ASSERT_EQ(Card("OreoCream2")->Manager()->Mode(), engine::ScratchMode::Restore);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MorviTransform::ScratchCards::List list;
        for (const auto& [card, share] : c.cards) {
            Card(card)->SetErasedShare(share);
            list.emplace_back(Card(card)->Manager());
        }
        EXPECT_NEAR(Creamy::PaletteKnifeStep::PaletteKnifeStepController::GroupProgress(list), c.expected,
                    1e-4f);
    }
}

// The rule is checked when a template is registered: one and three entries must yield a fault that
// names the list, two must not. No level is played.
TEST(CreamySteps, ThePencilTakesExactlyTwoEyebrows) {
    struct Case {
        int eyebrows;
        bool fault;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(c.eyebrows);
        std::string brows;
        for (int i = 0; i < c.eyebrows; ++i)
            brows += std::string(i ? "," : "") + R"({"IdleAnimation": "brow"})";
        const std::string text =
            R"({"name": "Pencil", "components": [{"type": "MorviTransform.Creamy.PencilStep.PencilStepController", )"
            R"("_pencilInforList": [)" +
            brows + "]}]}";
        // The count is part of the name, so each case finds its own template and not one
        // registered by an earlier pass.
        const std::string name = "creamy-test-pencil-" + std::to_string(c.eyebrows);
        engine::Templates::Register(name, text, name + ".json");
        const engine::Template* tpl = engine::Templates::Find(name);
        ASSERT_NE(tpl, nullptr);
        bool named = false;
        // Only a fault whose text names the list counts, so other complaints about this bare
        // template do not decide the case.
        for (const auto& f : tpl->Faults())
            if (f.ToString().find("_pencilInforList") != std::string::npos) named = true;
        EXPECT_EQ(named, c.fault);
    }
    // Registered templates outlast a single test, so they are removed for the tests that run after
    // this one.
    engine::Templates::ClearRegistered();
}

}  // namespace
