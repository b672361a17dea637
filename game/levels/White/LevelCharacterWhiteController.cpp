/*
 * Adds three template references to the base's fields and registers the type; the running of the
 * level is left to the inherited MorviLevelController.
 */
#include "game/levels/White/LevelCharacterWhiteController.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::White {

ENGINE_REGISTER_COMPONENT(LevelCharacterWhiteController)

void LevelCharacterWhiteController::Fields(engine::FieldVisitor& v) {
    MorviLevelController::Fields(v);
    v.Field("_scratchCardBloodTop", _scratchCardBloodTop);
    v.Field("_scratchCardBloodBottom", _scratchCardBloodBottom);
    v.Field("_bandageItem", _bandageItem);
}

}  // namespace MorviTransform::White
