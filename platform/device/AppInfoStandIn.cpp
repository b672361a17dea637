/*
 * Answers application facts from a stored copy of the settings, keeps screen size and density in
 * fields that can be overridden, and resolves the device id on demand. An id request tries the
 * cached string, then the file in the data folder, then makes a fresh UUID and writes it there.
 * Changing the data folder or resetting clears the cache, so the next request goes through the
 * file again.
 */
#include "platform/device/AppInfoStandIn.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <spdlog/fmt/fmt.h>

#include "engine/base/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The id file is written with a trailing newline, which would fail the exact length test in
// IsUuid. For " ab\n" the first and last kept positions are 1 and 2, so substr(1, 2) gives "ab";
// blank text gives an empty string.
std::string Trim(std::string s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// An empty file counts as a successful read of empty text, so the caller treats it as a file
// without an id, not as a read failure.
bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    out = buf.str();
    return !in.bad();
}

// Writes next to the target and renames over it, so a crash never leaves half an id.
bool WriteFileAtomically(const fs::path& p, const std::string& text) {
    std::error_code ec;
    // The result is not checked here: if the folder is missing, opening the temporary file below
    // fails and reports it.
    fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename, so the complete text has been
        // handed over by then.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) return false;
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

void AppInfoStandIn::ApplySettings(const AppSettings& s) {
    _settings = s;
    // Density has its own field so that SetDensity can override it while Reset still finds the
    // configured value in _settings.
    _density = s.density;
}

void AppInfoStandIn::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::Log::Errorf("SetScreenSize: {} x {} is not a screen size; unchanged", width, height);
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

void AppInfoStandIn::SetDensity(float density) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected too.
    if (!(density > 0.0f) || density > 16.0f) {
        engine::Log::Errorf("SetDensity: {} is not a screen density; unchanged", density);
        return;
    }
    _density = density;
}

void AppInfoStandIn::SetDataDir(std::string dir) {
    _dataDir = dir.empty() ? DefaultDataDir() : std::move(dir);
    // The cached id belongs to the previous folder; this also drops an id forced by
    // SetDeviceUniqueIdentifier.
    _deviceId.clear();
}

// Application id, product name and development flag are stored in _settings by their setters, so
// this leaves them as they are; ApplySettings replaces them.
void AppInfoStandIn::Reset() {
    _screenWidth = kCanvasWidth;
    _screenHeight = kCanvasHeight;
    _density = _settings.density;
    _deviceId.clear();
}

std::string AppInfoStandIn::DeviceUniqueIdentifier() {
    if (!_deviceId.empty()) return _deviceId;
    const fs::path file = fs::path(_dataDir) / kDeviceIdFile;
    std::error_code ec;
    // With an error code, a path that cannot be examined yields false instead of throwing, and a
    // new id is made.
    if (fs::exists(file, ec)) {
        std::string text;
        if (ReadFile(file, text)) {
            std::string id = Trim(text);
            if (IsUuid(id)) {
                _deviceId = id;
                return _deviceId;
            }
            fs::path aside = file;
            aside += ".corrupt";
            fs::rename(file, aside, ec);
            engine::Log::Errorf(
                "Device id file {} does not hold an id; moved aside to {} and a new id is made",
                file.string(), aside.string());
        } else {
            engine::Log::Errorf("Device id file {} could not be read; a new id is made", file.string());
        }
    }
    // Cached before saving, so a failed write still gives the same id on later calls until the
    // cache is cleared.
    _deviceId = NewUuid();
    if (!WriteFileAtomically(file, _deviceId + "\n"))
        engine::Log::Errorf("Device id could not be saved to {}; it lasts for this run only", file.string());
    return _deviceId;
}

std::string AppInfoStandIn::DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "makeover").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "makeover").string();
    return (fs::current_path() / "makeover-data").string();
}

// Checks only the 8-4-4-4-12 layout, with dashes at indexes 8, 13, 18 and 23 and hex digits of
// either case; version and variant are not examined.
bool AppInfoStandIn::IsUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string AppInfoStandIn::NewUuid() {
    // Its own generator: the device id must never consume the game's random draws.
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uint64_t hi = gen(), lo = gen();
    // Clears one hex digit and sets it to 4, so the third group reads 4xxx.
    hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", static_cast<std::uint32_t>(hi >> 32),
                       static_cast<std::uint32_t>((hi >> 16) & 0xffff),
                       static_cast<std::uint32_t>(hi & 0xffff), static_cast<std::uint32_t>(lo >> 48),
                       lo & 0xffffffffffffULL);
}

}  // namespace platform
