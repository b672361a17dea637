// The Yellow_2 level's steps on the real game: the teeth done each by its own card in any order
// and the step 0.2 s after the last, the saw's two sounds on their own controllers, the saw's
// at-the-mouth flag across a release, the hammer back beside the head for its second blow, any
// syringe on the tray for the next injection and the injection running only while held, the
// slingshot's retry after an early release, the magnifier's growth paused and resumed at the
// same track time and finished without the player after "step10", the ending's clock, the
// templates' rules (exactly two eyes, the saw's sounds apart) and a level left during the offer
// or the ending. Each test plays the level's walkthrough up to the step and then acts with the
// test harness's gestures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Templates.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/autoplay/Autoplay.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/ItemHelper.h"
#include "game/core/maze/Maze.h"
#include "game/levels/Yellow_2/ChainSawStepController.h"
#include "game/levels/Yellow_2/HammerStepController.h"
#include "game/levels/Yellow_2/MagnifyingGlassStepController.h"
#include "game/levels/Yellow_2/SlingshotStepController.h"
#include "game/levels/Yellow_2/SyringeStepController.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/screens/UIItemTool.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/levels/LevelStepsTest.h"

using engine::Node;
using State = leveltest::LevelStepsTest::State;
using leveltest::kFrame;
namespace Y2 = MorviTransform::Yellow_2;

namespace {

// The trailing slash lets a part's name be appended directly: k + "Mouth" gives
// "~/Character/Skeleton/Mouth".
const std::string k = "~/Character/Skeleton/";

class Yellow2Steps : public leveltest::LevelStepsTest {
public:
    // The level is registered here as "Yellow2", without the underscore that the folder and the
    // namespace have.
    void SetUp() override { UseLevel("Yellow2"); }

