/*
 * Holds the lemon's state and reports it to a single listener.
 */
#include "game/levels/Navi/Lemon.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Navi::LemonStep {

ENGINE_REGISTER_COMPONENT(Lemon)

void Lemon::Fields(engine::FieldVisitor& v) {
    v.Field("_rectLemonDetect", _rectLemonDetect);
    v.Field("_tfLemonHolderInBird", _tfLemonHolderInBird);
}

void Lemon::State(LemonState state) {
    // Stored before the call, so a listener that reads State sees the new value. Setting the same
    // state again also calls it.
    _state = state;
    if (OnChangeState) OnChangeState(state);
}

}  // namespace MorviTransform::Navi::LemonStep
