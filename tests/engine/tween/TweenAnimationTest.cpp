// The editor-set tween component: autoplay, Play, Pause, Rewind, Restart, Complete.

#include "TweenFixture.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace tweentest;

namespace {

// Drives a scale tween and an image fade on a live scene and checks the playback controls by
// reading the value back after a counted number of frames. The clock advances 1/60 s per step, so
// a linear one-second tween covers 1/60 of its range per frame and the expected values follow from
// the frame count. The scale tests share one builder, whose completion listener writes the frame
// number to the log.
class TweenAnimationTest : public TweenTest {
protected:
    TweenAnimation* MakeScale(bool autoPlay) {
        node->Transform().SetLocalScale({1, 1, 1});
        auto* a = node->AddComponent<TweenAnimation>();
        a->kind = TweenAnimation::Kind::Scale;
        a->endValue = {2, 2, 2};
        a->duration = 1;
        a->ease = Ease::Linear;
        a->autoPlay = autoPlay;
        a->onComplete.AddListener([this] { log.push_back("complete@" + std::to_string(Frame())); });
        return a;
    }
    float ScaleX() const { return node->Transform().localScale().x; }
};

TEST_F(TweenAnimationTest, AutoplayStartsAtStartAndRewindRestoresTheConfiguredStart) {
    TweenAnimation* a = MakeScale(true);
    Step();  // Start runs before the tween phase: the first step counts
    EXPECT_NEAR(ScaleX(), 1 + 1.0f / 60, 1e-5f);
    Step(29);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
    a->Rewind();
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(a->IsPlaying());
    Step(10);
    EXPECT_EQ(ScaleX(), 1.0f);
    a->Play();
    Step(30);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
    a->Play();  // already playing: nothing changes
    Step();
    EXPECT_NEAR(ScaleX(), 1.5f + 1.0f / 60, 1e-5f);
}

TEST_F(TweenAnimationTest, RestartPauseAndComplete) {
    TweenAnimation* a = MakeScale(false);
    Step(5);
    EXPECT_EQ(ScaleX(), 1.0f);  // no autoplay
    a->Play();
    Step(30);
    a->Restart();
    EXPECT_EQ(ScaleX(), 1.0f);
    Step(15);
    // 15 of 60 frames since the restart give 1 + 15/60. Had the earlier 30 frames still counted,
    // this would read 1.75.
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
    a->Pause();
    Step(15);
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
    a->Play();  // resumes where it was
    Step(15);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);
    a->Complete();
    EXPECT_EQ(ScaleX(), 2.0f);
    // The steps add up to 5 + 30 + 15 + 15 + 15 = 80, and the listener has already run when
    // Complete returns. A single entry also shows that Restart and Pause report no completion.
    EXPECT_EQ(log, Strings{"complete@80"});
}

TEST_F(TweenAnimationTest, FadeFromDrivesTheImageOnTheNode) {
    auto* image = node->AddComponent<Image>();
    image->SetColor(Color(1, 0, 0, 1));
    auto* a = node->AddComponent<TweenAnimation>();
    a->kind = TweenAnimation::Kind::Fade;
    a->endFloat = 0;
    a->isFrom = true;  // from transparent to the authored alpha
    a->duration = 0.5f;
    a->loops = 2;
    a->loopType = LoopType::Yoyo;
    a->ease = Ease::Linear;
    Step();
    // Half a second is 30 frames, so the alpha climbs from 0 by 1/30 per frame.
    EXPECT_NEAR(image->color().a, 1.0f / 30, 1e-5f);
    Step(29);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    Step(30);
    // After 60 frames the second, yoyo loop has run back to the from value.
    EXPECT_EQ(image->color().a, 0.0f);
    // A kind with nothing to animate is reported, not a crash.
    LogCapture logs;
    // The child gets no Image, so there is no fill amount to drive.
    auto* b = node->CreateChild("Bare")->AddComponent<TweenAnimation>();
    b->kind = TweenAnimation::Kind::FillAmount;
    b->Play();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "TweenAnimation"));
    EXPECT_FALSE(b->Handle().IsActive());
}

}  // namespace
