/*
 * Turns a JSON clip table into a lookup from sound type to clip. Load reads the file, caches the
 * result by name and passes the text to Parse, which fills audioDataSet; InitDic must then run
 * before GetClip can find anything. Callers asking for the same name share one object, so a lookup
 * built by one is seen by the others.
 */
#include "game/shell/audio/AudioAsset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/JsonRecord.h"
#include "game/shell/config/ConfigAssetLoader.h"

namespace {

struct Cache {
    std::uint64_t generation = 0;
    std::map<std::string, std::shared_ptr<AudioAsset>> byName;
};
Cache& TheCache() {
    static Cache c;
    return c;
}
engine::StaticResetRegistrar resetAudioAssets([] { AudioAsset::ClearCache(); });

}  // namespace

void AudioAsset::InitDic() {
    for (const AudioData& d : audioDataSet) {
        // Just a stored clip claims its type: if the first Click entry names an unknown sound, a
        // later Click entry with a known one is still used.
        if (dicClips.count(d.audioType)) continue;
        if (d.audioClip.empty()) continue;
        if (!engine::AudioClip::Exists(d.audioClip.name)) {
            engine::Log::Error("AudioAsset: unknown sound \"" + d.audioClip.name + "\" for " +
                               std::string(ToString(d.audioType)));
            continue;
        }
        dicClips.emplace(d.audioType, engine::AudioClip::Load(d.audioClip.name));
    }
}

engine::AudioClip AudioAsset::GetClip(::AudioType type) const {
    auto it = dicClips.find(type);
    return it == dicClips.end() ? engine::AudioClip() : it->second;
}

std::shared_ptr<AudioAsset> AudioAsset::Parse(const std::string& text, const std::string& source) {
    using engine::JsonRecord::Json;
    Json root;
    const Json* it = nullptr;
    if (!ConfigAssetLoader::ParseListAsset(text, source, "audioDataSet", root, it)) return nullptr;
    auto asset = std::make_shared<AudioAsset>();
    // Parsing that succeeds without a list gives an empty table, not a null asset.
    if (!it) return asset;
    for (std::size_t i = 0; i < it->size(); ++i) {
        AudioData d;
        if (auto r = engine::JsonRecord::FromJson((*it)[i], d); !r) {
            engine::Log::Error(source + ": audioDataSet[" + std::to_string(i) + "]." + r.error);
            continue;
        }
        asset->audioDataSet.push_back(std::move(d));
    }
    return asset;
}

std::shared_ptr<AudioAsset> AudioAsset::Load(const std::string& name) {
    engine::Assets::EnsureLoaded();
    Cache& cache = TheCache();
    // A changed generation drops the whole cache, so tables read from earlier assets are not
    // returned.
    if (cache.generation != engine::Assets::Generation()) {
        cache.byName.clear();
        cache.generation = engine::Assets::Generation();
    }
    if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
    const std::filesystem::path path =
        std::filesystem::path(engine::Assets::Dir()) / "config" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    std::shared_ptr<AudioAsset> asset;
    if (!in) {
        engine::Log::Error("AudioAsset: no asset file " + path.string());
    } else {
        std::ostringstream ss;
        ss << in.rdbuf();
        asset = Parse(ss.str(), path.string());
    }
    // A failed load is cached as null too, so a missing or malformed file is not read and logged
    // again until the cache is cleared.
    cache.byName[name] = asset;
    return asset;
}

void AudioAsset::ClearCache() {
    TheCache().byName.clear();
}
