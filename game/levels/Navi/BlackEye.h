#pragma once
// MorviTransform::Navi::StrawStep::BlackEye: a dirt spot that can shrink away: ScaleEye scales the
// object to zero over _eyeScaleTime seconds. The steps do not call it; a template's event lists may.

#include "engine/core/Component.h"

namespace MorviTransform::Navi::StrawStep {

class BlackEye : public engine::Component {
    ENGINE_COMPONENT(BlackEye, "MorviTransform.Navi.StrawStep.BlackEye")
public:
    void Fields(engine::FieldVisitor& v) override;
    void ScaleEye();

private:
    float _eyeScaleTime = 2;
};

}  // namespace MorviTransform::Navi::StrawStep
