#pragma once
// MorviTransform::Robot::WeldingStep::WeldingMachine: the welding tool. _rectHead is its head's hit
// rectangle, _goSpark the spark shown while welding, _fxWelding the sparks' particles: PlayFX
// starts them unless they already play, StopFX stops emitting and lets the live ones finish.

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Robot::WeldingStep {

class WeldingMachine : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(WeldingMachine, "MorviTransform.Robot.WeldingStep.WeldingMachine")
public:
    void Fields(engine::FieldVisitor& v) override;

    engine::RectTransform* RectHead() const { return _rectHead.Get(); }
    engine::Node* GOSpark() const { return _goSpark.Get(); }
    engine::ParticleSystemBase* FxWelding() const { return _fxWelding.Get(); }
    void PlayFX();
    void StopFX();

private:
    engine::Ref<engine::RectTransform> _rectHead;
    engine::Ref<engine::Node> _goSpark;
    engine::Ref<engine::ParticleSystemBase> _fxWelding;
};

}  // namespace MorviTransform::Robot::WeldingStep
