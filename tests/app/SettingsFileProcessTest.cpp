// makeover started from any folder finds its application settings beside the other assets.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

TEST(SettingsFileProcessTest, FoundFromAnyWorkingFolder) {
    const fs::path data = fs::temp_directory_path() / ("makeover-settings-" + std::to_string(::getpid()));
    // No MAKEOVER_ASSETS and a working folder far from the repository: the assets (and app.json
    // with them) are found from the executable's place.
    apptest::ProcessResult r = apptest::RunMakeover(
        "--headless --frames 30 --data-dir '" + data.string() + "'", "cd / && env -u MAKEOVER_ASSETS");
    std::error_code ec;
    fs::remove_all(data, ec);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("Application settings"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output;
}

}  // namespace
