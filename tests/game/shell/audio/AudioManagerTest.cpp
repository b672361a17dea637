// The audio manager of the real "Loading" scene: the clip table, its gates, the pooled sources and
// the music's pause against its mute.

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/audio/AudioAsset.h"
#include "game/shell/audio/AudioManager.h"
#include "platform/device/Device.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// Checks how a sound identifier becomes a playing clip: AudioAsset's table, built by InitDic,
// gives the clip, PlaySound plays it on a pooled child source kept in soundSource, and PlayMusic
// uses the separate musicSource. Tests of the running manager boot the game first, because the
// manager is set up on the way to the lobby. AudioRecorder collects calls since its last Clear,
// the boot's included, so it is cleared before a test counts its own. An error line that a test
// provokes has to be named with AllowError, or the teardown reports it as a failure.
class AudioManagerTest : public BootedGame {
protected:
    AudioManager* Audio() { return AudioManager::Instance(); }
    static int Calls(engine::AudioCallKind kind, const std::string& clip) {
        int n = 0;
        for (const auto& c : engine::AudioRecorder::Calls(kind)) n += c.clip == clip;
        return n;
    }
    // Counts the direct children that carry an AudioSource, active or not, so the result is the
    // size of the pool and not the number of sounds playing. The music source is left out by its
    // node name, Music.
    static std::size_t PooledSources(AudioManager* audio) {
        std::size_t n = 0;
        for (auto& ch : audio->GetNode().Children())
            if (ch->GetComponent<engine::AudioSource>() && ch->Name() != "Music") ++n;
        return n;
    }
};

TEST_F(AudioManagerTest, EveryAudioTypeHasACatalogueClipOfAFittingLength) {
    auto asset = AudioAsset::Load("AudioAsset");
    ASSERT_NE(asset, nullptr);
    asset->InitDic();
    std::set<std::string> clips;
    // Assumes the identifiers run from 1 to 72 without a gap; a new one at the end needs both this
    // bound and the 72u below raised.
    for (int v = 1; v <= 72; ++v) {
        const auto type = static_cast<AudioType>(v);
        engine::AudioClip clip = asset->GetClip(type);
        ASSERT_TRUE(clip) << ToString(type);
        clips.insert(clip.name());
        if (type == AudioType::BG_MUSIC) {
            EXPECT_GE(clip.length(), 30.0f);
        } else {
            EXPECT_LE(clip.length(), 2.5f) << ToString(type);
        }
        if (type == AudioType::Click) {
            EXPECT_LE(clip.length(), 0.3f);
        }
    }
    EXPECT_EQ(clips.size(), 72u) << "each identifier sounds different";
    EXPECT_FALSE(h->Logs().Contains(engine::LogLevel::Error, "AudioAsset"));
}

TEST_F(AudioManagerTest, TheFirstEntryOfATypeWinsAndBadEntriesAreLeftOut) {
    // Entries 0 and 1 both give Click, and entry 0 wins with audio/Item_Scale. Entry 2 names an
    // unknown sound, so Nice has no clip; entry 3, the 999, is reported by its index as
    // audioDataSet[3]. Entry 4 shows that reading goes on after bad entries.
    auto asset = AudioAsset::Parse(R"({ "type": "AudioAsset", "audioDataSet": [
        { "audioType": "Click", "audioClip": "audio/Item_Scale" },
        { "audioType": "Click", "audioClip": "audio/Click" },
        { "audioType": "Nice", "audioClip": "no/such_sound" },
        { "audioType": 999, "audioClip": "audio/Nice" },
        { "audioType": "Perfect", "audioClip": "audio/Perfect" } ] })",
                                   "test asset");
    ASSERT_NE(asset, nullptr);
    AllowError("audioDataSet[3]");
    AllowError("unknown sound \"no/such_sound\"");
    asset->InitDic();
    EXPECT_EQ(asset->GetClip(AudioType::Click).name(), "audio/Item_Scale");
    EXPECT_FALSE(asset->GetClip(AudioType::Nice));
    EXPECT_EQ(asset->GetClip(AudioType::Perfect).name(), "audio/Perfect");
    // Malformed text gives no asset, with an error.
    AllowError("malformed");
    AllowError("broken asset");
    EXPECT_EQ(AudioAsset::Parse("{ not json", "broken asset"), nullptr);
}

