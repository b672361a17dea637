// A companion level whose character view is given another level's rig fails validation with the
// fault of a piece that plays on the character (a step, a tool, the companion), not a level that
// stalls on an animation that never plays. The shipped templates, each with its rig swapped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Templates.h"

namespace {

struct Swap {
    const char* level;  // the template, assets/templates/levels/<level>.json
    const char* rig;    // its character's skeleton
    const char* other;  // the rig put in its place
    const char* fault;  // a fault the swap must give (a part of its text)
    // The view's starting animation put right for the new rig (else that field fault is the only one).
    const char* startingFrom = nullptr;
    const char* startingTo = nullptr;
};

std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::filesystem::path(engine::Assets::Dir()) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SwappedRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        engine::Assets::EnsureLoaded();
    }
    void TearDown() override {
        engine::Templates::ClearRegistered();
        engine::Log::SetConsole(true);
    }
    // The faults of the shipped template with every view of `rig` showing `other` instead.
    static std::vector<std::string> FaultsWithSwap(const Swap& c) {
        std::string text = ReadShipped(std::string("templates/levels/") + c.level + ".json");
        const std::string from = std::string("\"skeletonDataAsset\": \"") + c.rig + "\"";
        const std::string to = std::string("\"skeletonDataAsset\": \"") + c.other + "\"";
        int swapped = 0;
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
            ++swapped;
        }
        if (swapped == 0) return {"the template names no view of " + std::string(c.rig)};
        if (c.startingFrom) {
            const auto at = text.find(c.startingFrom);
            if (at == std::string::npos) return {"the template has no " + std::string(c.startingFrom)};
            text.replace(at, std::string(c.startingFrom).size(), c.startingTo);
        }
        engine::LogCapture quiet;
        const std::string name = std::string("swapped/") + c.level;
        engine::Templates::Register(name, text, std::string(c.level) + ".json");
        const engine::Template* t = engine::Templates::Find(name);
        if (!t) return {"not loaded"};
        std::vector<std::string> out;
        for (const engine::DataFault& f : t->Faults()) out.push_back(f.ToString());
        return out;
    }
};

TEST_F(SwappedRigTest, EachCompanionLevelRefusesAnotherLevelsRig) {
    const std::vector<Swap> cases = {
        {"Black", "black", "clock",
         "MorviTransform.Black.Pliers: unknown animation 'plier1' on skeleton 'clock'"},
        {"Blue", "blue", "black", "StepClaw: unknown animation 'crane1' on skeleton 'black'",
         R"("startingAnimation": "idle_frozen")", R"("startingAnimation": "idle")"},
        {"White", "white", "black", "MorviAnimations: unknown animation 'eat' on skeleton 'black'"},
        {"Hat", "hat", "black", "unknown animation 'bullet' on skeleton 'black'"},
        {"Purple", "purple", "black",
         "MorviAnimationWithSound: unknown animation 'cream' on skeleton 'black'"},
        {"Clock", "clock", "black", "Laser: unknown animation 'laser2' on skeleton 'black'"},
        {"Dorn", "dorn", "black",
         "MorviTransform.Dorn.Step5Claw: unknown animation 'crane1' on skeleton 'black'"},
        {"PC", "pc", "black", "unknown animation 'crane3' on skeleton 'black'"},
        {"Thanos", "thanos", "black", "Step2Spray: unknown animation 'cold' on skeleton 'black'"},
    };
    for (const Swap& c : cases) {
        SCOPED_TRACE(c.level);
        // The shipped level is valid.
        const std::vector<std::string> own = FaultsWithSwap({c.level, c.rig, c.rig, ""});
        for (const std::string& f : own) ADD_FAILURE() << "shipped: " << f;
        const std::vector<std::string> faults = FaultsWithSwap(c);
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
