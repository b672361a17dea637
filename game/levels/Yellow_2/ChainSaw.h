#pragma once
// MorviTransform::Yellow_2::ChainSawStep::ChainSaw: the chainsaw of the chainsaw step. _rectDetect
// is its blade; _chainsawSkeleton its own rig: UseChainSaw loops "chainsaw2" (cutting),
// ReleaseChainSaw loops "chainsaw" (idling).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

class ChainSaw : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(ChainSaw, "MorviTransform.Yellow_2.ChainSawStep.ChainSaw")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }
    engine::SkeletonView* ChainsawSkeleton() const { return _chainsawSkeleton.Get(); }
    void UseChainSaw();
    void ReleaseChainSaw();

private:
    engine::Ref<engine::RectTransform> _rectDetect;
    engine::Ref<engine::SkeletonView> _chainsawSkeleton;
};

}  // namespace MorviTransform::Yellow_2::ChainSawStep
