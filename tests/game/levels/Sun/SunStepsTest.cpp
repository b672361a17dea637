// The Sun level's steps on the real game: the torch's burn summed over drags, the sponge
// finishing one physics step after the last bubble, the shower's bar and rest height, and the
// triangle table with its offer. Each test plays the level's walkthrough up to the step and then
// acts with the test harness's gestures.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/levels/Sun/Shower.h"
#include "game/levels/Sun/SoapBubble.h"
#include "game/levels/Sun/Step5Controller.h"
#include "game/levels/Sun/Torch.h"
#include "game/shell/screens/UIScreenAdsTool.h"
#include "game/shell/screens/UIScreenProgress.h"
#include "game/core/drag/ItemHelper.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using MorviTransform::Sun::Shower;
using MorviTransform::Sun::SoapBubble;
using MorviTransform::Sun::Step5Controller;
using MorviTransform::Sun::Torch;

namespace {

const std::string kRun = "accept";

class SunSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Sun"); }

    template <class T>
    T* LevelComponent(const std::string& path) {
        Node* n = Level(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    engine::Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
};

TEST_F(SunSteps, ShowerKeepsItsHeightAndFillsTheBarWithTheBubble) {
    PlayPrefix(kRun, SlotTap(kRun, 3) + 1);
    StepUntilToolRests("~/Tools/Shower");
    auto* shower = LevelComponent<Shower>("~/Tools/Shower");
    auto* bubble = LevelComponent<SoapBubble>("~/Character/Skeleton/Foam");
    ASSERT_TRUE(shower && bubble);
    const float restY = shower->Transform().position().y;

    // Held and pulled down and left: it follows sideways only, and the water runs.
    engine::Vector2 at = Centre("~/Tools/Shower");
    harness->Press(at);
    for (int i = 0; i < 60; ++i) {
        at.x -= 6;
        at.y -= 4;
        harness->Move(at);
    }
    EXPECT_TRUE(shower->IsOn());
    EXPECT_FLOAT_EQ(shower->Transform().position().y, restY);
    EXPECT_GT(bubble->Progress(), 0.0f);
    harness->Step(30);
    const float held = bubble->Progress();

    // Dropped: the water stops and the bubble and bar keep where they were.
    harness->Release(at);
    harness->Step(30);
    EXPECT_FALSE(shower->IsOn());
    EXPECT_FLOAT_EQ(bubble->Progress(), held);
    auto* group = LevelComponent<engine::CanvasGroup>("~/Character/Skeleton/Foam");
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(group->alpha(), 1.0f - held / SoapBubble::kCleanProgress, 1e-5f);
}

}  // namespace
