// Kill by handle, id and target; dying with the target; kills from callbacks.

#include "TweenFixture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace tweentest;

namespace {

// Three tweens with callbacks recorded under a tag.
class KillTest : public TweenTest {
protected:
    // Gives x one second to reach end on the default ease and logs start, completion and kill as
    // tag plus frame, such as "t.kill@30". The float is written through the pointer, so it has to
    // outlive the tween. Tests chain further options on the returned handle.
    TweenHandle Make(const std::string& tag, float* x, float end = 10) {
        return Tween::To(x, end, 1.0f)
            .OnStart(Rec(tag + ".start"))
            .OnComplete(Rec(tag + ".complete"))
            .OnKill(Rec(tag + ".kill"));
    }
};

// Runs the three ways of killing, each with and without completing, against one table. The 7.5 is
// the default ease at half time: 10 x (1 - 0.5 x 0.5). With completion the value jumps to 10, and
// OnComplete comes before OnKill in the same frame.
TEST_F(KillTest, KillRunsOnCompleteOnlyWhenAskedAndThenAppliesTheEnd) {
    struct Case {
        const char* how;
        bool complete;
        Strings events;
        float value;  // after the kill at frame 30
    };
    const Case cases[] = {
        {"handle", false, {"t.start@1", "t.kill@30"}, 7.5f},
        {"handle", true, {"t.start@1", "t.complete@30", "t.kill@30"}, 10.0f},
        {"id", false, {"t.start@1", "t.kill@30"}, 7.5f},
        {"id", true, {"t.start@1", "t.complete@30", "t.kill@30"}, 10.0f},
        {"target", false, {"t.start@1", "t.kill@30"}, 7.5f},
        {"target", true, {"t.start@1", "t.complete@30", "t.kill@30"}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.complete ? " complete" : ""));
        // Each case expects its start in frame 1, so the world is set up anew here, and the log is
        // emptied by hand at the end of the loop.
        SetUp();
        float x = 0;
        TweenHandle t = Make("t", &x).SetId("GAMEPLAY").SetTarget(node);
        Step(30);
        int killed = 0;
        if (std::string(c.how) == "handle") killed = Tween::Kill(t, c.complete);
        if (std::string(c.how) == "id") killed = Tween::Kill("GAMEPLAY", c.complete);
        if (std::string(c.how) == "target") killed = Tween::Kill(node, c.complete);
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(x, c.value, 1e-4f);
        // Goes well past frame 60, where the tween would have ended by itself, so a callback that
        // still came after the kill would show up in the log.
        Step(60);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(Tween::Kill(t), 0);  // a dead handle: nothing
        log.clear();
    }
}

// An id is shared by tweens and delayed calls alike, so the count of 2 is "tagged" plus "call".
// The killed call has no OnKill and leaves no trace; its missing entry at frame 30 is the proof.
// The call with the other id still fires there, 0.5 s x 60 frames.
TEST_F(KillTest, KillByIdReachesTweensAndDelayedCallsWithThatIdOnly) {
    float a = 0, b = 0;
    Make("tagged", &a).SetId("GAMEPLAY");
    Make("untagged", &b);
    Tween::DelayedCall(0.5f, Rec("call")).SetId("GAMEPLAY");
    Tween::DelayedCall(0.5f, Rec("otherCall")).SetId("UI");
    Step(10);
    EXPECT_TRUE(Tween::IsTweening("GAMEPLAY"));
    EXPECT_EQ(Tween::Kill("GAMEPLAY"), 2);
    EXPECT_FALSE(Tween::IsTweening("GAMEPLAY"));
    EXPECT_EQ(Tween::Kill("NOPE"), 0);
    EXPECT_EQ(Tween::Kill(""), 0);
    Step(60);
    EXPECT_EQ(log, (Strings{"tagged.start@1", "untagged.start@1", "tagged.kill@10", "otherCall@30",
                            "untagged.complete@60", "untagged.kill@60"}));
}

