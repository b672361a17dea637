// The ad scenario reader: any text read as a scenario file. Every fault is reported, never thrown,
// and whatever it read holds sane times.

#include <cmath>
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "platform/sdk/AdScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        fuzz::Quiet();
        return (std::filesystem::temp_directory_path() / "makeover-fuzz-ad-scenario.json").string();
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<std::string> errors;
    const platform::AdScenario s = platform::AdScenario::Load(path, errors);
    auto sane = [](double seconds) { return std::isfinite(seconds) && seconds >= 0; };
    fuzz::Require(sane(s.maxInitSeconds) && sane(s.remote.fetchSeconds) && sane(s.remote.activateSeconds));
    for (const platform::AdFormatScenario& f : s.formats)
        fuzz::Require(sane(f.loadSeconds) && sane(f.showSeconds));
    return 0;
}
