// The pose drawn from the animation state: bone keys at key times against hand-computed values
// (linear, stepped, curved), a mix half-way, track 1 over track 0, slot keys that stay on the
// slot, skins switching attachments, and a posed attachment landing where its bone puts it in the
// software renderer.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonPose.h"
#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UiSprites.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// An arm on a body: body at (0, 100) under the root, arm at (50, 0) of the body, a hand picture
// 40 x 20 centred 30 units along the arm; a hat slot that "hatless" takes off and "ad" re-skins.
const char* kRig = R"({
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "y": 100 },
             { "name": "arm", "parent": "body", "x": 50, "rotation": 10 } ],
  "slots": [ { "name": "hand", "bone": "arm", "attachment": "hand" },
             { "name": "hat", "bone": "body", "attachment": "hat", "color": "#FFFFFF" } ],
  "skins": { "default": { "hand": { "hand": { "sprite": "t/hand", "x": 30, "width": 40, "height": 20 } },
                          "hat":  { "hat":  { "sprite": "t/hat", "y": 60, "width": 80, "height": 40 } } },
             "ad":      { "hat":  { "hat":  { "sprite": "t/crown", "y": 60, "width": 80, "height": 40 } } } },
  "events": [ "sound" ],
  "animations": {
    "lift":   { "duration": 2, "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 2, "value": 80 } ] } } },
    "step":   { "duration": 2, "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" },
                                                                   { "time": 1, "x": 20, "y": -10 } ] } } },
    "ease":   { "duration": 1, "bones": { "body": { "scale": [ { "time": 0, "x": 1, "y": 1, "curve": [0.5, 0, 0.5, 1] },
                                                               { "time": 1, "x": 2, "y": 3 } ] } } },
    "wave":   { "duration": 1, "loop": true, "bones": { "arm": { "rotate": [ { "time": 0, "value": 40 } ] } } },
    "shift":  { "duration": 1, "bones": { "body": { "translate": [ { "time": 0, "x": 100, "y": 0 } ] } } },
    "hatless": { "duration": 1, "events": [ { "name": "sound", "time": 0.5 } ],
                 "slots": { "hat": { "attachment": [ { "time": 0.5, "name": null } ],
                                     "color": [ { "time": 0, "color": "#FFFFFF" }, { "time": 1, "color": "#FFFFFF00" } ] } } }
  } })";

std::shared_ptr<const SkeletonData> Rig(std::vector<AssetFault>* faultsOut = nullptr) {
    std::vector<AssetFault> faults;
    auto data = std::make_shared<SkeletonData>(Assets::ParseSkeleton("rig", "rig.json", kRig, faults));
    if (faultsOut)
        *faultsOut = faults;
    else
        EXPECT_TRUE(faults.empty()) << faults.front().ToString();
    return data;
}

struct Posed {
    std::shared_ptr<const SkeletonData> data = Rig();
    AnimationState state{data};
    Skeleton skeleton;
    SkeletonPose pose;
    Posed() { skeleton.SetData(data); }
    // What a view does each frame: slot keys as the state advances, bones when drawn.
    void Draw() {
        SkeletonPose::ApplySlots(state, skeleton);
        pose.Compute(state, skeleton);
    }
    BonePose Bone(const char* name) const { return pose.Local()[data->FindBone(name)]; }
    Vector2 Origin(const char* name) const {
        const Affine2& m = pose.World()[data->FindBone(name)];
        return {m.tx, m.ty};
    }
};

constexpr float kEps = 1e-3f;

