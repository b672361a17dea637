// The level sound controller with its MorviSound players, and the vibration manager.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Templates.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/shell/audio/HapticController.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"
#include "game/shell/audio/VibrationManager.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// Four keyed clips sit on the root next to the one AudioSource, and the child nodes carry
// MorviSound players but no source of their own. The key "hit" is listed twice and "Hit" differs
// only in case, so the lookup tests can tell first-match and case-sensitive behaviour apart. Only
// the Loop child sets _vibrate, and Deep sits one level lower than the others and gives its sound
// type as a number.
const char* kSoundLevel = R"({ "name": "SoundLevel",
  "components": [
    { "type": "AudioSource" },
    { "type": "MorviTransform.SoundController", "_sounds": [
        { "Key": "rub", "Clip": "audio/Nabnab_Brush" },
        { "Key": "hit", "Clip": "audio/Huggy_Hit" },
        { "Key": "Hit", "Clip": "audio/Jumbo_HeadHit" },
        { "Key": "hit", "Clip": "audio/Click" } ] } ],
  "children": [
    { "name": "DontRewind", "components": [ { "type": "MorviSound", "_sound": "audio/Grimace_Transform", "_soundType": "DontRewind" } ] },
    { "name": "Rewind", "components": [ { "type": "MorviSound", "_sound": "audio/Grimace_Transform", "_soundType": "Rewind" } ] },
    { "name": "Loop", "components": [ { "type": "MorviSound", "_sound": "audio/Nabnab_Brush", "_soundType": "Loop", "_vibrate": true } ] },
    { "name": "Group", "children": [
      { "name": "Deep", "components": [ { "type": "MorviSound", "_sound": "audio/Huggy_Hit", "_soundType": 1 } ] } ] } ] })";

// Saved data and the vibration manager as the boot sets them up, plus one level with sounds.
class SoundTest : public ScreensTest {
protected:
    // The order matters: the user data is in the data manager's list before the vibration manager
    // is initialised, because that manager needs the user record to test its switch.
    void SetUp() override {
        ScreensTest::SetUp();
        scene = h->CreateScene("Test");
        auto node = engine::Node::Create("DataManager");
        auto* user = node->CreateChild("DataUser")->AddComponent<DataUser>();
        auto* dm = node->AddComponent<DataManager>();
        dm->gameDatasList.push_back(user);
        scene->Add(std::move(node));
        vibration = scene->CreateRoot("VibrationManager")->AddComponent<VibrationManager>();
        vibration->OnInit();
        engine::Templates::Register("test/SoundLevel", kSoundLevel, "SoundLevel (test)");
        level = h->Instantiate("test/SoundLevel", nullptr);
        ASSERT_NE(level, nullptr);
        controller = level->GetComponent<MorviTransform::SoundController>();
        source = controller->Source();
        Step();
        // Drops whatever setup recorded, so a test that compares the whole call list starts from
        // an empty one.
        engine::AudioRecorder::Clear();
    }
    DataUser* User() { return DataManager::Instance()->GetData<DataUser>(); }
    // The path is relative to the level root, with slashes for deeper nodes, such as "Group/Deep".
    // It must name an existing node, as the result is dereferenced directly.
    MorviSound* Sound(const char* path) { return level->Find(path)->GetComponent<MorviSound>(); }
    // The clip calls the level's source received: "Play <clip>", "Stop".
    std::vector<std::string> SourceCalls() {
        // Calls of other kinds or from other sources are skipped and the order is kept, so a test
        // can compare the complete sequence, including calls that must not be there.
        std::vector<std::string> out;
        for (const auto& c : engine::AudioRecorder::Calls())
            if (c.source == source->Id() &&
                (c.kind == engine::AudioCallKind::Play || c.kind == engine::AudioCallKind::Stop))
                out.push_back(c.kind == engine::AudioCallKind::Stop ? "Stop" : "Play " + c.clip);
        return out;
    }
    // This is a running total, not the number since the last check: a sound that does not vibrate
    // leaves it unchanged.
    std::size_t VibrationCount() { return platform::Device::StandIns().vibration.Records().size(); }

