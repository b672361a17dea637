#pragma once
// MorviTransform::Grey::WaterStep::WaterStepController: the blob step that washes the soap away.
// The shower rises from 500 below its place; pressed, the water runs (particles, sound,
// "step_6_1"); on each drag frame the first blob of _soapList under the water's reach shrinks to 0
// and leaves the list; the last one completes the step ("step_8_3", the shower leaves and hides).
// The shower is kept inside its box while in use.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/dragface/BlobStep.h"
#include "game/core/dragface/DragInterfaceStep.h"
#include "game/levels/Grey/Shower.h"
#include "game/levels/Grey/Soap.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Grey::WaterStep {

class WaterStepController : public DragInterfaceStep {
    ENGINE_COMPONENT(WaterStepController, "MorviTransform.Grey.WaterStep.WaterStepController")
public:
    static constexpr float kRise = 500;

    void Fields(engine::FieldVisitor& v) override;
    void StartStep() override;
    void Play() override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void CompleteStep() override;
    void OnDisable() override;

    std::size_t SoapLeft() const { return _soapList.size(); }

private:
    void SubcribeShowerEvent();
    void OnBegin();
    void OnDrag();
    void OnEnd();
    void SetLimit(bool on);

    engine::Ref<Shower> _shower;
    BlobStep::BlobList _soapList;  // of SoapStep::Soap, the ones the soap step placed
    engine::Ref<MorviSound> _soundTakeShower;
    engine::Ref<engine::ParticleSystemBase> _fxWater;
    engine::Ref<engine::Node> _handTutorial;
};

}  // namespace MorviTransform::Grey::WaterStep
