// The debug aids: the screen toggles, the screen capture, the frame-time display and the small
// test components.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugLabel.h"
#include "engine/ui/Image.h"
#include "game/core/debug/CheatButtonsManager.h"
#include "game/core/debug/CheatTestScreenShoot.h"
#include "game/core/debug/FPSDisplay.h"
#include "game/core/debug/ScreenShooter.h"
#include "game/core/debug/TestConnectAnimation.h"
#include "game/core/debug/TestScratchMoving.h"
#include "game/core/debug/TestSkeleton.h"
#include "game/shell/screens/UIScreenIngame.h"
#include "game/shell/screens/UIScreenTools.h"
#include "game/shell/ui/UIManager.h"

namespace {

// Builds a small world by hand, with one scene and a 1080 x 1920 canvas, and runs the debug
// components in it frame by frame. Tests add a component, set its fields directly, call Step to
// advance the world by sixtieths of a second, and read the result from the nodes, the captured
// pixels or the labels of the frame. Time passes only through Step, so waits are written as frame
// counts. SkeletonAidsTest extends the fixture with a skeleton view for the animation components.
class DebugAidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is a singleton, so it is emptied before building as well as in TearDown; nodes
        // left by an earlier test would otherwise run along in each frame.
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        scene = engine::World::Get().CreateScene("Test");
        canvas = scene->CreateRoot("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->Transform().SetSizeDelta({1080, 1920});
        // Puts the middle of the canvas at (540, 960), so the canvas spans world (0, 0) to (1080,
        // 1920) and world units match screen pixels. Box and the pointer positions in the tests
        // rely on this.
        canvas->Transform().SetAnchoredPosition({540, 960});
    }
    void TearDown() override { engine::World::Get().Reset(); }
    // Each frame lasts 1/60 s, so Step(60) is one second. The frame counts in the timing tests are
    // derived from this rate.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(1.0 / 60.0);
    }
    // A coloured rectangle whose lower-left corner is at world (x, y).
    engine::Node* Box(const std::string& name, float x, float y, float w, float h, engine::Color c) {
        engine::Node* n = canvas->CreateChild(name);
        n->Transform().SetSizeDelta({w, h});
        // Turns a lower-left corner in the world into an offset of the centre from the canvas
        // middle. For x = 100, y = 100, w = 150, h = 300 this gives (100 + 75 - 540, 100 + 150 -
        // 960) = (-365, -710).
        n->Transform().SetAnchoredPosition({x + w / 2 - 540, y + h / 2 - 960});
        n->AddComponent<engine::Image>()->SetColor(c);
        return n;
    }
    // Adds a screen together with its CanvasGroup and links the two by hand. The toggles change
    // the alpha of cvGroup, so a screen without it could not be used in these tests. The screen is
    // not registered here; the test does that through arrScreens.
    template <class T>
    T* AddScreen(const std::string& name) {
        engine::Node* n = canvas->CreateChild(name);
        auto* cg = n->AddComponent<engine::CanvasGroup>();
        T* s = n->AddComponent<T>();
        s->cvGroup = cg;
        return s;
    }
    // Both belong to the world and are gone after its Reset, so they are valid from SetUp to
    // TearDown.
    engine::Scene* scene = nullptr;
    engine::Node* canvas = nullptr;
};

