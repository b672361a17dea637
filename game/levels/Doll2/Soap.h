#pragma once
// MorviTransform::Doll2::SoapStep::Soap: one soap place of the Doll2 level. The soap step fills it
// (its blob scaled to 1), the clean step wipes its foam blobs off (scale 0); _goCircle is the ring
// marking an empty place.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace MorviTransform::Doll2::SoapStep {

class Soap : public engine::Component {
    ENGINE_COMPONENT(Soap, "MorviTransform.Doll2.SoapStep.Soap")
public:
    static constexpr float kScaleTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    engine::Image* ImgSoap() const { return _imgSoap.Get(); }
    engine::RectTransform* RectSoap() const { return _imgSoap ? &_imgSoap->Transform() : nullptr; }
    // Tweens the blob's uniform scale to `value` over `duration` (the tween dies with it).
    void SetScale(float value, float duration);
    void SetActiveCircle(bool active);

private:
    engine::Ref<engine::Image> _imgSoap;
    engine::Ref<engine::Node> _goCircle;
};

}  // namespace MorviTransform::Doll2::SoapStep
