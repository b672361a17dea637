// A drag-interface level whose character view is given another level's rig fails validation with
// the fault of a step that plays on the character, not a level that stalls on an animation that
// never plays. The shipped templates, each with its rig swapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "tests/support/SwappedRig.h"

namespace {

class DragInterfaceSwappedRigTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsole(false); }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
};

TEST_F(DragInterfaceSwappedRigTest, EachLevelRefusesAnotherLevelsRig) {
    struct Case {
        support::RigSwap swap;
        const char* fault;  // a fault the swap must give (a part of its text)
    };
    const std::vector<Case> cases = {
        {{"Yellow", "yellow", "grey"}, "ClawStepController: unknown animation 'crane1' on skeleton 'grey'"},
        {{"Grey", "grey", "yellow"},
         "PliersStepController: unknown animation 'step_2_idle' on skeleton 'yellow'"},
        {{"Navi", "navi", "grey"}, "HammerStepController: unknown animation 'tray' on skeleton 'grey'"},
        {{"Robot", "robot", "grey", R"("startingAnimation": "idle_start")", R"("startingAnimation": "idle")"},
         "ClawStepController: unknown animation 'crane1' on skeleton 'grey'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swap.level);
        for (const std::string& f : support::FaultsWithRigSwapped({c.swap.level, c.swap.rig, c.swap.rig}))
            ADD_FAILURE() << "shipped: " << f;
        const std::vector<std::string> faults = support::FaultsWithRigSwapped(c.swap);
        std::string all;
        bool found = false;
        for (const std::string& f : faults) {
            all += f + "\n";
            if (f.find(c.fault) != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << "expected a fault with: " << c.fault << "\ngot:\n" << all;
    }
}

}  // namespace
