// Removes this test program's scratch folder at the end of a passing run (a failing run keeps
// it: the pictures written there show what went wrong).

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render/RenderFixtures.h"

namespace {

class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        if (!::testing::UnitTest::GetInstance()->Passed()) return;
        std::error_code ec;
        std::filesystem::remove_all(render_test::TempDir(), ec);
    }
};

const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

}  // namespace
