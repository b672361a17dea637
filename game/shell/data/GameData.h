#pragma once
// Base of every saved record: a component registered with DataManager in the scene. Its key in
// the preferences store is GetName(), the record class's registered full type name.

#include "engine/core/Component.h"
#include "game/shell/data/IGameData.h"

class GameData : public engine::Component, public IGameData {
public:
    void Initiate() override {}
    void NewData() override {}
    void UpdateData() override {}
    void Delete() override {}
    void SaveData() override {}
    void LoadData() override {}
    // True when the preferences store holds the key GetName().
    bool HasData() override;
    bool HasUpdateData() override { return false; }
    // A step-wise routine that yields once and ends; nothing runs it.
    engine::Task ProcessData() override;
    // The registered full type name ("DataUser"; "Namespace.Class" for a namespaced record).
    std::string GetName() override { return TypeName(); }
};
