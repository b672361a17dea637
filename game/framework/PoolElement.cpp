/*
 * Hands the object back to the pool manager when pool is set and a manager exists, else destroys
 * its node; a std::exception is logged, not passed on.
 */
#include "game/framework/PoolElement.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/FrameWorkUtility.h"
#include "game/framework/PoolManager.h"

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
