// The Hat level's steps on the real game: the claw button acting once, the pin's hit needing a
// held pin, the timelines from the pin in the mouth to the maze and from the solved maze to the
// finish screen, and where the tools and targets lie. Each test plays the level's walkthrough up
// to the step and then acts with the test harness's gestures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/drag/ItemHelper.h"
#include "game/levels/Hat/StepPinController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/screens/FinishScreen.h"
#include "game/shell/ui/UIManager.h"
#include "tests/e2e/GameBoot.h"

using engine::Node;
using engine::Vector2;

namespace {

const std::string kSkeleton = "~/Character/Skeleton";
const std::string kRun = "top-first";

class HatSteps : public e2e::LevelRunTest {
public:
    void SetUp() override { UseLevel("Hat"); }

    Vector2 Centre(const std::string& path) { return harness->CentreOf(Level(path)); }
    // Presses the tool at its centre and carries it so that `by` (a part of it) lands on `to`;
    // the finger stays down.
    void Carry(const std::string& tool, const std::string& by, const std::string& to, int frames = 16) {
        const Vector2 at = Centre(tool);
        const Vector2 end = Centre(to) - (Centre(by) - at);
        harness->Press(at);
        for (int i = 1; i <= frames; ++i) harness->Move(at + (end - at) * (static_cast<float>(i) / frames));
    }
    void RecordAnimations() {
        Level(kSkeleton)->GetComponent<engine::SkeletonView>()->AnimationState().Start.Add(
            [this](engine::TrackEntry e) {
                started.push_back({e->AnimationName(), engine::Time::time()});
            });
    }
    // When `name` last started (-1: never).
    double StartOf(const std::string& name) const {
        double at = -1;
        for (const auto& [n, t] : started)
            if (n == name) at = t;
        return at;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(started.begin(), started.end(), [&](const auto& s) { return s.first == name; }));
    }
    static double FirstPlayAfter(const std::string& clip, double from) {
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            if (c.clip == clip && c.scaledTime >= from) return c.scaledTime;
        return -1;
    }
    // Plays the run up to the pin (step 5 open, zoomed in, the pin popped in).
    void ToPin() {
        PlayPrefix(kRun, SlotTap(kRun, 4) + 2);
        harness->StepSeconds(0.6);
        // A player waits for the collapsible ad to fold before reaching for the pin.
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre("~/Group5/Pin")));
        ASSERT_TRUE(harness->StepUntilClearOfAds(Centre(kSkeleton + "/Mouth")));
    }
    std::vector<std::pair<std::string, double>> started;
};

// The claw button shows 1.6 s after the claw comes down; a tap hides it, so it cannot start a
// second chain, and even a second click raised on it does nothing.
TEST_F(HatSteps, TheClawButtonActsOnce) {
    PlayPrefix(kRun, SlotTap(kRun, 0) + 1);
    RecordAnimations();
    Node* button = Level("~/Group1/ClawButton");
    harness->StepSeconds(1.5);
    EXPECT_FALSE(button->ActiveSelf()) << "not before 1.6 s";
    harness->StepSeconds(0.2);
    ASSERT_TRUE(button->ActiveSelf());
    EXPECT_EQ(started.back().first, "idle2");
    ASSERT_TRUE(harness->StepUntilClearOfAds(harness->CentreOf(button)));
    harness->Tap(button);
    EXPECT_FALSE(button->ActiveSelf());
    button->GetComponent<engine::Button>()->onClick.Invoke();
    harness->StepSeconds(3.0);
    EXPECT_EQ(Count("crane2"), 1);
    EXPECT_EQ(Count("idle3"), 1);
    auto* step = Level("~/Steps/Step1")->GetComponent<MorviTransform::StepController>();
    EXPECT_TRUE(step->IsStepCompleted());
}

