// The tool bar on the real "Game" scene: slot looks by state, the tap order, the showcase, the
// tutorial hand and the bar's show and hide.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/Prefs.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/shell/screens/UIScreenTools.h"
#include "tests/game/shell/ScreensEnv.h"

using namespace screenstest;

namespace {

// Builds a tool list whose order is the reverse of the ids: the first entry has ToolIndex 4 and
// "ui/hand", the last has ToolIndex 0 and "ui/btn_close". Code that fills slots by list position
// would put the hand picture into slot 0 and fail the picture check.
std::vector<ToolSprite> FiveTools() {
    std::vector<ToolSprite> out;
    const char* sprites[] = {"ui/btn_close", "ui/star_gold", "ui/watch_ad", "ui/check_mark", "ui/hand"};
    for (int i = 0; i < 5; ++i) {
        ToolSprite s;
        s.ToolIndex = 4 - i;  // listed out of order: slots match by id, not by position
        s.Sprite = sprites[4 - i];
        out.push_back(s);
    }
    return out;
}

// Fixture for the tool bar: the game is booted with the test level loaded, and the bar has exactly
// five slots. The tests load the tools, show the bar and wait 0.6 s for its 0.5 s slide before
// tapping, since the bar takes no input during the slide. Slots are addressed by index, which
// equals the tool id after LoadConfig.
class ToolBarTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(Boot());
        PlayTestLevel();
        tools = Screen<UIScreenTools>();
        ASSERT_NE(tools, nullptr);
        ASSERT_EQ(tools->ToolList().size(), 5u);
    }
    // Does no range check; the size check in SetUp makes 0 to 4 valid.
    engine::Node* SlotNode(int i) { return tools->ToolList()[i]->NodePtr(); }
    engine::Node* Child(int slot, const char* name) { return SlotNode(slot)->Find(name); }
    UIScreenTools* tools = nullptr;
};

// Applies the states one after the other to the same slot, so each row also has to undo what the
// row before it switched on.
TEST_F(ToolBarTest, SlotLooksFollowTheStateTable) {
    struct Row {
        UIItemTool::ToolState state;
        const char* frame;
        bool icon, check, lock, tappable;
    };
    // The row order matters. The last row repeats the first after Done, and it fails if the done
    // frame or the check mark stays, or if the icon does not come back.
    const Row rows[] = {
        {UIItemTool::ToolState::Locked, "ui/tool_frame", true, false, true, false},
        {UIItemTool::ToolState::Unlocked, "ui/tool_frame", true, false, false, true},
        {UIItemTool::ToolState::Done, "ui/tool_frame_done", false, true, false, false},
        {UIItemTool::ToolState::Locked, "ui/tool_frame", true, false, true, false},  // back from Done
    };
    tools->LoadConfig(FiveTools());
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        tools->SetToolStatus(2, r.state);
        EXPECT_EQ(SlotNode(2)->GetComponent<engine::Image>()->spriteName(), r.frame);
        EXPECT_EQ(Child(2, "Icon")->ActiveSelf(), r.icon);
        EXPECT_EQ(Child(2, "CheckMark")->ActiveSelf(), r.check);
        EXPECT_EQ(Child(2, "Lock")->ActiveSelf(), r.lock);
        EXPECT_EQ(SlotNode(2)->GetComponent<engine::Button>()->interactable(), r.tappable);
    }
    // LoadConfig: pictures by ToolIndex, fitted into the 180 x 180 slot minus 40.
    for (int i = 0; i < 5; ++i) {
        auto* icon = Child(i, "Icon")->GetComponent<engine::Image>();
        // Entry 4 - i is the one with ToolIndex i. For slot 0 that is the last entry,
        // "ui/btn_close".
        EXPECT_EQ(icon->spriteName(), FiveTools()[4 - i].Sprite.name) << "slot " << i;
        const engine::Vector2 size = icon->Transform().sizeDelta();
        // The longer side must be 180 - 40 = 140. Checking the maximum of both sides allows
        // pictures that are not square.
        EXPECT_LE(std::max(size.x, size.y), 140.0f + 1e-3f);
        EXPECT_NEAR(std::max(size.x, size.y), 140.0f, 1e-3f);
    }
    // A bad slot index is logged and changes nothing.
    AllowError("no slot at 7");
    tools->SetToolStatus(7, UIItemTool::ToolState::Done);
    EXPECT_TRUE(h->Logs().Contains(engine::LogLevel::Error, "no slot at 7"));
}