TEST_F(KillTest, KillByTargetMatchesTheExactTarget) {
    auto* image = node->AddComponent<Image>();
    auto* group = node->AddComponent<CanvasGroup>();
    TweenHandle zoom = Tween::Scale(node, 2, 1.0f);
    TweenHandle move = Tween::AnchorPosX(node->Transform(), 100, 1.0f);
    TweenHandle fade = Tween::Fade(image, 0, 1.0f);
    TweenHandle groupFade = Tween::Fade(group, 0, 1.0f);
    float x = 0;
    // A tween on a plain float has no object behind it; SetTarget is what makes it reachable by
    // target, and here it joins the fade under the image.
    TweenHandle tagged = Tween::To(&x, 1.0f, 1.0f).SetTarget(image);
    Step(5);
    EXPECT_EQ(Tween::Kill(node), 2);  // the node stands for its transform
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(groupFade.IsActive());
    EXPECT_TRUE(Tween::IsTweening(image));
    EXPECT_EQ(Tween::Kill(image), 2);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_TRUE(groupFade.IsActive());
    // Two, two and one: the five tweens are split between node, image and group with no overlap,
    // although all three belong to the same node.
    EXPECT_EQ(Tween::Kill(group), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(KillTest, TargetDestroyedMidTweenDiesSilentlyAtTheDestroyCall) {
    LogCapture logs;
    Node* child = node->CreateChild("Child");
    auto* image = child->AddComponent<Image>();
    TweenHandle scale = Tween::Scale(child, 3, 1.0f)
                            .OnUpdate(Rec("scale.update"))
                            .OnComplete(Rec("x"))
                            .OnKill(Rec("scale.kill"));
    TweenHandle fade = Tween::Fade(image, 0, 1.0f).OnKill(Rec("fade.kill"));
    float v = 0;
    // The float v stays alive throughout; this tween dies only because SetTarget ties it to the
    // child.
    TweenHandle owned = Tween::To(&v, 1.0f, 1.0f).SetTarget(child).OnKill(Rec("owned.kill"));
    TweenHandle other = Tween::Scale(node, 2, 1.0f);
    Step(10);
    // Ten frames of scale updates are in the log by now. Clearing it means that an entry found
    // later must come from the destruction or after it.
    log.clear();
    // The checks follow without a Step between, so the tweens have to be dead when Destroy
    // returns, not at the next tween update. The image's fade goes too, because its component is
    // destroyed with the child.
    Destroy(node->Find("Child"));
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(other.IsActive());
    scale.Kill(true);  // killing after the target's death does nothing either
    EXPECT_EQ(Tween::Kill("x"), 0);
    // Long enough for the tween on the surviving node to finish its 60 frames, which is why the
    // active count can be expected to be 0.
    Step(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(KillTest, DestroyingAComponentTargetKeepsTheNodeTweens) {
    auto* image = node->AddComponent<Image>();
    TweenHandle fade = Tween::Fade(image, 0, 1.0f);
    TweenHandle zoom = Tween::Scale(node, 2, 1.0f);
    Step(3);
    Destroy(image);
    EXPECT_FALSE(fade.IsActive());
    // Lets the scale tween advance after its neighbour's death; at 6 of 60 frames it must still be
    // running.
    Step(3);
    EXPECT_TRUE(zoom.IsActive());
}

// Tweens advance in creation order: "before", then the ten-frame killer, then "victim". In frame
// 10 the killer therefore finds one that has already moved and one that has not. At 60 units per
// second, linear, each value equals the number of frames advanced.
TEST_F(KillTest, TweenKilledFromAnotherTweensCallbackDoesNotAdvanceAgain) {
    float a = 0, b = 0, c = 0;
    TweenHandle before = Tween::To(&c, 60.0f, 1.0f).SetEase(Ease::Linear);
    // Declared ahead of the killer so that its lambda can capture it by reference; the handle is
    // filled in below, long before the callback runs in frame 10.
    TweenHandle victim;
    Tween::To(&a, 1.0f, 10.0f / 60).OnComplete([&] {
        victim.Kill();
        before.Kill();
    });
    victim = Make("victim", &b, 60.0f).SetEase(Ease::Linear);
    Step(9);
    EXPECT_NEAR(b, 9.0f, 1e-3f);
    Step();
    EXPECT_NEAR(b, 9.0f, 1e-3f);   // killed before its turn in frame 10
    EXPECT_NEAR(c, 10.0f, 1e-3f);  // had already advanced in frame 10
    EXPECT_EQ(log, (Strings{"victim.start@1", "victim.kill@10"}));
    Step(5);
    EXPECT_NEAR(b, 9.0f, 1e-3f);
    EXPECT_NEAR(c, 10.0f, 1e-3f);
}

// A kill from inside a callback stops what would have followed. The tween lasts one frame, so
// OnStepComplete and OnComplete were due right after this OnUpdate, yet only OnKill is logged.
TEST_F(KillTest, TweenKillingItselfFromItsCallbackGetsOnlyOnKillAfterIt) {
    float x = 0;
    TweenHandle self;
    int updates = 0;
    self = Tween::To(&x, 1.0f, 1.0f / 60)
               .OnUpdate([&] {
                   ++updates;
                   // The lambda reads self through a reference. The chain has returned and
                   // assigned the handle by then, since no callback runs before the first Step.
                   self.Kill();
               })
               .OnStepComplete(Rec("step"))
               .OnComplete(Rec("complete"))
               .OnKill(Rec("kill"));
    Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log, Strings{"kill@1"});
    EXPECT_FALSE(self.IsActive());

    // Killing itself with complete from OnStart: end applied, OnComplete, OnKill, nothing else.
    log.clear();
    float y = 0;
    TweenHandle t2;
    t2 = Tween::To(&y, 5.0f, 1.0f)
             .OnStart([&] { t2.Kill(true); })
             .OnUpdate(Rec("update"))
             .OnComplete(Rec("complete"))
             .OnKill(Rec("kill"));
    // Frame 4, because three frames were stepped above. The tween is one second long, so reaching
    // exactly 5 in its first frame can only come from the completing kill.
    Step();
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(log, (Strings{"update@4", "complete@4", "kill@4"}));
}

// An endless tween has no end to land on, so KillAll(true) kills it without OnComplete and leaves
// its value where it was. It still counts towards the 2. The kills are logged in creation order.
TEST_F(KillTest, KillAllWithCompleteNeverCompletesEndlessLoops) {
    float a = 0, b = 0;
    Make("once", &a);
    Make("endless", &b).SetLoops(-1, LoopType::Yoyo);
    Step(2);
    EXPECT_EQ(Tween::KillAll(true), 2);
    EXPECT_EQ(a, 10.0f);
    EXPECT_LT(b, 10.0f);
    EXPECT_EQ(log, (Strings{"once.start@1", "endless.start@1", "once.complete@2", "once.kill@2",
                            "endless.kill@2"}));
}

TEST_F(KillTest, CompleteOnANotYetStartedTweenCapturesAndLands) {
    node->Transform().SetAnchoredPosition({10, 0});
    TweenHandle t = Tween::AnchorPosX(node, 50, 1.0f).SetRelative().SetDelay(2).OnComplete(Rec("complete"));
    // No Step has run, hence "complete@0". Complete skips the 2 s delay, but must first read the
    // start of 10 to turn the relative 50 into an end of 60.
    t.Complete();
    EXPECT_FLOAT_EQ(node->Transform().anchoredPosition().x, 60);
    EXPECT_EQ(log, Strings{"complete@0"});
}

}  // namespace

namespace {

// The reset comes in frame 2 while the tween phase is still running, with "later" next in line.
// Nothing of it may be advanced or reported afterwards.
TEST_F(KillTest, WorldResetFromATweenCallbackDropsEverythingSafely) {
    float a = 0, b = 0;
    Tween::To(&a, 1.0f, 2.0f / 60).OnComplete([] { World::Get().Reset(); });
    Make("later", &b);
    Step(2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(log, Strings{"later.start@1"});  // no kill callbacks: reset is silent
    // The test needs a scene again before it steps on. The one-frame tween below then shows that
    // tweens can be made and finished after a reset in mid-phase.
    scene = World::Get().CreateScene("Again");
    float c = 0;
    Tween::To(&c, 1.0f, 1.0f / 60);
    Step();
    EXPECT_EQ(c, 1.0f);
}

}  // namespace
