// The Pink level's own pieces on small scenes built in code: the slingshot's hold timing (a
// release before the time needs a fresh full hold; firing once), the spoon's jar scene, and the
// claw step's zoom.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/core/anim/MorviAnimation.h"
#include "game/levels/Pink/ClawStep.h"
#include "game/levels/Pink/Slingshot.h"
#include "game/levels/Pink/Spoon.h"
#include "game/shell/audio/MorviSound.h"
#include "game/shell/audio/SoundController.h"
#include "tests/game/core/FieldSetter.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Node;
using MorviLevel::Pink::Slingshot;
using MorviLevel::Pink::Spoon;

// Hold time in seconds. It is also the length of the "aim" animation, so the press animation lasts
// exactly as long as the hold that is needed.
constexpr float kHold = 1.5f;

// Registers a skeleton that has nothing but named animations and their lengths in seconds. It has
// to run before a view is given that skeleton's name.
void RegisterSkeleton(const std::string& name, const std::vector<std::pair<std::string, float>>& animations) {
    engine::SkeletonData data;
    data.name = name;
    data.skins = {"default"};
    for (const auto& [n, length] : animations) {
        engine::AnimationData a;
        a.name = n;
        a.duration = length;
        data.animations.push_back(a);
    }
    engine::Assets::AddSkeleton(data);
}

// Each test gets a new harness with a canvas and a character whose started animations are logged
// by name. The pieces under test are then added to that canvas.
class PinkPiecesTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<support::GameHarness>();
        canvas = harness->CreateCanvas();
        RegisterSkeleton("pink-test-character", {{"idle", 1.0f}, {"aim", kHold}, {"idle2", 1.0f}});
        view = canvas->CreateChild("Character")->AddComponent<engine::SkeletonView>();
        view->SetSkeletonDataName("pink-test-character");
        // Logs every animation start in order, which lets a test show that nothing was played as
        // well as what was.
        view->AnimationState().Start.Add(
            [this](engine::TrackEntry e) { started.push_back(e->AnimationName()); });
        // This pointer is static and so shared by all MorviAnimation objects. It has to be set
        // again for each new scene, since the previous view belonged to the previous harness.
        MorviAnimation::Character = view;
        engine::Assets::AddSound({"pink-test/Shot", 0.05f, 700.0f, "", ""});
    }
    // Also called by tests that rebuild the scene for each row. They pair it with SetUp, so the
    // call made by the test framework at the end always finds a complete scene to take down.
    void TearDown() override {
        started.clear();
        harness.reset();
    }
    MorviAnimation* Anim(const std::string& name) {
        auto* a = canvas->CreateChild("Anim_" + name)->AddComponent<MorviAnimation>();
        EXPECT_TRUE(coretest::SetField(*a, "_animationName", name.c_str()));
        return a;
    }
    // A slingshot wired as the template wires it: press "aim", release "idle2".
    Slingshot* MakeSlingshot() {
        // Kept inactive until its fields are set, so that the slingshot starts with its
        // animations, sound and hold time in place.
        Node* n = canvas->CreateChild("Slingshot");
        n->SetActive(false);
        auto* s = n->AddComponent<Slingshot>();
        image = canvas->CreateChild("Band")->AddComponent<engine::Image>();
        tutorial = canvas->CreateChild("Hand");
        Node* sounds = canvas->CreateChild("Sounds");
        sounds->AddComponent<engine::AudioSource>();
        sounds->AddComponent<MorviTransform::SoundController>();
        auto* sound = sounds->CreateChild("Shot")->AddComponent<MorviSound>();
        EXPECT_TRUE(coretest::SetField(*sound, "_sound", "pink-test/Shot"));
        // The order matters: the first entry is the press animation and the second the release
        // animation.
        EXPECT_TRUE(coretest::SetRefList(*s, "_animations", {Anim("aim"), Anim("idle2")}));
        EXPECT_TRUE(coretest::SetField(*s, "_slingshotImage", image));
        EXPECT_TRUE(coretest::SetField(*s, "_holdDuration", kHold));
        EXPECT_TRUE(coretest::SetField(*s, "_sound", sound));
        EXPECT_TRUE(coretest::SetField(*s, "_tutorial", tutorial));
        n->SetActive(true);
        return s;
    }
    // Counts plays of the shot clip alone; each comparison adds 1 when true and 0 when false.
    static std::size_t Shots() {
        std::size_t n = 0;
        for (const auto& c : engine::AudioRecorder::Calls(engine::AudioCallKind::Play))
            n += c.clip == "pink-test/Shot";
        return n;
    }

    // Owns the scene. The plain pointers below refer to nodes and components in it and are good
    // only until the next SetUp or TearDown.
    std::unique_ptr<support::GameHarness> harness;
    Node* canvas = nullptr;
    engine::SkeletonView* view = nullptr;
    engine::Image* image = nullptr;
    Node* tutorial = nullptr;
    std::vector<std::string> started;
};

