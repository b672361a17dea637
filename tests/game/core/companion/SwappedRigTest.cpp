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

// Runs the validation twice for each row of a table: first with the level's own rig put in place
// of itself, which must give no fault, then with a foreign rig, which must give the faults listed
// in the row. Both runs go through support::FaultsWithRigSwapped, which returns the faults as
// plain texts. A listed text counts as found when some fault contains it, so further faults do not
// fail a row. The fixture mutes the log console for the run and clears the registered templates
// afterwards.
class SwappedRigTest : public ::testing::Test {
protected:
    // The console switch is global to the log, so TearDown turns it back on for whatever test runs
    // next in the same process.
    void SetUp() override { engine::Log::SetConsole(false); }
    void TearDown() override {
        // The template registry outlives the fixture; without this a template registered during
        // the test could still be found by a later one.
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
};

// One test walks the whole table with non-fatal checks, so a wrong row is reported and the rows
// after it still run.
TEST_F(SwappedRigTest, EachCompanionLevelRefusesAnotherLevelsRig) {
    struct Case {
        // The level, the rig it ships with, and the rig put in its place. The Blue row gives two
        // further texts, about its starting animation; the check of the shipped level passes just
        // the first three values and so runs without them.
        support::RigSwap swap;
        std::vector<const char*> faults;  // faults the swap must give (a part of each one's text)
    };
    // Clock and Thanos stand here twice because the faults depend on the foreign rig: Thanos on
    // 'black' must miss 'cold', while on 'amanda' it must miss 'final2' and 'idle3'. The Brown row
    // also expects an unknown event, not just animations, and the first Hat text names no
    // component, so a fault from any component with that animation satisfies it.
    const std::vector<Case> cases = {
        {{"Black", "black", "clock"},
         {"MorviTransform.Black.Pliers: unknown animation 'plier1' on skeleton 'clock'",
          "Step2Syringe: unknown animation 'syringe' on skeleton 'clock'",
          "MorviTransform.Black.Hammer: unknown animation 'hammer2' on skeleton 'clock'",
          "MorviTransform.Black.Pen: unknown animation 'look_draw2' on skeleton 'clock'"}},
        {{"Blue", "blue", "amanda", R"("startingAnimation": "idle_frozen")",
          R"("startingAnimation": "idle")"},
         {"StepClaw: unknown animation 'crane1' on skeleton 'amanda'",
          "CharacterBlueController: unknown animation 'final2' on skeleton 'amanda'",
          "MorviTransform.Blue.Towel: unknown animation 'idle2' on skeleton 'amanda'",
          "Step5Ice: unknown animation 'idle7' on skeleton 'amanda'",
          "MorviTransform.Blue.Step2HairDryer: unknown animation 'water_end' on skeleton 'amanda'"}},
        {{"Brown", "brown", "amanda"},
         {"MorviTransform.Brown.BandageItemBrown: unknown animation 'idle9' on skeleton 'amanda'",
          "MorviTransform.Brown.BandageItemBrown: unknown event 'sound'"}},
        {{"White", "white", "black"},
         {"MorviAnimations: unknown animation 'eat' on skeleton 'black'",
          "StepRemoveHeadPhoneWhite: unknown animation 'crane1' on skeleton 'black'",
          "MorviLevel.White.Bandage: unknown animation 'badage4' on skeleton 'black'"}},
        {{"Hat", "hat", "black"},
         {"unknown animation 'bullet' on skeleton 'black'",
          "MorviTransform.Hat.StepRemoveHeadPhone: unknown animation 'crane1' on skeleton 'black'",
          "StepPinController: unknown animation 'pin2' on skeleton 'black'",
          "StepMaze: unknown animation 'crane3' on skeleton 'black'"}},
        {{"Purple", "purple", "black"},
         {"MorviAnimationWithSound: unknown animation 'cream' on skeleton 'black'"}},
        {{"Clock", "clock", "black"}, {"Laser: unknown animation 'laser2' on skeleton 'black'"}},
        {{"Clock", "clock", "amanda"}, {"Step1Clean: unknown animation 'dance' on skeleton 'amanda'"}},
        {{"Doll2", "doll2", "amanda"},
         {"MorviTransform.Doll2.Doll2LevelController: unknown animation 'idle2' on skeleton 'amanda'"}},
        {{"ChimpanziniBananini", "chimpanzinibananini", "amanda"},
         {"ChimpanziniBananiniController: unknown animation 'idle7' on skeleton 'amanda'",
          "ChimpanziniBananiniController: unknown animation 'close_eye7' on skeleton 'amanda'",
          "ChimpanziniBananiniController: unknown animation 'open_eye2' on skeleton 'amanda'"}},
        {{"PinkiDoll", "pinkidoll", "amanda"},
         {"PinkiDollController: unknown animation 'close_eye7' on skeleton 'amanda'"}},
        {{"SalesMan", "salesman", "amanda"},
         {"CharacterSalesMan: unknown animation 'final2' on skeleton 'amanda'",
          "MorviTransform.Sales.PliersItem: unknown animation 'bandage2' on skeleton 'amanda'"}},
        {{"Worker", "woker", "amanda"},
         {"MorviTransform.Worker.CharacterWorkerController: unknown animation 'final2' on skeleton 'amanda'",
          "TowelCustom: unknown animation 'idle8' on skeleton 'amanda'",
          "MorviTransform.Worker.Tweezers: unknown animation 'needle6' on skeleton 'amanda'"}},
        {{"Dorn", "dorn", "black"},
         {"MorviTransform.Dorn.Step5Claw: unknown animation 'crane1' on skeleton 'black'",
          "MorviTransform.Dorn.Step3Pliers: unknown animation 'tong' on skeleton 'black'",
          "MorviTransform.Dorn.Sawblade: unknown animation 'saw_blade3' on skeleton 'black'",
          "MorviTransform.Dorn.CharacterDornController: unknown animation 'crane7' on skeleton 'black'"}},
        {{"PC", "pc", "amanda"},
         {"CharacterPCController: unknown animation 'crane3' on skeleton 'amanda'",
          "CharacterPCController: unknown animation 'sad_no_ad' on skeleton 'amanda'",
          "Step1Cane: unknown animation 'cane' on skeleton 'amanda'",
          "Step2Claw: unknown animation 'crane1' on skeleton 'amanda'",
          "MorviTransform.PC.PliersItem: unknown animation 'idle8' on skeleton 'amanda'"}},
        {{"Thanos", "thanos", "black"}, {"Step2Spray: unknown animation 'cold' on skeleton 'black'"}},
        {{"Thanos", "thanos", "amanda"},
         {"MorviTransform.Thanos.CharacterThanosController: unknown animation 'final2' on skeleton 'amanda'",
          "SprayTool: unknown animation 'idle3' on skeleton 'amanda'"}},
        {{"Tree", "tree", "black"},
         {"MorviTransform.TreeLevel.Step5Controller: unknown animation 'flower' on skeleton 'black'"}},
    };
    for (const Case& c : cases) {
        // The trace names the level alone. For a level with two rows, the skeleton named in the
        // expected text tells which row failed.
        SCOPED_TRACE(c.swap.level);
        // The shipped level is valid.
        for (const std::string& f : support::FaultsWithRigSwapped({c.swap.level, c.swap.rig, c.swap.rig}))
            ADD_FAILURE() << "shipped: " << f;
        // Runs after the check of the shipped level, so a fault the level has with its own rig is
        // reported under "shipped" and can be told apart from one the swap caused.
        const std::vector<std::string> faults = support::FaultsWithRigSwapped(c.swap);
        // All faults, one to a line, for the failure message. It stays empty when the swap gave
        // none, and the message then ends after "got:".
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        // Each wanted text is looked for in all faults, in any order. The closing quote is part of
        // the text, so 'idle2' does not match a fault about 'idle20'; the front is open, so
        // "Laser: ..." would also match a longer component name ending in Laser.
        for (const char* want : c.faults) {
            bool found = false;
            for (const std::string& f : faults)
                if (f.find(want) != std::string::npos) found = true;
            // Checked once per wanted text, after the search through the faults, so each missing
            // fault gives one failure with the complete list beside it.
            EXPECT_TRUE(found) << "expected a fault with: " << want << "\ngot:\n" << all;
        }
    }
}

}  // namespace
