/*
 * Runs one endless tween on the object's own rectangle.
 */
#include "game/core/debug/TestScratchMoving.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(RyxTest::TestScratchMoving)

namespace RyxTest {

void TestScratchMoving::Start() {
    // A yoyo plays every second loop backwards, so a full round trip takes 2 s.
    engine::Tween::AnchorPosX(Transform(), kTargetX, kDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(this);
}

}  // namespace RyxTest
