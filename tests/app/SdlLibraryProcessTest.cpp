// SDL is opened by the game when a window is wanted, not linked: a headless run never loads it,
// and a machine without a usable libSDL2 plays headless with the reason, as one without a display.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("makeover-sdl-library-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST(SdlLibraryProcessTest, AHeadlessRunNeverLoadsSdl) {
    Scratch s;
    // The dynamic loader lists every library it opens (at start or through dlopen).
    apptest::ProcessResult r = apptest::RunMakeover(
        "--headless --frames 30 --data-dir '" + (s.dir / "data").string() + "'", "LD_DEBUG=files");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("file=libspdlog"), std::string::npos) << "no loader trace: " << r.output;
    EXPECT_EQ(r.output.find("libSDL2"), std::string::npos) << r.output;
}

TEST(SdlLibraryProcessTest, AnUnusableSdlLibraryPlaysHeadlessWithTheReason) {
    Scratch s;
    // Files under SDL's names that are no libraries, found before the system's: what a broken or
    // missing installation gives. A display is named so that only the library stands in the way.
    for (const char* name : {"libSDL2-2.0.so.0", "libSDL2.so"})
        std::ofstream(s.dir / name) << "not a library\n";
    apptest::ProcessResult r =
        apptest::RunMakeover("--frames 30 --data-dir '" + (s.dir / "data").string() + "'",
                             "LD_LIBRARY_PATH='" + s.dir.string() + "' DISPLAY=:9999");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("SDL2 could not be loaded ("), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("running the headless frame loop"), std::string::npos) << r.output;
}

}  // namespace