TEST_F(DebugAidsTest, ToggleButtonsFlipTheScreensAlphaAndKeepThemTappable) {
    auto* ingame = AddScreen<UIScreenIngame>("Ingame");
    auto* tools = AddScreen<UIScreenTools>("Tools");
    auto* ui = scene->CreateRoot("UIManager")->AddComponent<UIManager>();
    // Registers the screens the toggles look up by type. ToggleWithoutRegisteredScreenLogsAndSkips
    // leaves this list empty to get the error.
    ui->arrScreens = {ingame, tools};
    auto* homeButton = canvas->CreateChild("Home")->AddComponent<engine::Button>();
    auto* toolsButton = canvas->CreateChild("ToolsBtn")->AddComponent<engine::Button>();
    auto* cheats = scene->CreateRoot("Cheats")->AddComponent<CheatButtonsManager>();
    // The buttons are assigned while the manager is disabled, so that enabling it finds them set
    // and subscribes to them.
    cheats->SetEnabled(false);
    cheats->_toggleHomeMenu = homeButton;
    cheats->_toggleToolsMenu = toolsButton;
    cheats->SetEnabled(true);
    Step();
    // Sets the start values after the first frame, so the checks do not depend on what the screens
    // did with their groups during it.
    ingame->cvGroup->SetAlpha(1);
    ingame->cvGroup->SetBlocksRaycasts(true);
    tools->cvGroup->SetAlpha(1);

    homeButton->Press();
    EXPECT_EQ(ingame->cvGroup->alpha(), 0);
    EXPECT_EQ(tools->cvGroup->alpha(), 1);
    EXPECT_TRUE(ingame->cvGroup->blocksRaycasts()) << "an invisible screen stays tappable";
    EXPECT_TRUE(ingame->cvGroup->interactable());
    homeButton->Press();
    EXPECT_EQ(ingame->cvGroup->alpha(), 1);
    toolsButton->Press();
    EXPECT_EQ(tools->cvGroup->alpha(), 0);
    // A half-visible screen counts as visible: 0.5 goes to 0, not to 1.
    ingame->cvGroup->SetAlpha(0.5f);
    homeButton->Press();
    EXPECT_EQ(ingame->cvGroup->alpha(), 0) << "any alpha but 0 goes to 0";

    // Both screens are at alpha 0 here, so a press that was still heard would bring one back to 1
    // and be noticed.
    cheats->SetEnabled(false);
    homeButton->Press();
    toolsButton->Press();
    EXPECT_EQ(ingame->cvGroup->alpha(), 0) << "a disabled manager does not listen";
    EXPECT_EQ(tools->cvGroup->alpha(), 0);
    // Tells a single subscription from a double one: one toggle takes alpha from 0 to 1, while two
    // on the same press would go 0, 1, 0 and leave the screen hidden.
    cheats->SetEnabled(true);
    homeButton->Press();
    EXPECT_EQ(ingame->cvGroup->alpha(), 1) << "enabled again: subscribed once, toggled once";
}

// The manager exists but holds no screens. The click handler is called directly, so no buttons are
// needed.
TEST_F(DebugAidsTest, ToggleWithoutRegisteredScreenLogsAndSkips) {
    scene->CreateRoot("UIManager")->AddComponent<UIManager>();
    auto* cheats = scene->CreateRoot("Cheats")->AddComponent<CheatButtonsManager>();
    Step();
    // Created after the first frame, so the capture holds messages from the handler and not those
    // of the start-up.
    engine::LogCapture logs;
    cheats->OnToggleHomeMenuButtonClick();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "UIScreenIngame is not registered"));
}