// The pin acts only while it is held: over the mouth held it is swallowed; dropped away it stops
// the gasp and goes back to "idle8"; put over the mouth without being held it does nothing until
// it is picked up again.
TEST_F(HatSteps, ThePinActsOnlyWhileHeld) {
    ToPin();
    RecordAnimations();
    auto* step = Level("~/Steps/Step5")->GetComponent<StepPinController>();
    const std::string pin = "~/Group5/Pin", head = "~/Group5/Pin/Head", mouth = kSkeleton + "/Mouth";
    // Held away from the mouth, then dropped there.
    const Vector2 rest = Centre(pin);
    harness->Press(rest);
    harness->Move(rest + Vector2{-200, 60});
    harness->Step(2);
    EXPECT_TRUE(step->IsCollider());
    EXPECT_EQ(started.back().first, "pin1");
    harness->Release(rest + Vector2{-200, 60});
    harness->Step(2);
    EXPECT_FALSE(step->IsCollider());
    EXPECT_EQ(started.back().first, "idle8");
    EXPECT_FALSE(Level("~/Sound")->GetComponent<engine::AudioSource>()->isPlaying()) << "the gasp stops";
    harness->StepSeconds(0.5);
    // Put on the mouth by hand, not held: nothing.
    Node* pinNode = Level(pin);
    const Vector2 home = pinNode->Transform().anchoredPosition();
    const Vector2 onMouth = Centre(mouth) - (Centre(head) - Centre(pin));
    pinNode->Transform().SetPosition({onMouth.x, onMouth.y, 0});
    harness->StepSeconds(0.5);
    EXPECT_TRUE(Level("~/Group5")->ActiveSelf());
    EXPECT_EQ(Count("pin2"), 0);
    pinNode->Transform().SetAnchoredPosition(home);
    harness->Step(2);
    // Picked up and carried there: swallowed, once.
    Carry(pin, head, mouth);
    harness->Step(2);
    EXPECT_FALSE(Level("~/Group5")->ActiveSelf());
    EXPECT_EQ(Count("pin2"), 1);
    EXPECT_FALSE(step->IsCollider());
}

// From the pin in the mouth: "pin2", 0.2 s "only_eat", 2.0 s "swallow", 3.4 s the maze shows with
// the character hidden. From the solved maze: 0.1 s "idle9" (the character back), 0.6 s
// "crane3", 3.3 s "final" with the music paused and "Hat1" looped, and the finish screen 9.6 s +
// 4.0 s after that, never earlier, with "final" still looping under it.
TEST_F(HatSteps, PinToMazeAndSolvedToFinishTimelines) {
    ToPin();
    RecordAnimations();
    Carry("~/Group5/Pin", "~/Group5/Pin/Head", kSkeleton + "/Mouth");
    ASSERT_TRUE(harness->StepUntil([&] { return !Level("~/Group5")->ActiveSelf(); }, 30));
    const double hit = StartOf("pin2");  // the hit: the props hide and the pin goes in
    ASSERT_GE(hit, 0);
    harness->Release(Centre(kSkeleton + "/Mouth"));
    Node* maze = Level("~/Maze");
    ASSERT_TRUE(harness->StepUntil([&] { return maze->ActiveSelf(); }, 600));
    const double shown = engine::Time::time();
    EXPECT_NEAR(FirstPlayAfter("hat/only_eat", hit) - hit, 0.2, 0.02);
    EXPECT_NEAR(FirstPlayAfter("hat/swallow", hit) - hit, 2.0, 0.02);
    EXPECT_NEAR(shown - hit, 3.4, 0.02);
    EXPECT_FALSE(Level(kSkeleton)->ActiveSelf()) << "the character leaves for the maze";

    // Solve it: the right path.
    harness->StepSeconds(0.6);
    harness->Tap(Level("~/Maze/Option3/Start"));
    ASSERT_TRUE(harness->StepUntil([&] { return StartOf("idle9") >= 0; }, 900));
    const double back = StartOf("idle9");
    EXPECT_TRUE(Level(kSkeleton)->ActiveSelf());
    auto* finish = UIManager::Instance()->GetScreen<FinishScreen>();
    ASSERT_TRUE(harness->StepUntil([&] { return StartOf("final") >= 0; }, 600));
    const double final = StartOf("final");
    EXPECT_NEAR(StartOf("crane3") - back, 0.5, 0.02);
    EXPECT_NEAR(final - back, 3.2, 0.02);
    harness->Step();
    EXPECT_EQ(AudioManager::Instance()->musicSource->volume(), 0.0f) << "the final pauses the music";
    engine::AudioSource* sound = Level("~/Sound")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(sound->clip().name(), "hat/Hat1");
    EXPECT_TRUE(sound->loop());
    harness->StepSeconds(13.5);
    EXPECT_FALSE(finish->isShowing) << "not before 9.6 s + 4.0 s";
    ASSERT_TRUE(harness->StepUntil([&] { return finish->isShowing; }, 30));
    EXPECT_NEAR(engine::Time::time() - final, 13.6, 0.03);
    engine::TrackEntry current =
        Level(kSkeleton)->GetComponent<engine::SkeletonView>()->AnimationState().GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->AnimationName(), "final");
    EXPECT_EQ(Count("final"), 1) << "it keeps looping";
}

