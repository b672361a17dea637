#pragma once
// SetPositionWhenFinish: puts the Dorn character at _position (anchored) with the local scale
// _scale when the template calls SetPosAndScale.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

class SetPositionWhenFinish : public engine::Component {
    ENGINE_COMPONENT(SetPositionWhenFinish, "SetPositionWhenFinish")
public:
    void Fields(engine::FieldVisitor& v) override;
    void SetPosAndScale();

private:
    engine::Ref<engine::SkeletonView> _characterDorn;
    engine::Vector2 _position{0, 0};
    engine::Vector3 _scale{1, 1, 1};
};