    engine::Scene* scene = nullptr;
    VibrationManager* vibration = nullptr;
    engine::Node* level = nullptr;
    MorviTransform::SoundController* controller = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(SoundTest, MorviSoundModes) {
    struct Case {
        const char* node;
        std::vector<std::string> calls;  // after two plays 0.5 s apart while the 2 s clip sounds
        bool loop;
    };
    // DontRewind stops the source before each play, so two plays give four calls. Rewind ignores
    // the second play while its clip still sounds, which leaves one call. Loop plays twice without
    // a stop and sets the loop flag.
    const Case cases[] = {
        {"DontRewind",
         {"Stop", "Play audio/Grimace_Transform", "Stop", "Play audio/Grimace_Transform"},
         false},
        {"Rewind", {"Play audio/Grimace_Transform"}, false},
        {"Loop", {"Play audio/Nabnab_Brush", "Play audio/Nabnab_Brush"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Stopping comes before clearing, since the stop is itself recorded. Without it the Rewind
        // case would find the same clip still running from the DontRewind case and play nothing.
        controller->Stop();
        engine::AudioRecorder::Clear();
        Sound(c.node)->Play();
        StepRealSeconds(0.5);
        Sound(c.node)->Play();
        EXPECT_EQ(SourceCalls(), c.calls);
        EXPECT_EQ(source->loop(), c.loop);
        EXPECT_TRUE(source->isPlaying());
    }
    // DontRewind restarted its clip; Rewind kept the running one.
    controller->Stop();
    Sound("DontRewind")->Play();
    StepRealSeconds(0.5);
    Sound("DontRewind")->Play();
    // The position tells a restart from a clip left running: after half a second it is back near 0
    // here, but past 0.4 for Rewind below.
    EXPECT_LT(source->time(), 0.1f);
    controller->Stop();
    Sound("Rewind")->Play();
    StepRealSeconds(0.5);
    Sound("Rewind")->Play();
    EXPECT_GT(source->time(), 0.4f);
    // Once the clip has ended, Rewind plays it again.
    StepRealSeconds(2.0);
    engine::AudioRecorder::Clear();
    // The clip lasts 2 s and has had 0.5 + 2.0 = 2.5 s, so it is over and Rewind no longer has a
    // running clip to keep.
    Sound("Rewind")->Play();
    EXPECT_EQ(SourceCalls(), (std::vector<std::string>{"Play audio/Grimace_Transform"}));
    // The controller is found on a parent further up.
    EXPECT_EQ(Sound("Group/Deep")->Controller(), controller);
}

TEST_F(SoundTest, MorviSoundVibratesOnlyWithTheSwitchAndStillSounds) {
    // The vibration switch must not mute the sound: the clip plays while the vibration count stays
    // at 0.
    User()->SetVibration(false);
    Sound("Loop")->Play();
    EXPECT_EQ(VibrationCount(), 0u);
    EXPECT_TRUE(source->isPlaying());
    User()->SetVibration(true);
    Sound("Loop")->Play();
    ASSERT_EQ(VibrationCount(), 1u);
    EXPECT_EQ(platform::Device::StandIns().vibration.Records()[0].milliseconds, 100);
    Sound("Rewind")->Play();
    EXPECT_EQ(VibrationCount(), 1u) << "no _vibrate";
}

TEST_F(SoundTest, KeysAreExactAndAMissingKeyIsLoggedOnlyWhenSoundIsOn) {
    // Both "audio/Huggy_Hit" and "audio/Click" are listed under this key; the earlier entry is
    // taken.
    controller->Play("hit");
    EXPECT_EQ(source->clip().name(), "audio/Huggy_Hit") << "the first entry of a key";
    controller->Play("Hit");
    EXPECT_EQ(source->clip().name(), "audio/Jumbo_HeadHit") << "case-sensitive";
    EXPECT_TRUE(controller->IsPlaying());

    // With sound off, Play returns before the lookup, so even an unknown key leaves no log line.
    // The same call with sound on logs an error and leaves the previous clip on the source.
    User()->SetSound(false);
    controller->Play("nothing");
    EXPECT_FALSE(h->Logs().Contains("Sound with key nothing not found")) << "not even looked up";
    User()->SetSound(true);
    controller->Play("nothing");
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "Sound with key nothing not found"));
    EXPECT_EQ(source->clip().name(), "audio/Jumbo_HeadHit") << "nothing new played";
}

TEST_F(SoundTest, SwitchingSoundOffStopsALoopAtOnceAndOnDoesNotRestartIt) {
    controller->Play("rub", true);
    ASSERT_TRUE(source->isPlaying());
    // The controller reacts inside this call: no frame is stepped before the checks. The loop flag
    // is cleared along with the playback.
    User()->SetSound(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->loop());
    User()->SetSound(true);
    Step();
    EXPECT_FALSE(source->isPlaying());
    // A disabled controller no longer listens.
    controller->Play("rub", true);
    // Listening depends on the component being enabled, so the loop started just before keeps
    // running when the switch goes off.
    controller->SetEnabled(false);
    User()->SetSound(false);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, StopSoundOnlyStopsTheClipOfItsKey) {
    controller->Play("rub", true);
    // "hit" resolves to a different clip from the one on the source, so nothing stops. The
    // matching key below stops playback and also empties the source's clip.
    controller->StopSound("hit");
    EXPECT_TRUE(source->isPlaying());
    controller->StopSound("rub");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->clip());
}

