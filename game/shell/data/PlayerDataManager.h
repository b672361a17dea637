#pragma once
// PlayerDataManager: single holder of the player identity; no behaviour, nothing uses it.

#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/data/PlayerData.h"

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
    ENGINE_COMPONENT(PlayerDataManager, "PlayerDataManager")
public:
    ::PlayerData PlayerData;

    void Fields(engine::FieldVisitor& v) override { v.Field("PlayerData", PlayerData); }
};
