/*
 * Turns the command line into an AppOptions, or into an error message and no options. ParseOptions
 * walks the arguments once from left to right, with ParseInt checking numbers against the range of
 * the field they go to. Options that depend on each other are checked after the walk. Choosing a
 * mode from the result is left to the caller.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace app {

const char* Usage() {
    return "usage: makeover [options]\n"
           "  (no options)            open the game window (540 x 960); without a display run headless\n"
           "  --headless              no window: fixed 1/60 s frame step, as fast as possible\n"
           "  --frames N              number of frames to run\n"
           "  --seed S                seed of the engine's random generator\n"
           "  --data-dir DIR          folder of saved data (default: the user's data folder)\n"
           "  --assets DIR            assets folder (default: found automatically)\n"
           "  --screenshot FILE.png   write what the player sees at the end (software renderer)\n"
           "  --script FILE.json      replay recorded input events (headless)\n"
           "  --ads SCENARIO.json     ad scenario for the ad stand-ins\n"
           "  --offline               start with no network\n"
           "  --autoplay [LEVEL...]   play levels through their walkthroughs (LEVEL, LEVEL:RUN or LEVEL:*;\n"
           "                          none: every level), one line per run\n"
           "  --shuffle SEED          with --autoplay: every run the levels name (none: every run of\n"
           "                          every level), in an order drawn from SEED\n"
           "  --validate              check every asset file and report faults\n"
           "  --dump-template NAME    print a template's built tree\n"
           "  --help                  this text\n";
}

namespace {
// Accepts a decimal number only if the whole string is used up and it lies within lo to hi, both
// included: "12" passes, "12x" stops at the x and fails. On failure out keeps its old value.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

std::optional<AppOptions> ParseOptions(int argc, const char* const* argv, std::string& error) {
    AppOptions o;
    // Starts at 1 because argv[0] is the program's name. An option given twice keeps its last
    // value, except that level names add up.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. A leading dash does not matter here: "--frames -5" hands "-5" to ParseInt,
        // which gives the range message.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            long long n;
            if (!value(v)) return std::nullopt;
            // The upper limit is the largest int, which makes the cast below lossless; 0 is
            // allowed and differs from the default of -1.
            if (!ParseInt(v, 0, std::numeric_limits<int>::max(), n)) {
                error = "--frames needs a whole number >= 0, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            long long n;
            if (!value(v)) return std::nullopt;
            // long long holds the full unsigned 32-bit range, so 4294967296 is refused rather than
            // wrapped to 0.
            if (!ParseInt(v, 0, std::numeric_limits<std::uint32_t>::max(), n)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(o.adsScenario)) return std::nullopt;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--shuffle") {
            long long n;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 0, std::numeric_limits<std::uint32_t>::max(), n)) {
                error = "--shuffle needs a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            o.shuffleSeed = static_cast<std::uint32_t>(n);
        } else if (a == "--validate") {
            o.validate = true;
        } else if (a == "--dump-template") {
            if (!value(o.dumpTemplate)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still ends in an
            // error.
            o.help = true;
        } else if (o.autoplay && !a.empty() && a[0] != '-') {
            // Bare words count as levels only once --autoplay has been seen, though other options
            // may stand between them: "--autoplay A --seed 7 B" gives A and B. A word before
            // --autoplay is an unknown option.
            o.autoplayLevels.push_back(a);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so the two options may come in either order. The test is whether a
    // seed was given, not its value, so seed 0 counts.
    if (o.shuffleSeed && !o.autoplay) {
        error = "--shuffle plays with --autoplay";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
