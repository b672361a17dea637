/*
 * Turns a named JSON file into a shared configuration asset. LoadCollection tries the cache, then
 * reads and parses the file and chooses the builder by its "type" member; "LevelConfigCollection"
 * is the one type accepted. LevelConfigCollectionFrom builds the entries and marks faulty ones as
 * having no content instead of dropping them. ParseLevelConfigCollection reaches the same builder
 * from text and bypasses the cache. A null result means the file as a whole was unusable, while a
 * bad entry costs only itself.
 */
#include "game/shell/config/ConfigAssetLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/JsonRecord.h"
#include "engine/data/Templates.h"
#include "game/shell/config/LevelConfigCollection.h"

namespace {

struct Cache {
    // The asset generation the map belongs to; LoadCollection empties the map when the current one
    // differs.
    std::uint64_t generation = 0;
    std::map<std::string, std::shared_ptr<ConfigCollectionSO>> byName;
};
Cache& TheCache() {
    static Cache c;
    return c;
}
engine::StaticResetRegistrar resetCache([] { ConfigAssetLoader::ClearCache(); });

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

void ConfigAssetLoader::ClearCache() {
    // Drops only the cache's share: collections still held elsewhere stay alive, and the next load
    // builds new ones.
    TheCache().byName.clear();
}

// On success list points into root, so the caller must keep root alive and unchanged while using
// it.
bool ConfigAssetLoader::ParseListAsset(const std::string& text, const std::string& source, const char* member,
                                       engine::JsonRecord::Json& root,
                                       const engine::JsonRecord::Json*& list) {
    list = nullptr;
    if (auto r = engine::JsonRecord::Parse(text, root); !r) {
        engine::Log::Error(source + ": " + r.error);
        return false;
    }
    return FindList(root, source, member, list);
}

// False means only that root is not an object. A missing member and one that is not an array both
// return true with a null list, so callers must test the pointer as well.
bool ConfigAssetLoader::FindList(const engine::JsonRecord::Json& root, const std::string& source,
                                 const char* member, const engine::JsonRecord::Json*& list) {
    list = nullptr;
    if (!root.is_object()) {
        engine::Log::Error(source + ": expected an object");
        return false;
    }
    auto it = root.find(member);
    if (it == root.end()) return true;
    if (!it->is_array()) {
        engine::Log::Error(source + ": " + member + ": expected an array");
        return true;
    }
    list = &*it;
    return true;
}

bool ConfigAssetLoader::TemplateExists(const std::string& name) {
    return !name.empty() && engine::Templates::Exists(name);
}

std::shared_ptr<LevelConfigCollection> ConfigAssetLoader::ParseLevelConfigCollection(
    const std::string& text, const std::string& source) {
    engine::JsonRecord::Json root;
    if (auto r = engine::JsonRecord::Parse(text, root); !r) {
        engine::Log::Error(source + ": " + r.error);
        return nullptr;
    }
    return LevelConfigCollectionFrom(root, source);
}

std::shared_ptr<LevelConfigCollection> ConfigAssetLoader::LevelConfigCollectionFrom(
    const engine::JsonRecord::Json& root, const std::string& source) {
    using engine::JsonRecord::Json;
    const Json* it = nullptr;
    if (!FindList(root, source, "_levelConfigs", it)) return nullptr;
    auto collection = std::make_shared<LevelConfigCollection>();
    // No usable list gives an empty collection, not null.
    if (!it) return collection;
    // configs and hasContent grow in step, one element per JSON entry. With three entries of which
    // the second is malformed, hasContent is true, false, true (if the others pass) and the third
    // level stays at index 2.
    std::vector<std::shared_ptr<LevelConfig>> configs;
    std::vector<bool> hasContent;
    std::vector<std::string> waiting;
    std::set<int> keys;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string where = source + ": _levelConfigs[" + std::to_string(i) + "]";
        auto config = std::make_shared<LevelConfig>();
        // A faulty entry still holds its position (saved progress is keyed by position); it only
        // has no content.
        if (auto r = engine::JsonRecord::FromJson((*it)[i], *config); !r) {
            engine::Log::Error(where + "." + r.error);
            configs.push_back(std::make_shared<LevelConfig>());
            hasContent.push_back(false);
            // Skips the key check, so the malformed entry's key is not recorded and a later valid
            // entry may use it.
            continue;
        }
        bool bad = false;
        // An empty sprite name is allowed; only a name that finds no sprite is a fault. Checking
        // goes on after a fault, so one load logs all the problems these checks find in an entry.
        for (const engine::SpriteName* s : {&config->LevelButton, &config->Final}) {
            if (!s->empty() && !engine::Assets::Sprite(s->name)) {
                engine::Log::Error(where + ": unknown sprite \"" + s->name + "\"");
                bad = true;
            }
        }
        for (const auto& tool : config->ToolSprites) {
            if (!tool.Sprite.empty() && !engine::Assets::Sprite(tool.Sprite.name)) {
                engine::Log::Error(where + ": unknown tool sprite \"" + tool.Sprite.name + "\"");
                bad = true;
            }
        }
        // The first entry with a key keeps it and later ones lose their content. The key is
        // recorded even if a sprite fault has already marked the entry bad, so a repeat of it is
        // still reported.
        if (!keys.insert(static_cast<int>(config->LevelKey)).second) {
            engine::Log::Error(where + ": level key " + ToString(config->LevelKey) + " is listed twice");
            bad = true;
        }
        // A tile shows once its level's template exists; the template is not built for that (it
        // is built when the level is first played). One that cannot build is the validator's to
        // report and GameManager.PlayLevel's to refuse.
        if (!bad && !TemplateExists(config->Prefab.name)) {
            // Reached only by entries with no other fault, so an entry already logged as an error
            // is not also listed as waiting.
            waiting.push_back(ToString(config->LevelKey));
            bad = true;
        }
        configs.push_back(std::move(config));
        hasContent.push_back(!bad);
    }
    if (!waiting.empty()) {
        std::string names;
        // The separator is added only once names has text: two waiting levels A and B give "A, B".
        for (auto& n : waiting) names += (names.empty() ? "" : ", ") + n;
        engine::Log::Info(source + ": not in the lobby until their level templates exist: " + names);
    }
    collection->SetLevelConfigs(std::move(configs));
    collection->SetHasContent(std::move(hasContent));
    return collection;
}

