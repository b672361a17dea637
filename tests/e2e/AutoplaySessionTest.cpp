// `makeover --autoplay LEVEL:*` as a session plays it: every run of one level after the other on
// one boot, each from the lobby the previous one went back to. Between runs the lobby keeps its
// scroll, and its grid can still change while a tile is waited for (a native-ad tile arriving moves
// the later tiles a row down), so each level gets a session of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/e2e/GameBoot.h"

namespace {

class AutoplaySession : public e2e::GameBootTest {};

TEST_F(AutoplaySession, EveryRunOfEachLevelPlaysInOneSession) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(autoplay::Walkthrough::PathFor("UFO")).parent_path())) {
        if (entry.path().extension() != ".json") continue;
        const std::string level = entry.path().stem().string();
        SCOPED_TRACE(level);
        if (levels++ > 0) Reboot();
        std::ostringstream out;
        EXPECT_EQ(autoplay::Autoplay::Run({level + ":*"}, out), 0) << out.str();
    }
    EXPECT_GT(levels, 10);
}

}  // namespace
