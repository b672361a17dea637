#pragma once
// TestScene: plays its smoke clip when its object starts (a scene test component).

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

class TestScene : public engine::Component {
    ENGINE_COMPONENT(TestScene, "TestScene")
public:
    engine::Ref<engine::Animator> _smokeAnimation;  // a simple clip animation

    void Fields(engine::FieldVisitor& v) override { v.Field("_smokeAnimation", _smokeAnimation); }
    // Plays the animator's default clip from its start.
    void Start() override;
};
