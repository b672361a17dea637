#pragma once
// The application's own facts read from assets/app.json: application id (the Android package
// name), product name (notification titles), the development-build flag, the screen density and
// the host's IPv4 list. A missing or malformed file, or a field of the wrong type, is logged and
// the built-in default is used for what could not be read.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AppSettings {
    std::string applicationId = "com.makeover.game";
    std::string productName = "Makeover";
    bool developmentBuild = false;
    float density = 3.0f;
    std::vector<std::string> hostIPv4{"10.0.2.15"};

    // Parses JSON text; `origin` names the source in log lines.
    static AppSettings Parse(std::string_view json, std::string_view origin = "app settings");
    // Reads and parses a file.
    static AppSettings Load(const std::string& path);
    // app.json in the assets folder: the one loaded, else the one Assets::ResolveDir() finds
    // (MAKEOVER_ASSETS, the assets/ above the executable, ./assets), so any working folder works.
    static std::string DefaultPath();
};

}  // namespace platform
