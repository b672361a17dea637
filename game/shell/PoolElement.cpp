/*
 * Hands a pooled object back to the pool manager, or destroys its node when it names no pool or no
 * manager exists; standard exceptions are logged.
 */
#include "game/shell/PoolElement.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/FrameWorkUtility.h"
#include "game/shell/PoolManager.h"

ENGINE_REGISTER_COMPONENT(PoolElement)

void PoolElement::Despawn() {
    try {
        if (!pool.empty() && PoolManager::HasInstance()) {
            PoolManager::Instance()->Despawn(this);
            return;
        }
        engine::Destroy(NodePtr());
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}