    // Steps are numbered from 1 in the scene while SlotState counts from 0, so Step<T>(1) goes
    // with SlotState(0). The node must exist, as it is used without a check.
    template <class T>
    static T* Step(int n) {
        return Level("~/Steps/Step" + std::to_string(n))->GetComponent<T>();
    }
    // Moves a finger that is already down in equal parts. The loop starts at 1 and includes
    // frames, so the starting point is not sent again and the last move lands exactly on the
    // target: 250 units in 4 frames go as 62.5, 125, 187.5 and 250.
    void Glide(engine::Vector2 from, engine::Vector2 to, int frames = 10) {
        for (int i = 1; i <= frames; ++i)
            harness->Move(from + (to - from) * (static_cast<float>(i) / frames));
    }
    // Without a character this gives an empty entry, so an ASSERT_TRUE on the track fails the test
    // in the ordinary way.
    engine::TrackEntry Track(int track) const {
        engine::SkeletonView* v = Character();
        return v ? v->AnimationState().GetCurrent(track) : engine::TrackEntry();
    }
    // The path runs through the skeleton, so it finds a card only while its tooth is still in the
    // mouth. Once done, the tooth hangs under the tray's floor and this lookup must not be used
    // for it.
    static engine::ScratchSurface* ToothCard(int i) {
        return Level(k + "Tooth" + std::to_string(i) + "/Root")->GetComponent<engine::ScratchSurface>();
    }
    // A sound does not hold its source itself: the way goes from the sound to its controller and
    // to the AudioSource on the controller's node. Two sounds under one controller would therefore
    // give the same pointer. The result is null when the sound or its controller is not there.
    static engine::AudioSource* SourceOf(const std::string& sound) {
        MorviSound* s = Level(sound)->GetComponent<MorviSound>();
        return s && s->Controller() ? s->Controller()->GetNode().GetComponent<engine::AudioSource>()
                                    : nullptr;
    }
};

TEST_F(Yellow2Steps, TeethAreDoneEachByItsOwnCardInAnyOrderAndTheStepEndsAFifthAfterTheLast) {
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    StepUntilDraggable("~/Tools/ChainSaw");
    auto* saw = Step<Y2::ChainSawStep::ChainSawStepController>(1);
    struct Cut {
        int tooth;
        // The erased share given to the tooth's card. From 0.95 on the tooth counts as done.
        float share;
        std::size_t left;  // teeth left after it
    };
    // The middle tooth first, then the right one below and at its done value (the cards have 200
    // cells, so 0.95 is exact), then the left one.
    const std::vector<Cut> cuts = {{2, 1.0f, 2}, {3, 0.945f, 2}, {3, 0.95f, 1}, {1, 0.97f, 0}};
    // Overwritten on each pass, so after the loop it holds the time of the frame in which the last
    // tooth was done. The 0.2 s are counted from there.
    double last = -1;
    // With 200 cells, 0.945 is 189 cells and 0.95 is 190. Tooth 2 leaves two; tooth 3 at 189 cells
    // still leaves two and at 190 leaves one; tooth 1 at 194 cells leaves none. Tooth 3 can be
    // looked up twice because its first cut does not take it out of the mouth.
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.tooth);
        ToothCard(c.tooth)->SetErasedShare(c.share);
        harness->Step();
        EXPECT_EQ(saw->TeethLeft(), c.left);
        const std::string tooth = "Tooth" + std::to_string(c.tooth);
        const bool done = c.share >= 0.95f;
        // A done tooth is moved to another parent, so finding it by its path under the tray is the
        // sign that it was done. For the cut at 0.945 the same lookup must give null.
        EXPECT_EQ(Level("~/Tools/Tray/Floor/" + tooth) != nullptr, done)
            << "a done tooth falls into the tray";
        if (done) {
            ASSERT_NE(Level("~/Tools/Tray/Floor/" + tooth + "/Root"), nullptr);
            EXPECT_FALSE(Level("~/Tools/Tray/Floor/" + tooth + "/Root")->ActiveSelf())
                << "its cut card is gone";
        }
        last = engine::Time::time();
    }
    // Its old path finds nothing any more: the tooth was moved, not copied.
    EXPECT_TRUE(Level(k + "Tooth1") == nullptr);
    // Stopping two frames short of 0.2 s gives a point where the slot must not be Done yet. The
    // ten steps allowed after that are ample for the remaining two.
    harness->StepSeconds(0.2 - 2 * kFrame);
    EXPECT_NE(SlotState(0), State::Done) << "0.2 s after the last tooth, not before";
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(0) == State::Done; }, 10));
    EXPECT_NEAR(engine::Time::time() - last, 0.2, kFrame + 1e-6);
    harness->Step(40);
    // The 40 frames before this let the fall finish. The rectangle's y is its lower edge, so half
    // the height is added to get the middle: y 100 and height 60 give 130.
    const engine::Rect floor = ItemHelper::GetWorldRect(&Level("~/Tools/Tray/Floor")->Transform());
    EXPECT_NEAR(Level("~/Tools/Tray/Floor/Tooth1")->Transform().position().y, floor.y + floor.height / 2,
                1.0f)
        << "dropped to the tray";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, BothSawSoundsPlayOnControllersOfTheirOwnAndTheMouthFlagOutlivesARelease) {
    PlayPrefix("accept", SlotTap("accept", 0) + 1);
    StepUntilDraggable("~/Tools/ChainSaw");
    auto* saw = Step<Y2::ChainSawStep::ChainSawStepController>(1);
    engine::AudioSource* start = SourceOf("~/SawStartSound/SawStart");
    engine::AudioSource* loop = SourceOf("~/SawLoopSound/SawLoop");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(loop, nullptr);
    // Both clips must sound at the same moment after the press, and that takes two separate
    // sources.
    ASSERT_NE(start, loop);
    const engine::Vector2 home = Centre("~/Tools/ChainSaw");
    // Where the finger must be for the blade to touch the mouth, the saw being held by its centre:
    // home shifted by the distance from the blade to the mouth.
    const engine::Vector2 mouth = home + (Centre(k + "Mouth") - Centre("~/Tools/ChainSaw/Blade"));
    harness->Press(home);
    EXPECT_TRUE(start->IsPlayingClip(engine::AudioClip::Load("yellow2/SawStart"))) << "the start is heard";
    EXPECT_TRUE(loop->IsPlayingClip(engine::AudioClip::Load("yellow2/SawLoop")));
    EXPECT_FALSE(saw->IsChainsawTouchingTooth());
    Glide(home, mouth);
    EXPECT_TRUE(saw->IsChainsawTouchingTooth());
    EXPECT_EQ(CurrentAnimation(), "Step_1");
    harness->Release(mouth);
    EXPECT_FALSE(start->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(CurrentAnimation(), "Step_1_idle");
    // The flag is worked out while the saw is dragged, and the release leaves it alone. Code that
    // reads it after a release gets the last dragged state, not whether the saw is at the mouth
    // now.
    EXPECT_TRUE(saw->IsChainsawTouchingTooth()) << "left as it was by the release";
    // The saw was let go at the mouth and has to be back at its rest before home is a point that
    // can grab it.
    StepUntilDraggable("~/Tools/ChainSaw");

    // Grabbed again at its rest, off the mouth: both sounds, and the press frame clears the flag;
    // "Step_1" comes back only with the blade at the mouth again.
    harness->Press(home);
    EXPECT_TRUE(start->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(saw->IsChainsawTouchingTooth());
    EXPECT_EQ(CurrentAnimation(), "Step_1_idle");
    Glide(home, mouth);
    EXPECT_EQ(CurrentAnimation(), "Step_1");
    harness->Release(mouth);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, TheSawSoundsMustNotShareAController) {
    struct Case {
        const char* what;
        bool shared;
    };
    for (const Case& c : std::vector<Case>{{"one controller", true}, {"two controllers", false}}) {
        SCOPED_TRACE(c.what);
        // A and B each have a source and a controller, and a sound uses the controller of the node
        // it sits under. In the shared case both sounds are children of A and B stays empty;
        // otherwise Loop is a child of B.
        const std::string sounds =
            c.shared
                ? R"({"name": "A", "components": [{"type": "AudioSource"}, {"type": "MorviTransform.SoundController"}],
                  "children": [{"name": "Start", "components": [{"type": "MorviSound"}]},
                               {"name": "Loop", "components": [{"type": "MorviSound"}]}]},
                 {"name": "B", "components": [{"type": "AudioSource"}, {"type": "MorviTransform.SoundController"}]})"
                : R"({"name": "A", "components": [{"type": "AudioSource"}, {"type": "MorviTransform.SoundController"}],
                  "children": [{"name": "Start", "components": [{"type": "MorviSound"}]}]},
                 {"name": "B", "components": [{"type": "AudioSource"}, {"type": "MorviTransform.SoundController"}],
                  "children": [{"name": "Loop", "components": [{"type": "MorviSound"}]}]})";
        // The template is put together around those nodes. References such as "@/A/Loop" start at
        // the template's root, so the loop's path has to change together with the place where the
        // node was put.
        const std::string text =
            R"({"name": "Saw", "components": [{"type": "MorviTransform.Yellow_2.ChainSawStep.ChainSawStepController", )"
            R"("_sawStartSound": "@/A/Start", "_sawLoopSound": ")" +
            std::string(c.shared ? "@/A/Loop" : "@/B/Loop") + R"(", "_toothList": ["@/T"]}], "children": [)" +
            sounds +
            R"(, {"name": "T", "components": [{"type": "MorviTransform.Yellow_2.ChainSawStep.Tooth"}]}]})";
        // The fault must name the field _sawLoopSound, and must be there exactly when the
        // controller is shared. The name differs for each case so that the two templates stay
        // apart.
        EXPECT_EQ(FaultNames(std::string("yellow2-test-saw-") + (c.shared ? "shared" : "apart"), text,
                             "_sawLoopSound"),
                  c.shared);
    }
    // The templates made up for this test are taken out again so that they don't stay registered
    // for the tests after it.
    engine::Templates::ClearRegistered();
}

