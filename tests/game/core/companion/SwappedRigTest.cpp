// A companion level whose character view is given another level's rig fails validation with the
// fault of a piece that plays on the character (a step, a tool, the companion), not a level that
// stalls on an animation that never plays. The shipped templates, each with its rig swapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "tests/support/SwappedRig.h"

namespace {

class SwappedRigTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsole(false); }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
};

TEST_F(SwappedRigTest, EachCompanionLevelRefusesAnotherLevelsRig) {
    struct Case {
        support::RigSwap swap;
        const char* fault;  // a fault the swap must give (a part of its text)
    };
    const std::vector<Case> cases = {
        {{"Black", "black", "clock"},
         "MorviTransform.Black.Pliers: unknown animation 'plier1' on skeleton 'clock'"},
        {{"Blue", "blue", "black", R"("startingAnimation": "idle_frozen")", R"("startingAnimation": "idle")"},
         "StepClaw: unknown animation 'crane1' on skeleton 'black'"},
        {{"White", "white", "black"}, "MorviAnimations: unknown animation 'eat' on skeleton 'black'"},
        {{"Hat", "hat", "black"}, "unknown animation 'bullet' on skeleton 'black'"},
        {{"Purple", "purple", "black"},
         "MorviAnimationWithSound: unknown animation 'cream' on skeleton 'black'"},
        {{"Clock", "clock", "black"}, "Laser: unknown animation 'laser2' on skeleton 'black'"},
        {{"Dorn", "dorn", "black"},
         "MorviTransform.Dorn.Step5Claw: unknown animation 'crane1' on skeleton 'black'"},
        {{"PC", "pc", "black"}, "CharacterPCController: unknown animation 'crane3' on skeleton 'black'"},
        {{"Thanos", "thanos", "black"}, "Step2Spray: unknown animation 'cold' on skeleton 'black'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swap.level);
        // The shipped level is valid.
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
