// Asset catalogues: sprites, sounds and skeleton data; faults logged with file names.

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "tests/support/SourceTree.h"

namespace {

namespace fs = std::filesystem;
using engine::Assets;
using namespace std::chrono_literals;

std::string FixtureAssets() {
    return support::FixturePath("data/assets");
}

class AssetsTest : public ::testing::Test {
protected:
    // Many tests provoke errors on purpose, so the console is off while a test runs and on again
    // afterwards. LogCapture still receives the messages.
    void SetUp() override { engine::Log::SetConsole(false); }
    void TearDown() override {
        engine::Log::SetConsole(true);
        // tmp is empty for tests that made no folder, and then there is nothing to delete.
        if (!tmp.empty()) fs::remove_all(tmp);
    }
    // A scratch assets folder with the given files (path -> contents).
    std::string Folder(std::initializer_list<std::pair<const char*, std::string>> files) {
        // The process id keeps test processes running side by side out of each other's folder.
        // Within one process the name stays the same, so a second call wipes the first call's
        // files; a test that needs two folders at once has to put one inside the other.
        tmp = fs::temp_directory_path() / ("assets-test-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        for (auto& [path, text] : files) {
            fs::create_directories((tmp / path).parent_path());
            // The temporary stream closes at the end of this statement, so the contents are on
            // disk before a test loads the folder.
            std::ofstream(tmp / path) << text;
        }
        return tmp.string();
    }
    fs::path tmp;
};

TEST_F(AssetsTest, FixtureCataloguesLoad) {
    // The values expected below mirror the fixture's files and have to change together with them.
    ASSERT_TRUE(Assets::Load(FixtureAssets()));
    // gtest evaluates the streamed text just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Assets::Faults().empty()) << Assets::Faults().front().ToString();

    const engine::SpriteInfo* button = Assets::Sprite("ui/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size, engine::Vector2(200, 80));
    EXPECT_EQ(button->color, engine::Color(0x4C / 255.0f, 0xAF / 255.0f, 0x50 / 255.0f, 1));
    EXPECT_TRUE(button->file.empty());
    EXPECT_EQ(Assets::Sprite("ui/star")->color, engine::Color(1, 0.8f, 0, 1));
    EXPECT_EQ(Assets::Sprite("ui/none"), nullptr);
    EXPECT_EQ(Assets::SpriteNames(), (std::vector<std::string>{"test/crowbar", "ui/button", "ui/star"}));

    const engine::SoundInfo* click = Assets::Sound("ui/click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->length, 0.2f);
    EXPECT_FLOAT_EQ(click->tone, 880);
    EXPECT_EQ(Assets::Sound("ui/none"), nullptr);

    const engine::SkeletonData* hero = Assets::Skeleton("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "hero");
    EXPECT_EQ(hero->skins, (std::vector<std::string>{"default", "ad"}));
    ASSERT_EQ(hero->animations.size(), 3u);
    EXPECT_EQ(hero->animations[0].name, "idle");  // file order
    EXPECT_TRUE(hero->animations[0].loopSafe);
    const engine::AnimationData* eat = hero->FindAnimation("eat");
    ASSERT_NE(eat, nullptr);
    EXPECT_FLOAT_EQ(eat->duration, 1.2f);
    EXPECT_FALSE(eat->loopSafe);
    ASSERT_EQ(eat->events.size(), 2u);
    EXPECT_EQ(eat->events[0].name, "sound");  // sorted by time
    EXPECT_FLOAT_EQ(eat->events[0].time, 0.6f);
    EXPECT_EQ(eat->events[1].name, "eat");
    EXPECT_EQ(eat->events[1].intValue, 2);
    EXPECT_EQ(hero->FindAnimation("dance"), nullptr);
    // Mixes have a direction: the 0.2 s from idle to wave says nothing about the way back, which
    // falls to 0.
    EXPECT_FLOAT_EQ(hero->MixFor("idle", "wave"), 0.2f);
    EXPECT_FLOAT_EQ(hero->MixFor("wave", "idle"), 0.0f);

    const engine::SkeletonData* tool = Assets::Skeleton("tool");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->skins, (std::vector<std::string>{"default"}));  // no skins listed
    // at(0) throws if the event is missing, where [0] would read past the end.
    EXPECT_EQ(tool->FindAnimation("use")->events.at(0).stringValue, "test/hit");
}

// Numbers no double holds and nests deeper than any reader allows are faults of their file, named
// by where they sit; the boot goes on with the rest.
TEST_F(AssetsTest, UnrepresentableNumbersAndDeepNestsAreFaultsOfTheirFile) {
    // 1e999 lies beyond the largest double, about 1.8e308. The brackets in sounds.json are left
    // open while those in deep.json balance, so the depth limit has to strike before the end of
    // the text is reached and also when the text is otherwise well formed.
    std::string dir = Folder({
        {"sprites.json", R"({ "ui/a": { "size": [10, 1e999] } })"},
        {"sounds.json", R"({ "ui/click": { "length": 0.2, "tone": )" + std::string(20000, '[') + "}"},
        {"skeletons/hero.json", R"({ "animations": { "idle": { "duration": 1e999 } } })"},
        {"skeletons/deep.json", R"({ "bones": )" + std::string(20000, '[') + std::string(20000, ']') + "}"},
        {"skeletons/fine.json", R"({ "animations": { "idle": { "duration": 1 } } })"},
    });
    ASSERT_TRUE(Assets::Load(dir));
    // The places are JSON pointers: a slash inside a key is written ~1, so /ui~1a/size/1 is the
    // second number of the size of "ui/a". Just the start of a message is compared, as the rest is
    // the reader's own wording.
    const std::pair<const char*, const char*> expected[] = {
        {"sprites.json", ": value out of range at /ui~1a/size/1: "},
        {"sounds.json", ": nesting too deep: "},
        {"skeletons/hero.json", ": value out of range at /animations/idle/duration: "},
        {"skeletons/deep.json", ": nesting too deep: "},
    };
    std::vector<std::string> faults;
    for (auto& f : Assets::Faults()) faults.push_back(f.ToString());
    // The exact count rules out extra faults, which the search below would not notice; that search
    // does not depend on their order.
    ASSERT_EQ(faults.size(), std::size(expected)) << ::testing::PrintToString(faults);
    for (const auto& [file, start] : expected) {
        const std::string prefix = (fs::path(dir) / file).string() + start;
        // rfind with position 0 can match at the very start only, which makes it a starts-with
        // test.
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(prefix, 0) == 0;
        })) << prefix;
    }
    EXPECT_NE(Assets::Skeleton("fine"), nullptr);
}

