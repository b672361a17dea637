// Application facts: settings file, screen, density and the persisted device id.

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "DeviceFixture.h"
#include "engine/base/Log.h"
#include "tests/support/SourceTree.h"

using namespace devicetest;
using engine::LogCapture;
using engine::LogLevel;
using platform::AppInfoStandIn;
using platform::AppSettings;
using platform::Device;
namespace fs = std::filesystem;

namespace {

// Reads the real asset from the source tree, so a deliberate change to one of these values in
// app.json has to be made here too.
TEST(AppSettings, TheShippedFileParsesCleanly) {
    fs::path file = support::SourcePath("assets/app.json");
    LogCapture logs;
    AppSettings s = AppSettings::Load(file.string());
    EXPECT_EQ(logs.Count(LogLevel::Error) + logs.Count(LogLevel::Warn), 0u);
    EXPECT_EQ(s.applicationId, "com.makeover.game");
    EXPECT_EQ(s.productName, "Makeover");
    EXPECT_FALSE(s.developmentBuild);
    EXPECT_FLOAT_EQ(s.density, 3.0f);
}

// Each field is judged alone: a bad value logs one error and keeps its default while the rest are
// still read. In the sixth case the numeric id, empty name, text flag, negative density and
// three-part address make 5 errors. Text that is not a JSON object costs one error in total, and
// an unknown key costs none. A missing address list keeps the default, but an empty one replaces
// it.
TEST(AppSettings, BadInputKeepsDefaultsFieldByField) {
    const AppSettings def;
    struct Case {
        const char* json;
        std::size_t errors;
        std::string applicationId, productName;
        bool development;
        float density;
        std::vector<std::string> ips;
    } cases[] = {
        {R"({"applicationId":"com.a.b","productName":"P","developmentBuild":true,"density":2.625,"hostIPv4":["192.168.1.7","10.0.0.2"]})",
         0,
         "com.a.b",
         "P",
         true,
         2.625f,
         {"192.168.1.7", "10.0.0.2"}},
        {R"({"applicationId":"com.a.b"})", 0, "com.a.b", def.productName, false, 3.0f, def.hostIPv4},
        {"{not json", 1, def.applicationId, def.productName, false, 3.0f, def.hostIPv4},
        {"[1,2]", 1, def.applicationId, def.productName, false, 3.0f, def.hostIPv4},
        {"", 1, def.applicationId, def.productName, false, 3.0f, def.hostIPv4},
        {R"({"applicationId":42,"productName":"","developmentBuild":"yes","density":-1,"hostIPv4":["1.2.3"]})",
         5, def.applicationId, def.productName, false, 3.0f, def.hostIPv4},
        {R"({"density":0,"hostIPv4":["256.1.1.1"],"unknown":1})", 2, def.applicationId, def.productName,
         false, 3.0f, def.hostIPv4},
        {R"({"hostIPv4":[]})", 0, def.applicationId, def.productName, false, 3.0f, {}},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the counts do not add up across the table.
        LogCapture logs;
        AppSettings s = AppSettings::Parse(c.json, "test");
        EXPECT_EQ(logs.Count(LogLevel::Error), c.errors) << c.json;
        EXPECT_EQ(s.applicationId, c.applicationId) << c.json;
        EXPECT_EQ(s.productName, c.productName) << c.json;
        EXPECT_EQ(s.developmentBuild, c.development) << c.json;
        EXPECT_FLOAT_EQ(s.density, c.density) << c.json;
        EXPECT_EQ(s.hostIPv4, c.ips) << c.json;
    }
}

// An absent file is expected to give a warning, unlike the malformed text above, which counts as
// an error.
TEST(AppSettings, MissingFileWarnsAndUsesDefaults) {
    LogCapture logs;
    AppSettings s = AppSettings::Load("/nonexistent/dir/app.json");
    EXPECT_EQ(logs.Count(LogLevel::Warn), 1u);
    EXPECT_EQ(s.applicationId, AppSettings{}.applicationId);
}

class AppInfoTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The process id and test name keep tests running at the same time from sharing an id
        // file. The folder is only named and cleared here, not created, so a test that writes into
        // it first must create it.
        dir = fs::temp_directory_path() / ("makeover-device-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        Stubs().app.SetDataDir(dir.string());
    }
    void TearDown() override {
        DeviceTest::TearDown();
        fs::remove_all(dir);
    }
    fs::path IdFile() const { return dir / AppInfoStandIn::kDeviceIdFile; }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path dir;
};

