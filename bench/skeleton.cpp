// Skeleton views per frame: 200 live views (a looped idle with two events on track 0, a second
// track on every fourth view) advanced by the animation phase's skeleton pass, and a whole frame
// holding them. Target: the pass under 0.1 ms.
//
// Posed drawing: 200 views of a 40-bone, 60-slot rig (every bone keyed on its idle, every slot
// coloured), posed and appended to one draw list per frame. Target: under 1 ms per frame and no
// heap allocation per frame after the first (counted with a replaced operator new).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace {
std::atomic<std::size_t> g_allocs{0};
}

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

void Setup(int views) {
    World::Get().Reset();
    SkeletonData d;
    d.name = "bench";
    d.animations = {{"idle", 1.2f, {{"blink", 0.3f}, {"sound", 0.9f}}, true},
                    {"wave", 0.8f, {{"sound", 0.4f}}, true}};
    Assets::AddSkeleton(d);
    Scene* s = World::Get().CreateScene("Bench");
    Node* canvas = s->CreateRoot("Canvas");
    for (int i = 0; i < views; ++i) {
        auto node = Node::Create("View" + std::to_string(i));
        auto* v = node->AddComponent<SkeletonView>();
        v->SetStartingAnimation("idle", true);
        v->SetSkeletonDataName("bench");
        if (i % 4 == 0) v->AnimationState().SetAnimation(1, "wave", true);
        canvas->AddChild(std::move(node));
    }
    World::Get().Frame(1.0 / 60.0);
}

void BM_SkeletonPass200(benchmark::State& state) {
    Setup(200);
    for (auto _ : state) SkeletonComponent::AdvanceAll(1.0f / 60.0f);
    state.counters["views"] = static_cast<double>(SkeletonComponent::LiveCount());
    World::Get().Reset();
}
BENCHMARK(BM_SkeletonPass200)->Unit(benchmark::kMicrosecond);

void BM_Frame200Views(benchmark::State& state) {
    Setup(200);
    for (auto _ : state) World::Get().Frame(1.0 / 60.0);
    World::Get().Reset();
}
BENCHMARK(BM_Frame200Views)->Unit(benchmark::kMicrosecond);

// 40 bones in chains of four, 60 slots (three on every other bone), an idle keying every bone.
SkeletonData RigData() {
    SkeletonData d;
    d.name = "bench-rig";
    for (int b = 0; b < 40; ++b) {
        BoneData bone;
        bone.name = "b" + std::to_string(b);
        bone.parent = b == 0 ? -1 : (b % 4 == 1 ? 0 : b - 1);
        bone.x = 20.0f * (b % 4);
        bone.y = 10.0f;
        d.bones.push_back(bone);
    }
    SkinData skin;
    skin.name = "default";
    for (int s = 0; s < 60; ++s) {
        SlotData slot;
        slot.name = "s" + std::to_string(s);
        slot.bone = (s * 2 / 3) % 40;
        slot.attachment = "a";
        d.slots.push_back(slot);
        AttachmentData a{"a", "bench/part", 5, 0, 0, 60, 40};
        a.SetRotation(10);
        skin.attachments.push_back({s, a});
    }
    d.skinData.push_back(skin);
    d.skins = {"default"};
    AnimationData idle{"idle", 1.5f, {{"sound", 0.7f}}, true};
    for (int b = 0; b < 40; ++b) {
        BoneTimelineData rot;
        rot.bone = b;
        rot.kind = BoneTimelineData::Kind::Rotate;
        KeyData k0, k1, k2;
        k0.time = 0, k1.time = 0.75f, k1.a = 12, k2.time = 1.5f;
        k0.curve.kind = CurveData::Kind::Bezier;
        k0.curve.cx1 = 0.4f, k0.curve.cx2 = 0.6f;
        k0.curve.Prepare();
        rot.keys = {k0, k1, k2};
        idle.boneTimelines.push_back(rot);
        BoneTimelineData move = rot;
        move.kind = BoneTimelineData::Kind::Translate;
        move.keys[1].b = 6;
        idle.boneTimelines.push_back(move);
    }
    for (int s = 0; s < 60; s += 3) {
        SlotColorTimelineData c;
        c.slot = s;
        KeyData k0, k1;
        k0.a = k0.b = k0.c = k0.d = 1;
        k1 = k0;
        k1.time = 1.5f, k1.d = 0.5f;
        c.keys = {k0, k1};
        idle.colorTimelines.push_back(c);
    }
    d.animations = {idle};
    return d;
}

void BM_PoseAndDrawList200Rigs(benchmark::State& state) {
    World::Get().Reset();
    Assets::AddSkeleton(RigData());
    Scene* s = World::Get().CreateScene("Bench");
    Node* canvas = s->CreateRoot("Canvas");
    std::vector<SkeletonView*> views;
    for (int i = 0; i < 200; ++i) {
        Node* n = canvas->CreateChild("View" + std::to_string(i));
        n->Transform().SetSizeDelta({200, 200});
        auto* v = n->AddComponent<SkeletonView>();
        v->SetStartingAnimation("idle", true);
        v->SetSkeletonDataName("bench-rig");
        v->AnimationState().GetCurrent(0)->SetTrackTime(0.01f * i);
        views.push_back(v);
    }
    DrawList list;
    auto frame = [&] {
        list.Clear();
        DrawContext ctx{&list, 1, {}};
        for (SkeletonView* v : views) {
            SkeletonPose::ApplySlots(v->AnimationState(), v->Skeleton());
            v->Draw(ctx);
        }
    };
    frame();  // the first frame sizes every buffer
    std::size_t before = g_allocs.load();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(list.Size());
    World::Get().Reset();
}
BENCHMARK(BM_PoseAndDrawList200Rigs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
