#pragma once
// MorviTransform::White::EatPin: the White level's two-sound eating effect. OnPlaySound(delay),
// wired in the template: _soundEat at once, then `delay` seconds later (game time, bound to this
// component) _soundEat2 with 100 ms of vibration. It returns at once.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::White {

class EatPin : public engine::Component {
    ENGINE_COMPONENT(EatPin, "MorviTransform.White.EatPin")
public:
    static constexpr int kVibration = 100;

    void Fields(engine::FieldVisitor& v) override;
    void OnPlaySound(float delay);

private:
    engine::Task PlaySoundRoutine(float delay);

    engine::Ref<MorviSound> _soundEat;
    engine::Ref<MorviSound> _soundEat2;
};

}  // namespace MorviTransform::White