TEST(SkeletonPoseTest, BoneKeysAtKeyTimes) {
    struct Case {
        const char* animation;
        float time;
        const char* bone;
        BonePose expect;
    } cases[] = {
        // Linear: 0 -> 80 degrees over 2 s, added to the setup 10.
        {"lift", 0, "arm", {50, 0, 10, 1, 1}},
        {"lift", 0.5f, "arm", {50, 0, 30, 1, 1}},
        {"lift", 2, "arm", {50, 0, 90, 1, 1}},
        {"lift", 5, "arm", {50, 0, 90, 1, 1}},  // a finished one-shot holds its last pose
        // Stepped: holds the first key until the second key's time.
        {"step", 0.99f, "body", {0, 100, 0, 1, 1}},
        {"step", 1, "body", {20, 90, 0, 1, 1}},
        // Curve (0.5, 0, 0.5, 1) is symmetric: half-way in time is half-way in value; at a quarter
        // the value lags: x(u) = 1.5u(1 - u) + u^3 = 0.25 at u = 0.2020, y(u) = 3u^2 - 2u^3 = 0.1059.
        {"ease", 0.5f, "body", {0, 100, 0, 1.5f, 2}},
        {"ease", 0.25f, "body", {0, 100, 0, 1.1059f, 1.2118f}},
    };
    for (const Case& c : cases) {
        Posed p;
        auto e = p.state.SetAnimation(0, c.animation, false);
        e->SetTrackTime(c.time);
        p.Draw();
        BonePose b = p.Bone(c.bone);
        std::string at = std::string(c.animation) + " @" + std::to_string(c.time);
        EXPECT_NEAR(b.x, c.expect.x, kEps) << at;
        EXPECT_NEAR(b.y, c.expect.y, kEps) << at;
        EXPECT_NEAR(b.rotation, c.expect.rotation, kEps) << at;
        EXPECT_NEAR(b.scaleX, c.expect.scaleX, 2e-3f) << at;
        EXPECT_NEAR(b.scaleY, c.expect.scaleY, 2e-3f) << at;
    }
}

TEST(SkeletonPoseTest, WorldTransformsFollowTheHierarchy) {
    Posed p;
    p.state.SetAnimation(0, "lift", false)->SetTrackTime(2);  // arm at 90 degrees
    p.Draw();
    EXPECT_NEAR(p.Origin("arm").x, 50, kEps);
    EXPECT_NEAR(p.Origin("arm").y, 100, kEps);
    // The hand sits 30 along the arm, which now points straight up.
    auto corners = p.pose.AttachmentCorners(p.data->FindBone("arm"), *p.data->FindAttachment("", 0, "hand"));
    Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    EXPECT_NEAR(centre.x, 50, kEps);
    EXPECT_NEAR(centre.y, 130, kEps);
}

TEST(SkeletonPoseTest, MixHalfWayBlendsThePreviousPose) {
    // A cut by SetAnimation: blends from the pose last drawn.
    {
        Posed p;
        p.state.SetAnimation(0, "lift", false)->SetTrackTime(2);  // arm rotation 90
        p.Draw();
        auto e = p.state.SetAnimation(0, "wave", true);  // arm rotation 50
        e->SetMixDuration(0.4f);
        p.state.Update(0.2f);
        p.Draw();
        EXPECT_NEAR(p.Bone("arm").rotation, 70, kEps);
        p.state.Update(0.2f);
        p.Draw();
        EXPECT_NEAR(p.Bone("arm").rotation, 50, kEps);
    }
    // A queued take-over: blends from the outgoing entry, which still plays.
    {
        Posed p;
        p.state.SetAnimation(0, "lift", false);
        auto next = p.state.AddAnimation(0, "wave", true, 1);
        next->SetMixDuration(1);
        p.state.Update(1.5f);  // wave takes over at 1.0; half-way through its mix at 1.5
        p.Draw();
        ASSERT_EQ(p.state.GetCurrent(0)->AnimationName(), "wave");
        // lift at 1.5 s: 10 + 60 = 70; wave: 50; half-way: 60.
        EXPECT_NEAR(p.Bone("arm").rotation, 60, kEps);
    }
}