// Each step's tools and targets lie on screen, clear of the tool bar (and the banner under it) and
// of the top band, and no tool rests on its target (the bottle not within its pouring reach).
TEST_F(HatSteps, ToolsAndTargetsLieClearOfTheBandsAndApart) {
    struct Step {
        const char* what;
        std::size_t prefix;  // walkthrough steps played first
        double settle;       // seconds after them for the tools to show
        std::vector<std::string> tools;
        std::vector<std::string> targets;
    };
    const std::size_t claw = SlotTap(kRun, 0) + 1, pull = SlotTap(kRun, 1) + 2;
    const std::vector<Step> steps = {
        {"claw", claw, 1.7, {"~/Group1/ClawButton"}, {}},
        {"pull", pull, 0.8, {"~/Group2/BulletPliers", "~/Group2/BulletPliers/Tip"}, {kSkeleton + "/Bullet"}},
        {"cotton",
         pull + 3,
         0.6,
         {"~/Group2/CottonPliers", "~/Group2/IronJar/Cotton"},
         {kSkeleton + "/BloodTop", kSkeleton + "/BloodBottom", "~/Group2/TrayIn"}},
        {"povidone",
         SlotTap(kRun, 2) + 3,
         0.1,
         {"~/Group3/Bottle", "~/Group3/PovidonePliers"},
         {kSkeleton + "/PovidoneTop", kSkeleton + "/PovidoneBottom", "~/Group3/TrayIn"}},
        {"bandage",
         SlotTap(kRun, 3) + 2,
         0.6,
         {"~/Group4/Bandage"},
         {kSkeleton + "/WoundTop", kSkeleton + "/WoundBottom"}},
        {"pin", SlotTap(kRun, 4) + 2, 0.6, {"~/Group5/Pin", "~/Group5/Pin/Head"}, {kSkeleton + "/Mouth"}},
    };
    constexpr float kBottom = 260 + 150, kTop = 1920 - 180;
    auto inside = [&](Node* n, const std::string& what) {
        engine::Rect r = ItemHelper::GetWorldRect(&n->Transform());
        EXPECT_GE(std::min(r.x, r.x + r.width), 0) << what;
        EXPECT_LE(std::max(r.x, r.x + r.width), 1080) << what;
        EXPECT_GE(std::min(r.y, r.y + r.height), kBottom) << what;
        EXPECT_LE(std::max(r.y, r.y + r.height), kTop) << what;
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        PlayPrefix(kRun, s.prefix);
        harness->StepSeconds(s.settle);
        for (const std::string& t : s.targets) inside(Level(t), t);
        for (const std::string& tool : s.tools) {
            Node* n = Level(tool);
            ASSERT_NE(n, nullptr) << tool;
            ASSERT_TRUE(n->ActiveInHierarchy()) << tool;
            inside(n, tool);
            for (const std::string& t : s.targets)
                EXPECT_FALSE(ItemHelper::IsOverlapping(&n->Transform(), &Level(t)->Transform(), false))
                    << tool << " on " << t;
        }
        if (std::string(s.what) == "povidone") {
            const Vector2 bottle = Centre("~/Group3/Bottle"),
                          cotton = Centre("~/Group3/PovidonePliers/Cotton");
            EXPECT_GT((bottle - cotton).Length(), 100.0f) << "the bottle rests out of its pouring reach";
        }
        Reboot();
    }
}

}  // namespace
