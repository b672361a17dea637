#include <gtest/gtest.h>

#include <string>

#include "engine/render/SdlLibrary.h"

using engine::render::SdlLibrary;

namespace {

// SDL is opened by the game, not linked: a machine without it (or with one lacking a function the
// window calls) gets a reason, never a half-bound set of functions.
TEST(SdlLibrary, AMissingOrIncompleteLibraryGivesNothingAndItsReason) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> names;
        std::string reasonNames;
    };
    const Case cases[] = {
        {"no such library", {"libmakeover-no-such-sdl.so.0"}, "libmakeover-no-such-sdl.so.0"},
        // A library that loads but has none of SDL's functions: the first one asked for is named.
        {"not SDL", {"libm.so.6"}, "SDL_InitSubSystem"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(SdlLibrary::Open(c.names, &why), nullptr) << c.what;
        EXPECT_EQ(why.rfind("SDL2 could not be loaded (", 0), 0u) << c.what << ": " << why;
        EXPECT_NE(why.find(c.reasonNames), std::string::npos) << c.what << ": " << why;
    }
}

TEST(SdlLibrary, TheInstalledLibraryBindsEveryFunction) {
    std::string why;
    const SdlLibrary* sdl = SdlLibrary::Get(&why);
    ASSERT_NE(sdl, nullptr) << why;
    // The first, a renderer's and the last bound.
    EXPECT_NE(sdl->InitSubSystem, nullptr);
    EXPECT_NE(sdl->RenderGeometry, nullptr);
    EXPECT_NE(sdl->RWclose, nullptr);
    // The same SDL as the one this program links: its state is shared, not a second copy.
    sdl->SetError("%s", "set through the opened library");
    EXPECT_STREQ(SDL_GetError(), "set through the opened library");
}

}  // namespace
