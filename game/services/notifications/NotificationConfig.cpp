/*
 * Turns a JSON configuration file into a list of notification kinds and keeps the result per name.
 * Load reads the file and hands its text to Parse, which builds the entries one by one through
 * Read, so that one bad entry costs only itself. Callers share the resulting object through a
 * shared_ptr, which stays valid for them even after the cache is cleared.
 */
#include "game/services/notifications/NotificationConfig.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

// The pointer refers into dataList, so it holds only while this config lives and the list is not
// changed. With two entries of one kind the later one is never returned.
const NotiData* NotificationConfig::FindByType(NotiType type) const {
    for (const auto& d : dataList)
        if (d.notiType == type) return &d;
    return nullptr;
}

namespace {

using Json = nlohmann::json;

// Returns false only for a value of the wrong kind. A missing key is no error and leaves `out` at
// the default it came with.
template <class T>
bool Read(const Json& entry, const char* key, T& out, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const Json::exception&) {
        engine::Log::Errorf("{}: {}: wrong kind of value", where, key);
        return false;
    }
}

}  // namespace

std::shared_ptr<NotificationConfig> NotificationConfig::Parse(const std::string& text,
                                                              const std::string& source) {
    // The false argument turns parse exceptions off; malformed text gives a discarded value
    // instead, tested next.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Errorf("{}: expected a JSON object", source);
        return nullptr;
    }
    auto config = std::make_shared<NotificationConfig>();
    auto list = root.find("dataList");
    // A missing list gives an empty config, not null, so callers can tell it from an unreadable
    // file.
    if (list == root.end()) return config;
    if (!list->is_array()) {
        engine::Log::Errorf("{}: dataList: expected an array", source);
        return config;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string where = source + ": dataList[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            engine::Log::Errorf("{}: expected an object", where);
            continue;
        }
        NotiData d;
        std::string type = "NONE";
        // The && chain stops at the first bad member, so an entry logs at most one such error and
        // is then dropped whole. An entry without notiType keeps "NONE" and is still added.
        bool ok = Read(e, "channelID", d.channelID, where) && Read(e, "channelName", d.channelName, where) &&
                  Read(e, "channelDes", d.channelDes, where) &&
                  Read(e, "canShowBadge", d.canShowBadge, where) &&
                  Read(e, "canBypassDnd", d.canBypassDnd, where) &&
                  Read(e, "enableLights", d.enableLights, where) &&
                  Read(e, "enableVibration", d.enableVibration, where) &&
                  Read(e, "virationPattern", d.virationPattern, where) &&
                  Read(e, "explicitID", d.explicitID, where) && Read(e, "title", d.title, where) &&
                  Read(e, "content", d.content, where) && Read(e, "group", d.group, where) &&
                  Read(e, "smallIconName", d.smallIconName, where) &&
                  Read(e, "largeIconName", d.largeIconName, where) && Read(e, "notiType", type, where);
        if (!ok) continue;
        auto kind = NotiTypeFromName(type);
        if (!kind) {
            engine::Log::Errorf("{}: notiType: unknown kind \"{}\"", where, type);
            continue;
        }
        d.notiType = *kind;
        config->dataList.push_back(std::move(d));
    }
    return config;
}

std::shared_ptr<NotificationConfig> NotificationConfig::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<NotificationConfig>> cache;
    static std::uint64_t generation = 0;
    engine::Assets::EnsureLoaded();
    // A new asset generation makes the cached configs stale, so all are dropped before the lookup.
    if (generation != engine::Assets::Generation()) {
        cache.clear();
        generation = engine::Assets::Generation();
    }
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::filesystem::path path =
        std::filesystem::path(engine::Assets::Dir()) / "config" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    std::shared_ptr<NotificationConfig> config;
    if (!in) {
        engine::Log::Errorf("NotificationConfig: no asset file {}", path.string());
    } else {
        std::ostringstream ss;
        ss << in.rdbuf();
        config = Parse(ss.str(), path.string());
    }
    // A failed load is cached as null too, so its error is not logged again until the asset
    // generation changes.
    cache[name] = config;
    return config;
}
