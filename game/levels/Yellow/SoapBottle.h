#pragma once
// MorviTransform::Yellow::SoapStep::SoapBottle: the soap spray of the soap step. SpraySoap dips
// the nozzle (_rtfSprayNozzle) 20 units down over 0.2 s and back (two plays, yoyo), then runs
// onComplete; the dip's tween targets the nozzle and dies with it.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Yellow::SoapStep {

class SoapBottle : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(SoapBottle, "MorviTransform.Yellow.SoapStep.SoapBottle")
public:
    static constexpr float kDip = 20;
    static constexpr float kDipTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void SpraySoap(std::function<void()> onComplete);

private:
    engine::Ref<engine::RectTransform> _rtfSprayNozzle;
};

}  // namespace MorviTransform::Yellow::SoapStep
