#pragma once
// The command line of makeover, parsed into one options struct.
//
//   makeover                                  the window (540 x 960); no display: headless
//   makeover --headless --frames N [--seed S] [--data-dir D] [--screenshot F.png] [--script F.json]
//   makeover --headless --autoplay [LEVEL[:RUN]...]  plays levels through their walkthroughs
//   makeover --headless --autoplay --shuffle SEED [LEVEL[:RUN]...]  every run, in a seeded order
//   makeover --validate [--assets DIR]        checks every asset file
//   makeover --dump-template NAME [--assets DIR]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    int frames = -1;  // -1: until quit (window), the default count (headless)
    std::uint32_t seed = 12345;
    std::string dataDir;      // empty: the user's data folder
    std::string assetsDir;    // empty: resolved (MAKEOVER_ASSETS, the repo's assets/, ./assets)
    std::string screenshot;   // PNG written at the end (software renderer)
    std::string script;       // JSON input script replayed headless
    std::string adsScenario;  // --ads FILE
    bool offline = false;
    bool autoplay = false;
    std::vector<std::string> autoplayLevels;   // LEVEL or LEVEL:RUN after --autoplay; empty: every level
    std::optional<std::uint32_t> shuffleSeed;  // --shuffle SEED: every run named, in a seeded order
    bool validate = false;
    std::string dumpTemplate;  // --dump-template NAME
    bool help = false;

    static constexpr int kDefaultHeadlessFrames = 600;
};

// Parses argv; nullopt with a message for a bad command line.
std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* Usage();

}  // namespace app
