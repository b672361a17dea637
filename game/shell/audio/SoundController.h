#pragma once
// MorviTransform::SoundController: a level's own sound player. One audio source on its object
// (taken when it wakes) and a table of clips by string key. Every play obeys the saved sound
// switch of the user record; a switch to off stops the source at once (while the controller is
// enabled it listens to DataUser.SoundSettingChanged), a switch to on starts nothing again. A new
// sound on a controller replaces the one it was playing.
//
//   Play(key, loop)      switch off: nothing (the key is not even looked up); unknown key: logged
//                        "Sound with key <key> not found" and nothing plays.
//   PlayDelay(key, s)    Play(key, false) after s real seconds (the time scale does not stretch
//                        it); the delayed call carries "GAMEPLAY", so destroying the level
//                        cancels it.
//   GetClip(key)         the first entry whose Key equals key exactly (case-sensitive).

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/shell/audio/AudioDefine.h"

class DataUser;

namespace MorviTransform {

class SoundController : public engine::Component {
    ENGINE_COMPONENT(SoundController, "MorviTransform.SoundController")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(const std::string& key, bool isLoop = false);
    void Play(const engine::AudioClip& audioClip, bool isLoop = false);
    engine::TweenHandle PlayDelay(const std::string& key, float delay);
    // Looping off, source stopped.
    void Stop();
    // When the source plays the clip of `key`: stops it and clears its clip.
    void StopSound(const std::string& key);
    bool IsSoundPlaying(const engine::AudioClip& audioClip) const;
    bool IsPlaying() const;
    engine::AudioClip GetClip(const std::string& key) const;
    void OnSoundSettingsChanged(bool isSoundOn);

    const std::vector<AudioDefine>& Sounds() const { return _sounds; }
    engine::AudioSource* Source() const { return _audioSource.Get(); }

private:
    static bool SoundOn();
    std::vector<AudioDefine> _sounds;               // the level's clip table, set in the editor
    engine::Ref<engine::AudioSource> _audioSource;  // on the controller's own object
    engine::Ref<DataUser> _subscribed;              // the record listened to while enabled
};

}  // namespace MorviTransform
