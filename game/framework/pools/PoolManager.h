#pragma once
// PoolManager: spawn pools by name. Spawn reuses an object parked in the pool (or builds the
// template) under a parent; Despawn parks a pooled object again, inactive, under the manager.
// Nothing in the game spawns from code today; scenes may carry pooled elements (AutoDespawn).

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/framework/singletons/MonoSingleton.h"

class PoolElement;

class PoolManager : public MonoSingleton<PoolManager> {
    ENGINE_COMPONENT(PoolManager, "PoolManager")
public:
    // An object of `pool`: a parked one when there is one, else a new instance of the template.
    // Null (logged) when the template cannot be built.
    engine::Node* Spawn(const std::string& pool, const std::string& templateName, engine::Node* parent);
    // Parks a pooled element (deactivated, under this manager); an element of no pool is destroyed.
    void Despawn(PoolElement* element);
    std::size_t ParkedCount(const std::string& pool) const;

private:
    std::map<std::string, std::vector<engine::Ref<engine::Node>>> _parked;
};
