// UI costs on a lobby-sized tree: the topmost raycast (a press, a drag move, the walkthrough's
// readiness check) and a frame whose buttons refresh their tint through their canvas groups.
// Both should depend on the graphics and groups, not on casting every component of every node.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

struct Plain : Component {};

// Screens of tiles under a scroll mask; each tile: a frame image, a button with its image, a
// label node with plain components, and a hidden lock panel. Half of the screens are hidden
// with a transparent group that blocks nothing, as the screen manager does.
Node* BuildLobby(int screens, int tilesPerScreen) {
    World::Get().Reset();
    Scene* s = World::Get().CreateScene("Bench");
    Node* canvas = s->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < screens; ++i) {
        Node* screen = canvas->CreateChild("Screen" + std::to_string(i));
        auto* group = screen->AddComponent<CanvasGroup>();
        if (i % 2 == 1) {
            group->SetAlpha(0);
            group->SetBlocksRaycasts(false);
        }
        Node* view = screen->CreateChild("View");
        view->AddComponent<RectMask2D>();
        view->Transform().SetSizeDelta({1080, 1600});
        for (int t = 0; t < tilesPerScreen; ++t) {
            Node* tile = view->CreateChild("Tile");
            tile->AddComponent<Image>();
            tile->Transform().SetSizeDelta({300, 300});
            tile->Transform().SetAnchoredPosition(
                {static_cast<float>(t % 3) * 320 - 320, static_cast<float>(t / 3) * 320 - 640});
            Node* avatar = tile->CreateChild("Avatar");
            avatar->AddComponent<Image>();
            avatar->AddComponent<Button>();
            Node* label = tile->CreateChild("Label");
            label->AddComponent<Plain>();
            label->AddComponent<Plain>();
            Node* lock = tile->CreateChild("Lock");
            lock->AddComponent<Image>();
            lock->SetActive(false);
        }
    }
    World::Get().Frame(1.0 / 60);
    World::Get().Frame(1.0 / 60);
    return canvas;
}

void BM_TopmostRaycast(benchmark::State& state) {
    BuildLobby(6, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Get().Raycast({540, 960}));
    World::Get().Reset();
}
BENCHMARK(BM_TopmostRaycast)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_FrameWithButtons(benchmark::State& state) {
    BuildLobby(6, static_cast<int>(state.range(0)));
    for (auto _ : state) World::Get().Frame(1.0 / 60);
    World::Get().Reset();
}
BENCHMARK(BM_FrameWithButtons)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetConsole(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