TEST_F(AssetsTest, FaultsAreLoggedWithTheFileAndTheRestStillLoads) {
    // The sprites give five faults: one each for ui/a, ui/b and ui/d, and two for ui/c, whose
    // unknown member leaves its size missing as well. Sounds add one, hero three and worse one,
    // ten in all. ui/e is the sound entry that must survive its neighbours.
    std::string dir = Folder({
        {"sprites.json", R"({ "ui/a": { "size": [10, 20], "file": "pics/a.png" }, "ui/b": { "size": [1] },
                              "ui/c": { "colour": "#fff" }, "ui/d": { "size": [5, 5], "color": "blue" },
                              "ui/e": { "size": [3, 4] } })"},
        {"sounds.json", R"({ "ui/click": { "length": 0.2 ")"},  // malformed
        {"skeletons/hero.json", R"({ "animations": {
              "idle": { "duration": 1, "loop": true },
              "eat": { "duration": 1, "events": [ { "name": "bite", "time": 2 }, { "name": "sound", "time": 0.5 } ] },
              "bad": { "loop": true } },
            "mixes": [ { "from": "idle", "to": "run", "duration": 0.1 } ] })"},
        {"skeletons/worse.json", "[]"},
    });
    // The capture has to exist before the load, since the catalogues' faults are logged during it.
    engine::LogCapture log;
    ASSERT_TRUE(Assets::Load(dir));
    std::vector<std::string> faults;
    // Asking for the faults also reads the skeleton files not yet looked up and so logs their
    // faults; the log checks below rely on this having happened.
    for (auto& f : Assets::Faults()) faults.push_back(f.ToString());
    const std::string sprites = (fs::path(dir) / "sprites.json").string();
    const std::string sounds = (fs::path(dir) / "sounds.json").string();
    const std::string hero = (fs::path(dir) / "skeletons/hero.json").string();
    const std::string worse = (fs::path(dir) / "skeletons/worse.json").string();
    std::vector<std::string> expected = {
        sprites + ": sprite 'ui/a': file 'pics/a.png' does not exist",
        sprites + ": sprite 'ui/b': size must be [width, height] (not negative), not an array of 1",
        sprites + ": sprite 'ui/c': unknown member 'colour' (members: size, color, file)",
        sprites + ": sprite 'ui/c': size [width, height] is missing",
        sprites +
            ": sprite 'ui/d': color must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1, not the "
            "string \"blue\"",
        hero + ": animation 'eat': event 'bite': time 2 lies outside the animation (0..1)",
        hero + ": animation 'bad': duration (seconds) is missing",
        hero + ": mixes: unknown animation 'run'",
        worse + ": a skeleton file must be an object, not an array of 0",
    };
    // One more than the list: the malformed sounds.json is checked by its prefix further down,
    // because the text after it belongs to the JSON reader.
    ASSERT_EQ(faults.size(), expected.size() + 1) << ::testing::PrintToString(faults);
    for (const std::string& e : expected) {
        EXPECT_NE(std::find(faults.begin(), faults.end(), e), faults.end()) << e;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, e)) << e;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, sounds + ": malformed JSON: "));
    // Comparing the whole lists catches a message logged twice or out of order, which the single
    // searches above would miss.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), faults) << "each logged once, in the files' order";
    // Indices 0 to 4 are the five sprite faults, so 5 is the first one after them.
    EXPECT_EQ(faults[5].rfind(sounds, 0), 0u) << "the sounds' fault after the sprites'";

    // the good parts are there
    ASSERT_NE(Assets::Sprite("ui/e"), nullptr);
    EXPECT_EQ(Assets::Sprite("ui/e")->size, engine::Vector2(3, 4));
    EXPECT_EQ(Assets::Sprite("ui/a")->size, engine::Vector2(10, 20));  // kept, drawn as a placeholder
    // Malformed JSON loses the whole file: ui/click does not survive although its length stands
    // before the break.
    EXPECT_EQ(Assets::SoundNames().size(), 0u);
    const engine::SkeletonData* h = Assets::Skeleton("hero");
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h->FindAnimation("idle"), nullptr);
    ASSERT_NE(h->FindAnimation("eat"), nullptr);
    // Just the event outside the animation is dropped: bite at 2 s goes, sound at 0.5 s stays. An
    // animation without a duration is dropped whole, as the next check shows.
    EXPECT_EQ(h->FindAnimation("eat")->events.size(), 1u);
    EXPECT_EQ(h->FindAnimation("bad"), nullptr);
}

