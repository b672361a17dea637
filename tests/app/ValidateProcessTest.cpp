// makeover --validate on mutated copies of the shipped assets: each mutation below loads, but
// breaks play, so the validator must fail on it and name the fault (a level template, the level
// list).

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
        const char* file;
        const char* from;
        const char* to;
        const char* reported;
    };
    constexpr const char* kUfo = "templates/levels/UFO.json";
    constexpr const char* kLevels = "config/LevelConfigCollection.json";
    const Case cases[] = {
        {"the maze reference of the last step deleted", kUfo, R"("_maze": "@/Maze")", R"("_maze": "")",
         "missing required reference '_maze'"},
        {"a sound entry's key deleted", kUfo, R"({"Key": "Crowbar", "Clip": "ufo/Crowbar"})",
         R"({"Clip": "ufo/Crowbar"})", "_sounds[1].Key: missing required field 'Key'"},
        {"a pivot of 1e12", kUfo, R"("pivot": [0.5, 0.5])", R"("pivot": [0.5, 1e12])",
         "RectTransform.pivot: bad number"},
        {"a level listed twice", kLevels, R"({"LevelKey": "Yellow", )", R"({"LevelKey": "Sun", )",
         "level key Sun is listed twice"},
        {"a level's tile turned off in the level-sorting table", "scenes/Game.json",
         R"(lv_name\":\"UFO\",\"index\":10,\"turn_on\":1)", R"(lv_name\":\"UFO\",\"index\":10,\"turn_on\":0)",
         "level list: UFO has a level template but no lobby tile"},
        {"a tool picture misspelt", kLevels, R"("sun/tool_pickaxe")", R"("sun/tool_pickax")",
         "unknown tool sprite \"sun/tool_pickax\""},
    };
    const fs::path root = fs::temp_directory_path() / ("makeover-validate-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::copy(shipped, root, fs::copy_options::recursive);
        const fs::path file = root / c.file;
        std::string text = ReadText(file);
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

        apptest::ProcessResult r = apptest::RunMakeover("--validate --assets '" + root.string() + "'");
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
