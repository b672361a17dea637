/*
 * Turns JSON text into an AppSettings that starts out filled with defaults. Load reads the whole
 * file and hands it to Parse with the path as the origin for log lines. Parse checks each field on
 * its own, so one bad value costs only that field, while unreadable text leaves every default in
 * place.
 */
#include "platform/device/AppSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace platform {
namespace {

using nlohmann::json;

bool ValidIPv4(const std::string& s) {
    int parts = 0;
    std::size_t i = 0;
    // The bound includes the end position so that a trailing dot is seen as an empty part: in
    // "1.2.3." i reaches 6, equal to the size, and the text is rejected.
    while (i <= s.size()) {
        std::size_t j = s.find('.', i);
        if (j == std::string::npos) j = s.size();
        std::string part = s.substr(i, j - i);
        if (part.empty() || part.size() > 3) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        // The length and digit checks above must come first; they leave one to three digits, which
        // std::stoi converts without throwing.
        if (std::stoi(part) > 255) return false;
        ++parts;
        i = j + 1;
    }
    return parts == 4;
}

}  // namespace

AppSettings AppSettings::Parse(std::string_view text, std::string_view origin) {
    AppSettings s;
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Errorf("{}: not a JSON object; using the built-in application settings", origin);
        return s;
    }
    // Only logs. The default survives because the field is not assigned on this path.
    auto bad = [&](const char* key, const char* expected) {
        engine::Log::Errorf("{}: \"{}\" must be {}; keeping the default", origin, key, expected);
    };
    // An absent key is not an error: the default stays and nothing is logged. The same holds for
    // the other keys.
    if (auto it = j.find("applicationId"); it != j.end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            s.applicationId = it->get<std::string>();
        else
            bad("applicationId", "a non-empty string");
    }
    if (auto it = j.find("productName"); it != j.end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            s.productName = it->get<std::string>();
        else
            bad("productName", "a non-empty string");
    }
    if (auto it = j.find("developmentBuild"); it != j.end()) {
        if (it->is_boolean())
            s.developmentBuild = it->get<bool>();
        else
            bad("developmentBuild", "true or false");
    }
    if (auto it = j.find("density"); it != j.end()) {
        // Integers count as numbers, so 3 works like 3.0; 16 passes and 0 does not, the same range
        // as AppInfoStandIn::SetDensity.
        if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 16)
            s.density = it->get<float>();
        else
            bad("density", "a number in (0, 16]");
    }
    if (auto it = j.find("hostIPv4"); it != j.end()) {
        // The list is taken whole or not at all: one bad entry discards the good ones before it
        // and keeps the default. An empty array is valid and replaces the default with no
        // addresses.
        bool ok = it->is_array();
        std::vector<std::string> list;
        if (ok)
            for (const auto& e : *it) {
                if (!e.is_string() || !ValidIPv4(e.get<std::string>())) {
                    ok = false;
                    break;
                }
                list.push_back(e.get<std::string>());
            }
        if (ok)
            s.hostIPv4 = std::move(list);
        else
            bad("hostIPv4", "a list of dotted IPv4 addresses");
    }
    return s;
}

AppSettings AppSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is only a warning, while a failure during reading is logged as
    // an error.
    if (!in) {
        engine::Log::Warnf("Application settings {} not found; using the built-in defaults", path);
        return AppSettings{};
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) {
        engine::Log::Errorf("Application settings {} could not be read; using the built-in defaults", path);
        return AppSettings{};
    }
    return Parse(buf.str(), path);
}

std::string AppSettings::DefaultPath() {
    // Beside the other assets: the loaded assets folder, else the one the catalogues would load.
    const std::string dir = engine::Assets::IsLoaded() ? engine::Assets::Dir() : engine::Assets::ResolveDir();
    return (std::filesystem::path(dir) / "app.json").string();
}

}  // namespace platform