TEST(SkeletonPoseTest, TrackOneOverridesOnlyTheKeysItHas) {
    Posed p;
    p.state.SetAnimation(0, "lift", false)->SetTrackTime(2);  // arm 90
    p.state.SetAnimation(1, "shift", false);                  // body x +100, arm unkeyed
    p.Draw();
    EXPECT_NEAR(p.Bone("arm").rotation, 90, kEps);
    EXPECT_NEAR(p.Bone("body").x, 100, kEps);
    p.state.SetAnimation(1, "wave", true);  // arm 50 over track 0's 90
    p.Draw();
    EXPECT_NEAR(p.Bone("arm").rotation, 50, kEps);
    EXPECT_NEAR(p.Bone("body").x, 0, kEps) << "track 1's previous keys are gone with its entry";
    p.state.ClearTrack(1);
    p.Draw();
    EXPECT_NEAR(p.Bone("arm").rotation, 90, kEps) << "a cleared track 1 releases track 0";
}

TEST(SkeletonPoseTest, SlotKeysStayUntilSetupPoseAndSkinsSwitchAttachments) {
    Posed p;
    auto shown = [&](const char* slot) {
        const auto& s = p.skeleton.Slots()[p.data->FindSlot(slot)];
        const AttachmentData* a = s.attachment ? p.data->FindAttachment(p.skeleton.SkinName(),
                                                                        p.data->FindSlot(slot), *s.attachment)
                                               : nullptr;
        return a ? a->sprite : std::string("<none>");
    };
    p.Draw();
    EXPECT_EQ(shown("hat"), "t/hat");
    p.skeleton.SetSkin("ad");
    EXPECT_EQ(shown("hat"), "t/crown") << "the skin's own attachment";
    EXPECT_EQ(shown("hand"), "t/hand") << "falls back to the default skin";
    p.state.SetAnimation(0, "hatless", false)->SetTrackTime(0.5f);
    p.Draw();
    EXPECT_EQ(shown("hat"), "<none>");
    EXPECT_NEAR(p.skeleton.Slots()[1].color.a, 0.5f, kEps);
    p.state.SetAnimation(0, "wave", true);  // keys no slot: the hat stays off
    p.Draw();
    EXPECT_EQ(shown("hat"), "<none>");
    p.skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(shown("hat"), "t/crown");
    EXPECT_NEAR(p.skeleton.Slots()[1].color.a, 1, kEps);
}

TEST(SkeletonPoseTest, RigFaultsAreReported) {
    struct Case {
        const char* what;
        std::string json;
        const char* fault;
    } cases[] = {
        {"unknown parent", R"({"bones":[{"name":"root"},{"name":"a","parent":"nope"}]})",
         "is no bone listed before it"},
        {"slot on a missing bone", R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"arm"}]})",
         "is not a bone"},
        {"setup attachment in no skin",
         R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"x"}]})",
         "is in no skin"},
        {"timeline on a missing bone",
         R"({"bones":[{"name":"root"}],"animations":{"a":{"duration":1,"bones":{"arm":{"rotate":[{"time":0,"value":1}]}}}}})",
         "bone 'arm' is not a bone"},
        {"keys out of order",
         R"({"bones":[{"name":"root"}],"animations":{"a":{"duration":1,"bones":{"root":{"rotate":[{"time":0.5,"value":1},{"time":0.2,"value":2}]}}}}})",
         "keys must be in time order"},
        {"key after the end",
         R"({"bones":[{"name":"root"}],"animations":{"a":{"duration":1,"bones":{"root":{"rotate":[{"time":1.5,"value":1}]}}}}})",
         "lies after the animation's end"},
        {"unknown event",
         R"({"events":["sound"],"animations":{"a":{"duration":1,"events":[{"name":"boom","time":0.5}]}}})",
         "event 'boom' is not one of the skeleton's events"},
        {"keyed attachment in no skin",
         R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],"animations":{"a":{"duration":1,"slots":{"s":{"attachment":[{"time":0,"name":"ghost"}]}}}}})",
         "attachment 'ghost' is in no skin"},
    };
    for (const Case& c : cases) {
        std::vector<AssetFault> faults;
        Assets::ParseSkeleton("bad", "bad.json", c.json, faults);
        bool found = false;
        for (auto& f : faults) found = found || f.message.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << (faults.empty() ? "no fault" : faults.front().message);
    }
}

