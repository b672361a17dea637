// Level keys, the configuration collection's lookups, exact-type collection lookup and the
// configuration file's rules.

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/data/Templates.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

namespace {

// Adds nothing to the shared environment; it gives these tests their own suite name.
class LevelConfigTest : public ShellTest {};

// Each row ties a key to its number, its exact name and its lower-case name, so renumbering or
// renaming one of these keys fails here.
TEST_F(LevelConfigTest, KeyNamesAndNumbersAreData) {
    struct Case {
        LevelKey key;
        int number;
        const char* name;
        const char* lower;
    };
    // A sample across the range, not the full enum; the total is checked separately below. Names
    // with digits or several capitals are included because lower-casing must change the letters
    // and nothing else.
    const std::vector<Case> cases = {
        {LevelKey::None, 0, "None", "none"},
        {LevelKey::Amady, 1, "Amady", "amady"},
        {LevelKey::Hugiee, 4, "Hugiee", "hugiee"},
        {LevelKey::Native, 6, "Native", "native"},
        {LevelKey::Tumatu, 9, "Tumatu", "tumatu"},
        {LevelKey::UFO, 19, "UFO", "ufo"},
        {LevelKey::Yellow2, 24, "Yellow2", "yellow2"},
        {LevelKey::Mix1, 30, "Mix1", "mix1"},
        {LevelKey::Woker, 41, "Woker", "woker"},
        {LevelKey::TuneTuneTuneSahur1, 47, "TuneTuneTuneSahur1", "tunetunetunesahur1"},
        {LevelKey::BrrBrrPatapim, 49, "BrrBrrPatapim", "brrbrrpatapim"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.number) << c.name;
        EXPECT_EQ(ToString(c.key), c.name);
        EXPECT_EQ(ToLowerName(c.key), c.lower);
    }
    // Fifty values with None at 0 and the last sampled key at 49, so 50 is the first number that
    // must be refused.
    EXPECT_EQ(engine::EnumTraits<LevelKey>::Desc().values.size(), 50u);
    // Left unset on purpose: it is read only after a conversion that succeeded.
    LevelKey k;
    EXPECT_FALSE(TryLevelKeyFromNumber(50, k));
    EXPECT_TRUE(TryLevelKeyFromNumber(27, k));
    EXPECT_EQ(k, LevelKey::Navi);
}

TEST_F(LevelConfigTest, GetConfigAndGetNextLevel) {
    // Positions 0 and 3 share the key UFO, so a lookup by key and a step by position give
    // different answers.
    auto c = MakeCollection({LevelKey::UFO, LevelKey::Native, LevelKey::Jaye, LevelKey::UFO});
    const auto& list = c->LevelConfigs();
    EXPECT_EQ(c->GetConfig(LevelKey::UFO), list[0].get()) << "a repeated key: the first wins";
    // Null is the answer for a key that no entry uses, be it None or an ordinary key like Mint.
    EXPECT_EQ(c->GetConfig(LevelKey::None), nullptr);
    EXPECT_EQ(c->GetConfig(LevelKey::Mint), nullptr);
    // Both numbers are positions in the list, not level key numbers. With four entries, 2 leads to
    // 3 and 3 wraps to 0; the out-of-range starts -1, 7 and -5 also lead to 0.
    struct Case {
        int current;
        int expected;
    };
    // The next one is returned whatever its key (Native, or one the lobby never lists).
    for (Case k : std::vector<Case>{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}, {7, 0}, {-5, 0}})
        EXPECT_EQ(c->GetNextLevel(k.current), list[k.expected].get()) << "from " << k.current;
    // With no entries there is no first level to wrap to, so the result is null.
    EXPECT_EQ(LevelConfigCollection().GetNextLevel(0), nullptr);
    EXPECT_EQ(c->IndexOf(list[2].get()), 2);
}

// Differs from its base in type alone, so a lookup that skips it can only be going by the exact
// type.
class DerivedCollection : public LevelConfigCollection {};

TEST_F(LevelConfigTest, CollectionsByExactType) {
    auto first = MakeCollection({LevelKey::UFO});
    auto second = MakeCollection({LevelKey::Mint});
    auto* cm = AddConfigManager(nullptr);
    // The subtype stands first, where a lookup that accepted derived types would return it. Of the
    // two exact matches, the earlier one is returned.
    cm->ConfigCollections = {std::make_shared<DerivedCollection>(), first, second};
    EXPECT_EQ(cm->GetConfigCollection<LevelConfigCollection>(), first.get());
    cm->ConfigCollections = {std::make_shared<DerivedCollection>()};
    EXPECT_EQ(cm->GetConfigCollection<LevelConfigCollection>(), nullptr) << "a subtype does not match";
    cm->ConfigCollections.clear();
    EXPECT_EQ(cm->GetConfigCollection<LevelConfigCollection>(), nullptr);
}

