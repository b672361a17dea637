#pragma once
// MorviSound: one clip with a play mode and an optional 100 ms vibration, played through the
// nearest level sound controller (on its own object or a parent, found when it wakes).
//
//   Play()           _vibrate: VibrationManager.Vibrate(100) (gated by the vibration switch);
//                    then by _soundType: DontRewind stops the controller and plays the clip from
//                    its start; Rewind plays it unless that clip is already playing; Loop plays it
//                    looping without stopping first.
//   Stop()           the controller's Stop.
//   DelayPlay(s)     waits s seconds of game time bound to this component, then Play(); nothing
//                    plays when the component is destroyed during the wait.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/task/Task.h"
#include "game/shell/audio/SoundController.h"
#include "game/shell/audio/SoundType.h"

class MorviSound : public engine::Component {
    ENGINE_COMPONENT(MorviSound, "MorviSound")
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void Play();
    void Stop();
    // Started and not awaited.
    void DelayPlay(float delay);

    MorviTransform::SoundController* Controller() const { return _soundController.Get(); }

private:
    engine::Task DelayPlayRoutine(float delay);

    engine::SoundName _sound;
    ::SoundType _soundType = ::SoundType::DontRewind;
    bool _vibrate = false;
    engine::Ref<MorviTransform::SoundController> _soundController;  // found when it wakes
};
