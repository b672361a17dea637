// Delayed calls, scene loading, device facts and id, folders, files, the logger and stopwatches.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/framework/debug/Logger.h"
#include "game/framework/debug/SpeedTester.h"
#include "game/framework/device/DeviceInfo.h"
#include "game/framework/files/FileUtils.h"
#include "game/framework/files/PathUtils.h"
#include "game/framework/scene/SceneUtils.h"
#include "game/framework/time/InvokeExtension.h"
#include "platform/device/Device.h"

using namespace Framework;

namespace {

namespace fs = std::filesystem;

// Gives each test an empty world with one scene and an empty folder of its own on disk.
class UtilityServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        scene = engine::World::Get().CreateScene("Test");
        // The process id keeps runs side by side out of each other's folder. An id can come round
        // again, so anything left under that name is removed first.
        dir = fs::temp_directory_path() / ("framework-util-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The world goes first, so its objects are gone before the folder is deleted.
        engine::World::Get().Reset();
        fs::remove_all(dir);
    }
    // Advances in frames of 1/60 s, on which the frame counts expected below depend: 0.5 s is 30
    // frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / 60.0);
    }
    engine::Scene* scene = nullptr;
    fs::path dir;
};

// An empty component, needed only because routines run on a component and end with it.
struct Host : engine::Component {};

// Writes exactly n bytes, in binary mode so that nothing is translated. The parent folder must
// exist already.
void WriteBytes(const fs::path& p, std::size_t n) {
    std::ofstream f(p, std::ios::binary);
    f << std::string(n, 'x');
}

}  // namespace

