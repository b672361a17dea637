/*
 * Edits a level template as JSON, registers the result under a separate name and returns the
 * faults the engine's loader reports for it. The other two public functions supply input for such
 * swaps: ShippedLevelRigs builds each level that has content to find its rig, and MostUnlikeRig
 * picks a replacement by comparing animation names. They share the engine's asset and template
 * registries, so the two that read templates load the assets first.
 */
#include "tests/support/SwappedRig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "game/core/monster/LevelController.h"
#include "game/core/steps/LevelController.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "game/shell/config/LevelConfigCollection.h"

namespace support {

namespace {

// The animation a view of `sk` starts on when its own starting animation is not there.
std::string StartingAnimationOf(const engine::SkeletonData& sk) {
    if (sk.FindAnimation("idle")) return "idle";
    // A skeleton without animations gives an empty name.
    return sk.animations.empty() ? "" : sk.animations.front().name;
}

// Swaps every view of `rig` in the template for `other`; with `fitView`, also puts the swapped
// views' starting animation and first skin right for the new rig. The number of views swapped.
int SwapViews(nlohmann::json& node, const std::string& rig, const std::string& other, bool fitView) {
    int swapped = 0;
    if (node.is_object()) {
        auto asset = node.find("skeletonDataAsset");
        // The match is on the whole asset name, so a view of another rig whose name merely
        // contains this one is left alone.
        if (asset != node.end() && asset->is_string() && *asset == rig) {
            *asset = other;
            ++swapped;
            const engine::SkeletonData* sk = engine::Assets::Skeleton(other);
            // When the new skeleton cannot be found, the asset name is still swapped and counted,
            // but the animation and skin stay as written because there is nothing to check them
            // against.
            if (fitView && sk) {
                auto starting = node.find("startingAnimation");
                // An empty or absent starting animation is kept; a name the new rig lacks is
                // replaced.
                if (starting != node.end() && starting->is_string() &&
                    !starting->get<std::string>().empty() && !sk->FindAnimation(starting->get<std::string>()))
                    *starting = StartingAnimationOf(*sk);
                auto skin = node.find("initialSkinName");
                if (skin != node.end() && skin->is_string() && !skin->get<std::string>().empty() &&
                    !sk->HasSkin(skin->get<std::string>()))
                    *skin = "";
            }
        }
    }
    // Goes on into the children of a swapped node too, since views can be nested at any depth.
    if (node.is_object() || node.is_array())
        for (nlohmann::json& child : node) swapped += SwapViews(child, rig, other, fitView);
    return swapped;
}

std::set<std::string> AnimationNames(const std::string& rig) {
    std::set<std::string> names;
    // An unknown rig yields an empty set, so in MostUnlikeRig it shares 0 names with every other.
    if (const engine::SkeletonData* sk = engine::Assets::Skeleton(rig))
        for (const engine::AnimationData& a : sk->animations) names.insert(a.name);
    return names;
}

}  // namespace

std::vector<std::string> FaultsWithRigSwapped(const RigSwap& swap) {
    engine::Assets::EnsureLoaded();
    std::ifstream in(std::filesystem::path(engine::Assets::Dir()) / "templates" / "levels" /
                         (std::string(swap.level) + ".json"),
                     std::ios::binary);
    if (!in) return {"cannot read the template of " + std::string(swap.level)};
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // This works on the raw text before parsing and changes the first occurrence alone, so
    // `startingFrom` has to be specific enough to hit the intended view. `startingTo` must be set
    // along with it.
    if (swap.startingFrom) {
        const auto at = text.find(swap.startingFrom);
        if (at == std::string::npos) return {"the template has no " + std::string(swap.startingFrom)};
        text.replace(at, std::string(swap.startingFrom).size(), swap.startingTo);
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested on the next
    // line.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return {"the template of " + std::string(swap.level) + " is not JSON"};
    // A caller that gives its own starting text turns the automatic fitting off, so its choice is
    // not overwritten.
    if (SwapViews(json, swap.rig, swap.other, swap.startingFrom == nullptr) == 0)
        return {"the template names no view of " + std::string(swap.rig)};
    engine::LogCapture quiet;
    // The prefix keeps the edited template apart from the shipped one; swaps of the same level
    // share this name.
    const std::string name = std::string("swapped/") + swap.level;
    engine::Templates::Register(name, json.dump(1), std::string(swap.level) + ".json");
    const engine::Template* t = engine::Templates::Find(name);
    if (!t) return {"the swapped template did not load"};
    std::vector<std::string> out;
    for (const engine::DataFault& f : t->Faults()) out.push_back(f.ToString());
    return out;
}

std::vector<LevelRig> ShippedLevelRigs() {
    engine::Assets::EnsureLoaded();
    engine::LogCapture quiet;
    std::vector<LevelRig> out;
    auto asset = ConfigAssetLoader::LoadCollection("LevelConfigCollection");
    auto* collection = dynamic_cast<LevelConfigCollection*>(asset.get());
    if (!collection) return out;
    const auto& configs = collection->LevelConfigs();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // The index ties a config to its content check, so skipped entries must still advance it.
        if (!configs[i] || !collection->HasContent(static_cast<int>(i))) continue;
        const std::string prefab = engine::Templates::ResolveName(configs[i]->Prefab.name);
        LevelRig entry;
        entry.level = std::filesystem::path(prefab).filename().string();
        const engine::Template* t = engine::Templates::Find(prefab);
        // The detached tree lives for this iteration and owns the view found below, so the rig's
        // name is copied into the entry before it goes.
        std::unique_ptr<engine::Node> tree = t ? engine::Templates::BuildDetached(*t) : nullptr;
        if (!tree) {
            entry.problem = "the template does not build";
            out.push_back(entry);
            continue;
        }
        const engine::SkeletonView* view = nullptr;
        // The first view found wins, and the monster controllers are consulted just when this loop
        // found none.
        for (const auto* level : tree->GetComponentsInChildren<MorviTransform::LevelController>(true))
            if (!view) view = level->SkeletonGraphic();
        for (const auto* level : tree->GetComponentsInChildren<GrellTransform::LevelController>(true))
            if (!view) view = level->MonsterSpineView();
        if (view) entry.rig = view->skeletonDataName();
        if (entry.rig.empty()) entry.problem = "no level controller hands its steps a view with a skeleton";
        out.push_back(entry);
    }
    return out;
}

std::string MostUnlikeRig(const std::string& rig, const std::vector<std::string>& rigs) {
    const std::set<std::string> own = AnimationNames(rig);
    std::vector<std::string> sorted = rigs;
    std::sort(sorted.begin(), sorted.end());
    std::string best;
    std::size_t bestShared = 0;
    for (const std::string& r : sorted) {
        if (r == rig) continue;
        std::size_t shared = 0;
        for (const std::string& a : AnimationNames(r)) shared += own.count(a);
        // The strict comparison over sorted names settles ties: with A sharing 3, B 1 and C 1, B
        // replaces A and C does not replace B. With no other rig to choose, the result is empty.
        if (best.empty() || shared < bestShared) {
            best = r;
            bestShared = shared;
        }
    }
    return best;
}

}  // namespace support
