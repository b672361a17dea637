// makeover --validate on mutated copies of the shipped assets: each mutation below loads, but
// breaks play, so the validator must fail on it and name the fault.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

std::string ShippedAssets() {
    const char* env = std::getenv("MAKEOVER_ASSETS");
    return env && *env ? env : "";
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ValidateProcessTest, MutationsThatBreakPlayFailValidation) {
    const std::string shipped = ShippedAssets();
    ASSERT_FALSE(shipped.empty()) << "MAKEOVER_ASSETS names the shipped assets";
    {
        apptest::ProcessResult clean = apptest::RunMakeover("--validate --assets '" + shipped + "'");
        ASSERT_EQ(clean.exitCode, 0) << clean.output;
    }
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* reported;
    };
    const Case cases[] = {
        {"the maze reference of the last step deleted", R"("_maze": "@/Maze")", R"("_maze": "")",
         "missing required reference '_maze'"},
        {"a sound entry's key deleted", R"({"Key": "Crowbar", "Clip": "ufo/Crowbar"})",
         R"({"Clip": "ufo/Crowbar"})", "_sounds[1].Key: missing required field 'Key'"},
        {"a pivot of 1e12", R"("pivot": [0.5, 0.5])", R"("pivot": [0.5, 1e12])",
         "RectTransform.pivot: bad number"},
    };
    const fs::path root = fs::temp_directory_path() / ("makeover-validate-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::copy(shipped, root, fs::copy_options::recursive);
        const fs::path level = root / "templates" / "levels" / "UFO.json";
        std::string text = ReadText(level);
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << "the shipped level no longer holds " << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(level, std::ios::binary | std::ios::trunc) << text;

        apptest::ProcessResult r = apptest::RunMakeover("--validate --assets '" + root.string() + "'");
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
