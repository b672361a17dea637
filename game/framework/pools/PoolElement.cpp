/*
 * Sends a finished object to the pool manager when it names a pool, and otherwise destroys it.
 */
#include "game/framework/pools/PoolElement.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/ui/FrameWorkUtility.h"

ENGINE_REGISTER_COMPONENT(PoolElement)

void PoolElement::Despawn() {
    try {
        if (!pool.empty() && PoolManager::HasInstance()) {
            PoolManager::Instance()->Despawn(this);
            return;
        }
        // Pooled objects also end here when no manager exists.
        engine::Destroy(NodePtr());
    } catch (const std::exception& e) {
        FrameWorkUtility::Log(e);
    }
}
