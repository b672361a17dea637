#pragma once
// AutoDespawn: a pooled element that removes itself `timeLife` seconds (game time) after each
// enabling: back to its spawn pool when it came from one, else destroyed.

#include "game/framework/pools/PoolElement.h"

class AutoDespawn : public PoolElement {
    ENGINE_COMPONENT(AutoDespawn, "AutoDespawn")
public:
    float timeLife = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override {
        PoolElement::Fields(v);
        v.Field("timeLife", timeLife);
    }
};
