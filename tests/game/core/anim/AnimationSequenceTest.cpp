// Animation-and-sound sequences on a test character: which sounds and vibrations each kind gives
// per "sound" event, when OnComplete comes, the real-time delay of a sequence, and the weakly
// held current character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "game/core/anim/AfterShowMaze.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/core/anim/MorviAnimationCustom.h"
#include "game/core/anim/MorviAnimationWithSound.h"
#include "game/core/anim/MorviAnimations.h"
#include "game/shell/audio/VibrationManager.h"
#include "game/shell/data/DataUser.h"
#include "platform/device/Device.h"
#include "tests/game/core/CoreScene.h"

namespace {

// "four" carries four "sound" events, one "sound2" and one "other"; "idle" one "sound".
const char* kSequences = R"({ "name": "Sequences",
  "components": [
    { "type": "AudioSource" },
    { "type": "MorviTransform.SoundController", "_sounds": [] } ],
  "children": [
    { "name": "Character", "components": [ { "type": "Spine.Unity.SkeletonGraphic", "skeletonDataAsset": "core-test-seq" } ] },
    { "name": "S1", "components": [ { "type": "MorviSound", "_sound": "coretest/s1", "_soundType": "Rewind" } ] },
    { "name": "S2", "components": [ { "type": "MorviSound", "_sound": "coretest/s2", "_soundType": "Rewind" } ] },
    { "name": "S3", "components": [ { "type": "MorviSound", "_sound": "coretest/s3", "_soundType": "Rewind" } ] },
    { "name": "WithSound", "components": [ { "type": "MorviAnimationWithSound", "_animationName": "four", "_sounds": ["@/S1", "@/S2", "@/S3"] } ] },
    { "name": "AfterMaze", "components": [ { "type": "AfterShowMaze", "_animationName": "four", "_sounds": ["@/S1", "@/S2", "@/S3"] } ] },
    { "name": "Looped", "components": [ { "type": "MorviAnimation", "_animationName": "cycle", "_loop": true } ] },
    { "name": "BothKeys", "components": [ { "type": "MorviAnimationCustom", "_character": "@/Character", "_animationName": "four",
                                            "_keySound1": "sound", "_keySound2": "sound", "_soundKey1": "@/S1", "_soundKey2": "@/S2" } ] },
    { "name": "NoSecond", "components": [ { "type": "MorviAnimationCustom", "_character": "@/Character", "_animationName": "four",
                                            "_isPlayKeySound2": false, "_soundKey1": "@/S1", "_soundKey2": "@/S2" } ] },
    { "name": "SecondOnly", "components": [ { "type": "MorviAnimationCustom", "_character": "@/Character", "_animationName": "four",
                                              "_isPlayKeySound1": false, "_soundKey1": "@/S1", "_soundKey2": "@/S2" } ] },
    { "name": "Chain", "components": [ { "type": "MorviAnimations", "_animationNames": ["a", "b", "idle"], "_isEndedWithIdle": true,
                                         "_delay": 1, "_sounds": ["@/S1", "@/S2"] } ] } ] })";

