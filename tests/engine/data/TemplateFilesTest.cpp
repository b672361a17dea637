// Template and scene files are parsed ahead on a worker once the asset folder is loaded; what a
// template holds, its faults and their log are the same however far the worker has got, and a
// file read again (ClearCache, a new folder) is read as it is now.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TemplateFilesTest : public DataTest {
protected:
    void TearDown() override {
        DataTest::TearDown();
        engine::Assets::Load(FixtureAssets());  // the folders below go away
        fs::remove_all(_root);
    }
    // An asset folder of its own with the given files (path -> contents), below one scratch root.
    std::string Folder(const std::string& name,
                       std::initializer_list<std::pair<const char*, std::string>> files) {
        const fs::path dir = _root / name;
        for (auto& [path, text] : files) Write(dir / path, text);
        return dir.string();
    }
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A template big enough to keep the worker busy a while, named `name`.
    static std::string Big(const std::string& name) {
        std::string children;
        for (int i = 0; i < 3000; ++i)
            children += std::string(i ? ", " : "") + R"({ "name": "N)" + std::to_string(i) +
                        R"(", "rect": { "pos": [1, 2], "size": [3, 4] } })";
        return R"({ "name": ")" + name + R"(", "children": [ )" + children + " ] }";
    }
    const fs::path _root = fs::temp_directory_path() / ("template-files-" + std::to_string(::getpid()));
};

std::string NameOf(const engine::Template* t) {
    return t && t->Json().contains("name") ? t->Json()["name"].get<std::string>() : "";
}

TEST_F(TemplateFilesTest, AFileParsedAheadIsWhatAReadOnFirstUseGives) {
    for (auto wait : {0ms, 200ms}) {
        SCOPED_TRACE(wait.count());
        const std::string dir =
            Folder("a", {{"scenes/Big.json", R"({ "name": "Big", "children": [ )" + Big("Root") + " ] }"},
                         {"templates/Bad.json", R"({ "name": "Bad", )"},
                         {"templates/ui/Ok.json", Big("Ok")}});
        engine::LogCapture log;
        ASSERT_TRUE(engine::Assets::Load(dir));
        std::this_thread::sleep_for(wait);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

        const engine::Template* bad = engine::Templates::Find("Bad");
        ASSERT_NE(bad, nullptr);
        ASSERT_EQ(bad->Faults().size(), 1u);
        const std::string file = (fs::path(dir) / "templates/Bad.json").lexically_normal().string();
        EXPECT_EQ(bad->Faults()[0].file, file);
        EXPECT_EQ(bad->Faults()[0].message.rfind("malformed JSON", 0), 0u) << bad->Faults()[0].message;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{bad->Faults()[0].ToString()});

        const engine::Template* ok = engine::Templates::Find("Ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->Ok()) << ok->Faults().front().ToString();
        EXPECT_EQ(ok->Json()["children"].size(), 3000u);
        const engine::Template* scene = engine::Templates::FindScene("Big");
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->Ok()) << scene->Faults().front().ToString();
        EXPECT_EQ(engine::Templates::Find("Ok"), ok) << "loaded once";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        fs::remove_all(dir);
    }
}

// A scene and templates whose names look alike each get their own file's parse.
TEST_F(TemplateFilesTest, ASceneAndATemplateOfTheSameNameKeepTheirOwnFiles) {
    const std::string dir = Folder("a", {{"scenes/Main.json", R"({ "name": "TheScene" })"},
                                         {"templates/Main.json", R"({ "name": "TheTemplate" })"},
                                         {"templates/scene:Main.json", R"({ "name": "Odd" })"}});
    ASSERT_TRUE(engine::Assets::Load(dir));
    engine::Templates::Names();  // the worker starts
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(NameOf(engine::Templates::Find("scene:Main")), "Odd");
    EXPECT_EQ(NameOf(engine::Templates::Find("Main")), "TheTemplate");
    EXPECT_EQ(NameOf(engine::Templates::FindScene("Main")), "TheScene");
}

// A file changed on disk is read as it is now when the templates are read again, never from an
// earlier parse: after ClearCache, and when another folder is loaded while the worker still
// parses the first one's files.
TEST_F(TemplateFilesTest, AFileReadAgainIsReadAsItIsNow) {
    const std::string a =
        Folder("a", {{"templates/T.json", R"({ "name": "First" })"}, {"templates/Later.json", Big("Later")}});
    ASSERT_TRUE(engine::Assets::Load(a));
    EXPECT_EQ(NameOf(engine::Templates::Find("T")), "First");
    Write(fs::path(a) / "templates/T.json", R"({ "name": "Second" })");
    Write(fs::path(a) / "templates/Later.json", Big("Edited"));
    engine::Templates::ClearCache();
    EXPECT_EQ(NameOf(engine::Templates::Find("T")), "Second");
    EXPECT_EQ(NameOf(engine::Templates::Find("Later")), "Edited");

    const std::string b = Folder("b", {{"templates/T.json", R"({ "name": "OfB" })"}});
    ASSERT_TRUE(engine::Assets::Load(a));
    engine::Templates::Names();  // the worker starts on a's files
    ASSERT_TRUE(engine::Assets::Load(b));
    EXPECT_EQ(NameOf(engine::Templates::Find("T")), "OfB");
    EXPECT_EQ(engine::Templates::Find("Later"), nullptr);
}

}  // namespace
}  // namespace datatest