TEST_F(AppInfoTest, ScreenReportsTheCanvasUnlessInjected) {
    EXPECT_EQ(Device::App().ScreenWidth(), 1080);
    EXPECT_EQ(Device::App().ScreenHeight(), 1920);
    EXPECT_FLOAT_EQ(Device::App().Density(), 3.0f);
    // Dpi follows density at 160 per unit: 3.0 gives 480, and the injected 2.0 below gives 320.
    EXPECT_FLOAT_EQ(Device::App().Dpi(), 480.0f);
    EXPECT_TRUE(Device::App().IsAndroid());
    EXPECT_FALSE(Device::App().IsEditor());

    Stubs().app.SetScreenSize(1536, 2048);
    Stubs().app.SetDensity(2.0f);
    EXPECT_EQ(Device::App().ScreenWidth(), 1536);
    EXPECT_EQ(Device::App().ScreenHeight(), 2048);
    EXPECT_FLOAT_EQ(Device::App().Dpi(), 320.0f);
    {
        LogCapture logs;
        // Each rejected setter logs one error and leaves the earlier injected value in force, not
        // the default.
        Stubs().app.SetScreenSize(0, 100);
        Stubs().app.SetDensity(-1.0f);
        EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
        EXPECT_EQ(Device::App().ScreenWidth(), 1536);
        EXPECT_FLOAT_EQ(Device::App().Density(), 2.0f);
    }
    // Resetting the world drops the injected values, so the defaults return.
    engine::World::Get().Reset();
    EXPECT_EQ(Device::App().ScreenWidth(), 1080);
    EXPECT_FLOAT_EQ(Device::App().Density(), 3.0f);
}

TEST_F(AppInfoTest, DeviceIdIsAUuidMadeOnceAndKeptInTheDataFolder) {
    std::string id = Device::App().DeviceUniqueIdentifier();
    EXPECT_TRUE(AppInfoStandIn::IsUuid(id)) << id;
    // In the 8-4-4-4-12 layout, index 14 opens the third group, which holds the version digit, and
    // index 19 opens the fourth, which holds the variant.
    EXPECT_EQ(id[14], '4') << "version 4";
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "RFC 4122 variant";
    ASSERT_TRUE(fs::exists(IdFile()));
    EXPECT_EQ(ReadAll(IdFile()), id + "\n");

    Stubs().app.Reset();  // forget the cached id: it comes back from the file
    EXPECT_EQ(Device::App().DeviceUniqueIdentifier(), id);

    // A set drops duplicates, so a size of 50 means that no two ids were equal.
    std::set<std::string> fresh;
    for (int i = 0; i < 50; ++i) fresh.insert(AppInfoStandIn::NewUuid());
    EXPECT_EQ(fresh.size(), 50u);
}

TEST_F(AppInfoTest, ACorruptIdFileIsMovedAsideAndReplaced) {
    fs::create_directories(dir);
    { std::ofstream(IdFile()) << "garbage\x01"; }
    LogCapture logs;
    std::string id = Device::App().DeviceUniqueIdentifier();
    EXPECT_TRUE(AppInfoStandIn::IsUuid(id));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    // The += operator adds text to the file name itself, where / would name a child of it. The old
    // bytes must survive there unchanged.
    EXPECT_EQ(ReadAll(fs::path(IdFile()) += ".corrupt"), "garbage\x01");
    EXPECT_EQ(ReadAll(IdFile()), id + "\n");
}

TEST_F(AppInfoTest, AnUnwritableFolderKeepsTheIdForTheRun) {
    // A plain file where the data folder should be: nothing can be created below it.
    fs::create_directories(dir.parent_path());
    { std::ofstream(dir) << "x"; }
    LogCapture logs;
    std::string id = Device::App().DeviceUniqueIdentifier();
    EXPECT_TRUE(AppInfoStandIn::IsUuid(id));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    // No file could be written, so the second call can match only if the id is held in memory.
    EXPECT_EQ(Device::App().DeviceUniqueIdentifier(), id);
    // Here dir is a plain file; once it is gone, the remove_all in TearDown simply finds nothing.
    fs::remove(dir);
}

}  // namespace