// Builds the sequences of the template above around one test skeleton with known event times, so
// each test can step a fixed number of frames and compare the recorded clips, vibrations and
// completion times with numbers worked out by hand.
class AnimationSequenceTest : public coretest::CoreScene {
protected:
    // The order matters: clips and skeleton enter the catalogue before the template that names
    // them is instantiated, and the managers exist before any sequence plays. The recorders are
    // emptied last, so every test starts from a blank record.
    void SetUp() override {
        CoreScene::SetUp();
        engine::Assets::EnsureLoaded();
        for (const char* clip : {"coretest/s1", "coretest/s2", "coretest/s3"})
            engine::Assets::AddSound({clip, 0.05f, 700.0f, "", ""});
        engine::SkeletonData data;
        data.name = "core-test-seq";
        data.skins = {"default"};
        auto anim = [](std::string name, float duration, std::vector<engine::EventData> events = {}) {
            engine::AnimationData a;
            a.name = std::move(name);
            a.duration = duration;
            a.events = std::move(events);
            return a;
        };
        // "four" has its "sound" events at 0.1, 0.3, 0.5 and 0.7 s, one more than the three sounds
        // of the lists, so the last finds nothing. "sound2" and "other" lie between them to show
        // that events are told apart by name. "a" likewise has three events for the two sounds of
        // the chain.
        data.animations = {anim("four", 1.0f,
                                {{"sound", 0.1f},
                                 {"other", 0.2f},
                                 {"sound", 0.3f},
                                 {"sound2", 0.4f},
                                 {"sound", 0.5f},
                                 {"sound", 0.7f}}),
                           anim("cycle", 0.5f),
                           anim("a", 0.5f, {{"sound", 0.1f}, {"sound", 0.2f}, {"sound", 0.3f}}),
                           anim("b", 0.5f, {{"sound", 0.2f}}), anim("idle", 1.0f, {{"sound", 0.5f}})};
        engine::Assets::AddSkeleton(data);
        DataManager* dm = AddDataManager();
        // The tests count vibrations, so the user's switch is turned on before the vibration
        // manager is initialised.
        dm->GetData<DataUser>()->SetVibration(true);
        scene->CreateRoot("VibrationManager")->AddComponent<VibrationManager>()->OnInit();
        engine::Templates::Register("core-test/Sequences", kSequences, "Sequences (test)");
        root = engine::Templates::Instantiate("core-test/Sequences", canvasNode);
        ASSERT_NE(root, nullptr);
        character = root->Find("Character")->GetComponent<engine::SkeletonView>();
        // A static shared by the sequences that name no _character in the template: WithSound,
        // AfterMaze, Looped and Chain. The custom ones are given the same character by path.
        MorviAnimation::Character = character;
        source = root->GetComponent<engine::AudioSource>();
        // One frame runs before the recorders are cleared, so that whatever the scene does in its
        // first frame is not counted in a test.
        Step();
        engine::AudioRecorder::Clear();
        platform::Device::StandIns().vibration.Reset();
    }
    // The clips the sequence source was asked to play, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        // Calls of other sources and calls that are not Play are skipped, which keeps the list to
        // what the sequences started.
        for (const auto& c : engine::AudioRecorder::Calls())
            if (c.source == source->Id() && c.kind == engine::AudioCallKind::Play) out.push_back(c.clip);
        return out;
    }
    std::vector<int> Vibrations() {
        std::vector<int> out;
        for (const auto& r : platform::Device::StandIns().vibration.Records()) out.push_back(r.milliseconds);
        return out;
    }
    // The path must name an existing child of root, because the found node is used without a
    // check.
    template <class T>
    T* Get(const char* path) {
        return root->Find(path)->GetComponent<T>();
    }

    // Plain pointers into the scene, which owns the nodes; character dangles once a test destroys
    // its node, so such a test reads the weak MorviAnimation::Character instead.
    engine::Node* root = nullptr;
    engine::SkeletonView* character = nullptr;
    engine::AudioSource* source = nullptr;
};

using Clips = std::vector<std::string>;
const Clips kThreeSounds{"coretest/s1", "coretest/s2", "coretest/s3"};

