// The SalesMan companion on the fixture companion level: after the maze, the crane and the final
// chosen by the bandage step's offer answer, the final loop, and the finish screen 6.0 s after the
// crane with the character at (0, 340) and scale 0.8.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/core/anim/SpineHelper.h"
#include "game/core/companion/MorviLevelController.h"
#include "game/core/companion/MorviStepCustom.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/SalesMan/CharacterSalesMan.h"
#include "game/levels/SalesMan/Step5Bandage.h"
#include "game/shell/screens/FinishScreen.h"
#include "tests/game/core/LevelEnv.h"

using Spine = SpineHelper::SpineHelper;
using MorviLevel::Olmer::MorviLevelController;

namespace CompanionFixture {

// The fixture level's first tool (as in the companion frame's own level test): dragged onto the
// wound it completes its step.
class PlasterTool : public engine::Component {
    ENGINE_COMPONENT(PlasterTool, "CompanionFixture.PlasterTool")
public:
    // Only the step and the target come from the level data; _tool is left out because Start
    // fetches it from the same node.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("_step", _step);
        v.Field("_target", _target);
    }
    void Start() override {
        _tool = GetComponent<RyxDrag::DragByInterface>();
        _tool->SetActiveDrag(true);
        _tool->SetInitPosition();
        _tool->SetCallbackWithAction(
            nullptr, [this] { OnDrag(); }, [this] { _tool->ResetPosition(true, nullptr); });
    }

private:
    // Runs during the drag, so the step completes as soon as the tool overlaps the wound, without
    // waiting for release. A miss changes nothing and the drag goes on. On a hit, dragging and its
    // callbacks are switched off before CompleteStep, so further movement cannot complete the step
    // twice.
    void OnDrag() {
        if (!ItemHelper::IsOverlapping(&Transform(), _target.Get(), true)) return;
        _tool->SetActiveDrag(false);
        _tool->RemoveAllEvent();
        _step->CompleteStep();
    }
    engine::Ref<MorviStepCustom> _step;
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<RyxDrag::DragByInterface> _tool;
};
ENGINE_REGISTER_COMPONENT(CompanionFixture::PlasterTool)

}  // namespace CompanionFixture

namespace {

using State = UIItemTool::ToolState;

constexpr float kCraneLength = 1.2f;

class SalesManEndingTest : public coretest::LevelEnv {
protected:
    void SetUp() override {
        LevelEnv::SetUp();
        for (const char* s : {"core/rub", "core/walk1", "core/walk2", "core/correct", "core/wrong"})
            engine::Assets::AddSound({s, 0.5f, 700.0f, "", ""});
        coretest::RegisterFixtureSkeleton("core/walker", "walker.json");
        // The fixture character with the companion's cranes and bonus final.
        engine::SkeletonData data = *engine::Assets::Skeleton("core/character");
        // The skeleton data is a local copy, so the added animations count only once AddSkeleton
        // registers it below.
        for (const char* n : {"crane", "crane2", "final2"}) {
            engine::AnimationData a;
            a.name = n;
            a.duration = kCraneLength;
            // The event falls halfway through the clip, at 0.6 s of 1.2 s.
            a.events = {{"sound", kCraneLength / 2}};
            data.animations.push_back(a);
        }
        engine::Assets::AddSkeleton(data);
    }
    // Boots the level and leaves it ready for the first tool. It returns void because the ASSERT
    // macros need that.
    void Start() {
        std::string text = coretest::FixtureText("CompanionLevel.json");
        const std::string from = "CompanionFixture.FinalCompanion";
        // Swaps the companion's component type in the level text before booting, so
        // CharacterSalesMan runs on the fixture's nodes. Only the first occurrence is replaced,
        // and the name must be present: otherwise find gives npos and replace throws.
        text.replace(text.find(from), from.size(), "CharacterSalesMan");
        ASSERT_TRUE(BootToLobby(text));
        const engine::Template* fixture = engine::Templates::Find(kTemplate);
        ASSERT_NE(fixture, nullptr);
        // The first fault is read only when the assertion fails, that is, when the list is not
        // empty.
        ASSERT_TRUE(fixture->Faults().empty()) << fixture->Faults()[0].ToString();
        engine::Input::SetMultiTouchEnabled(true);
        level = dynamic_cast<MorviLevelController*>(Play());
        ASSERT_NE(level, nullptr);
        harness->StepSeconds(3.6);  // the tool-bar showcase
        TapToStart();
    }
    // Paths start below the level's own node, so this works only after Start has set level.
    engine::Node* Find(const std::string& path) { return level->GetNode().Find(path); }
    engine::Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Find(path)); }
    engine::SkeletonView* Character() {
        return Find("Character/Skeleton")->GetComponent<engine::SkeletonView>();
    }
    void PlayBothSteps() {
        TapSlot(0);
        harness->StepSeconds(0.5);
        harness->Drag(Centre("Group0/Plaster"), Centre("Character/Skeleton/Wound"), 12);
        ASSERT_EQ(SlotState(0), State::Done);
        harness->StepSeconds(2.55);
        TapSlot(1);
        // The limit keeps a stuck step from hanging the test; the assertion after it tells
        // completion from a timeout.
        harness->StepUntil([&] { return SlotState(1) == State::Done; }, 120);
        ASSERT_EQ(SlotState(1), State::Done);
    }
    MorviLevelController* level = nullptr;
};

