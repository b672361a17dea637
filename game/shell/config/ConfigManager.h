#pragma once
// ConfigManager: the single holder of the configuration collections, handed out by exact type.
//
// In scene data the field "ConfigCollections" lists configuration assets by name; each name is a
// file assets/config/<name>.json loaded through ConfigAssetLoader (shared, loaded once per run).
// The names are resolved when the manager wakes, or at the first lookup if that comes first.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/config/ConfigCollectionSO.h"

class ConfigManager : public MonoSingleton<ConfigManager> {
    ENGINE_COMPONENT(ConfigManager, "ConfigManager")
public:
    // The collections in lookup order (empty when none is set).
    std::vector<std::shared_ptr<ConfigCollectionSO>> ConfigCollections;

    void Fields(engine::FieldVisitor& v) override { v.Field("ConfigCollections", _configCollectionNames); }
    void Awake() override;

    // The first collection whose run-time type is exactly T (a subtype does not match), or null.
    template <class T>
    T* GetConfigCollection() {
        Resolve();
        for (auto& c : ConfigCollections)
            if (c && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        return nullptr;
    }

private:
    void Resolve();
    std::vector<std::string> _configCollectionNames;
    bool _resolved = false;
};
