#include "game/framework/pools/AutoDespawn.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(AutoDespawn)

void AutoDespawn::OnEnable() {
    // Bound to this component: the call dies with it and is killed when it is switched off.
    engine::Tween::DelayedCall(
        timeLife, [this] { Despawn(); }, /*ignoreTimeScale=*/false)
        .SetTarget(this);
}

void AutoDespawn::OnDisable() {
    engine::Tween::Kill(this);
}
