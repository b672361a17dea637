#pragma once
// MorviTransform::Jaye::SwipeDetector: turns the drags over its object into swipes. At every drag
// event it takes the pointer's movement since the previous one (dx, dy; y grows upwards) and, along
// the dominant axis (x when |dx| > |dy|), raises OnSwipe when the movement exceeds kMinDistance:
// Right/Left for dx > 10 / dx < -10, Up/Down for dy > 10 / dy < -10. A slow drag raises nothing;
// one long drag can raise OnSwipe at several drag events.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/drag/MoveDirection.h"

namespace MorviTransform::Jaye {

class SwipeDetector : public engine::Component, public engine::IDragHandler {
    ENGINE_COMPONENT(SwipeDetector, "MorviTransform.Jaye.SwipeDetector")
public:
    static constexpr float kMinDistance = 10;

    engine::Event<MoveDirection> OnSwipe;

    void OnDrag(engine::PointerEventData& eventData) override;

    // The swipe a movement (dx, dy) makes, if any.
    static bool Classify(engine::Vector2 delta, MoveDirection& direction);
};

}  // namespace MorviTransform::Jaye
