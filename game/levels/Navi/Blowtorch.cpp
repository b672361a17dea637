/*
 * Switches the torch between firing and idle by changing lever, animator and flame together; a
 * part that is not set is skipped.
 */
#include "game/levels/Navi/Blowtorch.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace MorviTransform::Navi::BlowtorchStep {

ENGINE_REGISTER_COMPONENT(Blowtorch)

void Blowtorch::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
    v.Field("_rectLever", _rectLever);
    v.Field("_animator", _animator);
    v.Field("_goFireHolder", _goFireHolder);
}

void Blowtorch::TurnLever(float z) {
    if (!_rectLever) return;
    // A turn still under way is dropped first, or a quick pull and release would leave two tweens
    // driving the same rotation.
    engine::Tween::Kill(_rectLever.Get());
    engine::Tween::LocalRotate(_rectLever.Get(), engine::Vector3(0, -180, z), kLeverTime);
}

void Blowtorch::UseBlowTorch() {
    TurnLever(kLeverPulled);
    if (_animator) _animator->SetEnabled(true);
    if (_goFireHolder) _goFireHolder->SetActive(true);
}

void Blowtorch::ReleaseBlowTorch() {
    TurnLever(0);
    if (_animator) _animator->SetEnabled(false);
    if (_goFireHolder) _goFireHolder->SetActive(false);
}

}  // namespace MorviTransform::Navi::BlowtorchStep
