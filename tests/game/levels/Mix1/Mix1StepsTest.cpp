// The Mix1 level's steps on the real game: the torch's pivot-inside test, the hammer's one-time
// hint and three hits, and the bowl's pouring that adds up over visits. Each test plays the
// level's walkthrough up to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Mix1/Step2Controller.h"
#include "game/shell/audio/SoundController.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using engine::Vector2;
using engine::Vector3;

namespace {

const std::string kRun = "accept";

class Mix1Steps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Mix1"); }

    // Puts the tool so that the centre of its part `by` lies at `point` (world), at rest.
    static void PlaceBy(const std::string& tool, const std::string& by, Vector2 point) {
        Node* t = Level(tool);
        const Vector3 p = t->Transform().position();
        const Vector2 offset = support::GameHarness::CentreOf(Level(by)) - Vector2{p.x, p.y};
        const Vector2 to = point - offset;
        t->Transform().SetPosition(Vector3{to.x, to.y, p.z});
    }
    static Vector2 Centre(const std::string& path) { return support::GameHarness::CentreOf(Level(path)); }
    static float HairAlpha() {
        return Level("~/Character/Skeleton/Hair")->GetComponent<engine::Image>()->alpha();
    }
    static engine::AudioSource* BowlPlayer() {
        return Level("~/BowlSound")->GetComponent<engine::AudioSource>();
    }
};

// ---- step 1: the torch ---------------------------------------------------------------------------

