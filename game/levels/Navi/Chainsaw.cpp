/*
 * Swaps the saw's looping animation, "chainsaw2" in use and "chainsaw" at rest. The step
 * controller calls UseChainSaw on a grab, and ReleaseChainSaw both on a release and on completion,
 * where no release callback follows.
 */
#include "game/levels/Navi/Chainsaw.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Navi::ChainsawStep {

ENGINE_REGISTER_COMPONENT(Chainsaw)

void Chainsaw::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
    v.Field("_chainsawSkeleton", _chainsawSkeleton);
}

void Chainsaw::UseChainSaw() {
    if (_chainsawSkeleton) SpineHelper::SpineHelper::SetAnimation(_chainsawSkeleton.Get(), "chainsaw2", true);
}

void Chainsaw::ReleaseChainSaw() {
    if (_chainsawSkeleton) SpineHelper::SpineHelper::SetAnimation(_chainsawSkeleton.Get(), "chainsaw", true);
}

}  // namespace MorviTransform::Navi::ChainsawStep
