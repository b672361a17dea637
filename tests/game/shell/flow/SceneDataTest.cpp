// The shell's scenes and templates load without a fault.

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/data/Templates.h"
#include "tests/game/shell/ShellTestEnv.h"

namespace {

// The names are a fixed list, so a new scene or template is checked only once it is added here.
TEST(SceneDataTest, ShellScenesAndTemplatesAreValid) {
    engine::Assets::EnsureLoaded();
    for (const char* scene : {"Init", "Loading", "Game"}) {
        const engine::Template* t = engine::Templates::FindScene(scene);
        // A missing template ends the test because t is dereferenced next, while faults are
        // non-fatal and get listed together.
        ASSERT_NE(t, nullptr) << scene;
        for (const auto& f : t->Faults()) ADD_FAILURE() << f.ToString();
    }
    for (const char* name : {"lobby/UILevelItem", "lobby/ItemNativeAds"}) {
        const engine::Template* t = engine::Templates::Find(name);
        ASSERT_NE(t, nullptr) << name;
        for (const auto& f : t->Faults()) ADD_FAILURE() << f.ToString();
    }
}

}  // namespace
