/*
 * Registers the soap place and exposes its two references as fields; it holds no behaviour.
 */
#include "game/levels/Yellow/SoapBubble.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow {

ENGINE_REGISTER_COMPONENT(SoapBubble)

void SoapBubble::Fields(engine::FieldVisitor& v) {
    v.Field("_rtfBubble", _rtfBubble);
    v.Field("_goCircleTutorial", _goCircleTutorial);
}

}  // namespace MorviTransform::Yellow
