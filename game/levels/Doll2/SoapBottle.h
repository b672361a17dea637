#pragma once
// MorviTransform::Doll2::SoapStep::SoapBottle: the soap bottle of the Doll2 soap step.
// _rectDetect is the spray's hit rectangle; SpraySoap dips the nozzle (_rtfSprayNozzle) from its
// rest height _anchorY (read when the bottle is enabled) 20 units down over 0.2 s and back (two
// plays, yoyo), starting again from the rest height when a dip is still running.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/DragByInterface.h"

namespace MorviTransform::Doll2::SoapStep {

class SoapBottle : public RyxDrag::DragByInterface {
    ENGINE_COMPONENT(SoapBottle, "MorviTransform.Doll2.SoapStep.SoapBottle")
public:
    static constexpr float kDip = 20;
    static constexpr float kDipTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }
    engine::RectTransform* SprayNozzle() const { return _rtfSprayNozzle.Get(); }
    float AnchorY() const { return _anchorY; }
    void SpraySoap(std::function<void()> onComplete = {});

private:
    engine::Ref<engine::RectTransform> _rtfSprayNozzle;
    engine::Ref<engine::RectTransform> _rectDetect;
    float _anchorY = 0;
};

}  // namespace MorviTransform::Doll2::SoapStep
