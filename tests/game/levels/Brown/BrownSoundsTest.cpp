// The Brown level's sound pieces through the level's sound controller: the claw button's click at
// once and the claw 1.5 s later, and the final sound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/data/Templates.h"
#include "game/levels/Brown/PlaySoundFinal.h"
#include "game/levels/Brown/Step2Claw.h"
#include "tests/game/core/CoreScene.h"

namespace {

// The root carries the one AudioSource, and the three sounds and the two tested pieces hang below
// it. The pieces reach their sounds through "@/" paths, so renaming a child means changing the
// path that names it.
const char* kSounds = R"({ "name": "BrownSounds",
  "components": [
    { "type": "AudioSource" },
    { "type": "MorviTransform.SoundController", "_sounds": [] } ],
  "children": [
    { "name": "Click", "components": [ { "type": "MorviSound", "_sound": "browntest/click", "_soundType": "Rewind" } ] },
    { "name": "Claw", "components": [ { "type": "MorviSound", "_sound": "browntest/claw", "_soundType": "Rewind" } ] },
    { "name": "Final", "components": [ { "type": "MorviSound", "_sound": "browntest/final", "_soundType": "Rewind" } ] },
    { "name": "Step2", "components": [ { "type": "MorviTransform.Brown.Step2Claw", "_soundClickClaw": "@/Click", "_soundClaw": "@/Claw" } ] },
    { "name": "Ending", "components": [ { "type": "MorviTransform.Brown.PlaySoundFinal", "_finalSound": "@/Final" } ] } ] })";

using Clips = std::vector<std::string>;

class BrownSoundsTest : public coretest::CoreScene {
protected:
    void SetUp() override {
        CoreScene::SetUp();
        engine::Assets::EnsureLoaded();
        for (const char* clip : {"browntest/click", "browntest/claw", "browntest/final"})
            engine::Assets::AddSound({clip, 0.05f, 700.0f, "", ""});
        engine::Templates::Register("brown-test/Sounds", kSounds, "Brown sounds (test)");
        root = engine::Templates::Instantiate("brown-test/Sounds", canvasNode);
        ASSERT_NE(root, nullptr);
        source = root->GetComponent<engine::AudioSource>();
        Step();
        // Cleared after the first step, so whatever start-up recorded is dropped and Played()
        // reports only what the test itself triggers.
        engine::AudioRecorder::Clear();
    }
    // Clips in the order they were started, counting only Play calls on the root's own source; a
    // sound played through another source would be missing here and fail the comparison.
    Clips Played() {
        Clips out;
        for (const auto& c : engine::AudioRecorder::Calls())
            if (c.source == source->Id() && c.kind == engine::AudioCallKind::Play) out.push_back(c.clip);
        return out;
    }

    engine::Node* root = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(BrownSoundsTest, ClawClickNowAndClawOneAndAHalfSecondsLater) {
    struct Row {
        const char* name;
        double wait;
        Clips played;
    };
    // The two waits bracket the 1.5 s delay by 0.1 s on each side: at 1.4 s the list still holds
    // the click alone, at 1.6 s the claw has joined it.
    const Row rows[] = {
        {"just before the claw", 1.4, {"browntest/click"}},
        {"the claw after 1.5 s", 1.6, {"browntest/click", "browntest/claw"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row needs a fresh scene and an empty recorder: the first row stops 0.1 s before its
        // claw, which could otherwise sound during the next row.
        TearDown();
        SetUp();
        root->Find("Step2")->GetComponent<MorviTransform::Brown::Step2Claw>()->OnCLickClaw();
        // Checked before time advances, so the click has to come from within the call itself.
        EXPECT_EQ(Played(), Clips{"browntest/click"});
        Advance(r.wait);
        // The list is cumulative, so this also proves that the click is not repeated.
        EXPECT_EQ(Played(), r.played);
    }
}

TEST_F(BrownSoundsTest, FinalSoundPlays) {
    root->Find("Ending")->GetComponent<MorviTransform::Brown::PlaySoundFinal>()->OnPlaySoundFinal();
    EXPECT_EQ(Played(), Clips{"browntest/final"});
}

}  // namespace
