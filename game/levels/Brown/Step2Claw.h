#pragma once
// MorviTransform::Brown::Step2Claw: the sounds of the Brown level's claw buttons. OnCLickClaw
// (wired to each claw button) plays the click at once and the claw 1.5 s later (game time, bound
// to the claw sound: nothing plays once the level is gone).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Brown {

class Step2Claw : public engine::Component {
    ENGINE_COMPONENT(Step2Claw, "MorviTransform.Brown.Step2Claw")
public:
    static constexpr float kClawDelay = 1.5f;

    void Fields(engine::FieldVisitor& v) override;

    void OnCLickClaw();

private:
    engine::Ref<MorviSound> _soundClickClaw;
    engine::Ref<MorviSound> _soundClaw;
};

}  // namespace MorviTransform::Brown