std::shared_ptr<ConfigCollectionSO> ConfigAssetLoader::LoadCollection(const std::string& name) {
    engine::Assets::EnsureLoaded();
    Cache& cache = TheCache();
    // Must come before the lookup, or a collection checked against the previous sprites and
    // templates would be returned after a reload.
    if (cache.generation != engine::Assets::Generation()) {
        cache.byName.clear();
        cache.generation = engine::Assets::Generation();
    }
    if (auto found = cache.byName.find(name); found != cache.byName.end()) return found->second;

    const std::filesystem::path path =
        std::filesystem::path(engine::Assets::Dir()) / "config" / (name + ".json");
    const std::string source = "config/" + name + ".json";
    std::string text;
    if (!ReadFile(path, text)) {
        engine::Log::Error("Config asset not found: " + path.string());
        // Failures are not cached: each later call for this name tries the file again and logs
        // again.
        return nullptr;
    }
    engine::JsonRecord::Json root;
    // The object test runs only after a successful parse, and the message below follows the same
    // split: the parser's error, or "expected an object".
    if (auto r = engine::JsonRecord::Parse(text, root); !r || !root.is_object()) {
        engine::Log::Error(source + ": " + (r ? std::string("expected an object") : r.error));
        return nullptr;
    }
    std::string type;
    // A missing or non-text type leaves the string empty, which ends in the unknown type error
    // below.
    if (auto t = root.find("type"); t != root.end() && t->is_string()) type = t->get<std::string>();
    std::shared_ptr<ConfigCollectionSO> asset;
    if (type == "LevelConfigCollection") {
        asset = LevelConfigCollectionFrom(root, source);  // the text is parsed once
    } else {
        engine::Log::Error(source + ": unknown configuration type \"" + type + "\"");
        return nullptr;
    }
    // Cached for the run, so a level's fault is logged once, at start-up.
    if (asset) cache.byName[name] = asset;
    // Callers asking for the same name share this one object until the cache is emptied, so a
    // change made through one pointer is seen by the others.
    return asset;
}
