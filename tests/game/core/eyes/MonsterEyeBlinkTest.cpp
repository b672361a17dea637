/*
 * Checks the timing of a blink and what stops it, by watching the alpha of two lid images, where 0
 * is open and 1 is closed. The controller waits a random 3 to 7 s, fades both lids in, holds them
 * closed and fades them out again. The fixture hands it the lids, and CloseStarts steps frame by
 * frame to note when each blink begins. The other tests step until a lid first shows and measure
 * from there, some of them destroying a lid or the controller midway.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/eyes/MonsterEyeControllerCustom.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using MorviTransform::Common::MonsterEyeControllerCustom;

namespace {

class MonsterEyeBlinkTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        face = MakeRect("Face", {0, 0}, {1080, 1920});
        left = MakeRect(face, "LidL", {400, 1000}, {80, 40})->AddComponent<engine::Image>();
        right = MakeRect(face, "LidR", {600, 1000}, {80, 40})->AddComponent<engine::Image>();
        // The lids must start fully open, since a blink is recognised by alpha leaving 0.
        left->SetAlpha(0);
        right->SetAlpha(0);
        eyes = face->AddComponent<MonsterEyeControllerCustom>();
        coretest::SetField(*eyes, "_eyeCloseLeft", left);
        coretest::SetField(*eyes, "_eyeCloseRight", right);
    }
    // Frames (counted from now) in which the left lid starts closing, over `seconds`.
    std::vector<double> CloseStarts(double seconds) {
        std::vector<double> starts;
        float prev = left->alpha();
        double t0 = engine::Time::time();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            EXPECT_FLOAT_EQ(left->alpha(), right->alpha());
            // Only the step away from exactly 0 counts, so the later frames of closing and the
            // whole reopening add no entry.
            if (prev == 0 && left->alpha() > 0) starts.push_back(engine::Time::time() - t0);
            prev = left->alpha();
        }
        return starts;
    }
    engine::Node* face = nullptr;
    engine::Image *left = nullptr, *right = nullptr;
    MonsterEyeControllerCustom* eyes = nullptr;
};

TEST_F(MonsterEyeBlinkTest, BlinksAtIntervalsDrawnFromTheEngineRandom) {
    engine::Random::InitState(7);
    std::vector<double> draws;
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        // The same range the controller draws from, so these are the waits it will get from the
        // same seed.
        draws.push_back(engine::Random::Range(3.0f, 7.0f));
        sum += draws.back();
    }
    // Seeded again so that the controller repeats the five draws instead of continuing after them.
    engine::Random::InitState(7);
    // The extra 0.3 s takes in the frames lost to rounding in five waits, yet is far below the 3 s
    // minimum, so a sixth blink cannot begin.
    std::vector<double> starts = CloseStarts(sum + 0.3);
    ASSERT_EQ(starts.size(), 5u);
    // Each wait resumes in the first frame that reaches it and the next one starts from there.
    double previous = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i] - previous, draws[i], 2.0 / 60);
        previous = starts[i];
    }
    EXPECT_NE(starts[1] - starts[0], starts[2] - starts[1]);
}

TEST_F(MonsterEyeBlinkTest, ALidClosesInAFifthOfASecondAndReopensAfterAHundredMs) {
    engine::Random::InitState(1);
    while (left->alpha() == 0) Step();
    // Counted from the first visible frame: closed by 0.2 s, held until about 0.3 s, open again by
    // about 0.4 s. The checks fall at 0.2, 0.25, 0.35 and 0.4 s.
    Advance(0.2);
    EXPECT_FLOAT_EQ(left->alpha(), 1);
    Advance(0.05);
    EXPECT_FLOAT_EQ(left->alpha(), 1);  // still waiting the 100 ms
    Advance(0.1);
    EXPECT_GT(left->alpha(), 0);  // re-opening over 0.1 s
    EXPECT_LT(left->alpha(), 1);
    Advance(0.05);
    EXPECT_FLOAT_EQ(left->alpha(), 0);
    EXPECT_FLOAT_EQ(right->alpha(), 0);
}

TEST_F(MonsterEyeBlinkTest, TheReopenWaitDiesWithTheEyesAndSkipsADestroyedLid) {
    engine::LogCapture logs;
    while (left->alpha() == 0) Step();
    Advance(0.25);  // both lids closed, their 100 ms waits running
    ASSERT_FLOAT_EQ(left->alpha(), 1);
    engine::Destroy(right);
    engine::Destroy(eyes);
    Advance(1);
    // The lid stays closed because its reopening belongs to the destroyed controller.
    EXPECT_FLOAT_EQ(left->alpha(), 1);  // nobody re-opened it
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MonsterEyeBlinkTest, ADestroyedLidIsNotFadedWhileTheOtherReopens) {
    engine::LogCapture logs;
    while (left->alpha() == 0) Step();
    Advance(0.25);
    engine::Destroy(right);
    // Long enough for the left lid to reopen, and too short for the next blink to begin.
    Advance(0.5);
    EXPECT_FLOAT_EQ(left->alpha(), 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MonsterEyeBlinkTest, DisablingStopsBlinkingUntilOnWinkEyes) {
    Step();
    EXPECT_TRUE(eyes->IsBlinking());
    eyes->SetEnabled(false);
    // Enabling alone does not resume blinking; OnWinkEyes has to be called.
    eyes->SetEnabled(true);
    EXPECT_FALSE(eyes->IsBlinking());
    // 15 s is more than twice the longest wait, so a blink still running would have shown.
    EXPECT_TRUE(CloseStarts(15).empty());
    eyes->OnWinkEyes();
    EXPECT_TRUE(eyes->IsBlinking());
    // 8 s exceeds the longest wait of 7 s, so at least one blink must begin.
    EXPECT_FALSE(CloseStarts(8).empty());
}

}  // namespace
