/*
 * Selects a skeleton's skin by name and hands out shared, read-only copies of the skeleton data in
 * the catalogue. LoadSkeletonData looks a name up in Assets, compares the result field by field
 * with the copy cached under that name, and makes a new copy only when they differ. The comparison
 * runs from SameData down to SameRig and SameEvents. The cache is one map for the whole process,
 * with no lock around it.
 */
#include "engine/anim/Skeleton.h"

#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/StaticReset.h"

namespace engine {

// "default" and an empty name pass without any data loaded and are both stored as the empty name.
// Any other name needs data that has that skin; otherwise an error is logged and the current skin
// and version stay as they were.
bool Skeleton::SetSkin(const std::string& skinName) {
    if (skinName.empty() || skinName == "default" || (_data && _data->HasSkin(skinName))) {
        _skin = skinName == "default" ? "" : skinName;
        // Goes up on every accepted call, even when the same skin is set again.
        ++_skinVersion;
        return true;
    }
    Log::Errorf("{}: skin '{}' not found in skeleton '{}'", _owner ? _owner->Path() : std::string("Skeleton"),
                skinName, _data ? _data->name : std::string("<no data>"));
    return false;
}

namespace {
// Order counts: the same events in a different sequence compare as different. Floats are compared
// exactly, with no tolerance.
bool SameEvents(const std::vector<EventData>& a, const std::vector<EventData>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].time != b[i].time || a[i].intValue != b[i].intValue ||
            a[i].floatValue != b[i].floatValue || a[i].stringValue != b[i].stringValue)
            return false;
    return true;
}

// The rig's shape: names, counts and key counts (a changed rig file changes at least one of them
// in practice; values are compared for the bones and attachments a pose reads first).
bool SameRig(const SkeletonData& a, const SkeletonData& b) {
    if (a.bones.size() != b.bones.size() || a.slots.size() != b.slots.size() ||
        a.skinData.size() != b.skinData.size() || a.eventNames != b.eventNames)
        return false;
    for (std::size_t i = 0; i < a.bones.size(); ++i) {
        const BoneData& x = a.bones[i];
        const BoneData& y = b.bones[i];
        if (x.name != y.name || x.parent != y.parent || x.x != y.x || x.y != y.y ||
            x.rotation != y.rotation || x.scaleX != y.scaleX || x.scaleY != y.scaleY)
            return false;
    }
    for (std::size_t i = 0; i < a.slots.size(); ++i)
        if (a.slots[i].name != b.slots[i].name || a.slots[i].bone != b.slots[i].bone ||
            a.slots[i].attachment != b.slots[i].attachment)
            return false;
    for (std::size_t i = 0; i < a.skinData.size(); ++i) {
        const auto& x = a.skinData[i].attachments;
        const auto& y = b.skinData[i].attachments;
        if (x.size() != y.size()) return false;
        for (std::size_t j = 0; j < x.size(); ++j)
            if (x[j].first != y[j].first || x[j].second.name != y[j].second.name ||
                x[j].second.sprite != y[j].second.sprite || x[j].second.x != y[j].second.x ||
                x[j].second.y != y[j].second.y || x[j].second.width != y[j].second.width ||
                x[j].second.height != y[j].second.height || x[j].second.rotation != y[j].second.rotation)
                return false;
    }
    // Indexes b.animations by a's count, so the caller must already have found both counts equal,
    // as SameData does.
    for (std::size_t i = 0; i < a.animations.size(); ++i) {
        const AnimationData& x = a.animations[i];
        const AnimationData& y = b.animations[i];
        if (x.boneTimelines.size() != y.boneTimelines.size() ||
            x.colorTimelines.size() != y.colorTimelines.size() ||
            x.attachmentTimelines.size() != y.attachmentTimelines.size() ||
            x.LastKeyTime() != y.LastKeyTime())
            return false;
    }
    return true;
}

// Checks names and counts first, so most of the per-element loops can index both sides with one i,
// and leaves the longer rig walk for last.
bool SameData(const SkeletonData& a, const SkeletonData& b) {
    if (a.name != b.name || a.defaultMix != b.defaultMix || a.skins != b.skins) return false;
    if (a.animations.size() != b.animations.size() || a.mixes.size() != b.mixes.size()) return false;
    for (std::size_t i = 0; i < a.animations.size(); ++i) {
        const AnimationData& x = a.animations[i];
        const AnimationData& y = b.animations[i];
        if (x.name != y.name || x.duration != y.duration || x.loopSafe != y.loopSafe ||
            !SameEvents(x.events, y.events))
            return false;
    }
    for (std::size_t i = 0; i < a.mixes.size(); ++i)
        if (a.mixes[i].from != b.mixes[i].from || a.mixes[i].to != b.mixes[i].to ||
            a.mixes[i].duration != b.mixes[i].duration)
            return false;
    return SameRig(a, b);
}

struct CachedData {
    std::shared_ptr<const SkeletonData> copy;
};
// Built on first use, so the reset callback below can call it whatever the order of static
// initialisation.
std::unordered_map<std::string, CachedData>& Cache() {
    static std::unordered_map<std::string, CachedData> cache;
    return cache;
}
StaticResetRegistrar resetCache([] { Cache().clear(); });
}  // namespace

std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& name) {
    const SkeletonData* source = Assets::Skeleton(name);
    auto& cache = Cache();
    if (!source) {
        // Drops only the cache's own reference; copies handed out earlier live on until their last
        // holder lets go.
        cache.erase(name);
        return nullptr;
    }
    auto it = cache.find(name);
    // The copy is reused while the catalogue holds the same contents.
    if (it != cache.end() && SameData(*it->second.copy, *source)) return it->second.copy;
    auto copy = std::make_shared<SkeletonData>(*source);
    cache[name] = CachedData{copy};
    return copy;
}

}  // namespace engine