// The tap has a fixed sequence: saved flag, vibration, hand and sound first, then the bar's event,
// then the slot's event. Listeners may rely on the earlier steps being done.
TEST_F(ToolBarTest, SlotThreeTapSetsTheAdsFlagThenRunsTheBarHandlingThenTheEvent) {
    tools->LoadConfig(FiveTools());
    tools->OnShow();
    StepSeconds(0.6);
    ASSERT_TRUE(tools->cvGroup->interactable()) << "interactable once the slide is over";
    tools->PlayTutorial();
    tools->SetToolStatus(3, UIItemTool::ToolState::Unlocked);
    // Makes sure the flag comes from this tap and not from an earlier state.
    ASSERT_FALSE(engine::Prefs::HasKey("done_ads"));
    User()->SetVibration(true);
    engine::AudioRecorder::Clear();
    const std::size_t vibrationsBefore = Vibrations().size();

    std::vector<std::string> order;
    // These checks run inside the event, so they see the state at the moment it is raised. The
    // same checks after the tap would pass even if the hand or the flag came later. If the event
    // were not raised at all, the order list below would catch it.
    const engine::EventToken checks = UIScreenTools::OnToolClick.Add([&](int id) {
        EXPECT_TRUE(engine::Prefs::HasKey("done_ads")) << "the flag comes before the interstitial request";
        EXPECT_EQ(Vibrations().size(), vibrationsBefore + 1);
        EXPECT_EQ(Vibrations().back().milliseconds, 100);
        EXPECT_FALSE(tools->HandTutorial()->GetNode().ActiveSelf()) << "hand off before the event";
        EXPECT_EQ(PlayCount("audio/Select_Item"), 1) << "select sound before the event";
    });
    // Both listeners write into one list, so their relative order can be compared.
    UIScreenTools::OnToolClick.Add([&](int id) { order.push_back("OnToolClick " + std::to_string(id)); });
    UIItemTool::OnClick.Add([&](int id) { order.push_back("UIItemTool.OnClick " + std::to_string(id)); });

    h->Tap(SlotNode(3));
    EXPECT_EQ(order, (std::vector<std::string>{"OnToolClick 3", "UIItemTool.OnClick 3"}));
    EXPECT_EQ(engine::Prefs::GetInt("done_ads"), 1);

    // Another slot's tap leaves the flag to slot 3; a locked slot cannot be tapped at all.
    UIScreenTools::OnToolClick.Remove(checks);
    // Deleted so that a wrong write by another slot's tap would be noticed.
    engine::Prefs::DeleteKey("done_ads");
    order.clear();
    tools->SetToolStatus(0, UIItemTool::ToolState::Unlocked);
    h->Tap(SlotNode(0));
    // Slot 1 has not been unlocked in this test, so this tap must add nothing to the list.
    h->Tap(SlotNode(1));
    EXPECT_EQ(order, (std::vector<std::string>{"OnToolClick 0", "UIItemTool.OnClick 0"}));
    EXPECT_FALSE(engine::Prefs::HasKey("done_ads"));
}

// The vibration switch may suppress just the vibration; the event has to be raised regardless.
TEST_F(ToolBarTest, VibrationSwitchOffTapStillRaisesWithoutVibrating) {
    tools->LoadConfig(FiveTools());
    tools->OnShow();
    StepSeconds(0.6);
    tools->SetToolStatus(1, UIItemTool::ToolState::Unlocked);
    User()->SetVibration(false);
    const std::size_t before = Vibrations().size();
    // Starts at -1, which is no slot index, so a missing event cannot look like a valid one.
    int raised = -1;
    UIScreenTools::OnToolClick.Add([&](int id) { raised = id; });
    h->Tap(SlotNode(1));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Vibrations().size(), before);
}

// Sets the flag after the showcase has finished. If the owner of this routine goes first, the code
// after co_await does not run and the flag stays false. The caller keeps the bool alive for as
// long as the routine can resume.
engine::Task AwaitShowcase(UIScreenTools* tools, bool* done) {
    co_await tools->PlayShowcaseAnimation();
    *done = true;
}

// The showcase must not depend on the routine that awaits it. A level routine starts it here and
// is gone after 1 s, yet the remaining slots still get their punch and their lock back. If the
// showcase died with the level, a slot could stay without its lock.
TEST_F(ToolBarTest, ShowcaseSlidesInThenPunchesOneSlotEvery0_6sAndOutlivesTheLevel) {
    tools->LoadConfig(FiveTools());
    engine::AudioRecorder::Clear();
    bool done = false;
    // Start of the scaled clock; the sound times further down are measured from it.
    const double t0 = engine::Time::time();
    engine::StartTask(GM()->CurrentLevelController(), AwaitShowcase(tools, &done));
    EXPECT_TRUE(tools->isShowing);
    EXPECT_NEAR(tools->HidePositionY(), tools->ShowPositionY() + 500, 1e-4);
    // The slots' parent node is what moves, so its Y shows where the bar is. It begins at the
    // hidden Y, 500 above the shown one.
    EXPECT_FLOAT_EQ(tools->ToolList()[0]->GetNode().Parent()->Transform().anchoredPosition().y,
                    tools->HidePositionY());

    // The punch of slot 0 starts at 0.5 s: its lock hides for the 0.5 s punch, then comes back.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tools->ToolList()[0]->GetNode().Parent()->Transform().anchoredPosition().y,
                    tools->ShowPositionY());
    EXPECT_FALSE(Child(0, "Lock")->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_TRUE(Child(0, "Lock")->ActiveSelf());
    EXPECT_EQ(Child(0, "Icon")->Transform().localScale(), (engine::Vector3{1, 1, 1}))
        << "the punch ends on the start";

    // The level goes at 1 s: its routine awaiting the showcase dies, the showcase runs on.
    engine::StartTask(GM(), GM()->GoLobby());
    // Four seconds in total, past the 3.5 s the showcase takes, so a missing sound is really
    // missing and not just late.
    StepSeconds(3.0);
    EXPECT_FALSE(done);
    // Each punch plays one sound, so the recorded times show the rhythm: 0.5, 1.1, 1.7, 2.3 and
    // 2.9 s after the start.
    std::vector<double> at;
    for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
        if (c.clip == "audio/Item_Scale") at.push_back(c.scaledTime - t0);
    ASSERT_EQ(at.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(at[i], 0.5 + 0.6 * i, 1e-6) << "slot " << i;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Child(i, "Lock")->ActiveSelf()) << "every slot stays locked";
}

