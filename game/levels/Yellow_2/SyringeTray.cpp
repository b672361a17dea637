/*
 * Exposes the tray's two references to the field visitor and gives callers a way to act on its
 * syringes that skips empty list entries.
 */
#include "game/levels/Yellow_2/SyringeTray.h"

#include "engine/core/TypeRegistry.h"

namespace MorviTransform::Yellow_2::SyringeStep {

ENGINE_REGISTER_COMPONENT(SyringeTray)

void SyringeTray::Fields(engine::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_syringeList", _syringeList);
    v.Field("_rectTray", _rectTray);
}

void SyringeTray::AddActionToSyringe(const std::function<void(Syringe&)>& action) const {
    // Invoking an empty std::function throws std::bad_function_call, so an empty action ends here.
    if (!action) return;
    for (const auto& syringe : _syringeList)
        if (syringe) action(*syringe);
}

}  // namespace MorviTransform::Yellow_2::SyringeStep
