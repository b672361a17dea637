/*
 * Drives a scratch card built from a fixture template and checks when it completes, how it takes
 * input and when its sound plays. Progress reaches the tool in two ways: straight through
 * OnScracth, or by changing the surface's erased share, which notifies the tool. An erase card
 * works upwards to 0.95, while a restore card starts filled and works down to 0.05. The mode has
 * to be set before the first frame, since the card's start reads it, and input stays off until
 * SetActiveScratch turns it on.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "game/core/scratch/ScratchCardTool.h"
#include "game/shell/audio/SoundController.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using engine::ScratchManager;
using engine::ScratchMode;
using engine::ScratchSurface;
using MorviTransform::ScratchCardTool;

namespace {

class ScratchCardToolTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Assets::EnsureLoaded();
        // The sound lasts 0.3 s, a length the replay test relies on when it waits for the sound to
        // end.
        engine::Assets::AddSound({"core/scratch", 0.3f, 520.0f, "", ""});
        coretest::RegisterFixtureTemplate("core/ScratchCard", "ScratchCard.json");
        AddDataManager();
        engine::AudioRecorder::Clear();
    }
    // Builds the card; `restore` and `playSound` are set before the card starts.
    void Build(bool restore = false, bool playSound = true) {
        engine::Node* root = engine::Templates::Instantiate("core/ScratchCard", canvasNode);
        ASSERT_NE(root, nullptr);
        card = root->Find("Card");
        tool = card->GetComponent<ScratchCardTool>();
        surface = card->GetComponent<ScratchSurface>();
        manager = card->GetComponent<ScratchManager>();
        sound = root->Find("Sound")->GetComponent<MorviTransform::SoundController>();
        // Set after the card is built but before a frame runs, because Start applies the mode to
        // the manager and the surface.
        ASSERT_TRUE(coretest::SetField(*tool, "_isRestoreMode", restore));
        ASSERT_TRUE(coretest::SetField(*tool, "_isPlaySound", playSound));
        // Adds to the counter and does not reset it, so a test that builds several cards has to
        // zero it for each.
        tool->OnScratchComplete.Add([this] { ++completions; });
        Step(2);  // Start, then the restore card's two end-of-frame waits
    }
    int ScratchPlays() const {
        int n = 0;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == "core/scratch") ++n;
        return n;
    }
    int Stops() const {
        return static_cast<int>(engine::AudioRecorder::Calls(engine::AudioCallKind::Stop).size());
    }
    // True only when the manager and the surface both accept input; either one being off makes it
    // false.
    bool InputOn() const { return manager->InputEnabled() && surface->InputEnabled(); }

    engine::Node* card = nullptr;
    ScratchCardTool* tool = nullptr;
    ScratchSurface* surface = nullptr;
    ScratchManager* manager = nullptr;
    MorviTransform::SoundController* sound = nullptr;
    int completions = 0;
};

TEST_F(ScratchCardToolTest, CompletionThresholds) {
    struct Case {
        const char* what;
        bool restore;
        float progress;
        bool completes;
    };
    // The threshold is 0.95 and belongs to the completed side. An erase card completes from 0.95
    // up, so 0.949 is too little. A restore card completes from 1 - 0.95 = 0.05 down, so 0.06 is
    // too much.
    const Case cases[] = {
        {"erase just below", false, 0.949f, false},
        {"erase at the threshold", false, 0.95f, true},
        {"erase past it", false, 1.0f, true},
        {"restore just above", true, 0.06f, false},
        {"restore at 1 - threshold", true, 0.05f, true},
        {"restore at zero", true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        completions = 0;
        Build(c.restore);
        tool->SetActiveScratch(true);
        // Only the tool is told about this progress; the surface itself is left as Build made it.
        tool->OnScracth(c.progress);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tool->IsScratchCompleted(), c.completes);
        EXPECT_EQ(InputOn(), !c.completes);
        // An erase card hides with the rest of its picture; a restore card shows its whole picture.
        EXPECT_EQ(card->ActiveSelf(), !(c.completes && !c.restore));
        if (c.completes && c.restore) {
            // Build left the restore surface filled at 1, so a 0 here can only come from the
            // completion clearing it.
            EXPECT_FLOAT_EQ(surface->Progress(), 0);
        }
    }
}

TEST_F(ScratchCardToolTest, CompletesOnceThroughTheCardAndIgnoresInputAfterwards) {
    Build();
    EXPECT_FALSE(InputOn());  // off from the start routine on
    tool->SetActiveScratch(true);
    EXPECT_TRUE(InputOn());
    // Goes through the surface, so this also checks that its progress reaches the tool. Half is
    // short of 0.95 and completes nothing.
    surface->SetErasedShare(0.5f);
    EXPECT_EQ(completions, 0);
    surface->SetErasedShare(0.97f);
    // Both values are past the threshold, but the card completed at 0.97, so they must not raise
    // the event again.
    tool->OnScracth(0.98f);
    tool->OnScracth(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(card->ActiveSelf());
    // Turning scratching on again after completion has no effect on input.
    tool->SetActiveScratch(true);
    EXPECT_FALSE(InputOn());
}

TEST_F(ScratchCardToolTest, ARestoreCardCompletesOnceEvenThoughItsClearNotifies) {
    Build(true);
    tool->SetActiveScratch(true);
    surface->SetErasedShare(0.5f);
    // 0.02 is below 0.05 and completes the card. Completing clears the surface to 0, which reports
    // progress once more, and that report must not count as a second completion.
    surface->SetErasedShare(0.02f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(surface->Progress(), 0);
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(card->ActiveSelf());
}

TEST_F(ScratchCardToolTest, RestoreCardStartSequence) {
    // Set up by hand, because Build runs two frames at once and would hide the state between them.
    engine::Node* root = engine::Templates::Instantiate("core/ScratchCard", canvasNode);
    card = root->Find("Card");
    tool = card->GetComponent<ScratchCardTool>();
    surface = card->GetComponent<ScratchSurface>();
    ASSERT_TRUE(coretest::SetField(*tool, "_isRestoreMode", true));
    EXPECT_FLOAT_EQ(tool->PreviousProgress(), 0);
    Step();  // Start: restore mode, previous progress 1, first end-of-frame wait
    EXPECT_FLOAT_EQ(tool->PreviousProgress(), 1);
    EXPECT_EQ(surface->Mode(), ScratchMode::Restore);
    EXPECT_EQ(card->GetComponent<ScratchManager>()->Mode(), ScratchMode::Restore);
    EXPECT_FLOAT_EQ(surface->Progress(), 0);  // not filled yet
    Step();
    EXPECT_FLOAT_EQ(surface->Progress(), 1);  // filled after the second end of frame
    EXPECT_FALSE(tool->IsScratchCompleted());
}

TEST_F(ScratchCardToolTest, ScratchSoundFollowsTheWorkingDirectionAndNeverRestartsWhilePlaying) {
    Build();
    tool->SetActiveScratch(true);
    tool->OnScracth(0.1f);
    EXPECT_FLOAT_EQ(tool->PreviousProgress(), 0.1f);
    EXPECT_EQ(ScratchPlays(), 1);
    EXPECT_FALSE(engine::AudioRecorder::Calls(engine::AudioCallKind::Play).back().clip.empty());
    Step();
    tool->OnScracth(0.2f);  // still sounding: not restarted
    EXPECT_EQ(ScratchPlays(), 1);
    // Progress fell from 0.2 to 0.15, so the tool keeps 0.2 as the value to beat.
    tool->OnScracth(0.15f);  // against the direction: nothing
    EXPECT_FLOAT_EQ(tool->PreviousProgress(), 0.2f);
    Advance(0.4);  // the 0.3 s sound has ended
    EXPECT_FALSE(sound->IsPlaying());
    // The sound is idle now, yet 0.18 is still below the kept 0.2, so nothing plays. The 0.3 that
    // follows is past it and starts the second play.
    tool->OnScracth(0.18f);
    EXPECT_EQ(ScratchPlays(), 1);
    tool->OnScracth(0.3f);
    EXPECT_EQ(ScratchPlays(), 2);
    // The source does not loop, so the sound ends by itself and a new play needs fresh progress.
    EXPECT_FALSE(sound->Source()->loop());
    // Earlier stops may already be recorded, so completion is checked as one more than this count.
    int stops = Stops();
    tool->OnScracth(0.96f);
    EXPECT_EQ(Stops(), stops + 1);  // stopped at completion
}

TEST_F(ScratchCardToolTest, WithoutSoundNothingPlaysOrStopsButProgressIsFollowed) {
    Build(false, false);
    tool->SetActiveScratch(true);
    tool->OnScracth(0.4f);
    EXPECT_FLOAT_EQ(tool->PreviousProgress(), 0.4f);
    int stops = Stops();
    // Completes the card with sound switched off: the completion still counts, but no stop is
    // sent.
    tool->OnScracth(0.99f);
    EXPECT_EQ(ScratchPlays(), 0);
    EXPECT_EQ(Stops(), stops);
    EXPECT_EQ(completions, 1);
}

}  // namespace
