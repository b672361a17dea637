/*
 * Keeps inactive objects in one list per pool name and hands them out again before building new
 * ones. Spawn writes the pool name onto each object it builds, and Despawn reads that name to
 * choose the list. Parked objects are held through references that can go null, so readers of a
 * list check for that.
 */
#include "game/framework/pools/PoolManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Templates.h"
#include "game/framework/pools/PoolElement.h"

ENGINE_REGISTER_COMPONENT(PoolManager)

engine::Node* PoolManager::Spawn(const std::string& pool, const std::string& templateName,
                                 engine::Node* parent) {
    auto& parked = _parked[pool];
    while (!parked.empty()) {
        // The most recently parked object goes first, whatever templateName asks for; the template
        // matters only when nothing usable is parked.
        engine::Node* n = parked.back().Get();
        parked.pop_back();
        if (!n) continue;  // destroyed while parked
        n->SetParent(parent, false);
        n->SetActive(true);
        return n;
    }
    engine::Node* n = engine::Templates::Instantiate(templateName, parent);
    if (!n) {
        engine::Log::Errorf("PoolManager: pool '{}' cannot build '{}'", pool, templateName);
        return nullptr;
    }
    PoolElement* element = n->GetComponent<PoolElement>();
    if (!element) element = n->AddComponent<PoolElement>();
    // Without this name Despawn would destroy the object instead of parking it.
    element->pool = pool;
    return n;
}

void PoolManager::Despawn(PoolElement* element) {
    if (!element || element->IsDestroyed()) return;
    if (element->pool.empty()) {
        engine::Destroy(element->NodePtr());
        return;
    }
    engine::Node* n = element->NodePtr();
    n->SetActive(false);
    n->SetParent(NodePtr(), false);
    _parked[element->pool].push_back(n);
}

std::size_t PoolManager::ParkedCount(const std::string& pool) const {
    auto it = _parked.find(pool);
    if (it == _parked.end()) return 0;
    std::size_t n = 0;
    // Destroyed objects keep their entry until Spawn pops it, so the list's size could overstate
    // the count.
    for (auto& r : it->second)
        if (r) ++n;
    return n;
}
