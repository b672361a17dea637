// Every level of the shipped list refuses another level's rig for its character: what its steps,
// tools and reactions play there is declared, so the validator names the fault instead of the
// level stalling on an animation that never plays. A level that validates with the most unlike
// rig of the others declares too little (or its controller hands its steps no view at all).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "tests/support/SwappedRig.h"

namespace {

class EveryLevelSwappedRigTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsole(false); }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
};

TEST_F(EveryLevelSwappedRigTest, EachLevelRefusesTheMostUnlikeRig) {
    const std::vector<support::LevelRig> levels = support::ShippedLevelRigs();
    ASSERT_FALSE(levels.empty()) << "the shipped level list has levels with content";
    std::vector<std::string> rigs;
    for (const support::LevelRig& l : levels)
        if (!l.rig.empty()) rigs.push_back(l.rig);
    for (const support::LevelRig& l : levels) {
        SCOPED_TRACE(l.level);
        if (!l.problem.empty()) {
            ADD_FAILURE() << l.level << ": " << l.problem;
            continue;
        }
        for (const std::string& f :
             support::FaultsWithRigSwapped({l.level.c_str(), l.rig.c_str(), l.rig.c_str()}))
            ADD_FAILURE() << "shipped: " << f;
        const std::string other = support::MostUnlikeRig(l.rig, rigs);
        const std::vector<std::string> faults =
            support::FaultsWithRigSwapped({l.level.c_str(), l.rig.c_str(), other.c_str()});
        EXPECT_FALSE(faults.empty()) << l.level << " validates with its rig '" << l.rig << "' swapped for '"
                                     << other << "'";
    }
}

}  // namespace
