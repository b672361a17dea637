/*
 * Registers the type; its behaviour is all inherited from InteractableCustom.
 */
#include "game/levels/White/Interactable.h"

#include "engine/core/TypeRegistry.h"

namespace MorviLevel::White {

ENGINE_REGISTER_COMPONENT(Interactable)

}  // namespace MorviLevel::White
