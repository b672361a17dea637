#pragma once
// MorviTransform::Navi::BlowtorchStep::Blowtorch: the blowtorch of the blowtorch step;
// _rectDetect is the flame's tip. UseBlowTorch pulls the lever (_rectLever to local
// (0, -180, -25) in 0.2 s), runs the flame's animator and shows the flame (_goFireHolder);
// ReleaseBlowTorch lets the lever back to (0, -180, 0), stops the animator and hides the flame.

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Navi::BlowtorchStep {

class Blowtorch : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(Blowtorch, "MorviTransform.Navi.BlowtorchStep.Blowtorch")
public:
    static constexpr float kLeverTime = 0.2f;
    static constexpr float kLeverPulled = -25;

    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }
    void UseBlowTorch();
    void ReleaseBlowTorch();
    bool IsFiring() const { return _goFireHolder && _goFireHolder->ActiveSelf(); }

private:
    void TurnLever(float z);

    engine::Ref<engine::RectTransform> _rectDetect;
    engine::Ref<engine::RectTransform> _rectLever;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Node> _goFireHolder;
};

}  // namespace MorviTransform::Navi::BlowtorchStep
