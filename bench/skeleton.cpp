// Skeleton views per frame: 200 live views (a looped idle with two events on track 0, a second
// track on every fourth view) advanced by the animation phase's skeleton pass, and a whole frame
// holding them. Target: the pass under 0.1 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void Setup(int views) {
    World::Get().Reset();
    SkeletonData d;
    d.name = "bench";
    d.animations = {{"idle", 1.2f, {{"blink", 0.3f}, {"sound", 0.9f}}, true}, {"wave", 0.8f, {{"sound", 0.4f}}, true}};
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

}  // namespace

BENCHMARK_MAIN();
