// makeover --validate on the shipped assets and on mutated copies of them: each mutation below
// loads, but breaks play, so the validator must fail on it and name the fault (a level template,
// the level list, a picture file).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;

namespace {

// Checks makeover from outside: each run is a child process judged by its exit code and its
// printed text. The shipped tree is only read; a test that needs a fault copies the tree to a
// temporary folder, rewrites one file there and points --assets at the copy. The table from
// Mutations() drives one parameterised test, while the last test plays levels instead of
// validating. ShippedAssets gives "" for an unset and for an empty variable alike, so callers must
// stop on an empty result before they copy.
std::string ShippedAssets() {
    const char* env = std::getenv("MAKEOVER_ASSETS");
    return env && *env ? env : "";
}

// Binary mode keeps the bytes as they are, so writing the text back changes nothing but the
// replaced part. A file that cannot be opened gives "", which the callers then catch because their
// search finds nothing.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The baseline for the mutations: their exit code of 1 means something only while the unmodified
// assets give 0.
TEST(ValidateProcessTest, TheShippedAssetsAreValid) {
    const std::string shipped = ShippedAssets();
    ASSERT_FALSE(shipped.empty()) << "MAKEOVER_ASSETS names the shipped assets";
    apptest::ProcessResult clean = apptest::RunMakeover("--validate --assets '" + shipped + "'");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
}

// One mutation of the shipped assets: `from` in `file` becomes `to` (no `from`: the whole file
// becomes `to`), and the validator must report `reported`. Each is a test of its own, so the
// slow validator runs side by side.
struct Mutation {
    // Also part of the temporary folder's name, so it must be unique in the table and hold only
    // characters that googletest accepts in a test name.
    const char* id;  // the test's name
    const char* name;
    // Relative to the asset root.
    const char* file;
    // Must match the file's text exactly, spaces included; only its first occurrence is replaced.
    const char* from;
    // A std::string, not a pointer like the others, because one entry is built at run time.
    std::string to;
    const char* reported;
};

// googletest finds this by argument-dependent lookup and prints the name for the parameter instead
// of the struct's raw bytes.
void PrintTo(const Mutation& m, std::ostream* os) {
    *os << m.name;
}

std::vector<Mutation> Mutations() {
    // Well-formed SVG, so it gets past the check that the no-picture entry fails and is refused
    // for its size alone: 100,000 segments of 5 characters make a path of about 500,000.
    std::string longPath = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="90"><path d="M0 0)";
    for (int i = 0; i < 100000; ++i) longPath += " L1 2";
    longPath += R"(" fill="#000"/></svg>)";
    constexpr const char* kUfo = "templates/levels/UFO.json";
    constexpr const char* kLevels = "config/LevelConfigCollection.json";
    constexpr const char* kSprites = "sprites.json";
    constexpr const char* kLock = "sprites/ui/lock.svg";
    // Places are given as JSON pointers, where ~1 stands for a slash inside a key:
    // /ui~1button/size/1 is the second number of "size" under "ui/button". The two pivot entries
    // edit the same text but meet different checks: 1e12 fits a double and is refused as a pivot,
    // 1e999 is already out of range as a number.
    return {
        {"MazeReferenceDeleted", "the maze reference of the last step deleted", kUfo, R"("_maze": "@/Maze")",
         R"("_maze": "")", "missing required reference '_maze'"},
        {"SoundKeyDeleted", "a sound entry's key deleted", kUfo,
         R"({"Key": "Crowbar", "Clip": "ufo/Crowbar"})", R"({"Clip": "ufo/Crowbar"})",
         "_sounds[1].Key: missing required field 'Key'"},
        {"PivotOf1e12", "a pivot of 1e12", kUfo, R"("pivot": [0.5, 0.5])", R"("pivot": [0.5, 1e12])",
         "RectTransform.pivot: bad number"},
        {"LevelListedTwice", "a level listed twice", kLevels, R"({"LevelKey": "Yellow", )",
         R"({"LevelKey": "Sun", )", "level key Sun is listed twice"},
        {"TileTurnedOff", "a level's tile turned off in the level-sorting table", "scenes/Game.json",
         R"(lv_name\":\"UFO\",\"index\":10,\"turn_on\":1)", R"(lv_name\":\"UFO\",\"index\":10,\"turn_on\":0)",
         "level list: UFO has a level template but no lobby tile"},
        {"ToolPictureMisspelt", "a tool picture misspelt", kLevels, R"("sun/tool_pickaxe")",
         R"("sun/tool_pickax")", "unknown tool sprite \"sun/tool_pickax\""},
        {"PictureFileMissing", "a picture file that is not there", kSprites, R"("sprites/ui/lock.svg")",
         R"("sprites/ui/lock_gone.svg")", "file 'sprites/ui/lock_gone.svg' does not exist"},
        {"PictureFileNoPicture", "a picture file that is no picture", kLock, nullptr, "not a picture\n",
         "sprite 'ui/lock': file 'sprites/ui/lock.svg' cannot be read as a picture"},
        {"PictureTooComplex", "a lobby picture with a path of 100,000 points", kLock, nullptr, longPath,
         "sprite 'ui/lock': picture too complex to draw"},
        {"SkeletonSwappedForAnotherRig", "a level's skeleton swapped for another level's rig",
         "templates/levels/Nabnab.json", R"("skeletonDataAsset": "nabnab")",
         R"("skeletonDataAsset": "jumbo")",
         "NabnabStepSqueeze: unknown animation 'press' on skeleton 'jumbo'"},
        // Numbers no double holds: a fault named by where it sits, in whichever file it is.
        {"RectNumberOf1e999", "a rect number of 1e999", kUfo, R"("pivot": [0.5, 0.5])",
         R"("pivot": [0.5, 1e999])", "UFO.json: value out of range at /"},
        {"BonePositionOf1e999", "a bone position of 1e999", "skeletons/ufo.json", R"("name": "root")",
         R"("name": "root", "x": 1e999)", "ufo.json: value out of range at /bones/0/x"},
        {"SpriteSizeOf1e999", "a sprite size of 1e999", "sprites.json", R"("ui/button": {"size": [400, 140])",
         R"("ui/button": {"size": [400, 1e999])", "sprites.json: value out of range at /ui~1button/size/1"},
        {"SoundLengthOfMinus1e999", "a sound length of -1e999", "sounds.json",
         R"("ui/click": { "length": 0.15)", R"("ui/click": { "length": -1e999)",
         "sounds.json: value out of range at /ui~1click/length"},
        {"LevelListNumberOf1e999", "a level list number of 1e999", kLevels, R"({"LevelKey": "Orange", )",
         R"({"LevelKey": "Orange", "StepCount": 1e999, )",
         "value out of range at /_levelConfigs/0/StepCount"},
    };
}

