/*
 * Sorts each drag event's movement into one of four directions or none, and raises OnSwipe for the
 * listeners.
 */
#include "game/levels/Jaye/SwipeDetector.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Jaye {

ENGINE_REGISTER_COMPONENT(SwipeDetector)

bool SwipeDetector::Classify(engine::Vector2 delta, MoveDirection& direction) {
    // A tie goes to the vertical axis: (12, 12) is Up, while (12, -3) is Right.
    if (std::fabs(delta.x) > std::fabs(delta.y)) {
        if (delta.x > kMinDistance)
            direction = MoveDirection::Right;
        else if (delta.x < -kMinDistance)
            direction = MoveDirection::Left;
        else
            return false;
        return true;
    }
    if (delta.y > kMinDistance)
        direction = MoveDirection::Up;
    else if (delta.y < -kMinDistance)
        direction = MoveDirection::Down;
    else
        return false;
    return true;
}

void SwipeDetector::OnDrag(engine::PointerEventData& eventData) {
    // Only a starting value; it is not used when Classify returns false.
    MoveDirection direction = MoveDirection::Up;
    if (Classify(eventData.delta, direction)) OnSwipe.Raise(direction);
}

}  // namespace MorviTransform::Jaye
