#include "game/shell/config/ConfigManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/config/ConfigAssetLoader.h"

ENGINE_REGISTER_COMPONENT(ConfigManager)

void ConfigManager::Awake() {
    Resolve();
    MonoSingleton<ConfigManager>::Awake();
}

void ConfigManager::Resolve() {
    if (_resolved) return;
    _resolved = true;
    for (const auto& name : _configCollectionNames) {
        // A name that does not load has been logged by the loader; it is left out.
        if (auto c = ConfigAssetLoader::LoadCollection(name)) ConfigCollections.push_back(std::move(c));
    }
}