TEST_F(UtilityServicesTest, DelayedCallsTimingTable) {
    using Start = std::function<void(Host*, std::function<void()>)>;
    struct Case {
        const char* name;
        float timeScale;
        Start start;
        int expectedFrame;  // frame count when the action ran; 0: at once, during the start call
    };
    // Captured by reference in the predicate case, so it must outlive the table and is set back
    // before each case.
    bool flag = false;
    // The call is made after frame 1, so a wait of N frames ends in frame N + 1: 3 gives 4, and
    // 0.5 s gives 31. At half speed the same 0.5 s takes 60 frames and gives 61, while the
    // real-time wait stays at 31 even with a scale of 0.25.
    const std::vector<Case> cases = {
        {"frame 0 runs at once", 1, [](Host* h, auto a) { InvokeExtension::InvokeDelayFrame(h, 0, a); }, 0},
        {"negative frames run at once", 1,
         [](Host* h, auto a) { InvokeExtension::InvokeDelayFrame(h, -3, a); }, 0},
        {"3 frames", 1, [](Host* h, auto a) { InvokeExtension::InvokeDelayFrame(h, 3, a); }, 4},
        {"0.5 s scaled", 1, [](Host* h, auto a) { InvokeExtension::InvokeDelay(h, 0.5f, a); }, 31},
        {"0.5 s scaled at half speed", 0.5f,
         [](Host* h, auto a) { InvokeExtension::InvokeDelay(h, 0.5f, a); }, 61},
        {"0.5 s real time ignores the time scale", 0.25f,
         [](Host* h, auto a) { InvokeExtension::InvokeDelayRealtime(h, 0.5f, a); }, 31},
        {"until a predicate", 1,
         [&flag](Host* h, auto a) {
             InvokeExtension::InvokeDelayUntil(
                 h, [&flag] { return flag; }, a);
         },
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that frames are counted from the start again and no
        // earlier time scale is left.
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        auto* host = scene->CreateRoot("Host")->AddComponent<Host>();
        engine::Time::SetTimeScale(c.timeScale);
        Step();  // frame 1: the time scale applies from here
        flag = false;
        int ranAt = -1;
        // During the start call the frame count is 1, so an action that runs at once stores 0. In
        // a later frame the stored value only tells that it ran, and the loop replaces it with the
        // real frame number.
        c.start(host, [&] { ranAt = engine::Time::frameCount() - 1; });
        if (c.expectedFrame == 0) {
            EXPECT_EQ(ranAt, 0);
            continue;
        }
        // 80 frames are well past the longest wait of 61. An action that never runs leaves -1 and
        // fails the comparison.
        for (int f = 2; f <= 80 && ranAt < 0; ++f) {
            if (f == 10) flag = true;  // seen by the predicate in frame 10
            Step();
            if (ranAt >= 0) ranAt = engine::Time::frameCount();
        }
        EXPECT_EQ(ranAt, c.expectedFrame);
    }
}

TEST_F(UtilityServicesTest, DelayedCallsDieWithTheirObject) {
    for (const char* how : {"destroyed", "deactivated"}) {
        SCOPED_TRACE(how);
        auto* host = scene->CreateRoot("Host")->AddComponent<Host>();
        int ran = 0;
        auto a = InvokeExtension::InvokeDelay(host, 0.2f, [&] { ++ran; });
        auto b = InvokeExtension::InvokeDelayRealtime(host, 0.2f, [&] { ++ran; });
        auto c = InvokeExtension::InvokeDelayFrame(host, 5, [&] { ++ran; });
        // The predicate holds from the beginning, yet the action must not run inside this call, as
        // ran is expected to stay 0.
        auto d = InvokeExtension::InvokeDelayUntil(
            host, [] { return true; }, [&] { ++ran; });
        EXPECT_TRUE(a.IsRunning());
        // Deactivating the node has to end the routines just as destroying it does.
        if (std::string(how) == "destroyed")
            engine::Destroy(host->NodePtr());
        else
            host->GetNode().SetActive(false);
        // 30 frames are 0.5 s, more than the 0.2 s and the 5 frames that the calls were waiting
        // for.
        Step(30);
        EXPECT_EQ(ran, 0);
        EXPECT_FALSE(a.IsRunning() || b.IsRunning() || c.IsRunning() || d.IsRunning());
    }
    // A handle stops its routine too; a missing action only waits.
    auto* host = scene->CreateRoot("Host2")->AddComponent<Host>();
    int ran = 0;
    InvokeExtension::InvokeDelayFrame(host, 2, [&] { ++ran; }).Stop();
    // Without an action the routine still waits its two frames, then ends without calling
    // anything.
    auto idle = InvokeExtension::InvokeDelayFrame(host, 2, nullptr);
    Step(4);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(idle.IsRunning());
}

TEST_F(UtilityServicesTest, SceneLoadRoutine) {
    // The builder knows one scene and answers null for other names.
    engine::World::Get().SetSceneBuilder([](const std::string& name) -> std::unique_ptr<engine::Scene> {
        if (name != "Lobby") return nullptr;
        auto s = std::make_unique<engine::Scene>("Lobby");
        s->CreateRoot("LobbyRoot");
        return s;
    });
    auto* host = scene->CreateRoot("Loader")->AddComponent<Host>();
    // The host carries the loading routine, so it has to survive the change of scene. Otherwise
    // the routine would end with it and the callback would not run.
    engine::World::Get().DontDestroyOnLoad(host->NodePtr());
    int done = 0;
    engine::StartTask(host, SceneUtils::CRLoadSceneAsync(host, "Lobby", false, true, [&] { ++done; }));
    // Loading takes at least a frame: the callback must not run within the start call.
    EXPECT_EQ(done, 0);
    Step(3);
    EXPECT_EQ(done, 1);
    ASSERT_NE(engine::World::Get().ActiveScene(), nullptr);
    EXPECT_EQ(engine::World::Get().ActiveScene()->Name(), "Lobby");

    engine::LogCapture logs;
    // An empty and an unknown name. The error must be logged before any frame has passed, and the
    // callback must not run afterwards either, so done stays at 1.
    for (const char* bad : {"", "Nowhere"}) {
        engine::StartTask(host, SceneUtils::CRLoadSceneAsync(host, bad, false, true, [&] { ++done; }));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, std::string("Invalid sceneName: ") + bad));
    }
    Step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(UtilityServicesTest, DeviceFactsAndPersistedId) {
    auto& app = platform::Device::StandIns().app;
    struct Case {
        int w, h;
        bool tall, ipad;
    };
    // What counts is the longer side over the shorter, so 2160x1080 is as tall as 1080x2160.
    // 1920/1080 is 1.778 and neither tall nor a tablet, while 1775/1000 is 1.775 and a tablet,
    // which pins the limit between the two.
    for (const Case& c : std::vector<Case>{{1080, 1920, false, false},
                                           {1080, 2160, true, false},
                                           {2160, 1080, true, false},
                                           {1536, 2048, false, true},
                                           {1000, 1775, false, true}}) {
        app.SetScreenSize(c.w, c.h);
        EXPECT_EQ(DeviceInfo::IsTallPhone(), c.tall) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceInfo::IsIpad(), c.ipad) << c.w << "x" << c.h;
    }

    // The data folder is pointed at the test's own directory before the id is first asked for, so
    // id and store both land there.
    app.SetDataDir(dir.string());
    ASSERT_TRUE(engine::Prefs::Open(dir));
    std::string id = DeviceInfo::GetUDID();
    EXPECT_TRUE(platform::AppInfoStandIn::IsUuid(id)) << id;
    EXPECT_EQ(engine::Prefs::GetString("didu"), id);
    // A second call returns the stored id and does not make a new one.
    EXPECT_EQ(DeviceInfo::GetUDID(), id);

    // A fresh process: the store keeps the id even when the device id file is gone.
    engine::Prefs::Close();
    engine::World::Get().Reset();
    // With the file gone and the world reset, the reopened store is the one place left in this
    // folder that holds the old id.
    fs::remove(dir / platform::AppInfoStandIn::kDeviceIdFile);
    platform::Device::StandIns().app.SetDataDir(dir.string());
    ASSERT_TRUE(engine::Prefs::Open(dir));
    EXPECT_EQ(DeviceInfo::GetUDID(), id);
    // Closed here because TearDown deletes the folder in which the store was opened.
    engine::Prefs::Close();

    EXPECT_EQ(PathUtils::GetDataPath(), dir.string());
    // None of these folders was made by the test, so the getters have to create them as well as
    // name them.
    for (auto [path, name] : {std::pair{PathUtils::GetDownloadFolderPath(), "Download"},
                              std::pair{PathUtils::GetSaveFolderPath(), "Save"},
                              std::pair{PathUtils::GetScreenShotFolderPath(), "Screenshot"}}) {
        EXPECT_EQ(path, (dir / name).string());
        EXPECT_TRUE(fs::is_directory(path));
    }
    DeviceInfo::OpenDeviceWifiSetting();
    EXPECT_EQ(platform::Device::StandIns().intents.WifiSettingsCount(), 1);
}

