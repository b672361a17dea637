#pragma once
// SpiningCircle: while enabled, turns its rectangle +180 degrees about the view axis every 2 s,
// linear, each loop adding to the last (a steady 90 degrees per second); the rotation is reset
// when it is enabled and the spin is killed when it is disabled.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class SpiningCircle : public engine::Component {
    ENGINE_COMPONENT(SpiningCircle, "SpiningCircle")
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;  // its own, taken when it wakes
};
