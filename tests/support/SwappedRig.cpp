#include "tests/support/SwappedRig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Templates.h"

namespace support {

std::vector<std::string> FaultsWithRigSwapped(const RigSwap& swap) {
    engine::Assets::EnsureLoaded();
    std::ifstream in(std::filesystem::path(engine::Assets::Dir()) / "templates" / "levels" /
                         (std::string(swap.level) + ".json"),
                     std::ios::binary);
    if (!in) return {"cannot read the template of " + std::string(swap.level)};
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    const std::string from = std::string("\"skeletonDataAsset\": \"") + swap.rig + "\"";
    const std::string to = std::string("\"skeletonDataAsset\": \"") + swap.other + "\"";
    int swapped = 0;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++swapped;
    }
    if (swapped == 0) return {"the template names no view of " + std::string(swap.rig)};
    if (swap.startingFrom) {
        const auto at = text.find(swap.startingFrom);
        if (at == std::string::npos) return {"the template has no " + std::string(swap.startingFrom)};
        text.replace(at, std::string(swap.startingFrom).size(), swap.startingTo);
    }
    engine::LogCapture quiet;
    const std::string name = std::string("swapped/") + swap.level;
    engine::Templates::Register(name, text, std::string(swap.level) + ".json");
    const engine::Template* t = engine::Templates::Find(name);
    if (!t) return {"the swapped template did not load"};
    std::vector<std::string> out;
    for (const engine::DataFault& f : t->Faults()) out.push_back(f.ToString());
    return out;
}

}  // namespace support