TEST_F(UtilityServicesTest, FileNamesAndFolders) {
    // Spaces, brackets, separators and wildcards are dropped, while dots and underscores stay:
    // "../../etc/passwd" keeps its four dots but loses the slashes. Accented letters vanish whole
    // and are not turned into plain ones, and a name of blanks ends up empty.
    const std::vector<std::pair<std::string, std::string>> names = {
        {" my file (1).txt ", "myfile1.txt"}, {"../../etc/passwd", "....etcpasswd"},
        {"a/b\\c:d*e?f", "abcdef"},           {"snake_case.v2", "snake_case.v2"},
        {"héllo wörld", "hllowrld"},          {"   ", ""},
    };
    for (const auto& [in, out] : names) EXPECT_EQ(FileUtils::GetValidFileName(in), out) << in;

    auto root = dir / "tree";
    fs::create_directories(root / "sub" / "deeper");
    WriteBytes(root / "a.bin", 10);
    WriteBytes(root / "sub" / "b.bin", 20);
    WriteBytes(root / "sub" / "deeper" / "c.bin", 30);
    WriteBytes(root / "empty.bin", 0);
    // A read-only file must still be counted, and must not stop the folder from being deleted
    // later.
    fs::permissions(root / "sub" / "b.bin", fs::perms::owner_read, fs::perm_options::replace);
    // 10 + 20 + 30 + 0 bytes over three levels of folders. A missing folder counts as 0 and is no
    // error.
    EXPECT_EQ(FileUtils::GetDirectorySize(root.string()), 60u);
    EXPECT_EQ(FileUtils::GetDirectorySize((dir / "missing").string()), 0u);
    // Valid means a regular file with content: an empty file, a missing one and a folder are each
    // refused.
    EXPECT_TRUE(FileUtils::IsValidFile((root / "a.bin").string()));
    EXPECT_FALSE(FileUtils::IsValidFile((root / "empty.bin").string()));
    EXPECT_FALSE(FileUtils::IsValidFile((root / "nothing.bin").string()));
    EXPECT_FALSE(FileUtils::IsValidFile(root.string()));

    // A link inside the folder is removed, not followed.
    auto outside = dir / "outside";
    fs::create_directories(outside);
    WriteBytes(outside / "keep.bin", 5);
    fs::create_directory_symlink(outside, root / "link");
    FileUtils::DeleteDirectory(root.string());
    EXPECT_FALSE(fs::exists(root));
    // The target of the link lies outside the tree, so its file would be lost if the deletion went
    // through the link.
    EXPECT_TRUE(fs::exists(outside / "keep.bin"));
    // The folder is gone by now, and unlike the size query a deletion of a missing folder throws.
    EXPECT_THROW(FileUtils::DeleteDirectory(root.string()), fs::filesystem_error);
}