// Skeleton files are listed by Load and read on first look-up: a level's rigs cost nothing until
// it needs them, and a check that asks for the faults still sees every file's.
TEST_F(AssetsTest, SkeletonsAreReadWhenFirstLookedUp) {
    // A skeleton's name is its path below skeletons/ without the extension, so the file in the
    // subfolder becomes props/broken.
    std::string dir = Folder({
        {"skeletons/hero.json", R"({ "animations": { "idle": { "duration": 1 } } })"},
        {"skeletons/props/broken.json", "{ not json"},
    });
    const std::string broken = (fs::path(dir) / "skeletons/props/broken.json").string();
    engine::LogCapture log;
    ASSERT_TRUE(Assets::Load(dir));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, broken)) << "nothing read yet";
    // The names come from the listing alone; the broken file is still unread, as the log check
    // after the look-ups confirms.
    EXPECT_EQ(Assets::SkeletonNames(), (std::vector<std::string>{"hero", "props/broken"}));
    const engine::SkeletonData* hero = Assets::Skeleton("hero");
    ASSERT_NE(hero, nullptr);
    // The same pointer comes back, so the first look-up's result is kept and not built again.
    EXPECT_EQ(Assets::Skeleton("hero"), hero) << "read once";
    EXPECT_NE(hero->FindAnimation("idle"), nullptr);
    EXPECT_EQ(Assets::Skeleton("nobody"), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, broken));
    // A search reads files only until one matches.
    auto hasIdle = [](const engine::SkeletonData& sk) { return sk.FindAnimation("idle") != nullptr; };
    // hero is listed before props/broken, so the search ends before it reaches the broken file.
    EXPECT_EQ(Assets::FindSkeleton(hasIdle), hero);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, broken));

    // A predicate that accepts nothing forces the search through the whole list, including the
    // file that cannot be parsed.
    EXPECT_EQ(Assets::FindSkeleton([](const engine::SkeletonData&) { return false; }), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken)) << "a search that fails reads every file";
    ASSERT_EQ(Assets::Faults().size(), 1u);
    EXPECT_EQ(Assets::Faults()[0].file, broken);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken + ": malformed JSON"));
    // A listed file that fails to parse still gives a rig, if an empty one, unlike the unlisted
    // name "nobody" above, which gives null.
    EXPECT_NE(Assets::Skeleton("props/broken"), nullptr) << "kept with no content, as at load";
    EXPECT_EQ(Assets::Faults().size(), 1u) << "a file is read once";

    // A quiet load stays quiet for the files it reads later.
    engine::LogCapture quiet;
    // The second argument turns logging off, not the recording of faults. The count in the next
    // line makes the broken file be read, so the log check after it covers a late read. That count
    // being 1 again also shows that a load clears the faults of the one before.
    ASSERT_TRUE(Assets::Load(dir, false));
    EXPECT_EQ(Assets::Faults().size(), 1u);
    EXPECT_FALSE(quiet.Contains(engine::LogLevel::Error, broken));
    // An entry added at run time replaces the file's.
    Assets::Load(dir);
    // This rig has no animations, while the file's hero has idle; finding no idle below proves
    // which of the two is in place.
    engine::SkeletonData made;
    made.name = "hero";
    Assets::AddSkeleton(made);
    EXPECT_EQ(Assets::Skeleton("hero")->FindAnimation("idle"), nullptr);
}