TEST_F(AudioManagerTest, NothingPlaysBeforeOnInit) {
    // A manager that never initialised (the boot's managers are not up yet).
    h->CreateScene("Bare");
    // This manager gets its table and its music source, but no OnInit call, so a missing clip or
    // source cannot be what keeps it silent.
    auto* audio = engine::World::Get().ActiveScene()->CreateRoot("Audio")->AddComponent<AudioManager>();
    audio->audioAsset = AudioAsset::Load("AudioAsset");
    audio->audioAsset->InitDic();
    audio->musicSource = audio->GetNode().CreateChild("Music")->AddComponent<engine::AudioSource>();
    ASSERT_FALSE(audio->isInit);
    audio->PlaySound(AudioType::Click);
    audio->PlayOnceShot(AudioType::Click);
    audio->PlayOnceShot(audio->GetClip(AudioType::Click));
    audio->PlayMusic(AudioType::BG_MUSIC, 1, true);
    EXPECT_TRUE(engine::AudioRecorder::Calls().empty());
    EXPECT_EQ(audio->GetSource(), nullptr);
}

TEST_F(AudioManagerTest, SavedSoundOffAfterARestartSilencesEverySound) {
    // Must come before the boot: the saved switch has to reach the disk, since Restart builds a
    // new world and keeps only this folder.
    UseDiskPrefs();
    ASSERT_TRUE(Boot());
    User()->SetSound(false);
    Restart();
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    EXPECT_TRUE(audio->isInit);
    EXPECT_FALSE(audio->isSoundOn) << "the copy taken at start-up";
    engine::AudioRecorder::Clear();
    audio->PlaySound(AudioType::Click);
    audio->PlayOnceShot(AudioType::Click);
    EXPECT_EQ(Calls(engine::AudioCallKind::Play, "audio/Click"), 0);
    EXPECT_EQ(Calls(engine::AudioCallKind::PlayOneShot, "audio/Click"), 0);
    // The one-shot of a clip has no switch gate.
    audio->PlayOnceShot(audio->GetClip(AudioType::Click));
    EXPECT_EQ(Calls(engine::AudioCallKind::PlayOneShot, "audio/Click"), 1);
}

TEST_F(AudioManagerTest, PooledSourcesOverlapAndAreReclaimedAtTheNextHandOutOfALaterFrame) {
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    Step();
    const std::size_t before = PooledSources(audio);
    audio->PlaySound(AudioType::Item_Scale);  // 0.3 s
    engine::AudioSource* first = audio->soundSource.Get();
    audio->PlaySound(AudioType::Select_Item);  // same frame: another source
    engine::AudioSource* second = audio->soundSource.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(first->GetNode().Parent(), audio->NodePtr());

    StepRealSeconds(0.5);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(first->GetNode().ActiveSelf()) << "finished but not reclaimed until the next hand-out";
    const std::size_t warm = PooledSources(audio);
    audio->PlaySound(AudioType::Click);
    // The hand-out collects both finished sources, reuses the first and leaves the second
    // inactive, so the pool keeps its size.
    EXPECT_EQ(audio->soundSource.Get(), first) << "the oldest free source is handed out again";
    EXPECT_FALSE(second->GetNode().ActiveSelf()) << "the other finished source went back to the pool";
    EXPECT_EQ(PooledSources(audio), warm) << "no new source once warm";
    EXPECT_GE(warm, before);

    // Many sounds one after the other never grow the pool past what played at once.
    for (int i = 0; i < 20; ++i) {
        // Click lasts at most 0.3 s, so each one is over before the next and one source is enough
        // for all twenty.
        StepRealSeconds(0.4);
        audio->PlaySound(AudioType::Click);
    }
    EXPECT_EQ(PooledSources(audio), warm);
}

TEST_F(AudioManagerTest, SoundSwitchedOffMutesThePlayingSourceAtOnceAndSkipsLaterSounds) {
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    audio->PlaySound(AudioType::Grimace_Transform);
    engine::AudioSource* playing = audio->soundSource.Get();
    // The saved record and the manager are switched separately: the first is what lasts, the
    // second mutes the source already playing.
    User()->SetSound(false);
    audio->SetSound(false);
    EXPECT_TRUE(playing->mute());
    EXPECT_TRUE(playing->isPlaying()) << "muted, not stopped";
    engine::AudioRecorder::Clear();
    audio->PlaySound(AudioType::Click);
    EXPECT_EQ(Calls(engine::AudioCallKind::Play, "audio/Click"), 0);
    User()->SetSound(true);
    audio->SetSound(true);
    EXPECT_FALSE(playing->mute());
}