// The length is the 0.5 s slide plus five slots of 0.6 s, which makes 3.5 s. The test checks one
// frame before the end and then the end itself, so a change to either duration shows up here.
TEST_F(ToolBarTest, ShowcaseOfFiveSlotsLasts3_5s) {
    tools->LoadConfig(FiveTools());
    bool done = false;
    engine::StartTask(GM()->CurrentLevelController(), AwaitShowcase(tools, &done));
    StepSeconds(3.5 - 1.0 / 60);
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

// The hand is placed by LoadConfig, shown by PlayTutorial, follows slot 0 while the bar moves, and
// goes away at the first tap on a slot.
TEST_F(ToolBarTest, TutorialHandFollowsSlotZeroOnTheFixedStepUntilTheFirstTap) {
    tools->LoadConfig(FiveTools());
    const engine::Vector3 slot0 = SlotNode(0)->Transform().position();
    EXPECT_EQ(tools->HandTutorial()->Transform().position(), slot0) << "LoadConfig puts the hand on slot 0";
    tools->OnShow();
    tools->PlayTutorial();
    EXPECT_TRUE(tools->HandTutorial()->GetNode().ActiveSelf());
    Step(10);  // the bar slides, the hand follows on the fixed steps
    // The hand moves on fixed steps and the bar on frames, so during the slide the hand may lag a
    // little; 25 units are allowed for that.
    EXPECT_NEAR(tools->HandTutorial()->Transform().position().y, SlotNode(0)->Transform().position().y,
                25.0f);
    StepSeconds(0.6);
    // Two more frames after the slide let the hand catch up, so the positions can then be compared
    // exactly.
    Step(2);
    EXPECT_EQ(tools->HandTutorial()->Transform().position(), SlotNode(0)->Transform().position());

    tools->SetToolStatus(0, UIItemTool::ToolState::Unlocked);
    h->Tap(SlotNode(0));
    EXPECT_FALSE(tools->HandTutorial()->GetNode().ActiveSelf());
    // A later show of the bar keeps the hand hidden.
    tools->OnHide();
    StepSeconds(0.6);
    tools->OnShow();
    EXPECT_FALSE(tools->HandTutorial()->GetNode().ActiveSelf());
}

// Covers repeated and crossing calls: a second show during the slide, a second hide, and a show
// while the hide is still running.
TEST_F(ToolBarTest, ShowAndHideAreIdempotentAndAShowAfterAHideKeepsTheBar) {
    engine::RectTransform& frame = SlotNode(0)->Parent()->Transform();
    tools->OnShow();
    StepSeconds(0.25);
    // Halfway through the 0.5 s slide. The Y falls from the hidden to the shown position, so a
    // restarted slide would be above this value on the next frame.
    const float midway = frame.anchoredPosition().y;
    tools->OnShow();  // nothing: already showing, the slide goes on
    Step();
    EXPECT_LT(frame.anchoredPosition().y, midway);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(frame.anchoredPosition().y, tools->ShowPositionY());
    // Kept for comparison after the interrupted hide: measuring the shown Y again during a slide
    // would give a displaced value.
    const float shownY = tools->ShowPositionY();

    tools->OnHide();
    // Input ends as soon as the hide begins, not when the slide is over.
    EXPECT_FALSE(tools->cvGroup->interactable());
    StepSeconds(0.2);
    tools->OnHide();  // nothing: already hiding
    tools->OnShow();  // kills the hiding slide before it hides the canvas
    EXPECT_FLOAT_EQ(frame.anchoredPosition().y, tools->HidePositionY()) << "slides up from the hidden Y";
    // Long enough for the first hide to have ended. If its slide were still alive, it would have
    // hidden the canvas by now.
    StepSeconds(1.0);
    EXPECT_TRUE(tools->isShowing);
    EXPECT_FLOAT_EQ(tools->cvGroup->alpha(), 1.0f);
    EXPECT_TRUE(tools->cvGroup->interactable());
    EXPECT_FLOAT_EQ(frame.anchoredPosition().y, shownY) << "the shown Y is measured once";

    tools->OnHide();
    StepSeconds(0.6);
    EXPECT_FALSE(tools->isShowing);
    EXPECT_FLOAT_EQ(tools->cvGroup->alpha(), 0.0f);
    // A hide on a bar that is already hidden must leave it hidden.
    tools->OnHide();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(tools->cvGroup->alpha(), 0.0f);
}

}  // namespace