TEST_F(LevelConfigTest, ConfigurationFileKeepsEveryPositionAndMarksLevelsWithContent) {
    // An empty but buildable template. The next one is registered as well but names an unknown
    // component type, so it exists and yet could not be built.
    engine::Templates::Register("levels/ShellFileTest", R"({"name":"ShellFileTest","components":[]})",
                                "test");
    engine::Templates::Register("levels/ShellBroken",
                                R"({"name":"ShellBroken","components":[{"type":"NoSuchComponentHere"}]})",
                                "test");
    engine::Assets::AddSprite({"shelltest/tile", {300, 360}});
    // The capture starts before the parse, since the messages checked below are logged while the
    // file is read.
    engine::LogCapture log;
    // The entries in order: a template that does not exist, a correct level, an unknown sprite, a
    // repeated key, an unknown key, a template that cannot build, and a level with no button
    // given.
    auto c =
        ConfigAssetLoader::ParseLevelConfigCollection(R"({"type":"LevelConfigCollection","_levelConfigs":[
        {"LevelKey":"Orange","LevelButton":"shelltest/tile","Prefab":"levels/NotThereYet"},
        {"LevelKey":"UFO","LevelButton":"shelltest/tile","Prefab":"levels/ShellFileTest",
         "ToolSprites":[{"ToolIndex":2,"Sprite":"shelltest/tile","description":"crowbar","StepIndex":1}]},
        {"LevelKey":"Mint","LevelButton":"no/such/sprite","Prefab":"levels/ShellFileTest"},
        {"LevelKey":"UFO","Prefab":"levels/ShellFileTest"},
        {"LevelKey":"Bogus","Prefab":"levels/ShellFileTest"},
        {"LevelKey":"Grey","Prefab":"levels/ShellBroken"},
        {"LevelKey":"Sun","Prefab":"levels/ShellFileTest"}
    ]})",
                                                      "test.json");
    // The faulty entries do not make the whole file fail: a collection still comes back, and the
    // problems are logged one by one.
    ASSERT_NE(c, nullptr);
    // Every entry holds its position; only the sound ones have content.
    ASSERT_EQ(c->LevelConfigs().size(), 7u);
    // A template that cannot build still shows its tile: deciding the lobby builds no level (the
    // validator reports it, and playing it is refused).
    const std::vector<bool> content = {false, true, false, false, false, true, true};
    // Entries 2, 3 and 4 name a template that exists and still have no content, because of their
    // sprite or key. Entry 6 gives no button at all and does have content, so leaving the sprite
    // out is not treated like naming an unknown one.
    for (std::size_t i = 0; i < content.size(); ++i)
        EXPECT_EQ(c->HasContent(static_cast<int>(i)), content[i]) << i;
    // The list ends at position 6, so 7 and -1 are out of range and simply have no content.
    EXPECT_FALSE(c->HasContent(7));
    EXPECT_FALSE(c->HasContent(-1));
    // An entry without content keeps its key as well as its place.
    EXPECT_EQ(c->LevelConfigs()[0]->LevelKey, LevelKey::Orange);
    EXPECT_EQ(c->LevelConfigs()[6]->LevelKey, LevelKey::Sun);
    // A reference into the collection, not a copy: the checks below compare its address to prove
    // that the very same entry is returned.
    const LevelConfig& ufo = *c->LevelConfigs()[1];
    EXPECT_EQ(ufo.LevelKey, LevelKey::UFO);
    EXPECT_EQ(ufo.Prefab.name, "levels/ShellFileTest");
    ASSERT_EQ(ufo.ToolSprites.size(), 1u);
    EXPECT_EQ(ufo.ToolSprites[0].ToolIndex, 2);
    EXPECT_EQ(ufo.ToolSprites[0].StepIndex, 1);
    EXPECT_EQ(c->GetConfig(LevelKey::UFO), &ufo) << "the first of a repeated key";
    // A template that is not there yet is reported as Info, while an unknown sprite, a repeated
    // key and an unknown key are errors.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "not in the lobby until their level templates exist: Orange"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown sprite \"no/such/sprite\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level key UFO is listed twice"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bogus"));
    EXPECT_FALSE(log.Contains("ShellBroken")) << "the lobby's list builds no level template";
    // Next steps over the levels without content, wrapping round.
    EXPECT_EQ(c->GetNextPlayableLevel(1), c->LevelConfigs()[5].get());
    EXPECT_EQ(c->GetNextPlayableLevel(5), c->LevelConfigs()[6].get());
    EXPECT_EQ(c->GetNextPlayableLevel(6), &ufo);
    EXPECT_EQ(c->GetNextPlayableLevel(-1), &ufo);
    EXPECT_EQ(MakeCollection({})->GetNextPlayableLevel(0), nullptr);
    // Templates are registered globally by name, so the test's own ones are removed before another
    // test looks templates up.
    engine::Templates::ClearRegistered();
}

