/*
 * Looks a record up in the preferences store by its type name.
 */
#include "game/shell/data/GameData.h"

#include "engine/prefs/Prefs.h"

bool GameData::HasData() {
    return engine::Prefs::HasKey(GetName());
}

engine::Task GameData::ProcessData() {
    co_await engine::NextFrame(this);
}
