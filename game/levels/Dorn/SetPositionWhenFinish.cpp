/*
 * Places the character in one step, without a tween, using values read from the template.
 * SetPosAndScale is registered by name for the template to call, and does nothing without a
 * character.
 */
#include "game/levels/Dorn/SetPositionWhenFinish.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SetPositionWhenFinish)

void SetPositionWhenFinish::Fields(engine::FieldVisitor& v) {
    v.Field("_characterDorn", _characterDorn);
    v.Field("_position", _position);
    v.Field("_scale", _scale);
    v.Method("SetPosAndScale", &SetPositionWhenFinish::SetPosAndScale);
}

void SetPositionWhenFinish::SetPosAndScale() {
    if (!_characterDorn) return;
    engine::RectTransform& rt = _characterDorn->Transform();
    rt.SetAnchoredPosition(_position);
    rt.SetLocalScale(_scale);
}
