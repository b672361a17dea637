#pragma once
// MorviTransform::Navi::ChainsawStep::ChainsawStepController: the chainsaw step, a tool-effect
// scratch step: the thorn surfaces (_scratchThornList) are cut only while the chainsaw is held.
// On every held frame: when the mean cut reaches _doneValue (>=) the sound stops, the surfaces
// hide and the step completes (nothing more that frame); else each falling-bone effect shows while
// the blade is over its area, and the character shakes ("step4") from the frame the blade comes
// over the body until it leaves it ("step4_1", then "idle7"). A release stops it all; the shaking
// flag stays, so a grab over the body waits for the blade to leave and come back. On completion
// the chainsaw leaves and, two frames later, the character plays "step4_1" and "idle7".

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/task/Task.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Navi/Chainsaw.h"
#include "game/levels/Navi/ChainsawEffect.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Navi::ChainsawStep {

class ChainsawStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(ChainsawStepController, "MorviTransform.Navi.ChainsawStep.ChainsawStepController")
public:
    static constexpr int kSettleFrames = 2;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDisable() override;

    bool IsShaking() const { return _isShaking; }
    const std::vector<ChainsawEffect>& Effects() const { return _effectList; }

private:
    void SubcribeHammerEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void HideEffects();
    void SetTutorials(bool shown);
    engine::Task AfterComplete();

    engine::Ref<MorviSound> _chainsawSound;
    engine::Ref<Chainsaw> _chainsaw;
    engine::Ref<engine::RectTransform> _rectBody;
    std::vector<engine::Ref<engine::ScratchManager>> _scratchThornList;
    std::vector<ChainsawEffect> _effectList;
    float _doneValue = 0.95f;
    bool _isShaking = false;
    std::vector<engine::Ref<engine::Node>> _goTutorialList;
};

}  // namespace MorviTransform::Navi::ChainsawStep
