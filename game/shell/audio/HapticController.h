#pragma once
// MorviTransform::Haptic::HapticController: lets animation or UI events ask for a vibration after
// a delay. OnPlayHaptic(delay) waits `delay` seconds of game time bound to this component, then
// VibrationManager.Vibrate(100); when the component is destroyed during the wait nothing vibrates.

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace MorviTransform::Haptic {

class HapticController : public engine::Component {
    ENGINE_COMPONENT(HapticController, "MorviTransform.Haptic.HapticController")
public:
    void Fields(engine::FieldVisitor& v) override;
    // Started and not awaited.
    void OnPlayHaptic(float delay);

private:
    engine::Task PlayHaptic(float delay);
};

}  // namespace MorviTransform::Haptic