TEST_F(AudioManagerTest, MusicPauseIsVolumeAndTheSwitchIsMuteIndependently) {
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    engine::AudioSource* music = audio->musicSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying()) << "the lobby started the background music";
    EXPECT_EQ(music->clip().name(), "music/bg");
    EXPECT_TRUE(music->loop());

    // Pausing sets the volume to 0 and the switch sets mute, so each can be undone without
    // disturbing the other.
    audio->PauseMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_TRUE(music->isPlaying()) << "paused music keeps running silently";
    audio->SetMusic(false);
    EXPECT_TRUE(music->mute());
    audio->UnPauseMusic();
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_TRUE(music->mute()) << "unpausing does not unmute";
    audio->SetMusic(true);
    EXPECT_FALSE(music->mute());
    // Brings the volume to 0 first, so 0.7 can only come from the PlayMusic call.
    audio->PauseMusic();
    audio->PlayMusic(AudioType::BG_MUSIC, 0.7f, true);
    EXPECT_FLOAT_EQ(music->volume(), 0.7f) << "PlayMusic sets its own volume";

    // Music off in the saved record: PlayMusic starts it muted.
    User()->SetMusic(false);
    // Only the saved record was changed, not the manager, so PlayMusic has to look the switch up
    // itself when it starts.
    audio->PlayMusic(AudioType::BG_MUSIC, 1, true);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->isPlaying());
}

// Behind a full-screen ad or another app the music holds its place; it goes on from there when
// the app is back, and music that was not playing stays silent.
TEST_F(AudioManagerTest, TheMusicHoldsWhileTheAppIsInTheBackground) {
    ASSERT_TRUE(Boot());
    engine::AudioSource* music = Audio()->musicSource.Get();
    ASSERT_TRUE(music && music->isPlaying());
    auto& life = platform::Device::StandIns().lifecycle;
    life.FullScreenAdOpened();
    Step(1);
    EXPECT_TRUE(music->isPaused());
    EXPECT_FALSE(music->isPlaying());
    const float at = music->time();
    // Sixty frames would move running music on, so an equal time shows it is held and not just
    // silent.
    Step(60);
    EXPECT_FLOAT_EQ(music->time(), at) << "held in place";
    life.FullScreenAdClosed();
    Step(1);
    EXPECT_TRUE(music->isPlaying());

    // After Stop the return has nothing to resume; a return that simply started the music would
    // fail here. This round uses the plain background call instead of the ad.
    music->Stop();
    life.EnterBackground();
    Step(1);
    life.ReturnToForeground();
    Step(1);
    EXPECT_FALSE(music->isPlaying()) << "stopped music is not started by the return";
}

TEST_F(AudioManagerTest, MusicWithoutAClipStopsAndLogsTheMissingType) {
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    audio->audioAsset = AudioAsset::Parse(
        R"({ "audioDataSet": [ { "audioType": "Click", "audioClip": "audio/Click" } ] })", "small");
    audio->audioAsset->InitDic();
    AllowError("Miss AudioType :Sheep_Rain");
    audio->PlayMusic(AudioType::Sheep_Rain, 1, true);
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "Miss AudioType :Sheep_Rain"));
    // The lobby's music was running until then, so the missing clip ends it and does not leave the
    // old track on.
    EXPECT_FALSE(audio->musicSource->isPlaying());
    // A sound without a clip stays silent, and says nothing.
    const std::size_t errors = h->Logs().Count(engine::LogLevel::Error);
    engine::AudioRecorder::Clear();
    audio->PlaySound(AudioType::Sheep_Rain);
    audio->PlayOnceShot(AudioType::Sheep_Rain);
    EXPECT_TRUE(engine::AudioRecorder::Calls(engine::AudioCallKind::Play).empty());
    // The count was taken after the music's error line, so equality means the two sound calls
    // added none.
    EXPECT_EQ(h->Logs().Count(engine::LogLevel::Error), errors);
}

TEST_F(AudioManagerTest, OneShotsGoOnTheCurrentSourceAndStopActsOnItOnly) {
    ASSERT_TRUE(Boot());
    AudioManager* audio = Audio();
    audio->PlaySound(AudioType::Grimace_Transform);
    engine::AudioSource* current = audio->soundSource.Get();
    audio->PlayOnceShot(AudioType::Huggy_Hit);
    EXPECT_EQ(current->OneShotCount(), 1);
    // The clip version returns the source it used, which is again the current one, so no new
    // source is taken for a one-shot.
    EXPECT_EQ(audio->PlayClipOnceShot(audio->GetClip(AudioType::Huggy_Hit)), current);
    audio->PauseSound();
    EXPECT_FALSE(current->isPlaying());
    audio->UnPauseSound();
    EXPECT_TRUE(current->isPlaying());
    audio->StopSound();
    EXPECT_FALSE(current->isPlaying());
    // Stopping also drops the one-shots laid over the source, here those of Huggy_Hit.
    EXPECT_EQ(current->OneShotCount(), 0);
}

}  // namespace