TEST_F(Yellow2Steps, HammerShowsAgainBesideTheHeadAndOnlyTheFirstBumpCounts) {
    PlayPrefix("accept", SlotTap("accept", 1) + 1);
    StepUntilDraggable("~/Tools/Hammer");
    auto* hammer = Step<Y2::HammerStep::HammerStepController>(2);
    const engine::Vector2 home = Centre("~/Tools/Hammer");
    // The first rest place is kept because the hammer will later stand somewhere else, and a
    // release away from the bump must still bring it back here.
    const engine::Vector3 rest = Level("~/Tools/Hammer")->Transform().position();
    EXPECT_TRUE(Shown(k + "BumpRingL"));
    EXPECT_FALSE(Shown(k + "BumpRingR"));
    // Over the second bump first: nothing.
    harness->Drag(home, Centre(k + "BumpSpotR"), 16);
    harness->StepSeconds(0.3);
    // A drag onto the second bump uses up no blow while the first one is due. The ring shown marks
    // which bump counts.
    EXPECT_EQ(hammer->BlowsLeft(), 2u);
    EXPECT_TRUE(Shown("~/Tools/Hammer"));
    StepUntilDraggable("~/Tools/Hammer");
    harness->Drag(home, Centre(k + "BumpSpotL"), 16);
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "hammer1"; }, 30));
    EXPECT_FALSE(Shown("~/Tools/Hammer"));
    EXPECT_FALSE(Shown(k + "BumpRingL"));
    // Hammer and ring stay hidden while "hammer1" plays. The count, the second ring and the hammer
    // are looked at once the idle after it has begun.
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "idle_hammer1"; }, 240));
    EXPECT_EQ(hammer->BlowsLeft(), 1u);
    EXPECT_EQ(PlaysOf("yellow2/Hammer").size(), 1u);
    EXPECT_TRUE(Shown(k + "BumpRingR"));
    ASSERT_TRUE(Shown("~/Tools/Hammer"));
    // HammerBack marks where the hammer comes back after the blow, beside the head. This differs
    // from its rest place, so position and upright angle are both checked against what the blow
    // set.
    const engine::Vector3 back = Level("~/Tools/HammerBack")->Transform().position();
    EXPECT_NEAR(Level("~/Tools/Hammer")->Transform().position().x, back.x, 0.5f) << "where the blow put it";
    EXPECT_NEAR(Level("~/Tools/Hammer")->Transform().position().y, back.y, 0.5f);
    EXPECT_NEAR(Level("~/Tools/Hammer")->Transform().localEulerAngles().z, 0.0f, 0.01f);
    // Released away from the bump: back to its first rest place.
    const engine::Vector2 there = Centre("~/Tools/Hammer");
    // A short drag of 120 units downwards, ending on no bump. It shows that the place beside the
    // head serves just once: after the release the hammer goes to its first rest, and so the next
    // drag starts from home again.
    harness->Drag(there, there + engine::Vector2(0, -120), 8);
    harness->StepSeconds(0.3);
    EXPECT_NEAR(Level("~/Tools/Hammer")->Transform().position().x, rest.x, 0.5f);
    EXPECT_NEAR(Level("~/Tools/Hammer")->Transform().position().y, rest.y, 0.5f);
    harness->Drag(home, Centre(k + "BumpSpotR"), 16);
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(1) == State::Done; }, 300));
    EXPECT_EQ(CurrentAnimation(), "idle_hammer2");
    EXPECT_EQ(PlaysOf("yellow2/Hammer").size(), 2u);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, AnySyringeServesAndTheInjectionRunsOnlyWhileHeldUntilItsEndEvent) {
    PlayPrefix("accept", SlotTap("accept", 2) + 1);
    StepUntilDraggable("~/Tools/SyringeTray/Syringe2");
    auto* step = Step<Y2::SyringeStep::SyringeStepController>(3);
    const std::string s2 = "~/Tools/SyringeTray/Syringe2";
    // The drag begins on the needle itself, so finger and needle arrive at the cheek together and
    // no offset has to be worked out. Syringe2 is taken on purpose, to show that the tray's order
    // does not matter.
    harness->Drag(Centre(s2 + "/Needle"), Centre(k + "CheekSpotL"), 16);
    ASSERT_TRUE(harness->StepUntil([&] { return Shown("~/Tools/Plunger"); }, 30));
    EXPECT_FALSE(Shown(s2)) << "the used syringe is put away";
    ASSERT_TRUE(Track(0));
    EXPECT_EQ(Track(0)->AnimationName(), "syringe1");
    // "syringe1" is already on track 0 but stands at speed 0 until the plunger is held; what is
    // seen moving meanwhile is the idle on track 1.
    EXPECT_FLOAT_EQ(Track(0)->TimeScale(), 0.0f);
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "Step_6_1_idle2");
    StepUntilDraggable("~/Tools/Plunger");

    // Held 0.5 s, released: paused where it got to; held again: on from there.
    const engine::Vector2 pad = Centre("~/Tools/Plunger");
    harness->Press(pad);
    EXPECT_FALSE(Track(1));
    harness->StepSeconds(0.5);
    harness->Release(pad);
    // The time reached is kept for the comparisons below, since the hold of 0.5 s is exact only to
    // within some frames.
    const float paused = Track(0)->TrackTime();
    EXPECT_NEAR(paused, 0.5f, 0.05f);
    harness->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), paused);
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "Step_6_1_idle2");
    harness->Press(pad);
    harness->Step();
    EXPECT_GT(Track(0)->TrackTime(), paused);
    // Together with the line above this proves a resume: paused at 0.5, one frame later the time
    // must lie between 0.5 and 0.55. A restart would read close to 0.
    EXPECT_LT(Track(0)->TrackTime(), paused + 0.05f);
    // Past "syringe_end" (1.4 s) a release no longer pauses it.
    ASSERT_TRUE(harness->StepUntil([&] { return step->IsDoneAnimation(); }, 120));
    harness->Release(pad);
    const float after = Track(0)->TrackTime();
    // Five frames with no finger down. The track time must still grow, as the end event has ended
    // the pausing and the injection now runs out by itself.
    harness->Step(5);
    EXPECT_GT(Track(0)->TrackTime(), after);
    EXPECT_FALSE(Track(1));
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "idle_syringe1"; }, 120));
    EXPECT_EQ(step->InjectionsLeft(), 1u);
    EXPECT_FALSE(Shown("~/Tools/Plunger"));
    EXPECT_TRUE(Shown(k + "CheekRingR"));
    EXPECT_FALSE(Shown(s2)) << "a used syringe does not come back";
    StepUntilDraggable("~/Tools/SyringeTray/Syringe1");
    // Either being hidden or refusing the drag is enough here; the used syringe must just not be
    // shown and draggable at once.
    EXPECT_FALSE(Level(s2)->GetComponent<RyxDrag::DragByInterface>()->CanDrag() && Shown(s2));
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, ASlingshotReleasedEarlyGoesBackToItsIdleAndTheShotCanBeTriedAgain) {
    PlayPrefix("accept", SlotTap("accept", 3) + 1);
    auto* step = Step<Y2::SlingshotStep::SlingshotStepController>(4);
    ASSERT_EQ(CurrentAnimation(), "sling_in1");
    // The current time less the time already played on the track gives the moment "sling_in1"
    // began: at 30.1 with 0.1 played, that is 30.0. The 0.667 s below are counted from then,
    // whatever frames the prefix used.
    const double movedIn = engine::Time::time() - Track(0)->TrackTime();
    StepUntilDraggable("~/Tools/Pouch");
    EXPECT_NEAR(engine::Time::time() - movedIn, 0.667, kFrame + 1e-6) << "the pouch waits for the slingshot";
    const engine::Vector2 pouch = Centre("~/Tools/Pouch");
    harness->Press(pouch);
    EXPECT_EQ(CurrentAnimation(), "sling_shot1");
    harness->StepSeconds(0.5);
    harness->Release(pouch);
    EXPECT_EQ(CurrentAnimation(), "sling_idle1") << "an early release cancels the shot";
    // A cancelled shot leaves both the flag and the count as they were, so the pouch comes back
    // and the same shot can be tried again.
    EXPECT_FALSE(step->IsShot());
    EXPECT_EQ(step->ShotsLeft(), 2u);
    harness->Step(2);
    EXPECT_TRUE(Shown("~/Tools/Pouch"));

    // Again, held past the release point: the pouch goes, presses do nothing until the next one.
    harness->Press(pouch);
    EXPECT_EQ(CurrentAnimation(), "sling_shot1");
    ASSERT_TRUE(harness->StepUntil([&] { return step->IsShot(); }, 90));
    EXPECT_FALSE(Shown("~/Tools/Pouch"));
    harness->Release(pouch);
    EXPECT_EQ(CurrentAnimation(), "sling_shot1") << "the shot plays on";
    // The pouch is hidden and the shot is under way, so this press and release must neither start
    // the animation over nor cancel it as the early release did.
    harness->Press(pouch);
    harness->Release(pouch);
    EXPECT_EQ(CurrentAnimation(), "sling_shot1");
    ASSERT_TRUE(harness->StepUntil([&] { return PlaysOf("yellow2/Impact").size() == 1; }, 60));
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "sling_in2"; }, 120));
    EXPECT_EQ(step->ShotsLeft(), 1u);
    // The count has already gone down while the flag is still set. It covers the flight, the hit
    // and the next slingshot's way in, and it is cleared by the time the pouch can be dragged
    // again.
    EXPECT_TRUE(step->IsShot()) << "until the next slingshot has moved in";
    StepUntilDraggable("~/Tools/Pouch");
    EXPECT_FALSE(step->IsShot());
    EXPECT_EQ(CurrentAnimation(), "sling_idle2");
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, TheLensOffAndBackResumesTheGrowthAndAfterStep10TheGlassLeavesEvenWhileHeld) {
    PlayPrefix("accept", SlotTap("accept", 4) + 1);
    StepUntilDraggable("~/Tools/Glass");
    auto* glass = Step<Y2::MagnifyingGlassStep::MagnifyingGlassStepController>(5);
    const engine::Vector2 home = Centre("~/Tools/Glass");
    const engine::Vector2 eye = home + (Centre(k + "EyeSpotL") - Centre("~/Tools/Glass/Lens"));
    // 250 units below the spot on the eye, far enough for the lens to lose it while the finger
    // stays down. The pause therefore comes from the lens leaving, not from a release.
    const engine::Vector2 off = eye + engine::Vector2(0, -250);
    harness->Press(home);
    Glide(home, eye);
    EXPECT_TRUE(glass->IsScalingEye());
    EXPECT_EQ(CurrentAnimation(), "eye_scaleL");
    harness->StepSeconds(0.6);
    Glide(eye, off, 4);
    EXPECT_FALSE(glass->IsScalingEye());
    // Off the eye the growth stands still on track 0 under "eye_idleL" on track 1. The exact time
    // is kept to tell a resume from a restart afterwards.
    const float paused = Track(0)->TrackTime();
    harness->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), paused) << "paused where it was";
    ASSERT_TRUE(Track(1));
    EXPECT_EQ(Track(1)->AnimationName(), "eye_idleL");
    Glide(off, eye, 4);
    EXPECT_EQ(Track(0)->AnimationName(), "eye_scaleL");
    EXPECT_FALSE(Track(1));
    harness->Step();
    EXPECT_GT(Track(0)->TrackTime(), paused) << "resumed, not restarted";
    // The bound is wider than a single frame because the growth can go on as soon as the lens
    // reaches the eye, before the glide has ended.
    EXPECT_LT(Track(0)->TrackTime(), paused + 0.1f);

    // Still held at "step10" (1.5 s): the glass leaves to the right and the eye grows on.
    ASSERT_TRUE(harness->StepUntil(
        [&] { return !Level("~/Tools/Glass")->GetComponent<RyxDrag::DragByInterface>()->CanDrag(); }, 120));
    // Losing CanDrag is the sign that "step10" has come. The track time confirms that this was at
    // 1.5 s and that the earlier pause added nothing to it.
    EXPECT_NEAR(Track(0)->TrackTime(), 1.5f, 0.05f);
    const float x = Centre("~/Tools/Glass").x;
    // The finger is still down and has not moved, so a shift of more than 300 units within 0.45 s
    // can only be the glass leaving by itself.
    harness->StepSeconds(0.45);
    EXPECT_GT(Centre("~/Tools/Glass").x, x + 300);
    harness->Release(eye);
    harness->StepSeconds(0.2);
    EXPECT_FALSE(Shown("~/Tools/Glass"));
    // The growth runs to its end although the glass is gone and the finger is up. The offer and
    // the lower count are checked after that.
    ASSERT_TRUE(harness->StepUntil([&] { return CurrentAnimation() == "eye_doneL"; }, 120));
    EXPECT_TRUE(Screen<UIScreenAdsTool>()->isShowing) << "the right eye is offered";
    EXPECT_EQ(glass->EyesLeft(), 1u);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, AcceptedTheGlassSlidesBackOnScreenForTheSecondEye) {
    const std::size_t offer = First("accept", autoplay::WalkStep::Kind::Offer);
    // Counting one step past the offer includes accepting it. The glass can be dragged once it has
    // come back.
    PlayPrefix("accept", offer + 1);
    StepUntilDraggable("~/Tools/Glass");
    ExpectClearOfTheBands(Level("~/Tools/Glass"), "glass");
    const engine::Vector3 rest =
        Level("~/Tools/Glass")->GetComponent<RyxDrag::DragByInterface>()->InitResetPosition();
    // The drag's own reset position is the yardstick: the glass must have ended its slide there,
    // or a later release would take it to another place.
    EXPECT_NEAR(Level("~/Tools/Glass")->Transform().position().x, rest.x, 0.5f);
    EXPECT_TRUE(Shown(k + "EyeRingR"));
    EXPECT_FALSE(Shown("~/Hands/GlassHand")) << "no hand the second time";
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(Yellow2Steps, EndingRunsOnItsClockFromTheMazesSolution) {
    const Solved solvedAt = PlayToTheMazesSolution("accept");
    // A negative time stands for a maze that was not solved. Every offset below is counted from
    // this moment, so the test cannot go on without it.
    ASSERT_GE(solvedAt.time, 0) << "the maze was not solved";
    const double solved = solvedAt.time, solvedReal = solvedAt.realTime;
    // The records go on growing from the start of the run. The counts taken here serve as the
    // index of the first vibration and the first stop that belong to the ending.
    const std::size_t vibrations = Vibrations();
    const std::size_t stops = engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size();
    ASSERT_TRUE(harness->StepUntil([&] { return SlotState(4) == State::Done; }, 1200));
    auto plays = [&](const char* clip) { return PlaysAfter(clip, solved); };
    const std::vector<double> claws = plays("yellow2/Claw");
    // Exactly two plays are asserted before the list is indexed. The times fit together: 0.8 for
    // the crane, 1.4665 later the stop at 2.2665, and 0.2 after that the claw again at 2.4665.
    ASSERT_EQ(claws.size(), 2u);
    EXPECT_NEAR(claws[0], 0.8, kFrame + 1e-6) << "the crane";
    EXPECT_NEAR(claws[1], 2.4665, 2 * kFrame + 1e-6) << "the claw again";
    ASSERT_EQ(plays("yellow2/Final").size(), 1u);
    EXPECT_NEAR(plays("yellow2/Final")[0], 3.733, 2 * kFrame + 1e-6);
    // Makes sure that there is a new record, since the next line uses the old count as an index.
    // That record is compared in real time, unlike the sounds.
    ASSERT_GT(Vibrations(), vibrations);
    EXPECT_NEAR(platform::Device::StandIns().vibration.Records()[vibrations].at.realTime - solvedReal, 2.2665,
                kFrame + 1e-6);
    bool clawStopped = false;
    const auto all = engine::AudioRecorder::Calls(engine::AudioCallKind::Stop);
    // Looks for a stop within a frame of 2.2665 s, beginning after those made before the solution.
    // Stops marked implicit are passed over, so what counts is one that was asked for outright.
    for (std::size_t i = stops; i < all.size(); ++i)
        if (std::abs(all[i].scaledTime - solved - 2.2665) < kFrame + 1e-6 && !all[i].implicit)
            clawStopped = true;
    EXPECT_TRUE(clawStopped) << "the claw sound stops with the vibration";
    EXPECT_NEAR(engine::Time::time() - solved, 13.333, 3 * kFrame + 1e-6);
    EXPECT_EQ(CurrentAnimation(), "final2");
}

TEST_F(Yellow2Steps, TheMagnifierTakesExactlyTwoEyes) {
    struct Case {
        int eyes;
        bool fault;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(c.eyes);
        std::string eyes;
        // Builds the list with a comma before every entry but the first: for 3 eyes that is three
        // objects and two commas, which keeps the JSON valid for all the counts.
        for (int i = 0; i < c.eyes; ++i)
            eyes += std::string(i ? "," : "") + R"({"ScaleEyeAnimation": "grow"})";
        const std::string text =
            R"({"name": "Glass", "components": [{"type": "MorviTransform.Yellow_2.MagnifyingGlassStep.MagnifyingGlassStepController", )"
            R"("_eyeInforList": [)" +
            eyes + "]}]}";
        // One eye and three eyes must both give a fault on _eyeInforList, so neither too few nor
        // too many pass; two must give none.
        EXPECT_EQ(FaultNames("yellow2-test-glass-" + std::to_string(c.eyes), text, "_eyeInforList"), c.fault);
    }
    engine::Templates::ClearRegistered();
}

TEST_F(Yellow2Steps, LeavingDuringTheOfferOrTheEndingDoesNothingAfterwards) {
    // No + 1 this time: the prefix ends with the offer still on screen and unanswered, which is
    // the moment to leave at.
    const std::size_t offer = First("refuse", autoplay::WalkStep::Kind::Offer);
    const std::size_t acceptSteps = walkthrough.FindRun("accept")->steps.size();
    // The ending takes 13.333 s in full, so watching for 14 s after leaving is long enough for a
    // claw or final sound still pending on its clock to come up.
    ExpectLeavingLeavesNothingBehind(
        {
            {"while the offer shows", "refuse", offer, "", 1.0},
            {"during the crane", "accept", acceptSteps, "crane2", 0.5},
            {"during the final loop", "accept", acceptSteps, "final2", 0.5},
        },
        {.seconds = 14, .clips = {"yellow2/Claw", "yellow2/Final"}});
}

}  // namespace
