/*
 * Drives three scratch-card helper components against real surface, manager and progress
 * components. Each test builds its node inactive, attaches the helper, sets any fields and only
 * then activates it, so the helper wakes fully configured. The progress tests set the erased share
 * directly instead of simulating rubbing, which lets them land exactly on either side of a
 * threshold. The other two step or advance the scene's time and read back the card's mode or the
 * image's alpha.
 */
#include <gtest/gtest.h>

#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/scratch/ScratchCardHelper.h"
#include "game/core/scratch/ScratchCardTutorial.h"
#include "game/core/scratch/ScratchProgressHelper.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::ScratchManager;
using engine::ScratchMode;
using engine::ScratchProgress;
using engine::ScratchSurface;

namespace {

class ScratchHelpersTest : public coretest::CoreScene {
protected:
    // A 200 x 100 card, built hidden so fields can be set before it wakes.
    engine::Node* MakeCard() {
        auto* n = MakeRect("Card", {100, 100}, {200, 100});
        n->SetActive(false);
        surface = n->AddComponent<ScratchSurface>();
        manager = n->AddComponent<ScratchManager>();
        progress = n->AddComponent<ScratchProgress>();
        return n;
    }
    // Null until MakeCard runs; a later call overwrites all three, so they refer to the newest
    // card only.
    ScratchSurface* surface = nullptr;
    ScratchManager* manager = nullptr;
    ScratchProgress* progress = nullptr;
};

TEST_F(ScratchHelpersTest, ProgressHelperFollowsEveryCompletionWithoutTheCleanerCondition) {
    auto* card = MakeCard();
    auto* helper = card->AddComponent<Parvik::Custom::ScratchProgressHelper>();
    card->SetActive(true);
    int count = 0;
    helper->_onCount.AddListener([&] { ++count; });
    // 0.97 is above the 0.96 that fires under the cleaner condition in the next test, so a count
    // of 0 shows that the fixed threshold plays no part while the flag is off.
    surface->SetErasedShare(0.97f);
    EXPECT_EQ(count, 0);  // the reporter's own share is 1
    surface->SetErasedShare(1);
    EXPECT_EQ(count, 1);
    surface->ClearInstantly();  // re-arms the reporter
    surface->SetInputEnabled(false);
    surface->SetErasedShare(1);
    EXPECT_EQ(count, 2);  // the completion path ignores the input switch
}

TEST_F(ScratchHelpersTest, ProgressHelperCleanerConditionFiresOnceAtTheFixedThreshold) {
    struct Case {
        const char* what;
        ScratchMode mode;
        float below, at;  // a value that does not fire, then one that does
    };
    // The two modes cross mirrored thresholds in opposite directions: erasing fires on the way up
    // between 0.94 and 0.96, restoring on the way down between 0.06 and 0.04.
    const Case cases[] = {{"erase", ScratchMode::Erase, 0.94f, 0.96f},
                          {"restore", ScratchMode::Restore, 0.06f, 0.04f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once before the body; running it again gives each case its
        // own start, with a new helper that has not fired yet.
        SetUp();
        auto* card = MakeCard();
        auto* helper = card->AddComponent<Parvik::Custom::ScratchProgressHelper>();
        ASSERT_TRUE(coretest::SetField(*helper, "_isCleanerCondition", true));
        card->SetActive(true);
        surface->SetMode(c.mode);
        // Start at the far end from the threshold, before the listener is added, so that this
        // setup cannot be counted.
        surface->SetErasedShare(c.mode == ScratchMode::Restore ? 1.0f : 0.0f);
        int count = 0;
        helper->_onCount.AddListener([&] { ++count; });
        surface->SetErasedShare(c.below);
        EXPECT_EQ(count, 0);
        surface->SetInputEnabled(false);
        surface->SetErasedShare(c.at);
        EXPECT_EQ(count, 0);  // input off: ignored
        surface->SetInputEnabled(true);
        // The share already stands at c.at from the ignored call, so it goes back first to make
        // the next line a real crossing.
        surface->SetErasedShare(c.below);
        surface->SetErasedShare(c.at);
        EXPECT_EQ(count, 1);
        surface->SetErasedShare(c.below);
        surface->SetErasedShare(c.at);
        EXPECT_EQ(count, 1);  // once only
    }
}

TEST_F(ScratchHelpersTest, CardHelperTurnsTheCardIntoADrawingCardTwoFramesAfterStart) {
    auto* card = MakeCard();
    auto* helper = card->AddComponent<StepSystem::custom::ScratchCardHelper>();
    ASSERT_TRUE(coretest::SetField(*helper, "_setToRestoreModeWhenStart", true));
    card->SetActive(true);
    // Step(2) covers frames 1 and 2, so the mode must still be unchanged; the single Step below is
    // frame 3, two after Start.
    Step(2);  // Start in frame 1; two frames later it acts
    EXPECT_EQ(surface->Mode(), ScratchMode::Erase);
    Step();
    EXPECT_EQ(surface->Mode(), ScratchMode::Restore);
    EXPECT_FLOAT_EQ(progress->Progress(), 1);
    EXPECT_TRUE(surface->InputEnabled());  // input untouched

    helper->SetToEraseMode();
    EXPECT_EQ(surface->Mode(), ScratchMode::Erase);
    EXPECT_FLOAT_EQ(progress->Progress(), 0);
    EXPECT_FALSE(surface->InputEnabled());
}

TEST_F(ScratchHelpersTest, TutorialBlinksWhileEnabledAndFreezesWhenDisabled) {
    auto* n = MakeRect("Hint", {0, 0}, {100, 100});
    n->SetActive(false);
    auto* image = n->AddComponent<engine::Image>();
    image->SetAlpha(1);
    n->AddComponent<ScratchCardTutorial>();
    n->SetActive(true);
    // Enabling overrides the alpha of 1 set above, so the blink starts from invisible.
    EXPECT_FLOAT_EQ(image->alpha(), 0);
    Advance(0.5);
    EXPECT_NEAR(image->alpha(), 0.8f, 1e-4);
    Advance(0.25);
    // A value strictly between the two ends of the blink; 0.3 s more would move it if the blink
    // were still running.
    float mid = image->alpha();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 0.8f);
    n->SetActive(false);
    Advance(0.3);
    EXPECT_FLOAT_EQ(image->alpha(), mid);
}

}  // namespace
