#pragma once
// RyxTest::TestScratchMoving (debug aid): when its object starts, its rectangle moves to anchored
// x 306 in 1 s and back, endlessly.

#include "engine/core/Component.h"

namespace RyxTest {

class TestScratchMoving : public engine::Component {
    ENGINE_COMPONENT(TestScratchMoving, "RyxTest.TestScratchMoving")
public:
    static constexpr float kTargetX = 306;
    static constexpr float kDuration = 1;
    void Start() override;
};

}  // namespace RyxTest