TEST_F(LevelConfigTest, ShippedConfigurationLoads) {
    // Created before the load, so that an error logged while reading the shipped file is counted.
    engine::LogCapture log;
    auto asset = ConfigAssetLoader::LoadCollection("LevelConfigCollection");
    ASSERT_NE(asset, nullptr);
    // The loader returns the general collection type; the cast also checks that the file really
    // holds level configurations.
    auto* collection = dynamic_cast<LevelConfigCollection*>(asset.get());
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    const auto& configs = collection->LevelConfigs();
    EXPECT_GT(configs.size(), 40u) << "every configured level keeps its place, with content or not";
    int withContent = 0;
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // Places without content are allowed here. The test only demands that a level marked as
        // having content names an existing template, and that there is at least one such level.
        if (!collection->HasContent(static_cast<int>(i))) continue;
        ++withContent;
        EXPECT_TRUE(engine::Templates::Exists(configs[i]->Prefab.name));
    }
    EXPECT_GE(withContent, 1);
    // Compares pointers, not contents: a second load by the same name must return the same object.
    EXPECT_EQ(ConfigAssetLoader::LoadCollection("LevelConfigCollection"), asset) << "shared for the run";
}

// Saved progress is keyed by a level's position in the list: the shipped list only grows at its
// end. A level moved, removed or put in the middle would give every later player's unlocks to
// other levels.
TEST_F(LevelConfigTest, TheShippedListKeepsEveryLevelAtItsPosition) {
    // The index in this list is the saved position, which is not the key's number: UFO stands at
    // position 10 while its number is 19. A newly shipped level is appended at the end, and the
    // existing lines stay as they are.
    const std::vector<std::string> shipped = {"Orange",
                                              "Yellow",
                                              "Sun",
                                              "Mix1",
                                              "Grey",
                                              "Black",
                                              "Navi",
                                              "Mint",
                                              "Blue",
                                              "Purple",
                                              "UFO",
                                              "Tree",
                                              "Robot",
                                              "Pink",
                                              "Hat",
                                              "White",
                                              "Brown",
                                              "Grimace",
                                              "Amady",
                                              "MonsterSB",
                                              "Hugiee",
                                              "Jumboo",
                                              "Mommie",
                                              "Tumatu",
                                              "Napnap",
                                              "Sheep",
                                              "Yellow2",
                                              "PC",
                                              "Green",
                                              "Red",
                                              "Clock",
                                              "Jaye",
                                              "Dorn",
                                              "PinkiDoll",
                                              "SalesMan",
                                              "Woker",
                                              "Thanos",
                                              "Doll2",
                                              "TuneTuneTuneSahur",
                                              "ChimpanziniBananini",
                                              "BrrBrrPatapim"};
    // Only a raw pointer is kept from the returned handle, so the test relies on the loader
    // holding on to the shared collection.
    auto* collection = dynamic_cast<LevelConfigCollection*>(
        ConfigAssetLoader::LoadCollection("LevelConfigCollection").get());
    ASSERT_NE(collection, nullptr);
    const auto& configs = collection->LevelConfigs();
    // Greater-or-equal lets the shipped list grow. It is an ASSERT because the loop below indexes
    // the configurations up to the expected length.
    ASSERT_GE(configs.size(), shipped.size()) << "levels are only added at the end";
    for (std::size_t i = 0; i < shipped.size(); ++i)
        EXPECT_EQ(configs[i] ? ToString(configs[i]->LevelKey) : "<none>", shipped[i]) << "position " << i;
}

}  // namespace