// A rig big enough to keep the skeleton worker busy for a while, with one animation of its own.
std::string BigRig(const std::string& ownAnimation) {
    std::string text =
        R"({ "bones": [ { "name": "root" } ], "animations": { ")" + ownAnimation + R"(": { "duration": 1 })";
    // The extra animations are a0 to a999, each with a curved pair of rotation keys to give the
    // parser work. A test looks up a999 to see that the rig was read to its end, so changing the
    // count means changing that name.
    for (int i = 0; i < 1000; ++i)
        text += ", \"a" + std::to_string(i) +
                R"(": { "duration": 1, "bones": { "root": { "rotate": [ { "time": 0, "value": 1 },
                     { "time": 0.5, "value": 2, "curve": [0.25, 0, 0.75, 1] } ] } } })";
    return text + "} }";
}

std::size_t ErrorsNaming(const engine::LogCapture& log, const std::string& fragment) {
    std::size_t n = 0;
    for (const std::string& t : log.Texts(engine::LogLevel::Error))
        n += t.find(fragment) != std::string::npos;
    return n;
}

// Skeletons are parsed ahead on a worker, but a rig's faults are still logged when it is first
// looked up, once, and in the order of the files, however far the worker has got: at once after
// the load (the worker busy with the big rig listed before it) or once the worker is done.
TEST_F(AssetsTest, ARigsFaultsAreLoggedOnceWhenItIsFirstLookedUp) {
    // Without a wait the worker is probably still in the big rig; after 200 ms it has probably
    // finished. The expectations are the same for both, so the test does not hang on the timing,
    // which just decides which path is exercised.
    for (auto wait : {0ms, 200ms}) {
        SCOPED_TRACE(wait.count());
        // The name a_big puts the large rig ahead of the two faulty ones in the list. The folder
        // is made afresh in both rounds.
        std::string dir = Folder({
            {"skeletons/a_big.json", BigRig("idle")},
            {"skeletons/bad.json", R"({ "animations": { "x": { "loop": true } }, "colour": 1 })"},
            {"skeletons/worse.json", "{ nope"},
        });
        const std::string bad = (fs::path(dir) / "skeletons/bad.json").string();
        const std::string worse = (fs::path(dir) / "skeletons/worse.json").string();
        engine::LogCapture log;
        ASSERT_TRUE(Assets::Load(dir));
        std::this_thread::sleep_for(wait);
        EXPECT_EQ(ErrorsNaming(log, bad), 0u) << "nothing logged before the look-up";
        ASSERT_NE(Assets::Skeleton("bad"), nullptr);
        // Looking up bad logs its own two faults and nothing of worse.json, even if the worker has
        // already parsed that file.
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  (std::vector<std::string>{bad + ": animation 'x': duration (seconds) is missing",
                                            bad + ": unknown member 'colour' (members: name, defaultMix, "
                                                  "bones, slots, skins, events, animations, mixes)"}));
        EXPECT_NE(Assets::Skeleton("bad"), nullptr);
        EXPECT_NE(Assets::Skeleton("a_big")->FindAnimation("a999"), nullptr);
        std::vector<std::string> files;
        // Asking for the faults brings in worse.json, which no look-up has named. bad appears
        // twice because it has two faults; a_big has none and is absent.
        for (const auto& f : Assets::Faults()) files.push_back(f.file);
        EXPECT_EQ(files, (std::vector<std::string>{bad, bad, worse}));
        // By now bad has been looked up twice and its faults listed, yet the count is still its
        // two faults and not four.
        EXPECT_EQ(ErrorsNaming(log, bad), 2u) << "logged once";
        EXPECT_EQ(ErrorsNaming(log, worse), 1u);
    }
}

