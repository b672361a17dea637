/*
 * Draggable saw that loops one of two animations on its own skeleton. ChainSawStepController
 * switches them on press, release and completion; without a skeleton both calls do nothing.
 */
#include "game/levels/Yellow_2/ChainSaw.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/anim/SpineHelper.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

ENGINE_REGISTER_COMPONENT(ChainSaw)

void ChainSaw::Fields(engine::FieldVisitor& v) {
    DragByInterface::Fields(v);
    v.Field("_rectDetect", _rectDetect);
    v.Field("_chainsawSkeleton", _chainsawSkeleton);
}

void ChainSaw::UseChainSaw() {
    if (_chainsawSkeleton) SpineHelper::SpineHelper::SetAnimation(_chainsawSkeleton.Get(), "chainsaw2", true);
}

void ChainSaw::ReleaseChainSaw() {
    if (_chainsawSkeleton) SpineHelper::SpineHelper::SetAnimation(_chainsawSkeleton.Get(), "chainsaw", true);
}

}  // namespace MorviTransform::Yellow_2::ChainSawStep
