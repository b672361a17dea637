// The tool-sound replay forms and the looping hand that the interactive monster steps share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "game/core/monster/LoopingHand.h"
#include "game/core/monster/MonsterStepHelpers.h"
#include "game/core/monster/ToolSoundCountDown.h"
#include "game/core/monster/ToolSoundCountUp.h"
#include "game/core/monster/ToolSoundNextPlay.h"
#include "platform/device/Device.h"
#include "tests/game/core/monster/MonsterEnv.h"

namespace {

// The length of one hand-fed tick. A replay can only land on a tick, so the time checks below
// allow 1.5 of them.
constexpr float kDt = 1.0f / 60;

class StepConventionsTest : public monstertest::MonsterEnv {
protected:
    void Boot() {
        ASSERT_TRUE(BootToLobby(monstertest::RecordingLevel({{}})));
        // Booting may have recorded sounds, so the recorder is emptied here and counts begin with
        // the test.
        engine::AudioRecorder::Clear();
        // The vibration records are kept rather than cleared, so Vibrations() subtracts this
        // starting size.
        vibrationsBefore = platform::Device::StandIns().vibration.Records().size();
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        // Counts Play calls only; a one-shot would not show up here.
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == "audio/" + clip) ++n;
        return n;
    }
    int Vibrations() const {
        return static_cast<int>(platform::Device::StandIns().vibration.Records().size() - vibrationsBefore);
    }
    std::size_t vibrationsBefore = 0;
};

// Working frames counted until each replay; the sound and the first vibration come on the first
// working frame, a released and retaken tool restarts at once.
TEST_F(StepConventionsTest, ToolSoundReplayForms) {
    Boot();
    const AudioType sound = AudioType::Sheep_Fan;
    const float clip = MonsterStepHelpers::ClipLength(sound);
    ASSERT_GT(clip, 0.1f);

    ToolSoundCountDown down(sound, 0.2f);
    down.Start();
    down.Tick(kDt);
    EXPECT_EQ(Plays("Sheep_Fan"), 1);
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_FLOAT_EQ(down.SoundTimer(), clip + 0.2f);
    // The tick above was already the first working frame, so the time waited is frames - 1 ticks.
    // The cap of 10000 ends the loop if no replay ever comes, and the check after it then fails.
    int frames = 1;
    while (Plays("Sheep_Fan") < 2 && frames < 10000) down.Tick(kDt), ++frames;
    EXPECT_NEAR((frames - 1) * kDt, clip + 0.2f, 1.5f * kDt);
    // One vibration on the first frame and then one per 0.3 s. A wait of 1.3 s, for example, gives
    // 1 + 4 = 5, and 4 to 6 pass because rounding to frames can shift the last one.
    EXPECT_NEAR(Vibrations(), 1 + static_cast<int>((frames - 1) * kDt / 0.3f), 1);
    down.Start();  // held again: at once
    down.Tick(kDt);
    EXPECT_EQ(Plays("Sheep_Fan"), 3);

    engine::AudioRecorder::Clear();
    ToolSoundCountUp up(sound, 0.1f, false);
    up.PickUp();
    up.Tick(kDt);
    EXPECT_EQ(Plays("Sheep_Fan"), 1);
    // This form counts from zero up to the wait, where the count-down form is loaded with the
    // wait. The timer reads 0 on the frame that plays, so the loop below starts counting from 0
    // frames, not 1.
    EXPECT_FLOAT_EQ(up.Timer(), 0);
    frames = 0;
    while (Plays("Sheep_Fan") < 2 && frames < 10000) up.Tick(kDt), ++frames;
    EXPECT_NEAR(frames * kDt, clip + 0.1f, 1.5f * kDt);

    engine::AudioRecorder::Clear();
    ToolSoundNextPlay next(sound);
    // This form takes the current time, not a frame length. It plays at 1.0 and sets its next play
    // to 1.0 + clip, so the call half a clip later stays silent.
    next.Tick(1.0);
    next.Tick(1.0 + clip * 0.5);
    EXPECT_EQ(Plays("Sheep_Fan"), 1);
    EXPECT_DOUBLE_EQ(next.NextPlayTime(), 1.0 + clip);
    next.Tick(1.0 + clip + 0.01);
    EXPECT_EQ(Plays("Sheep_Fan"), 2);
}

TEST_F(StepConventionsTest, LoopingHandRestartsFromItsStartAndStopsWithItsTweens) {
    Boot();
    engine::Node* hand = UIManager::Instance()->GetNode().Parent()->CreateChild("Hand");
    hand->SetActive(false);
    LoopingHand loop;
    loop.SetHand(&hand->Transform());
    loop.Show({100, 100}, {500, 100}, 1.0f);
    EXPECT_TRUE(loop.IsShown());
    EXPECT_FLOAT_EQ(hand->Transform().position().x, 100);
    harness->StepSeconds(1.5);  // second pass, half way
    // The wide range holds for many kinds of easing. A hand that had stopped after its first 1 s
    // pass would stand at 500 and fail the upper bound.
    EXPECT_GT(hand->Transform().position().x, 150);
    EXPECT_LT(hand->Transform().position().x, 450);
    loop.Hide();
    EXPECT_FALSE(loop.IsShown());
    EXPECT_FALSE(engine::Tween::IsTweening(&hand->Transform()));
    // Showing again after a hide must put the hand back at 100, not continue from where the hide
    // caught it.
    loop.Show({100, 100}, {500, 100}, 1.0f);
    EXPECT_FLOAT_EQ(hand->Transform().position().x, 100);
}

}  // namespace
