#pragma once
// RyxTest::TestEyesFollow (debug aid): makes a monster's eyes follow a target and let go.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/eyes/MonsterEyesController.h"

namespace RyxTest {

class TestEyesFollow : public engine::Component {
    ENGINE_COMPONENT(TestEyesFollow, "RyxTest.TestEyesFollow")
public:
    engine::Ref<MonsterEyesController> _eyesFollowing;
    engine::Ref<engine::RectTransform> _target;

    void Fields(engine::FieldVisitor& v) override;
    void StartFollow();
    void StopFollow();
};

}  // namespace RyxTest