TEST_F(Mix1Steps, TorchReachesTheFuseOnlyWithTheFusePivotInsideItsHitPoint) {
    PlayPrefix(kRun, SlotTap(kRun, 0) + 1);
    StepUntilToolRests("~/Tools/Torch");
    harness->Step(30);
    ASSERT_EQ(CurrentAnimation(), "idle_cannon");
    // The skeleton view stands at 500 (absolute) so that the cannon is in sight.
    EXPECT_NEAR(Level("~/Character/Skeleton")->Transform().anchoredPosition().y, 500.0f, 1e-3f);

    Node* hit = Level("~/Tools/Torch/HitPoint");
    Node* fuse = Level("~/Character/Skeleton/Fuse");
    const engine::Rect h = ItemHelper::GetWorldRect(&hit->Transform());
    const engine::Rect f = ItemHelper::GetWorldRect(&fuse->Transform());
    const Vector2 pivot = Centre("~/Character/Skeleton/Fuse");
    // Hit-point centres (relative to the fuse's pivot) that overlap the fuse's rectangle but leave
    // its pivot outside, then one that takes the pivot in.
    const float reach = h.width / 2 + f.width / 2 - 4;  // overlapping by 4 units
    const float outside = h.width / 2 + 3;              // the pivot 3 units outside the hit point
    struct Case {
        const char* name;
        Vector2 offset;
        bool reaches;
    };
    const std::vector<Case> cases = {
        {"overlap on the left", {-std::min(reach, outside + 10), 0}, false},
        {"overlap above", {0, std::min(reach, outside + 10)}, false},
        {"overlap at a corner", {outside + 2, -(outside + 2)}, false},
        {"pivot inside", {h.width / 2 - 2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceBy("~/Tools/Torch", "~/Tools/Torch/HitPoint", pivot + c.offset);
        ASSERT_TRUE(ItemHelper::IsOverlapping(&hit->Transform(), &fuse->Transform(), true));
        harness->Step(3);
        EXPECT_EQ(CurrentAnimation() == "cannon2", c.reaches);
    }
    // The torch slides out and the shot lifts the view to 100.
    harness->StepUntil([] { return !Level("~/Tools/Torch")->ActiveSelf(); }, 120);
    EXPECT_EQ(PlaysOf("mix1/BurningWire").size(), 1u);
    harness->StepUntil([&] { return CurrentAnimation() == "idle2"; }, 400);
    EXPECT_NEAR(Level("~/Character/Skeleton")->Transform().anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_EQ(PlaysOf("mix1/Shoot").size(), 1u);
    EXPECT_EQ(PlaysOf("mix1/Explode").size(), 1u);
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- step 2: the hammer --------------------------------------------------------------------------

TEST_F(Mix1Steps, HammerHintShowsOnTheFirstArrivalOnlyAndThreeHitsEndTheStep) {
    PlayPrefix(kRun, SlotTap(kRun, 1) + 1);
    auto* step = Level("~/Steps/Step2")->GetComponent<MorviTransform::Mix1::Step2Controller>();
    struct Hit {
        bool hintOnArrival;
        const char* animation;
        const char* idle;
    };
    const std::vector<Hit> hits = {
        {true, "hammer", "idle3"}, {false, "hammer2", "idle4"}, {false, "hammer3", "idle5"}};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        StepUntilToolRests("~/Tools/Hammer");
        harness->Step(2);
        EXPECT_EQ(Level("~/Tutorials/HammerHand")->ActiveSelf(), hits[i].hintOnArrival);
        const std::size_t hammerSounds = PlaysOf("mix1/Hammer").size();
        harness->Drag(Centre("~/Tools/Hammer"),
                      Centre("~/Character/Skeleton/Bump") +
                          (Centre("~/Tools/Hammer") - Centre("~/Tools/Hammer/HitPoint")),
                      20);
        EXPECT_FALSE(Level("~/Tools/Hammer")->ActiveSelf());
        EXPECT_EQ(CurrentAnimation(), hits[i].animation);
        EXPECT_EQ(step->HammerHitCount(), static_cast<int>(i));
        EXPECT_FALSE(Level("~/Tutorials/HammerHand")->ActiveSelf());
        harness->StepUntil([&] { return CurrentAnimation() == hits[i].idle; }, 120);
        EXPECT_EQ(step->HammerHitCount(), static_cast<int>(i + 1));
        EXPECT_EQ(PlaysOf("mix1/Hammer").size(), hammerSounds + 1);
    }
    // At three the step is done and the hammer stays hidden.
    EXPECT_TRUE(step->IsStepCompleted());
    harness->StepSeconds(2);
    EXPECT_FALSE(Level("~/Tools/Hammer")->ActiveSelf());
    EXPECT_TRUE(Faults().empty()) << Faults().front();
}

// ---- step 4: the bowl ----------------------------------------------------------------------------

TEST_F(Mix1Steps, BowlSilencesItsPlayerWhileAwayEvenBeforeItIsPickedUp) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
    StepUntilToolRests("~/Tools/Bowl");
    // Something else left playing on the bowl's player is stopped at the next physics step while
    // the bowl rests away from the hair.
    Level("~/BowlSound")->GetComponent<MorviTransform::SoundController>()->Play("Pour", true);
    ASSERT_TRUE(BowlPlayer()->isPlaying());
    harness->Step(3);
    EXPECT_FALSE(BowlPlayer()->isPlaying());
    EXPECT_FALSE(Level("~/Tools/Bowl/Water")->ActiveSelf());
    // Resting over the zone pours too: no hold needed.
    PlaceBy("~/Tools/Bowl", "~/Tools/Bowl/HitPoint", Centre("~/Character/Skeleton/HairZone"));
    harness->Step(3);
    EXPECT_TRUE(BowlPlayer()->isPlaying());
    EXPECT_EQ(BowlPlayer()->clip().name(), "mix1/Pour");
    EXPECT_TRUE(Level("~/Tools/Bowl/Water")->ActiveSelf());
    EXPECT_NEAR(Level("~/Tools/Bowl/Picture")->Transform().rawEulerAngles().z, 60.0f, 1e-4f);
    PlaceBy("~/Tools/Bowl", "~/Tools/Bowl/HitPoint", Centre("~/Tools/Bowl/HitPoint") + Vector2{0, -400});
    harness->Step(3);
    EXPECT_FALSE(BowlPlayer()->isPlaying());
    EXPECT_NEAR(Level("~/Tools/Bowl/Picture")->Transform().rawEulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(Mix1Steps, PouringAddsUpOverVisitsAndCompletesAtFourSeconds) {
    // Seconds of pouring per visit, with the bowl carried away in between; the hair's alpha never
    // falls while it is away.
    struct Case {
        const char* name;
        std::vector<double> visits;
        bool completes;
    };
    const std::vector<Case> cases = {
        {"one visit of 4 s", {4.1}, true},
        {"2 s, away, 2 s", {2.0, 2.1}, true},
        {"four visits of 1 s", {1.0, 1.0, 1.0, 1.1}, true},
        {"3.8 s in all", {1.9, 1.9}, false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) Reboot();
        first = false;
        PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
        StepUntilToolRests("~/Tools/Bowl");
        auto* step4 = Level("~/Steps/Step4")->GetComponent<MorviTransform::StepController>();
        const float startAlpha = HairAlpha();
        EXPECT_EQ(startAlpha, 0.0f);
        const Vector2 grip = Centre("~/Tools/Bowl");
        const Vector2 lipToGrip = grip - Centre("~/Tools/Bowl/HitPoint");
        const Vector2 over = Centre("~/Character/Skeleton/HairZone") + lipToGrip;
        const Vector2 away = grip + Vector2{-200, 0};
        harness->Press(grip);
        harness->Move(grip + Vector2{-20, 0});
        double poured = 0;
        for (double seconds : c.visits) {
            harness->Move(over);
            harness->StepSeconds(seconds);
            poured += seconds;
            if (step4->IsStepCompleted()) break;
            harness->Move(away);
            const float alphaAway = HairAlpha();
            harness->StepSeconds(0.5);
            EXPECT_EQ(HairAlpha(), alphaAway);
            EXPECT_NEAR(alphaAway, 0.25 * poured, 0.02);
        }
        harness->Release(away);
        harness->StepSeconds(1);
        EXPECT_EQ(CurrentAnimation() == "idle7", c.completes);
        EXPECT_EQ(step4->IsStepCompleted(), c.completes);
        if (c.completes) {
            // The picture reached full alpha and then gave way to the skeleton's own hair.
            EXPECT_EQ(HairAlpha(), 1.0f);
            EXPECT_FALSE(Level("~/Character/Skeleton/Hair")->ActiveSelf());
            EXPECT_FALSE(Level("~/Tools/Bowl")->ActiveSelf());
            EXPECT_FALSE(BowlPlayer()->isPlaying());
        } else {
            EXPECT_NEAR(HairAlpha(), 0.25 * poured, 0.02);
            EXPECT_TRUE(Level("~/Tools/Bowl")->ActiveSelf());
        }
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    }
}

}  // namespace