TEST_F(SoundTest, PlayDelayCountsRealTimeAndDiesWithTheLevel) {
    // A time scale of 0 freezes game time, so the delayed sound can only arrive if the delay
    // counts real time.
    engine::Time::SetTimeScale(0);
    Step();
    controller->PlayDelay("hit", 1.0f);
    StepRealSeconds(0.9);
    EXPECT_TRUE(SourceCalls().empty());
    // 0.9 + 0.2 = 1.1 real seconds, just past the delay of 1.0.
    StepRealSeconds(0.2);
    EXPECT_EQ(SourceCalls(), (std::vector<std::string>{"Play audio/Huggy_Hit"})) << "after one real second";
    engine::Time::SetTimeScale(1);

    // Destroying a level kills its "GAMEPLAY" calls.
    engine::AudioRecorder::Clear();
    controller->PlayDelay("hit", 0.5f);
    // The pending delay carries this tag, so killing the tag cancels it although the controller
    // still exists.
    engine::Tween::Kill("GAMEPLAY");
    StepRealSeconds(1.0);
    EXPECT_TRUE(SourceCalls().empty());
    // And a controller destroyed another way plays nothing either.
    controller->PlayDelay("hit", 0.5f);
    engine::Destroy(level);
    StepRealSeconds(1.0);
    // The source went with the level, so this asks the recorder for plays from any source instead
    // of using SourceCalls, which reads the source's id.
    EXPECT_TRUE(engine::AudioRecorder::Calls(engine::AudioCallKind::Play).empty());
}

TEST_F(SoundTest, DelayPlayWaitsGameTimeAndIsBoundToItsComponent) {
    engine::Time::SetTimeScale(0);
    Step();
    Sound("Rewind")->DelayPlay(1.0f);
    // Twice the delay passes in real time, yet none of it counts while the scale is 0. The sound
    // comes only after a second of game time.
    StepRealSeconds(2.0);
    EXPECT_TRUE(SourceCalls().empty()) << "game time stands still";
    engine::Time::SetTimeScale(1);
    Step();
    StepSeconds(1.0);
    EXPECT_EQ(SourceCalls(), (std::vector<std::string>{"Play audio/Grimace_Transform"}));

    controller->Stop();
    engine::AudioRecorder::Clear();
    Sound("Group/Deep")->DelayPlay(0.5f);
    // Only the component is destroyed; its node, the controller and the source remain. The silence
    // therefore shows that the wait belongs to the MorviSound itself.
    engine::Destroy(Sound("Group/Deep"));
    StepSeconds(1.0);
    EXPECT_TRUE(SourceCalls().empty());
}

