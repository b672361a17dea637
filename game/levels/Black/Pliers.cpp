/*
 * Registers the component; the whole pulling sequence is inherited from SequencedHits.
 */
#include "game/levels/Black/Pliers.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Black {

ENGINE_REGISTER_COMPONENT(Pliers)

}  // namespace MorviTransform::Black
