#pragma once
// PoolData: the record of one spawn pool as data writes it: the pool (`poolType`) and the template
// its objects are built from (`prefab`). The framework names its pools (PoolManager keys them by
// name, PoolElement::pool holds one), so the pool is its name rather than a fixed list of kinds; a
// pool is filled by PoolManager::Spawn(data.poolType, data.prefab.name, parent).

#include <string>

#include "engine/core/Fields.h"

struct PoolData {
    std::string poolType;
    engine::TemplateName prefab;

    void Fields(engine::FieldVisitor& v) {
        v.Field("poolType", poolType);
        v.Field("prefab", prefab);
    }
};
