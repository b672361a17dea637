/*
 * Registers the blob's component type; its behaviour comes from Blob.
 */
#include "game/levels/Grey/Soap.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Grey::SoapStep {

ENGINE_REGISTER_COMPONENT(Soap)

}  // namespace MorviTransform::Grey::SoapStep