TEST_F(SalesManEndingTest, CraneAndFinalFollowTheOfferAndTheFinishComesSixSecondsLater) {
    struct Row {
        const char* name;
        bool clickAds;
        const char* crane;
        const char* final;
    };
    const Row rows[] = {{"refused", false, "crane", "final"}, {"accepted", true, "crane2", "final2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The framework has already called SetUp once before the body, so each row first drops the
        // existing world and then builds its own.
        TearDown();
        SetUp();
        Start();
        // Sets the offer's answer directly, since the two fixture steps played here do not ask it.
        // It must be set before the ending chooses its crane.
        Step5Bandage::IsClickAds = r.clickAds;
        // Held from before the ending, because the finish screen takes this node under its own
        // container, where a search from the level would no longer reach it.
        engine::Ref<engine::Node> companion = Find("Character");
        PlayBothSteps();
        harness->Step();
        ASSERT_TRUE(Find("Maze")->ActiveSelf());
        harness->StepSeconds(0.45);
        harness->Tap(Find("Maze/Right/Start"));
        harness->StepUntil([&] { return Spine::IsPlayingAnimation(Character(), r.crane); }, 300);
        ASSERT_TRUE(Spine::IsPlayingAnimation(Character(), r.crane));
        EXPECT_FALSE(Find("Maze")->ActiveSelf());
        harness->StepUntil([&] { return Spine::IsPlayingAnimation(Character(), r.final); }, 300);
        ASSERT_TRUE(Spine::IsPlayingAnimation(Character(), r.final));
        EXPECT_TRUE(Character()->AnimationState().GetCurrent(0)->Loop()) << "the final loops";
        // The two waits bracket the 6.0 s delay, counted from when the final is first seen: still
        // hidden at 5.9 s, showing by 6.05 s.
        harness->StepSeconds(5.9);
        EXPECT_FALSE(Screen<FinishScreen>()->isShowing);
        harness->StepSeconds(0.15);
        FinishScreen* finish = Screen<FinishScreen>();
        ASSERT_TRUE(finish->isShowing);
        ASSERT_TRUE(companion);
        EXPECT_EQ(companion->Parent(), &finish->CharacterContainer()->GetNode());
        // The position and scale are checked on the skeleton child, not on the companion node that
        // was moved.
        engine::RectTransform& character = companion->Find("Skeleton")->Transform();
        EXPECT_EQ(character.anchoredPosition().x, 0);
        EXPECT_EQ(character.anchoredPosition().y, 340);
        EXPECT_FLOAT_EQ(character.localScale().x, 0.8f);
    }
    // The flag is static and outlives the level, so it is put back for later tests.
    Step5Bandage::IsClickAds = false;
}

}  // namespace
