#pragma once
// StepCompleteFx: the success overlay shown between steps. A show plays Step_Done, blinks the
// success picture (alpha 1 -> 0 over 0.2 s, back and forth without end), refreshes and plays the
// particles, and hides itself 2 s later in real time (the time scale does not stretch it). The
// self-hide carries "GAMEPLAY", so destroying the level kills it; the game flow hides the overlay
// itself then. A show while showing restarts the blink and the 2 s.

#include "engine/base/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class Image;
}

class StepCompleteFx : public ScreenBase {
    ENGINE_COMPONENT(StepCompleteFx, "StepCompleteFx")
public:
    void Fields(engine::FieldVisitor& v) override;

    void OnShow() override;
    void OnHide() override;

    const engine::TweenHandle& HideTween() const { return _hideTween; }

private:
    engine::Ref<engine::Image> _successImg;
    engine::Ref<engine::UIParticleSystem> _fx;
    engine::TweenHandle _hideTween;  // the pending self-hide, or none
};