// A load while the worker is still parsing the last load's files (and that folder going away,
// as a test's own folder does) leaves only the new files' rigs; a rig added at run time while the
// worker parses its file replaces the file, faults and all.
TEST_F(AssetsTest, AReloadOrAnAddedRigDuringTheParseWins) {
    std::string dir = Folder({{"skeletons/hero.json", BigRig("old")}});
    // The second folder lies inside the first one's scratch folder, so TearDown removes both, but
    // outside its skeletons/ folder, so the first load does not list it and the removal below
    // leaves it alone.
    const fs::path other = tmp / "other";
    fs::create_directories(other / "skeletons");
    std::ofstream(other / "skeletons/hero.json") << BigRig("new");
    // A negative defaultMix is a fault of its own; it is there to show that the fault disappears
    // together with the file's rig.
    std::ofstream(other / "skeletons/bad.json") << R"({ "defaultMix": -1 })";

    ASSERT_TRUE(Assets::Load(dir));
    // The files are taken away straight after the load, when the worker may not have opened or
    // finished them yet.
    fs::remove_all(fs::path(dir) / "skeletons");
    ASSERT_TRUE(Assets::Load(other.string()));
    // Both folders have a hero, told apart by the animation each BigRig was given: new must be
    // there, and old would mean that a result of the earlier load got through.
    const engine::SkeletonData* hero = Assets::Skeleton("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->FindAnimation("new"), nullptr);
    EXPECT_EQ(hero->FindAnimation("old"), nullptr);
    EXPECT_EQ(hero->file, (other / "skeletons/hero.json").string());

    engine::LogCapture log;
    ASSERT_TRUE(Assets::Load(other.string()));
    engine::SkeletonData made;
    made.name = "bad";
    // Added directly after the load, while bad.json may be waiting, in work or already parsed; the
    // added rig has to win in all three cases.
    Assets::AddSkeleton(made);
    // A rig made at run time has no file, so the empty path shows that this one was not replaced
    // by the parsed one.
    EXPECT_EQ(Assets::Skeleton("bad")->file, "");
    EXPECT_TRUE(Assets::Faults().empty()) << Assets::Faults().front().ToString();
    // Counted after Faults(), since asking for them is what would log the fault of bad.json.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_NE(Assets::Skeleton("hero")->FindAnimation("new"), nullptr);
}

// A name repeated in one object is a fault (the later entry wins, the earlier would vanish
// silently); the same name in different objects is not.
TEST_F(AssetsTest, ANameGivenTwiceInOneObjectIsAFault) {
    // Here "lobby/a" repeats within one object, while size, color, length and tone repeat only
    // across sibling objects. The exact comparison below therefore allows one fault and no more.
    std::string dir = Folder({
        {"sprites.json", R"({ "lobby/a": { "size": [1, 1], "color": "#FF0000" },
                              "lobby/b": { "size": [2, 2] },
                              "lobby/a": { "size": [3, 3] } })"},
        {"sounds.json",
         R"({ "a/one": { "length": 0.5, "tone": 440 }, "a/two": { "length": 0.5, "tone": 440 } })"},
    });
    ASSERT_TRUE(Assets::Load(dir));
    std::vector<std::string> faults;
    for (auto& f : Assets::Faults()) faults.push_back(f.ToString());
    EXPECT_EQ(faults,
              std::vector<std::string>{(fs::path(dir) / "sprites.json").string() +
                                       ": 'lobby/a' is given twice in one object; only the last is kept"});
    ASSERT_NE(Assets::Sprite("lobby/a"), nullptr);
    // The last entry is the one kept, 3 by 3, not the first with 1 by 1.
    EXPECT_EQ(Assets::Sprite("lobby/a")->size, engine::Vector2(3, 3));
    EXPECT_NE(Assets::Sprite("lobby/b"), nullptr);
}

