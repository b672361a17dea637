/*
 * Drives skeleton views through whole frames of a World and checks what their animation state, log
 * output and drawing show. The fixture resets the world, registers one small skeleton and makes a
 * scene; the tests then add views, step frames of 1/60 s and compare track times with frames / 60.
 * The skeleton is registered before a view names it, and callbacks are attached before the steps
 * that should fire them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// The tests' frame counts follow from these lengths: 30 frames of 1/60 s are half of idle, where
// its sound key sits, and the whole of hit.
SkeletonData HeroData() {
    SkeletonData d;
    d.name = "hero";
    d.skins = {"default", "ad"};
    d.animations = {
        {"idle", 1.0f, {{"sound", 0.5f}}, true},
        {"hit", 0.5f, {}, false},
    };
    return d;
}

class SkeletonViewTest : public ::testing::Test {
public:
    void SetUp() override {
        World::Get().Reset();
        Assets::AddSkeleton(HeroData());
        scene = World::Get().CreateScene("Test");
    }
    void TearDown() override { World::Get().Reset(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    // A view under `parent` (the scene root when null) with the hero data and a starting animation.
    SkeletonView* AddView(const char* name, Node* parent = nullptr, const char* starting = "idle",
                          bool loop = true) {
        // The component pointer is taken before the node is moved away; the parent or the scene
        // owns the node from then on. Animation and data are set while the node is still outside
        // the scene, so the view enters it fully configured.
        auto node = Node::Create(name);
        auto* v = node->AddComponent<SkeletonView>();
        v->SetStartingAnimation(starting, loop);
        v->SetSkeletonDataName("hero");
        if (parent)
            parent->AddChild(std::move(node));
        else
            scene->Add(std::move(node));
        return v;
    }
    Scene* scene = nullptr;
};

TEST_F(SkeletonViewTest, ViewsAdvanceOnlyWhileActiveAndEnabled) {
    Node* hidden = scene->CreateRoot("Hidden");
    hidden->SetActive(false);
    SkeletonView* shown = AddView("Shown");
    SkeletonView* inactive = AddView("Inactive", hidden);
    SkeletonView* disabled = AddView("Disabled");
    disabled->SetEnabled(false);
    int inactiveEvents = 0;
    // 30 frames reach idle's key at 0.5 s, so a hidden view that ran would count one event.
    inactive->AnimationState().Event.Add([&](TrackEntry, const EventData&) { ++inactiveEvents; });
    Step(30);
    EXPECT_NEAR(shown->AnimationState().GetCurrent(0)->TrackTime(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(inactive->AnimationState().GetCurrent(0)->TrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(disabled->AnimationState().GetCurrent(0)->TrackTime(), 0.0f);
    EXPECT_EQ(inactiveEvents, 0);
    // Calls still change an inactive view's state; it advances once shown again.
    TrackEntry hit = inactive->AnimationState().SetAnimation(0, "hit", false);
    EXPECT_EQ(inactive->AnimationState().GetCurrent(0), hit);
    hidden->SetActive(true);
    Step(6);
    // hit counts just the 6 frames since the node was shown, 6/60 = 0.1; the shown view has run
    // 36, giving 0.6.
    EXPECT_NEAR(hit->TrackTime(), 0.1f, 1e-4);
    EXPECT_NEAR(shown->AnimationState().GetCurrent(0)->TrackTime(), 0.6f, 1e-4);
}

TEST_F(SkeletonViewTest, QueuedEntryStartsInTheFrameThePreviousOneEnds) {
    SkeletonView* v = AddView("Hero", nullptr, "hit", false);
    TrackEntry idle = v->AnimationState().AddAnimation(0, "idle", true, 0);
    std::vector<std::string> seen;
    // The phase suffix makes a callback fired at the wrong point of the frame fail the plain
    // string comparison below.
    auto note = [&](const char* what) {
        seen.push_back(
            std::string(what) + "@" + std::to_string(Time::frameCount()) +
            (World::Get().CurrentPhase() == Phase::Animation ? "" : " outside the animation phase"));
    };
    v->AnimationState().GetCurrent(0)->Complete.Add([&](TrackEntry) { note("hit complete"); });
    idle->Start.Add([&](TrackEntry) { note("idle start"); });
    idle->Event.Add([&](TrackEntry, const EventData& e) { note(e.name.c_str()); });
    Step(60);
    // 30 frames of 1/60 s reach the 0.5 s end in the 30th; the idle's 0.5 s key 30 frames later.
    EXPECT_EQ(seen, (std::vector<std::string>{"hit complete@30", "idle start@30", "sound@60"}));
}

TEST_F(SkeletonViewTest, ScaledTimeZeroFreezesEveryView) {
    SkeletonView* v = AddView("Hero");
    Step(6);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(v->AnimationState().GetCurrent(0)->TrackTime(), 0.1f,
                1e-4);  // the change applied from the next frame
    // The 60 frozen frames add nothing: 6 + 6 running frames give 12/60 = 0.2.
    Time::SetTimeScale(1);
    Step(6);
    EXPECT_NEAR(v->AnimationState().GetCurrent(0)->TrackTime(), 0.2f, 1e-4);
}

TEST_F(SkeletonViewTest, StartingAnimationIsSetAtAwakeAndStatePersistsAcrossHideAndShow) {
    SkeletonView* v = AddView("Hero");
    TrackEntry idle = v->AnimationState().GetCurrent(0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->AnimationName(), "idle");
    EXPECT_TRUE(idle->Loop());
    Step(12);
    v->GetNode().SetActive(false);
    Step(12);
    v->GetNode().SetActive(true);
    // A restart on showing would give another entry at time 0; the same entry keeps the 12 frames
    // from before hiding, 12/60 = 0.2.
    EXPECT_EQ(v->AnimationState().GetCurrent(0), idle);
    EXPECT_NEAR(idle->TrackTime(), 0.2f, 1e-4);
}

TEST_F(SkeletonViewTest, DebugLabelShowsSkeletonSkinAnimationProgressAndTrackOne) {
    SkeletonView* v = AddView("Hero");
    v->Transform().SetSizeDelta({400, 600});
    Step(30);
    EXPECT_EQ(v->Label(), "hero\nidle 50%");
    // The skin shows in the very next drawing even while frozen.
    v->AnimationState().GetCurrent(0)->SetTimeScale(0);
    EXPECT_TRUE(v->SetSkin("ad"));
    v->AnimationState().SetAnimation(1, "hit", false);
    // No frame runs between the calls and this read, so the label must come from the current
    // state.
    EXPECT_EQ(v->Label(), "hero\nskin: ad\nidle 50%\ntrack 1: hit");
    DrawList list;
    DrawContext ctx{&list, 1, {}};
    v->Draw(ctx);
    // Data without a rig: one neutral box carrying the debug label (drawn only with the
    // asset-name debug key).
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].label, v->Label());
    EXPECT_TRUE(list.Items()[0].rounded);
    float boxWidth = list.Items()[0].corners[2].x - list.Items()[0].corners[0].x;
    EXPECT_NEAR(boxWidth, 400.0f, 1e-2);
}

TEST_F(SkeletonViewTest, UnknownSkinOrDataIsABadCall) {
    SkeletonView* v = AddView("Hero");
    LogCapture cap;
    EXPECT_FALSE(v->SetSkin("gold"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "gold"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "hero"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "/Hero"));
    EXPECT_EQ(v->Skeleton().SkinName(), "");
    cap.Clear();
    // The unknown name also drops the hero data set earlier: the view turns invalid and
    // SetAnimation returns an empty entry.
    v->SetSkeletonDataName("nobody");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "nobody"));
    EXPECT_FALSE(v->IsValid());
    EXPECT_FALSE(v->AnimationState().SetAnimation(0, "idle", true));
    Step(2);  // a view without data just sits there
}

TEST_F(SkeletonViewTest, HandlerThatDestroysItsViewDuringTheAnimationPhase) {
    SkeletonView* a = AddView("A", nullptr, "hit");
    SkeletonView* b = AddView("B", nullptr, "hit");
    // Both hits end in frame 30, so A's handler destroys B in the very frame B is due to complete
    // too. The entries loop, and A's next completion would come at frame 60 with b already gone;
    // the 32 frames stepped here stay below that.
    a->AnimationState().Complete.Add([&](TrackEntry) { Destroy(&b->GetNode()); });
    Step(30);
    EXPECT_EQ(scene->Find("B"), nullptr);
    Step(2);
}

TEST_F(SkeletonViewTest, TypesAndFrameHooksAreRegistered) {
    EXPECT_NE(TypeRegistry::Get().Find("Spine.Unity.SkeletonGraphic"), nullptr);
    EXPECT_NE(TypeRegistry::Get().Find("Spine.Unity.SkeletonAnimation"), nullptr);
    // -1 stays if no hook of that name is in the animation phase, so a missing hook fails the
    // checks as a wrong order does.
    int skeletons = -1, animators = -1;
    for (const FrameHook& h : FrameHooks::All()) {
        if (h.phase != Phase::Animation) continue;
        if (std::string(h.name) == "skeleton views") skeletons = h.order;
        if (std::string(h.name) == "keyframe animators") animators = h.order;
    }
    EXPECT_EQ(skeletons, 10);
    EXPECT_EQ(animators, 20);
}

}  // namespace