TEST_F(UtilityServicesTest, LoggerFormatAndStopwatches) {
    auto* node = scene->CreateRoot("Chest");
    struct Case {
        const char* message;
        bool context;
        std::optional<engine::Color> color;
        const char* text;
    };
    // The context puts the node's name in front, and the colour wraps the whole line, name
    // included. 0.5 x 255 = 127.5 is rounded up to 128, hence the 80 in FF8000, and alpha is not
    // written. An empty message still gets its colour tags.
    const std::vector<Case> cases = {
        {"hello", false, std::nullopt, "hello"},
        {"hello", true, std::nullopt, "[Chest] hello"},
        {"hello", true, engine::Color{1, 0.5f, 0, 1}, "<color=#FF8000>[Chest] hello</color>"},
        {"", false, engine::Color{0, 0, 1, 1}, "<color=#0000FF></color>"},
    };
    engine::LogCapture logs;
    for (const auto& c : cases) {
        logs.Clear();
        Logger::Log(c.message, c.context ? node : nullptr, c.color);
        Logger::LogWarning(c.message, c.context ? node : nullptr, c.color);
        Logger::LogError(c.message, c.context ? node : nullptr, c.color);
        Logger::LogAssert(c.message, c.context ? node : nullptr, c.color);
        auto lines = logs.Lines();
        // Four calls but three lines: LogAssert adds none here. The size is asserted because the
        // lines are indexed next.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
        EXPECT_EQ(lines[1].level, engine::LogLevel::Warn);
        EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
        for (const auto& l : lines) EXPECT_EQ(l.text, c.text);
    }

    logs.Clear();
    // Ending a test that was not started gives no value, and no Info line either, as the count of
    // 1 at the end shows.
    EXPECT_FALSE(SpeedTester::EndTest("load").has_value());
    SpeedTester::StartTest("load");
    SpeedTester::StartTest("load");  // restarts
    auto ms = SpeedTester::EndTest("load");
    ASSERT_TRUE(ms.has_value());
    // Only the sign is checked, since the measured time depends on the machine and may be close to
    // 0.
    EXPECT_GE(*ms, 0.0);
    EXPECT_FALSE(SpeedTester::IsRunning("load"));
    EXPECT_EQ(logs.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(logs.Contains("SpeedTester: load took"));
}
