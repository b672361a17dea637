#pragma once
// MorviTransform::Yellow_2::MagnifyingGlassStep::Eye: an eye's data kept in the level template
// (its rectangle, a growth step and the largest scale). The magnifying-glass step does not use
// it: the eyes grow by the character's own animations.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace MorviTransform::Yellow_2::MagnifyingGlassStep {

class Eye : public engine::Component {
    ENGINE_COMPONENT(Eye, "MorviTransform.Yellow_2.MagnifyingGlassStep.Eye")
public:
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> _rectEye;
    float _inscreaseSizeAmount = 0.01f;
    float _maxScale = 1;
};

}  // namespace MorviTransform::Yellow_2::MagnifyingGlassStep
