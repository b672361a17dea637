#pragma once
// PoolElement: an object that may belong to a spawn pool. `pool` names the pool it came from
// (empty: none). Despawn() hands a pooled object back to the PoolManager and destroys any other.

#include <string>

#include "engine/core/Component.h"

class PoolElement : public engine::Component {
    ENGINE_COMPONENT(PoolElement, "PoolElement")
public:
    std::string pool;

    void Despawn();
    void Fields(engine::FieldVisitor& v) override { v.Field("pool", pool); }
};