TEST_F(DebugAidsTest, SnapshotCutsFractionsAndReadsTheRightPixels) {
    // Red on the left half, blue on the right, a green strip along the bottom.
    Box("Red", 100, 100, 150, 300, {1, 0, 0, 1});
    // Blue begins where red ends, at world x = 250. The area starts at x = 100, so the edge lies
    // at column 150 of the picture, well away from the sampled columns 10 and 290.
    Box("Blue", 250, 100, 300, 300, {0, 0, 1, 1});
    // Created last, so it is drawn over the two others. It covers the lowest 20 units, which are
    // rows 180 to 199 of a picture 200 rows high.
    Box("Green", 100, 100, 450, 20, {0, 1, 0, 1});
    engine::Node* area = canvas->CreateChild("Area");
    area->Transform().SetSizeDelta({300.7f, 200.2f});
    // Places the lower-left corner of the area at world (100, 100), on the corner of the red box,
    // so picture coordinates are world coordinates less 100. The fractions 0.7 and 0.2 of the size
    // must be cut off, not rounded: 300.7 becomes 300.
    area->Transform().SetAnchoredPosition({100 + 300.7f / 2 - 540, 100 + 200.2f / 2 - 960});
    Step();

    // Stays empty until the callback runs, which lets the test tell "not yet captured" from a
    // captured picture.
    std::optional<ScreenShooter::Sprite> shot;
    engine::StartTask(area, ScreenShooter::DoSnapshot(&area->Transform(),
                                                      [&](const ScreenShooter::Sprite& s) { shot = s; }));
    EXPECT_FALSE(shot) << "the capture waits for the end of the frame";
    Step();
    ASSERT_TRUE(shot);
    const auto& t = *shot->texture;
    EXPECT_EQ(t.width, 300);
    EXPECT_EQ(t.height, 200);
    EXPECT_EQ(shot->pivot, (engine::Vector2{0.5f, 0.5f}));
    // Reads one pixel, with row 0 at the top and four bytes for each pixel. For (10, 195) the
    // offset is (195 * 300 + 10) * 4 = 234040. World y grows upwards, so high rows are the bottom
    // of the area.
    auto px = [&](int x, int row) {
        const auto* p = &t.rgba[(static_cast<std::size_t>(row) * t.width + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(px(10, 10), (std::array<int, 4>{255, 0, 0, 255})) << "top left";
    EXPECT_EQ(px(290, 10), (std::array<int, 4>{0, 0, 255, 255})) << "top right";
    EXPECT_EQ(px(10, 195), (std::array<int, 4>{0, 255, 0, 255})) << "the bottom strip is the last rows";
    // Row 175 lies just above the green strip, so together with row 195 it shows that the picture
    // is neither flipped nor shifted by many rows.
    EXPECT_EQ(px(10, 175), (std::array<int, 4>{255, 0, 0, 255}));

    // The routine dies with its rectangle.
    shot.reset();
    engine::StartTask(area, ScreenShooter::DoSnapshot(&area->Transform(),
                                                      [&](const ScreenShooter::Sprite& s) { shot = s; }));
    // Destroyed before the frame that would finish the capture. The task was started on this node,
    // so it must end with it and never call back.
    engine::Destroy(area);
    Step(2);
    EXPECT_FALSE(shot);
}

TEST_F(DebugAidsTest, TestScreenShootShowsThePictureAfterThreeSeconds) {
    Box("Red", 0, 0, 1080, 1920, {1, 0, 0, 1});
    engine::Node* area = canvas->CreateChild("Area");
    area->Transform().SetSizeDelta({120, 80});
    engine::Node* shown = canvas->CreateChild("Shown");
    auto* raw = shown->AddComponent<engine::RawImage>();
    auto* cheat = scene->CreateRoot("Cheat")->AddComponent<CheatTestScreenShoot>();
    cheat->_screenShot = &area->Transform();
    cheat->_image = raw;
    // The 170 frames are about 2.83 s and the further 20 bring it to about 3.17 s, so the two
    // checks enclose the three-second mark with ten frames to spare on each side.
    Step(170);
    EXPECT_EQ(raw->texture(), nullptr);
    Step(20);
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->textureWidth(), 120);
    // The display node had no size of its own set; it takes that of the capture, 120 x 80, and is
    // placed by the middle of its lower edge.
    EXPECT_EQ(shown->Transform().sizeDelta(), (engine::Vector2{120, 80}));
    EXPECT_EQ(shown->Transform().pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(shown->Transform().anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(DebugAidsTest, FrameTimeDisplaySmoothsAndDrawsTheLabel) {
    EXPECT_EQ(FPSDisplay::FormatText(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::FormatText(0.05f), "50.0 ms (20 fps)");
    // A frame time of zero must not be divided by: the rate is shown as 0 and not as infinity.
    EXPECT_EQ(FPSDisplay::FormatText(0), "0.0 ms (0 fps)");
    auto* fps = scene->CreateRoot("Fps")->AddComponent<FPSDisplay>();
    Step();
    // The smoothed value starts at 0 and moves a tenth of the remaining distance in each frame: 0
    // + (1/60 - 0) * 0.1 = 0.1/60.
    EXPECT_NEAR(fps->deltaTime, 0.1f / 60, 1e-6) << "one tenth of the way in the first frame";
    Step(200);
    // After 201 frames the remaining gap has shrunk by 0.9 to the power of 201, far below the
    // tolerance.
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60, 1e-5);
    const auto& labels = engine::DebugLabel::FrameLabels();
    // One label after some two hundred frames: the list holds the labels of the current frame and
    // does not pile up.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
    // The rectangle is measured from the bottom of the screen, so a band 76 high at the top edge
    // starts at 1920 - 76 = 1844.
    EXPECT_EQ(labels[0].rect, (engine::Rect{0, 1920 - 76, 1080, 76}));
    EXPECT_EQ(labels[0].fontSize, 76);
    EXPECT_EQ(labels[0].color, (engine::Color{1, 1, 0, 1}));

    auto shotPath = ::testing::TempDir() + "fps-display.png";
    ASSERT_TRUE(engine::render::SaveScreenshot(shotPath));
    // Only the success of the writing is checked, so the file is removed at once and the temporary
    // directory stays as it was.
    std::filesystem::remove(shotPath);
    // Renders at half the canvas size, so the label band of 76 units is 38 rows high; the loop
    // below covers just those rows.
    engine::render::SoftwareRenderer frame(540, 960);
    engine::render::RenderFrame(frame);
    int yellow = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 540; ++x) {
            auto c = frame.PixelAt(x, y);
            // Wide limits instead of pure yellow, so blended glyph edges count too. With the count
            // below, the test depends on text being drawn and not on the exact shape of the
            // letters.
            if (c.r > 0.8f && c.g > 0.8f && c.b < 0.3f) ++yellow;
        }
    EXPECT_GT(yellow, 50) << "the label is drawn in the top band";
}

TEST_F(DebugAidsTest, ScratchMoverGoesToItsTargetAndBack) {
    engine::Node* n = canvas->CreateChild("Mover");
    n->AddComponent<RyxTest::TestScratchMoving>();
    // Sixty frames are the way out and sixty the way back, with one frame added for the start. The
    // checks fall at 61 frames (at the target), 91 (on the way back) and 121 (at the start again).
    Step(61);
    EXPECT_NEAR(n->Transform().anchoredPosition().x, 306, 1);
    Step(30);
    float midway = n->Transform().anchoredPosition().x;
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 290);
    Step(30);
    EXPECT_LT(n->Transform().anchoredPosition().x, 20) << "back at the start after the second second";
    // The frames after the destruction have no check of their own; they make sure the world keeps
    // running once the moving node is gone.
    engine::Destroy(n);
    Step(2);
}

TEST_F(DebugAidsTest, InvisibleScreenStillTakesTaps) {
    auto* ingame = AddScreen<UIScreenIngame>("Ingame");
    ingame->GetNode().Transform().SetSizeDelta({1080, 1920});
    auto* ui = scene->CreateRoot("UIManager")->AddComponent<UIManager>();
    ui->arrScreens = {ingame};
    engine::Node* inner = ingame->GetNode().CreateChild("Inner");
    // The button has no offset, so it lies around the middle of the screen, where the taps at
    // (540, 960) land.
    inner->Transform().SetSizeDelta({200, 200});
    inner->AddComponent<engine::Image>();
    auto* innerButton = inner->AddComponent<engine::Button>();
    int taps = 0;
    innerButton->onClick.AddListener([&] { ++taps; });
    auto* cheats = scene->CreateRoot("Cheats")->AddComponent<CheatButtonsManager>();
    Step();
    ingame->cvGroup->SetAlpha(1);
    // Alpha, raycasts and interaction are all set on, so the toggle is the single thing that
    // changes before the tap.
    ingame->cvGroup->SetBlocksRaycasts(true);
    ingame->cvGroup->SetInteractable(true);
    cheats->OnToggleHomeMenuButtonClick();
    ASSERT_EQ(ingame->cvGroup->alpha(), 0);
    // Press and release go into separate frames, as with a real finger. The tap passes through the
    // input queue and the raycast, unlike Press() in the toggle test, so it would miss if hiding
    // also blocked the raycasts.
    engine::InputQueue::PointerDown(0, {540, 960});
    Step();
    engine::InputQueue::PointerUp(0, {540, 960});
    Step();
    EXPECT_EQ(taps, 1) << "the hidden screen's button still takes the tap";
}

class SkeletonAidsTest : public DebugAidsTest {
protected:
    void SetUp() override {
        // The base must run first: it resets the world and creates the canvas the skeleton is put
        // on.
        DebugAidsTest::SetUp();
        engine::SkeletonData data;
        data.name = "debug-aids-skeleton";
        data.skins = {"default"};
        for (auto [name, duration] :
             {std::pair{"walk", 2.0f}, std::pair{"wave", 0.5f}, std::pair{"rest", 1.0f}}) {
            // Names and durations suffice, since the tests read track times and names and never a
            // pose. "walk" lasts 2 s, longer than the half second it plays before a change, so its
            // track time does not reach the end.
            engine::AnimationData a;
            a.name = name;
            a.duration = duration;
            data.animations.push_back(a);
        }
        // Registered before the view is given the name, so that the name can be resolved when it
        // is set.
        engine::Assets::AddSkeleton(data);
        engine::Node* n = canvas->CreateChild("Skeleton");
        view = n->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("debug-aids-skeleton");
    }
    engine::SkeletonView* view = nullptr;
};

TEST_F(SkeletonAidsTest, ConnectAnimationHoldsTrackZeroWhileTrackOnePlays) {
    auto* test = scene->CreateRoot("Test")->AddComponent<RyxTest::TestConnectAnimation>();
    test->skeletonGraphic = view;
    test->Animation1Name = "walk";
    test->Animation2Name = "wave";
    Step(30);
    auto& state = view->AnimationState();
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "walk");
    // The key press is queued and reaches the component in the next frame, hence the Step before
    // the checks.
    engine::InputQueue::KeyPress(engine::Key::Space);
    Step();
    EXPECT_TRUE(test->isAnimation2Playing);
    EXPECT_EQ(state.GetCurrent(0)->TimeScale(), 0);
    ASSERT_TRUE(state.GetCurrent(1));
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "wave");
    EXPECT_TRUE(state.GetCurrent(1)->Loop());
    // Track 0 keeps its entry with a time scale of 0, so its time stands still. Clearing it
    // instead would lose the place from which "walk" goes on later.
    float held = state.GetCurrent(0)->TrackTime();
    Step(20);
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), held) << "track 0 is held";
    engine::InputQueue::KeyPress(engine::Key::Num1);
    // One frame to take the key press and one more for track 0 to move on, so its time is past the
    // held value.
    Step(2);
    EXPECT_FALSE(test->isAnimation2Playing);
    EXPECT_FALSE(state.GetCurrent(1));
    EXPECT_EQ(state.GetCurrent(0)->TimeScale(), 1);
    EXPECT_GT(state.GetCurrent(0)->TrackTime(), held);
}

TEST_F(SkeletonAidsTest, SkeletonResumesWhereItWasLeft) {
    auto* test = scene->CreateRoot("Test")->AddComponent<RyxTest::TestSkeleton>();
    test->_skeletonGraphic = view;
    test->_animationName = "walk";
    test->_animationName2 = "rest";
    Step();
    test->StartAnimation();
    Step(30);
    test->ChangeAnimation();
    // The component keeps its own copy of the track time, about 30 / 60 = 0.5 s here. It is needed
    // because ChangeAnimation replaces the entry on track 0, and the time of "walk" goes with it.
    float left = test->_currentTime;
    EXPECT_NEAR(left, 0.5f, 0.05f);
    EXPECT_EQ(view->AnimationState().GetCurrent(0)->AnimationName(), "rest");
    // "rest" advances during these frames; the saved time must not follow it.
    Step(10);
    EXPECT_EQ(test->_currentTime, left) << "the copy stops with ChangeAnimation";
    test->StartAnimation();
    EXPECT_NEAR(view->AnimationState().GetCurrent(0)->TrackTime(), left, 1e-5) << "resumed where it was left";
}

}  // namespace