// A catalogue's file must be a regular file of the folder, or a link to one; anything else is
// named as missing, for sprites and sounds alike, however the folder is written.
TEST_F(AssetsTest, AFileMemberMustNameARegularFileOrALinkToOne) {
    // exists says whether the loader should accept the path, which is not the same as whether
    // something is there: "pics" is a real folder and is still refused.
    struct Case {
        const char* file;
        bool exists;
    };
    // The same table feeds sprites.json and sounds.json. Five of the twelve paths are refused: the
    // dangling link, the two folders, the missing file and the file name with a slash after it.
    const Case cases[] = {
        {"pics/a.png", true},         {"pics/deep/er/b.png", true}, {"./pics/a.png", true},
        {"pics/../pics/a.png", true}, {".hidden.png", true},        {"linked.png", true},
        {"linked/a.png", true},       {"dangling.png", false},      {"pics", false},
        {"pics/none.png", false},     {"pics/a.png/", false},       {"pics/deep", false},
    };
    std::string sprites = "{", sounds = "{";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Entries are named by one letter, "ea" for the first and "eh" for the dangling link at
        // index 7. Single letters keep the names in table order, which the expected list needs;
        // this works for up to 26 cases.
        const std::string entry =
            std::string(i ? ", " : "") + "\"e" + std::string(1, char('a' + i)) + "\": { ";
        sprites += entry + "\"size\": [1, 1], \"file\": \"" + cases[i].file + "\" }";
        sounds += entry + "\"length\": 1, \"file\": \"" + cases[i].file + "\" }";
    }
    const std::string dir = Folder({{"sprites.json", sprites + "}"},
                                    {"sounds.json", sounds + "}"},
                                    {"pics/a.png", "a"},
                                    {"pics/deep/er/b.png", "b"},
                                    {".hidden.png", "h"}});
    // The links come after Folder, which clears the scratch folder first and can write regular
    // files only. gone.png is not created, which is what leaves the last link dangling.
    fs::create_symlink(tmp / "pics/a.png", tmp / "linked.png");
    fs::create_directory_symlink(tmp / "pics", tmp / "linked");
    fs::create_symlink(tmp / "gone.png", tmp / "dangling.png");

    // Three spellings of one folder, so that a check comparing paths as text would show up.
    for (const std::string& written : {dir, dir + "/", dir + "/./"}) {
        SCOPED_TRACE(written);
        ASSERT_TRUE(Assets::Load(written));
        std::vector<std::string> faults;
        // Just the message is taken, as the fault's file would differ with the spelling of the
        // folder.
        for (const auto& f : Assets::Faults()) faults.push_back(f.message);
        std::vector<std::string> expected;
        // The order matters in the comparison: the sprites' five faults in table order, then the
        // same five for the sounds, ten in all.
        for (const char* kind : {"sprite", "sound"})
            for (std::size_t i = 0; i < std::size(cases); ++i)
                if (!cases[i].exists)
                    expected.push_back(std::string(kind) + " 'e" + std::string(1, char('a' + i)) +
                                       "': file '" + cases[i].file + "' does not exist");
        EXPECT_EQ(faults, expected);
    }
}

TEST_F(AssetsTest, MissingFolderIsOneFaultAndEmptyCatalogues) {
    // Load returns false here, while a folder that exists but holds faulty files still gives true.
    EXPECT_FALSE(Assets::Load("/nonexistent/assets"));
    ASSERT_EQ(Assets::Faults().size(), 1u);
    EXPECT_EQ(Assets::Faults()[0].ToString(), "/nonexistent/assets: the assets folder does not exist");
    EXPECT_TRUE(Assets::SpriteNames().empty());
}

