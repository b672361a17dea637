/*
 * Binds the template's "_characterClock" to the character member inherited from DwellTool.
 */
#include "game/levels/Clock/Laser.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Laser)

void Laser::Fields(engine::FieldVisitor& v) {
    DwellTool::Fields(v);
    v.Field("_characterClock", _character);
}