TEST(SkeletonPoseTest, PosedAttachmentLandsWhereItsBonePutsIt) {
    support::GameHarness h;
    SkeletonData data = *Rig();
    data.name = "test/rig";
    Assets::AddSkeleton(data);
    UiSprites::SetLookup([](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name == "t/hand") return UiSpriteInfo{{40, 20}, Color(1, 0, 0, 1), ""};
        if (name == "t/hat") return UiSpriteInfo{{80, 40}, Color(0, 0, 1, 1), ""};
        return std::nullopt;
    });
    Node* canvas = h.CreateCanvas();
    Node* n = canvas->CreateChild("Character");
    n->Transform().SetSizeDelta({800, 1100});
    n->Transform().SetPosition(Vector2{540, 960});
    n->Transform().SetLocalScale({2, 2, 1});
    auto* view = n->AddComponent<SkeletonView>();
    view->SetSkeletonDataName("test/rig");
    view->AnimationState().SetAnimation(0, "lift", false)->SetTrackTime(2);  // the arm points up
    auto shot = h.Render(540, 960);
    // Hand centre in skeleton space (50, 130) -> canvas (540 + 100, 960 + 260) -> pixels / 2.
    auto px = [&](Vector2 canvasPt) {
        return shot->PixelAt(static_cast<int>(canvasPt.x / 2), static_cast<int>((1920 - canvasPt.y) / 2));
    };
    Color hand = px({640, 1220});
    EXPECT_GT(hand.r, 0.8f);
    EXPECT_LT(hand.b, 0.2f);
    // The hand is 40 wide along the arm (now vertical): 2 x 20 canvas units up still red, 2 x 30 not.
    EXPECT_GT(px({640, 1255}).r, 0.8f);
    EXPECT_LT(px({640, 1290}).r, 0.5f);
    // The hat on the body at (0, 160) -> canvas (540, 1280): blue.
    EXPECT_GT(px({540, 1280}).b, 0.8f);
    UiSprites::SetLookup(nullptr);
}

TEST(SkeletonPoseTest, SlotKeysFollowTheStateNotTheFramesDrawn) {
    // A view advanced in big steps and never drawn: the "hatless" key at 0.5 s is passed inside
    // the update that completes the entry, whose completion handler replaces it at once.
    support::GameHarness h;
    SkeletonData data = *Rig();
    data.name = "test/rig2";
    Assets::AddSkeleton(data);
    Node* n = h.CreateCanvas()->CreateChild("Character");
    auto* view = n->AddComponent<SkeletonView>();
    view->SetSkeletonDataName("test/rig2");
    auto e = view->AnimationState().SetAnimation(0, "hatless", false);
    e->Complete.Add([view](TrackEntry) { view->AnimationState().SetAnimation(0, "wave", true); });
    view->AdvanceFrame(0.4f);
    int hat = view->SkeletonData()->FindSlot("hat");
    EXPECT_NE(view->Skeleton().Slots()[hat].attachment, nullptr);
    view->AdvanceFrame(0.7f);
    ASSERT_EQ(view->AnimationState().GetCurrent(0)->AnimationName(), "wave");
    EXPECT_EQ(view->Skeleton().Slots()[hat].attachment, nullptr) << "the completed entry's last keys stay";
}

TEST(SkeletonPoseTest, CurveTableFollowsTheExactBezier) {
    // Drawing reads a table of the curve; it must stay on the exact curve, steep ones included.
    const float controls[][4] = {
        {0.5f, 0, 0.5f, 1}, {0.9f, 0, 0.1f, 1}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0.3f, 1.6f, 0.6f, 1}};
    for (const auto& c : controls) {
        CurveData curve;
        curve.kind = CurveData::Kind::Bezier;
        curve.cx1 = c[0], curve.cy1 = c[1], curve.cx2 = c[2], curve.cy2 = c[3];
        curve.Prepare();
        for (float t = 0; t <= 1.0f; t += 0.0137f)
            EXPECT_NEAR(curve.Apply(t), curve.Solve(t), 0.005f)
                << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << " @" << t;
        EXPECT_NEAR(curve.Apply(0), 0, 1e-4f);
        EXPECT_NEAR(curve.Apply(1), 1, 1e-4f);
    }
}

}  // namespace
