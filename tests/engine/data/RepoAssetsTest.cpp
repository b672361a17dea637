// The repository's own assets/ folder: every catalogue, template and scene must validate.

#include <iostream>
#include <sstream>

#include "engine/data/Validator.h"
#include "tests/engine/data/DataTestSupport.h"

namespace datatest {
namespace {

TEST(RepoAssetsTest, EveryTemplateAndSceneValidates) {
    engine::Log::SetConsole(false);
    std::ostringstream out;
    int faults = engine::RunValidator(RepoAssets(), out);
    engine::Log::SetConsole(true);
    EXPECT_EQ(faults, 0) << out.str();
    EXPECT_FALSE(engine::Assets::SpriteNames().empty()) << "assets/sprites.json has no entries";
    EXPECT_FALSE(engine::Assets::SoundNames().empty()) << "assets/sounds.json has no entries";
    std::cout << out.str().substr(out.str().rfind("validated"));
}

// The run-time build of every valid template (under an inactive parent: the game's own lifecycle
// needs the game running, which the walkthrough tests cover).
TEST(RepoAssetsTest, EveryTemplateBuilds) {
    engine::Log::SetConsole(false);
    engine::Assets::Load(RepoAssets());
    engine::World::Get().Reset();
    engine::Scene* scene = engine::World::Get().CreateScene("Validate");
    engine::Node* shelf = scene->CreateRoot("Shelf");
    shelf->SetActive(false);
    for (const std::string& name : engine::Templates::Names()) {
        SCOPED_TRACE(name);
        const engine::Template* t = engine::Templates::Find(name);
        ASSERT_NE(t, nullptr);
        if (!t->Ok()) continue;  // reported by the validation test
        engine::Node* root = engine::Templates::Instantiate(*t, shelf);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Parent(), shelf);
        engine::Destroy(root);
        engine::World::Get().Sweep();
    }
    engine::World::Get().Reset();
    engine::Log::SetConsole(true);
}

}  // namespace
}  // namespace datatest