TEST_F(AnimationSequenceTest, SoundListsAreUsedUpByTheSoundEvents) {
    struct Case {
        const char* path;
        std::vector<int> vibrations;
        double completeAfter;  // seconds after the animation's end
    };
    // Both play the same animation and sounds. AfterMaze adds a 50 ms vibration to each sound
    // played, so three and not four, and completes half a second after the animation's end.
    const Case cases[] = {
        {"WithSound", {}, 0.0},
        {"AfterMaze", {50, 50, 50}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The recorders gather across cases, so each case empties them first.
        engine::AudioRecorder::Clear();
        platform::Device::StandIns().vibration.Reset();
        auto* seq = Get<MorviAnimationWithSound>(c.path);
        double completedAt = -1;
        seq->OnComplete.AddListener([&] { completedAt = engine::Time::time(); });
        const double start = engine::Time::time();
        seq->Play();
        // 1.02 s comes to 61 frames, just past the end of the 1 s animation. The further 0.6 s
        // reaches about 1.62 s, enough for the completion at 1.5 s of the slower case. The
        // tolerance of 0.02 s is a little over one frame.
        Advance(1.02);
        EXPECT_EQ(Played(), kThreeSounds) << "the fourth sound event finds the list empty";
        EXPECT_EQ(Vibrations(), c.vibrations);
        EXPECT_EQ(seq->SoundsLeft(), 0u);
        Advance(0.6);
        ASSERT_GE(completedAt, 0);
        EXPECT_NEAR(completedAt - start, 1.0 + c.completeAfter, 0.02);

        // A second play has no sounds left.
        engine::AudioRecorder::Clear();
        seq->Play();
        Advance(1.1);
        EXPECT_TRUE(Played().empty());
    }
}

// At 1.2 s the animation has ended but the half-second wait runs until 1.5 s. The node is
// destroyed inside that wait, and the last 0.6 s carries the clock past the moment when completion
// would have come.
TEST_F(AnimationSequenceTest, AfterShowMazeNeverCompletesOnceDestroyedDuringItsWait) {
    auto* seq = Get<AfterShowMaze>("AfterMaze");
    int completed = 0;
    seq->OnComplete.AddListener([&] { ++completed; });
    seq->Play();
    Advance(1.2);
    engine::Destroy(root->Find("AfterMaze"));
    Advance(0.6);
    EXPECT_EQ(completed, 0);
}

// Unlike the list sequences, these tie a fixed sound to an event name, so the same clip returns at
// every matching event. With both keys set to "sound", four events give 4 x 2 = 8 clips and 8
// vibrations.
TEST_F(AnimationSequenceTest, CustomKeysPlayFixedSoundsWithVibration) {
    struct Case {
        const char* path;
        Clips played;
        std::size_t vibrations;
    };
    const Clips both{"coretest/s1", "coretest/s2"};
    const Case cases[] = {
        // Each "sound" event plays both sounds and vibrates twice; nothing is used up.
        {"BothKeys", {both[0], both[1], both[0], both[1], both[0], both[1], both[0], both[1]}, 8},
        // "sound2" ignored with its switch off.
        {"NoSecond", {both[0], both[0], both[0], both[0]}, 4},
        // Only the "sound2" event.
        {"SecondOnly", {both[1]}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::AudioRecorder::Clear();
        platform::Device::StandIns().vibration.Reset();
        int completed = 0;
        auto* seq = Get<MorviAnimationCustom>(c.path);
        seq->OnComplete.AddListener([&] { ++completed; });
        seq->Play();
        Advance(1.05);
        EXPECT_EQ(Played(), c.played);
        // The count constructor gives that many entries of 50 ms, one for each clip played.
        EXPECT_EQ(Vibrations(), std::vector<int>(c.vibrations, 50));
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(AnimationSequenceTest, LoopedAnimationCompletesEveryCycle) {
    auto* seq = Get<MorviAnimation>("Looped");
    int completed = 0;
    seq->OnComplete.AddListener([&] { ++completed; });
    seq->Play();
    // The 0.5 s cycle ends at 0.5, 1.0 and 1.5 s; stopping at 1.55 s leaves the fourth end, at 2.0
    // s, out of the count.
    Advance(1.55);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string("cycle"), true));
}

// Game time runs at a quarter of real time here, which separates the two clocks: the delay follows
// real time, the animations game time. Time is therefore measured with unscaledTime.
TEST_F(AnimationSequenceTest, ChainStartsAfterItsRealTimeDelayAndWatchesItsFirstAnimation) {
    auto* chain = Get<MorviAnimations>("Chain");
    double completedAt = -1;
    chain->OnComplete.AddListener([&] { completedAt = engine::Time::unscaledTime(); });
    engine::Time::SetTimeScale(0.25f);
    Step();
    const double start = engine::Time::unscaledTime();
    chain->Play();
    Advance(0.95);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation().first, "") << "still waiting";
    Advance(0.1);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation().first, "a")
        << "one real second, though game time runs slow";
    Advance(2.1);
    // "a" lasts 0.5 s of game time, which is 0.5 / 0.25 = 2 real seconds, so with the 1 s delay it
    // ends about 3 s after Play. The steps so far add up to about 3.15 s.
    EXPECT_NEAR(completedAt - start, 1.0 + 0.5 / 0.25, 0.05) << "OnComplete marks the end of a";
    engine::Time::SetTimeScale(1);
    // At normal speed "b" needs less than its 0.5 s to finish, so by the end of this second the
    // chain has moved on to the looping "idle".
    Advance(1.0);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string("idle"), true));
    // Only the first animation's events play sounds: its three events use up the two sounds.
    EXPECT_EQ(Played(), (Clips{"coretest/s1", "coretest/s2"}));
    EXPECT_TRUE(Vibrations().empty());
}

// Destroyed halfway through its 1 s delay, then stepped to 1.5 s; the empty animation name shows
// that the pending start went with the node.
TEST_F(AnimationSequenceTest, ChainDestroyedBeforeItsDelayNeverStarts) {
    Get<MorviAnimations>("Chain")->Play();
    Advance(0.5);
    engine::Destroy(root->Find("Chain"));
    Advance(1.0);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation().first, "");
}

TEST_F(AnimationSequenceTest, APlayOnAGoneCharacterDoesNothing) {
    // Capturing starts before the character goes, so errors from the destruction itself count as
    // well as those from the plays.
    engine::LogCapture logs;
    engine::Destroy(root->Find("Character"));
    Step();
    EXPECT_EQ(MorviAnimation::Character.Get(), nullptr) << "held weakly: the gone character reads as none";
    for (const char* path : {"WithSound", "AfterMaze", "Looped"}) Get<MorviAnimation>(path)->Play();
    Get<MorviAnimations>("Chain")->Play();
    // 1.5 s outlasts the chain's 1 s delay, so its delayed start also meets the missing character.
    Advance(1.5);
    EXPECT_EQ(MorviAnimation::GetCurrentAnimation(), std::make_pair(std::string(), false));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