class ValidateMutationTest : public ::testing::TestWithParam<Mutation> {};

TEST_P(ValidateMutationTest, BreaksPlayAndFailsValidation) {
    const Mutation& c = GetParam();
    SCOPED_TRACE(c.name);
    const std::string shipped = ShippedAssets();
    ASSERT_FALSE(shipped.empty()) << "MAKEOVER_ASSETS names the shipped assets";
    const fs::path root =
        fs::temp_directory_path() / ("makeover-validate-" + std::to_string(::getpid()) + "-" + c.id);
    // A folder left by an earlier process with the same id would make the copy throw, since
    // existing files are not overwritten.
    fs::remove_all(root);
    fs::copy(shipped, root, fs::copy_options::recursive);
    const fs::path file = root / c.file;
    std::string text = c.to;
    // Without a `from`, the text stays `to` and the old content is never read.
    if (c.from) {
        text = ReadText(file);
        const auto at = text.find(c.from);
        // Stops when the asset has been reworded or reformatted; replacing at npos would throw
        // instead.
        ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
        // The lengths may differ: "sun/tool_pickaxe" with its quotes is 18 characters and its
        // replacement 17.
        text.replace(at, std::string(c.from).size(), c.to);
    }
    // The unnamed stream is flushed and closed at the end of this statement, so the child process
    // reads the complete file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    apptest::ProcessResult r = apptest::RunMakeover("--validate --assets '" + root.string() + "'");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The exit code alone would also accept a failure for some other fault.
    EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output;
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing and failing the test.
    fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Mutations, ValidateMutationTest, ::testing::ValuesIn(Mutations()),
                         [](const ::testing::TestParamInfo<Mutation>& info) {
                             // Gives names such as
                             // Mutations/ValidateMutationTest.BreaksPlayAndFailsValidation/PivotOf1e12,
                             // by which a single mutation can be run.
                             return std::string(info.param.id);
                         });

}  // namespace

namespace {

// One level template with a number no double holds loses that level only: the game boots, the
// lobby offers the other levels and they play through, and the broken one is refused when it is
// played, with the fault and where it sits.
TEST(ValidateProcessTest, OneUnreadableLevelTemplateLeavesTheRestOfTheLobby) {
    const std::string shipped = ShippedAssets();
    ASSERT_FALSE(shipped.empty()) << "MAKEOVER_ASSETS names the shipped assets";
    const fs::path root = fs::temp_directory_path() / ("makeover-lobby-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(shipped, root, fs::copy_options::recursive);
    const fs::path sheep = root / "templates/levels/Sheep.json";
    std::string text = ReadText(sheep);
    const auto at = text.find("\"StepIndex\": 0");
    ASSERT_NE(at, std::string::npos);
    // Only the first step's index with this text changes; the rest of the template stays as
    // shipped.
    text.replace(at, std::string("\"StepIndex\": 0").size(), "\"StepIndex\": 1e999");
    std::ofstream(sheep, std::ios::binary | std::ios::trunc) << text;
    // Beside the asset copy, not inside it, and emptied first so that no earlier save affects the
    // run.
    const fs::path data = root.string() + "-data";
    fs::remove_all(data);

    apptest::ProcessResult r = apptest::RunMakeover("--headless --autoplay Red Sheep --assets '" +
                                                    root.string() + "' --data-dir '" + data.string() + "'");
    // One failed level is enough for exit code 1, so the next two checks tell Red's success from
    // Sheep's failure.
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Red accept passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Sheep perfect FAILED"), std::string::npos) << r.output;
    // Matches only the start of the place, so the test does not depend on where the edited index
    // sits in the template.
    EXPECT_NE(r.output.find("value out of range at /"), std::string::npos) << r.output;
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::remove_all(data, ec);
}

}  // namespace
