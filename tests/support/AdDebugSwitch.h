#pragma once
// Tests of the shell's own flow (boot timing, screens, level walks) run the game with the ad
// layer's debug switch on, as the shell was built: every ad request finishes at once without an
// ad. This registers the "Loading" scene with AdsManager's isDebug set; call it before loading
// "Init". Tests of the ad layers and the end-to-end runs use the scene as shipped (ads on).

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/data/Templates.h"

namespace support {

inline void UseAdDebugSwitch(bool on = true) {
    engine::Assets::EnsureLoaded();
    std::ifstream in(std::filesystem::path(engine::Assets::Dir()) / "scenes" / "Loading.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false);
    if (!scene.is_object()) return;
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
        if (node.contains("components"))
            for (auto& c : node["components"])
                if (c.value("type", "") == "AdsManager") c["isDebug"] = on;
        if (node.contains("children"))
            for (auto& child : node["children"]) walk(child);
    };
    walk(scene);
    engine::Templates::RegisterScene("Loading", scene.dump(), "Loading (ad debug switch)");
}

}  // namespace support
