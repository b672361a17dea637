#pragma once
// MorviTransform::Navi::StrawStep::DirtyWater: the dirty water a straw spot fills while it is
// cleaned. ScaleWater kills the model's tweens and scales it uniformly to a value over
// _scaleSpeed seconds (then the given action); BlurWater fades the model out over _blurSpeed,
// once only; GetScale is the model's local x scale.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace MorviTransform::Navi::StrawStep {

class DirtyWater : public engine::Component {
    ENGINE_COMPONENT(DirtyWater, "MorviTransform.Navi.StrawStep.DirtyWater")
public:
    void Fields(engine::FieldVisitor& v) override;

    void ScaleWater(float value, std::function<void()> onComplete = {});
    void BlurWater();
    float GetScale() const;
    bool IsBlured() const { return _isBlured; }

private:
    engine::Ref<engine::Image> _model;
    float _scaleSpeed = 0.2f;
    float _blurSpeed = 0.5f;
    bool _isBlured = false;
};

}  // namespace MorviTransform::Navi::StrawStep
