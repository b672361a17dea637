/*
 * Adds a character reference to the base step's fields and leaves the behaviour to the base.
 */
#include "game/levels/Thanos/Step1Towel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Step1Towel)

void Step1Towel::Fields(engine::FieldVisitor& v) {
    MorviStepCustom::Fields(v);
    v.Field("_charaterThanos", _charaterThanos);
}