// Holds and releases in seconds; whether it has fired at the end, and how much time is left.
TEST_F(PinkPiecesTest, TheSlingshotFiresOnlyAfterAFullHoldOfOnePress) {
    struct Row {
        const char* name;
        std::vector<std::pair<float, float>> holds;  // (held for, then released for)
        bool fired;
    };
    // The third row holds for 1.35 s and then 1.4 s, 2.75 s in total, and still must not fire: the
    // time of separate presses does not add up. The fourth fires because its second press alone
    // lasts 1.55 s, past the 1.5 s needed.
    const Row rows[] = {
        {"a full hold", {{kHold + 0.05f, 0}}, true},
        {"just short of the time", {{kHold - 0.1f, 0.2f}}, false},
        {"90 % then a second press short of the full time", {{0.9f * kHold, 0.3f}, {kHold - 0.1f, 0}}, false},
        {"90 % then a second full press", {{0.9f * kHold, 0.3f}, {kHold + 0.05f, 0}}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        Slingshot* s = MakeSlingshot();
        // Taken for each row, so that shots recorded in earlier rows do not count.
        const std::size_t shotsBefore = Shots();
        for (const auto& [held, released] : r.holds) {
            s->Hold(true);
            EXPECT_FALSE(image->IsEnabled()) << "the resting band hides while held";
            harness->StepSeconds(held);
            // The release is sent only if the slingshot has not fired. A fired one has to end its
            // hold by itself, which the check of IsHolding after the loop confirms.
            if (!s->IsActive()) {
                s->Hold(false);
                EXPECT_TRUE(image->IsEnabled());
            }
            harness->StepSeconds(released);
        }
        EXPECT_EQ(s->IsActive(), r.fired);
        EXPECT_FALSE(s->IsHolding());
        EXPECT_FALSE(tutorial->ActiveSelf());
        EXPECT_EQ(Shots() - shotsBefore, r.fired ? 1u : 0u);
    }
}

// Firing is final: later presses and releases may not start an animation, resume the hold, change
// the time left or fire a second shot.
TEST_F(PinkPiecesTest, AFiredSlingshotIgnoresPressesAndReleases) {
    Slingshot* s = MakeSlingshot();
    s->Hold(true);
    harness->StepSeconds(kHold + 0.05f);
    ASSERT_TRUE(s->IsActive());
    EXPECT_EQ(started.back(), "aim");
    const std::vector<std::string> before = started;
    const float left = s->Duration();
    // Begins with the release of the press that fired, then adds a whole new press and release.
    for (bool hold : {false, true, false}) s->Hold(hold);
    // Twice the hold time, so that a timer restarted by the second press would have run out and
    // fired.
    harness->StepSeconds(kHold * 2);
    EXPECT_EQ(started, before) << "no press or release animation once fired";
    EXPECT_FALSE(s->IsHolding());
    EXPECT_EQ(s->Duration(), left);
    EXPECT_EQ(Shots(), 1u);
}

// "cream" lasts 1.2 s. At 1.1 s the jar is still showing; at 1.3 s the tool has taken its place.
TEST_F(PinkPiecesTest, TheSpoonShowsWhenTheJarsCreamEnds) {
    RegisterSkeleton("pink-test-spoon", {{"idle", 1.0f}, {"cream", 1.2f}});
    Node* jar = canvas->CreateChild("Jar");
    jar->SetActive(false);
    auto* jarView = jar->AddComponent<engine::SkeletonView>();
    jarView->SetSkeletonDataName("pink-test-spoon");
    auto* spoon = jar->AddComponent<Spoon>();
    Node* tool = canvas->CreateChild("SpoonTool");
    tool->SetActive(false);
    ASSERT_TRUE(coretest::SetField(*spoon, "_animation", jarView));
    ASSERT_TRUE(coretest::SetField(*spoon, "_spoon", tool));
    jar->SetActive(true);
    harness->StepSeconds(1.1);
    EXPECT_FALSE(tool->ActiveSelf()) << "not before \"cream\" ends";
    EXPECT_TRUE(jar->ActiveSelf());
    harness->StepSeconds(0.2);
    EXPECT_TRUE(tool->ActiveSelf());
    EXPECT_FALSE(jar->ActiveSelf());
}

// Without the animation there is no end to wait for. The tool must still appear, or the step could
// not be played on, and the error log tells that something is missing.
TEST_F(PinkPiecesTest, ASpoonWithoutItsCreamShowsTheToolAtOnceAndLogs) {
    RegisterSkeleton("pink-test-nocream", {{"idle", 1.0f}});
    Node* jar = canvas->CreateChild("Jar");
    jar->SetActive(false);
    auto* jarView = jar->AddComponent<engine::SkeletonView>();
    jarView->SetSkeletonDataName("pink-test-nocream");
    auto* spoon = jar->AddComponent<Spoon>();
    Node* tool = canvas->CreateChild("SpoonTool");
    tool->SetActive(false);
    ASSERT_TRUE(coretest::SetField(*spoon, "_animation", jarView));
    ASSERT_TRUE(coretest::SetField(*spoon, "_spoon", tool));
    jar->SetActive(true);
    harness->Step(2);
    EXPECT_TRUE(tool->ActiveSelf());
    EXPECT_FALSE(jar->ActiveSelf());
    EXPECT_FALSE(harness->Logs().Texts(engine::LogLevel::Error).empty());
}

// The claw step zooms whatever hasZoomTransition says, to 0.9 in 0.4 s, and leaves the view where
// it stands.
TEST_F(PinkPiecesTest, TheClawStepZoomsToNinetyPercentWithoutARise) {
    // Both values of the flag must give the same zoom. The scene is rebuilt in between, as the
    // container would otherwise start at 0.9.
    for (bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "hasZoomTransition on" : "hasZoomTransition off");
        TearDown();
        SetUp();
        Node* container = canvas->CreateChild("Container");
        auto* step = canvas->CreateChild("Step")->AddComponent<ClawStep>();
        ASSERT_TRUE(coretest::SetField(*step, "hasZoomTransition", zoom));
        // Hands over the container and the character view, which the zoom needs, so it comes
        // before ZoomInCharacter.
        step->Init(0, nullptr, nullptr, &container->Transform(), view);
        const engine::Vector2 viewAt = view->Transform().anchoredPosition();
        step->ZoomInCharacter();
        // Halfway through the 0.4 s the scale must lie strictly between 1 and 0.9, which rules out
        // a jump. The second wait brings the total to 0.45 s, just past the end.
        harness->StepSeconds(0.2);
        EXPECT_LT(container->Transform().localScale().x, 1.0f);
        EXPECT_GT(container->Transform().localScale().x, 0.9f);
        harness->StepSeconds(0.25);
        EXPECT_FLOAT_EQ(container->Transform().localScale().x, 0.9f);
        EXPECT_EQ(view->Transform().anchoredPosition(), viewAt);
    }
}

}  // namespace
