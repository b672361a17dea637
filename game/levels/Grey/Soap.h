#pragma once
// MorviTransform::Grey::SoapStep::Soap: one soap blob of the Grey level. The soap step places it
// (scale 1 in 0.2 s) and the water step washes it away (scale 0), both through the frame's
// BlobList: both steps hold the same blobs.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace MorviTransform::Grey::SoapStep {

class Soap : public engine::Component {
    ENGINE_COMPONENT(Soap, "MorviTransform.Grey.SoapStep.Soap")
public:
    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgSoap() const { return _imgSoap.Get(); }
    engine::RectTransform* RectSoap() const { return _imgSoap ? &_imgSoap->Transform() : nullptr; }
    // Tweens the picture's uniform scale to `value` over `duration` (the tween dies with it).
    void SetScale(float value, float duration);

private:
    engine::Ref<engine::Image> _imgSoap;
};

}  // namespace MorviTransform::Grey::SoapStep
