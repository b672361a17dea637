/*
 * Keeps the hand on its target by copying the target's position, when the target is set and again
 * on each FixedUpdate; a null target leaves the hand where it is.
 */
#include "game/shell/screens/ToolsScreenTutorialHand.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ToolsScreenTutorialHand)

void ToolsScreenTutorialHand::Fields(engine::FieldVisitor& v) {
    v.Field("_currentTarget", _currentTarget);
}

void ToolsScreenTutorialHand::SetCurrentTarget(engine::RectTransform* target) {
    _currentTarget = target;
    if (target) Transform().SetPosition(target->position());
}

void ToolsScreenTutorialHand::FixedUpdate() {
    if (engine::RectTransform* target = _currentTarget.Get()) Transform().SetPosition(target->position());
}