TEST_F(SoundTest, VibrationManagerTagsAndSwitch) {
    struct Case {
        const char* name;
        bool on;
        bool delayed;
        // A null pointer here means the call leaves the tag out and gets the default, while an
        // empty string is passed on as an explicit "no tag".
        const char* tag;
        bool leaveLevel;  // "GAMEPLAY" killed during the delay
        bool frozen;      // time scale 0
        int vibrations;
    };
    // The three "level left" rows differ only in their tag: the default one is cancelled with the
    // level, while the untagged and the differently tagged ones still vibrate.
    const Case cases[] = {
        {"at once", true, false, nullptr, false, false, 1},
        {"at once, switch off", false, false, nullptr, false, false, 0},
        {"delayed, default tag", true, true, nullptr, false, false, 1},
        {"delayed, default tag, level left", true, true, nullptr, true, false, 0},
        {"delayed, untagged, level left", true, true, "", true, false, 1},
        {"delayed, own tag, level left", true, true, "OTHER", true, false, 1},
        {"delayed at time scale 0", true, true, nullptr, false, true, 1},
        {"delayed, switch off", false, true, nullptr, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts are compared as totals, so each row needs an empty record. The log capture is
        // likewise created anew for each row.
        platform::Device::StandIns().vibration.Reset();
        engine::LogCapture log;
        User()->SetVibration(c.on);
        if (c.frozen) {
            engine::Time::SetTimeScale(0);
            Step();
        }
        if (!c.delayed) {
            vibration->Vibrate(100);
        } else if (c.tag) {
            vibration->VibrateDelay(100, 0.5f, c.tag);
        } else {
            vibration->VibrateDelay(100, 0.5f);
        }
        if (c.leaveLevel) engine::Tween::Kill("GAMEPLAY");
        if (c.delayed) {
            // 0.45 s is short of the 0.5 s delay, and the 0.6 s below brings the total to 1.05 s.
            // The frozen row passes the same checks, so this delay runs on real time.
            StepRealSeconds(0.45);
            EXPECT_EQ(VibrationCount(), 0u) << "not before the delay";
        }
        StepRealSeconds(0.6);
        EXPECT_EQ(VibrationCount(), static_cast<std::size_t>(c.vibrations));
        // Each vibration writes exactly one Info line, and a refused or cancelled one writes none.
        EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), static_cast<std::size_t>(c.vibrations));
        if (c.vibrations) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Vibrate!"));
        }
        // Puts game time back before the next row, which may not be a frozen one.
        engine::Time::SetTimeScale(1);
        Step();
    }
}

TEST_F(SoundTest, VibrateDelayTestsTheSwitchOnlyAtTheCall) {
    User()->SetVibration(true);
    vibration->VibrateDelay(100, 0.5f);
    // Turning the switch off during the delay does not cancel the request. The opposite case below
    // stays silent, although the switch is on again when the delay would have ended.
    User()->SetVibration(false);
    StepRealSeconds(0.6);
    EXPECT_EQ(VibrationCount(), 1u);
    vibration->VibrateDelay(100, 0.5f);  // asked while off
    User()->SetVibration(true);
    StepRealSeconds(0.6);
    EXPECT_EQ(VibrationCount(), 1u);
}

TEST_F(SoundTest, VibrationBeforeOnInitDoesNothing) {
    // The switch is on, so the missing vibration can only come from the missing initialisation.
    User()->SetVibration(true);
    VibrationManager bare;  // never initialised: no record to test the switch against
    bare.Vibrate(100);
    EXPECT_EQ(VibrationCount(), 0u);
}

TEST_F(SoundTest, HapticControllerWaitsGameTimeAndDiesWithItsObject) {
    User()->SetVibration(true);
    // The component gets a child node of its own, so the test can destroy it without touching the
    // rest of the level.
    auto* haptic = level->CreateChild("Haptic")->AddComponent<MorviTransform::Haptic::HapticController>();
    haptic->OnPlayHaptic(1.0f);
    StepSeconds(0.9);
    EXPECT_EQ(VibrationCount(), 0u);
    StepSeconds(0.2);
    EXPECT_EQ(VibrationCount(), 1u);
    haptic->OnPlayHaptic(1.0f);
    StepSeconds(0.5);
    // Destroyed 0.5 s into a 1.0 s wait. The next second would pass the end of that wait, and the
    // count still stays at the one earlier vibration.
    engine::Destroy(haptic->NodePtr());
    StepSeconds(1.0);
    EXPECT_EQ(VibrationCount(), 1u);
}

}  // namespace