TEST_F(AssetsTest, FolderComesFromTheCommandLineThenTheEnvironmentThenTheRepo) {
    const char* old = std::getenv("MAKEOVER_ASSETS");
    // Copied because the setenv call below may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("MAKEOVER_ASSETS", "/from/env", 1);
    // The variable is set during this call too, so the result shows that the argument takes
    // precedence over it.
    EXPECT_EQ(Assets::ResolveDir("/from/flag"), "/from/flag");
    EXPECT_EQ(Assets::ResolveDir(), "/from/env");
    unsetenv("MAKEOVER_ASSETS");
    // The test binary lives in a build folder inside the repo: the walk up finds the repo's assets/.
    fs::path expected = support::SourcePath("assets");
    // Both sides are brought to canonical form, as the walk up may spell the same folder with
    // links or dot segments.
    EXPECT_EQ(fs::weakly_canonical(Assets::ResolveDir()), fs::weakly_canonical(expected));
    // Restored only if it was set before; otherwise it stays unset, as the test found it.
    if (old) setenv("MAKEOVER_ASSETS", saved.c_str(), 1);
}

TEST_F(AssetsTest, TheFolderIsFoundFromWhereverTheExecutableIs) {
    // This test keeps its own root and not the fixture's tmp, so it has to delete it itself, both
    // before the cases for leftovers and after them.
    const fs::path root = fs::temp_directory_path() / ("assets-layouts-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // An empty sprites.json is enough to make a folder count as an assets folder.
    auto makeAssets = [](const fs::path& dir) {
        fs::create_directories(dir);
        std::ofstream(dir / "sprites.json") << "{}";
    };
    struct Case {
        const char* name;
        std::vector<fs::path> assets;  // folders holding a catalogue
        fs::path exe;
        fs::path expected;  // empty: none found
    };
    // In the nearest-wins case both near/assets and near/bin/assets hold a catalogue; the one
    // beside the executable is met first on the way up.
    const Case cases[] = {
        {"a build folder inside the repo",
         {root / "repo/assets"},
         root / "repo/build/default/app/makeover",
         root / "repo/assets"},
        {"a build folder anywhere, its assets/ linked at its top",
         {root / "elsewhere/assets"},
         root / "elsewhere/app/makeover",
         root / "elsewhere/assets"},
        {"an install",
         {root / "prefix/share/makeover/assets"},
         root / "prefix/bin/makeover",
         root / "prefix/share/makeover/assets"},
        {"the nearest wins",
         {root / "near/assets", root / "near/bin/assets"},
         root / "near/bin/makeover",
         root / "near/bin/assets"},
        {"a folder that is not one", {}, root / "empty/bin/makeover", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& a : c.assets) makeAssets(a);
        // Just the executable's folder is made, not the executable, so the search has to work from
        // the path alone.
        fs::create_directories(c.exe.parent_path());
        // The last case finds this folder by its name and must pass it over, giving an empty
        // string.
        fs::create_directories(root / "empty/assets");  // no catalogue in it
        EXPECT_EQ(Assets::FindNearExecutable(c.exe), c.expected.string());
    }
    fs::remove_all(root);
}

TEST_F(AssetsTest, EntriesCanBeAddedAtRunTime) {
    Assets::Load(FixtureAssets());
    engine::SkeletonData sk;
    sk.name = "made";
    // The event at 0.4 s lies within the 0.5 s of the animation. The rig is then found under the
    // name set in the struct, there being no file to name it.
    sk.animations.push_back({"jump", 0.5f, {{"land", 0.4f, 0, 0, ""}}, false});
    Assets::AddSkeleton(sk);
    ASSERT_NE(Assets::Skeleton("made"), nullptr);
    EXPECT_FLOAT_EQ(Assets::Skeleton("made")->FindAnimation("jump")->duration, 0.5f);
    Assets::AddSprite({"ui/new", {1, 2}, engine::Color::black(), "", ""});
    EXPECT_EQ(Assets::Sprite("ui/new")->size, engine::Vector2(1, 2));
    Assets::Load(FixtureAssets());
    EXPECT_EQ(Assets::Skeleton("made"), nullptr);  // a reload starts from the files
}

}  // namespace
