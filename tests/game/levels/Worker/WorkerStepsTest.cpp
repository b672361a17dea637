// The Worker level's steps on the real game: the needles pulled only in their order (the first
// pick-up's "needle1" once, the fifth ending the step with the blood shown), the towel's reaction
// switching once per transition on and off the face, and the hammer step ending 1 s after a
// refused offer. Each test plays the level's walkthrough up to the step and then acts with the
// test harness's gestures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "game/levels/Worker/Step4Hammer.h"
#include "game/levels/Worker/Tweezers.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;

namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::string kSkeleton = "~/Companion/Character/Skeleton/";

class WorkerSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Woker"); }

    static engine::Vector2 Centre(const std::string& path) {
        return support::GameHarness::CentreOf(Level(path));
    }
    // Plays the accept run up to the tap on `slot`, then lets the zoom (and a slide) end.
    void PlayToSlot(const std::string& run, int slot, const std::string& tool) {
        PlayPrefix(run, SlotTap(run, slot) + 1);
        harness->StepSeconds(2.0);
        ASSERT_TRUE(Shown(tool)) << tool;
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(tool)));
    }
    void MoveTo(engine::Vector2 from, engine::Vector2 to, int frames = 10) {
        for (int i = 1; i <= frames; ++i)
            harness->Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / frames));
    }
    engine::TrackEntry Current() {
        engine::SkeletonView* v = Character();
        return v ? v->AnimationState().GetCurrent(0) : engine::TrackEntry();
    }
};

TEST_F(WorkerSteps, NeedlesComeOutOnlyInTheirOrderAndTheFifthEndsTheStepWithTheBlood) {
    PlayToSlot("accept", 1, "~/Group2/Tweezers");
    auto* tweezers = Level("~/Group2/Tweezers")->GetComponent<MorviTransform::Worker::Tweezers>();
    const std::string tip = "~/Group2/Tweezers/Tip";
    EXPECT_TRUE(Level(kSkeleton + "Needle1/Hint")->ActiveSelf());
    EXPECT_FALSE(Level(kSkeleton + "Blood")->ActiveSelf()) << "no blood before the needles are out";

    // First pick-up: "needle1" once; over the third needle nothing is pulled.
    engine::Vector2 at = Centre(tip);
    harness->Press(at);
    EXPECT_EQ(CurrentAnimation(), "needle1");
    EXPECT_TRUE(tweezers->IsMoveTray());
    MoveTo(at, Centre(kSkeleton + "Needle3"));
    EXPECT_EQ(tweezers->Count(), 0);
    EXPECT_FALSE(tweezers->IsPulling()) << "out of order: ignored";
    EXPECT_TRUE(Shown("~/Group2/Tweezers"));
    harness->Release(Centre(kSkeleton + "Needle3"));
    harness->StepSeconds(1.2);  // needle1 done, back home

    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(
            harness->StepUntil([&] { return Shown("~/Group2/Tweezers") && !tweezers->IsPulling(); }, 240));
        harness->StepSeconds(1.0);  // slid back to its place
        at = Centre(tip);
        harness->Press(at);
        if (n > 1) EXPECT_NE(CurrentAnimation(), "needle1") << "the first pick-up only";
        MoveTo(at, Centre(kSkeleton + "Needle" + std::to_string(n)));
        EXPECT_TRUE(tweezers->IsPulling());
        EXPECT_EQ(CurrentAnimation(), "needle" + std::to_string(n + 1));
        EXPECT_FALSE(Shown("~/Group2/Tweezers")) << "hidden during the pull";
        harness->Release(Centre(kSkeleton + "Needle" + std::to_string(n)));
        ASSERT_TRUE(harness->StepUntil([&] { return tweezers->Count() == n; }, 120));
        if (n < 5) {
            EXPECT_EQ(CurrentAnimation(), "idle" + std::to_string(n + 3));
            EXPECT_TRUE(Level(kSkeleton + "Needle" + std::to_string(n + 1) + "/Hint")->ActiveSelf());
        }
    }
    EXPECT_TRUE(Level("~/Steps/Step2")->GetComponent<MorviTransform::StepController>()->IsStepCompleted());
    EXPECT_TRUE(Level(kSkeleton + "Blood")->ActiveSelf()) << "the blood where the needles were";
    EXPECT_FALSE(Level("~/Group2")->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), "idle8");
    EXPECT_EQ(PlaysOf("woker/Needle").size(), 5u);
    EXPECT_EQ(PlaysOf("woker/Click05").size(), 5u);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(WorkerSteps, TowelOnAndOffTheFaceSwitchesBloodAndIdle8OncePerTransition) {
    PlayToSlot("accept", 2, "~/Group3/Towel");
    const engine::Vector2 home = Centre("~/Group3/Towel");
    const engine::Vector2 face = Centre(kSkeleton + "Face");
    const engine::Vector2 off = face + engine::Vector2(0, -420);
    harness->Press(home);
    std::vector<std::string> sets;  // every new track-0 entry, frame by frame
    engine::TrackEntry last = Current();
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            harness->Step();
            engine::TrackEntry now = Current();
            if (now && !(now == last)) sets.push_back(now->AnimationName());
            last = now;
        }
    };
    auto moveWatch = [&](engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 10; ++i) {
            harness->Move(engine::Vector2::Lerp(from, to, i / 10.0f));
            engine::TrackEntry now = Current();
            if (now && !(now == last)) sets.push_back(now->AnimationName());
            last = now;
        }
    };
    moveWatch(home, off);
    moveWatch(off, face);
    watch(20);  // held on the face: no new switch
    moveWatch(face, off);
    watch(10);
    moveWatch(off, face);
    moveWatch(face, off);
    EXPECT_EQ(sets, (std::vector<std::string>{"blood", "idle8", "blood", "idle8"}));
    harness->Release(off);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

TEST_F(WorkerSteps, RefusedOfferEndsTheHammerStepOneSecondLater) {
    const auto& steps = walkthrough.FindRun("refuse")->steps;
    std::size_t offer = 0;
    while (offer < steps.size() && steps[offer].kind != autoplay::WalkStep::Kind::Offer) ++offer;
    ASSERT_LT(offer, steps.size());
    PlayPrefix("refuse", offer + 1);
    const double refused = engine::Time::time();
    auto* step = Level("~/Steps/Step4")->GetComponent<MorviTransform::StepController>();
    EXPECT_FALSE(Step4Hammer::IsClickAds);
    EXPECT_FALSE(step->IsStepCompleted());
    ASSERT_TRUE(harness->StepUntil([&] { return step->IsStepCompleted(); }, 180));
    EXPECT_NEAR(engine::Time::time() - refused, 1.0, 2 * kFrame + 1e-6);
    EXPECT_FALSE(Shown("~/Group4/HammerAds")) << "the golden hammer stays away";
    EXPECT_EQ(CurrentAnimation(), "idle9");
}

}  // namespace
