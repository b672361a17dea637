/*
 * Binds the iron and its seam card from the template; the inherited ScratchToolStep flow reaches
 * them through Card() and Tool().
 */
#include "game/levels/UFO/Step4Controller.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::UFO {

ENGINE_REGISTER_COMPONENT(Step4Controller)

void Step4Controller::Fields(engine::FieldVisitor& v) {
    StepController::Fields(v);
    v.Field("_line", _line);
    v.Field("_solderingIron", _solderingIron);
}

}  // namespace MorviTransform::UFO
