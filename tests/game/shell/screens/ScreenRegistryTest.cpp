// The screens and popups of "Game" as the scene data sets them up: registered, hidden at start,
// and every button labelled.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupNointernet.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// Checks the scene data instead of behaviour: the named screens and popups must be found through
// the UI manager and be invisible and untappable after boot. While doing so it collects their root
// nodes, then searches these for buttons without readable text. A screen added to the scene is
// covered once its name is in the lists below.
class ScreenRegistryTest : public BootedGame {};

TEST_F(ScreenRegistryTest, ScreensAndPopupsAreRegisteredHiddenAndLabelled) {
    ASSERT_TRUE(Boot());
    std::vector<engine::Node*> roots;
    for (const char* name : {"UIScreenTools", "UIScreenProgress", "UIScreenIngame", "UIScreenAdsTool",
                             "StepCompleteFx", "UIScreenJudge", "FinishScreen"}) {
        SCOPED_TRACE(name);
        ScreenBase* s = UI()->GetScreen(name);
        ASSERT_NE(s, nullptr) << "registered";
        EXPECT_FALSE(s->isShowing);
        // Checked with ASSERT because the next lines go through the canvas group.
        ASSERT_TRUE(s->cvGroup);
        EXPECT_FLOAT_EQ(s->cvGroup->alpha(), 0.0f);
        EXPECT_FALSE(s->cvGroup->blocksRaycasts()) << "a hidden screen takes no taps";
        roots.push_back(s->NodePtr());
    }
    for (const char* name : {"PopupSetting", "RateUs", "UIPopupComingSoon"}) {
        SCOPED_TRACE(name);
        PopupBase* p = UI()->GetPopup(name);
        ASSERT_NE(p, nullptr) << "registered";
        ASSERT_TRUE(p->canvasGroup);
        EXPECT_FLOAT_EQ(p->canvasGroup->alpha(), 0.0f);
        EXPECT_FALSE(p->canvasGroup->blocksRaycasts());
        roots.push_back(p->NodePtr());
    }
    // This popup is found by type in the world and not by name, and just its buttons are checked,
    // not its visibility.
    auto* cover = engine::World::Get().FindFirstObjectOfType<PopupNointernet>();
    ASSERT_NE(cover, nullptr);
    roots.push_back(cover->NodePtr());

    // Every button carries readable text, the rating's star pictures aside.
    int buttons = 0;
    for (engine::Node* root : roots) {
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true)) {
            // rfind with position 0 is a prefix test: "Star1" is skipped, "BigStar" is not.
            if (b->GetNode().Name().rfind("Star", 0) == 0) continue;
            ++buttons;
            // One text must meet both conditions: not empty and at least 36 in size. A large empty
            // text beside a small filled one does not count.
            bool labelled = false;
            for (engine::Text* t : b->GetNode().GetComponentsInChildren<engine::Text>(true))
                labelled |= !t->text().empty() && t->fontSize() >= 36;
            EXPECT_TRUE(labelled) << b->Path();
        }
    }
    // Without a minimum count the loop would also pass when it finds no buttons.
    EXPECT_GE(buttons, 20);
}

}  // namespace
