// Rendering cost of a 500-node screen (placeholder sprites with labels, plain quads, texts,
// fills and a faded group): building the draw list, the software rasteriser at 540 x 960, and the
// SDL back end into a memory surface and, when a display is available ($DISPLAY, e.g. under
// xvfb-run), into a real 540 x 960 window (draw + present).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"

using namespace engine;

namespace {

// 500 nodes: a canvas, a background, 20 rows of 24 items and a faded group of 18.
void BuildScreen() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, so each build starts from an empty world.
    World::Get().Reset();
    // Answers any name that starts with "bench/" with the same fixed entry, so the screen needs no
    // asset files; rfind with position 0 tests the prefix only.
    UiSprites::SetLookup([](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name.rfind("bench/", 0) == 0) return UiSpriteInfo{{90, 60}, Color(0.9f, 0.55f, 0.2f, 1), ""};
        return std::nullopt;
    });
    Scene* s = World::Get().CreateScene("Bench");
    Node* canvas = s->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    Node* bg = canvas->CreateChild("Background");
    bg->Transform().SetAnchors({0, 0}, {1, 1});
    bg->Transform().SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetColor({0.93f, 0.9f, 0.85f, 1});
    // Counts nodes, starting with the canvas and the background. The grid adds 20 x 24 = 480,
    // which leaves it at 482.
    int made = 2;
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 24; ++col, ++made) {
            Node* n = canvas->CreateChild("Item" + std::to_string(made));
            n->Transform().SetSizeDelta({40, 80});
            n->Transform().SetPosition(Vector2{25.0f + col * 43.0f, 100.0f + row * 88.0f});
            // 24 is a multiple of 4, so the result equals col % 4: each column holds one kind of
            // item, and each kind appears 120 times.
            switch ((row * 24 + col) % 4) {
                case 0: {
                    auto* img = n->AddComponent<Image>();
                    // Only columns 0, 4, 8, 12, 16 and 20 get here, so col % 6 yields just three
                    // names: tile0, tile2 and tile4.
                    img->SetSprite("bench/tile" + std::to_string(col % 6));
                    break;
                }
                case 1: {
                    auto* img = n->AddComponent<Image>();
                    img->SetColor({0.2f, 0.5f, 0.8f, 1});
                    img->SetFillMethod(FillMethod::Radial360);
                    // Columns 1 to 21 fill from 0.32 to 0.72, so the fills stay partial, and the
                    // rotation below varies by row from 0 to 285 degrees.
                    img->SetFillAmount(0.3f + 0.02f * col);
                    n->Transform().SetLocalEulerAngles({0, 0, 15.0f * row});
                    break;
                }
                case 2: {
                    auto* t = n->AddComponent<Text>();
                    // Each label is a different number (row 1, column 2 gives 26), so the 120
                    // texts are 120 distinct strings.
                    t->SetText(std::to_string(row * 24 + col));
                    t->SetFontSize(36);
                    t->SetColor({0.1f, 0.1f, 0.1f, 1});
                    break;
                }
                default:
                    n->AddComponent<Image>()->SetColor({0.3f, 0.7f, 0.3f, 1});
            }
        }
    }
    Node* group = canvas->CreateChild("Faded");
    group->Transform().SetAnchors({0, 0}, {1, 1});
    group->Transform().SetSizeDelta({0, 0});
    group->AddComponent<CanvasGroup>()->SetAlpha(0.6f);
    // The first ++made accounts for the group node itself, so the children run from 483 to 499: 17
    // of them, which brings the total to 500.
    for (++made; made < 500; ++made) {
        Node* n = group->CreateChild("Over" + std::to_string(made));
        n->Transform().SetSizeDelta({200, 200});
        // made % 6 also fixes made % 3, so the 17 squares share six positions and stack two or
        // three deep. Node 483 lands at x 610, y 1500.
        n->Transform().SetPosition(Vector2{100.0f + (made % 6) * 170.0f, 1500.0f + (made % 3) * 100.0f});
        n->AddComponent<Image>()->SetColor({0.8f, 0.2f, 0.4f, 1});
    }
    // Runs one frame over the new tree before a caller builds a draw list from it.
    World::Get().Frame(1.0 / 60.0);
}

void BM_BuildDrawList(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) {
        // The list is created anew in each iteration, so its own allocations are part of the
        // measured cost.
        DrawList list = render::BuildFrameDrawList();
        benchmark::DoNotOptimize(list.Size());
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

void BM_SoftwareRender540x960(benchmark::State& state) {
    BuildScreen();
    // Built once outside the loop, so only the rasteriser is timed.
    DrawList list = render::BuildFrameDrawList();
    render::SoftwareRenderer sw(540, 960);
    sw.Render(list);  // warm the text cache
    for (auto _ : state) sw.Render(list);
    state.counters["items"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_SoftwareRender540x960)->Unit(benchmark::kMillisecond);

void BM_SdlRenderSurface540x960(benchmark::State& state) {
    BuildScreen();
    DrawList list = render::BuildFrameDrawList();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope ends this wrapper before the SDL_Renderer it was given is destroyed. The
        // surface is freed last, because the software renderer draws into its pixels.
        render::SdlRenderer sdl(r, 540, 960);
        sdl.Render(list);
        for (auto _ : state) sdl.Render(list);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlRenderSurface540x960)->Unit(benchmark::kMillisecond);

void BM_SdlWindow540x960(benchmark::State& state) {
    BuildScreen();
    std::string why;
    render::SdlWindow::Options o;
    // With vsync on, the loop would wait for the display's refresh and measure that instead of the
    // drawing.
    o.vsync = false;
    auto window = render::SdlWindow::Open(o, why);
    // Without a window the benchmark is reported as skipped with the reason, and the rest of the
    // program still runs.
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    state.SetLabel(window->rendererName());
    DrawList list = render::BuildFrameDrawList();
    // One untimed frame keeps first-use costs out of the loop.
    window->Present(list);
    double drawMs = 0;
    for (auto _ : state) {
        window->PumpEvents();
        // The benchmark's own time covers the whole iteration, events and Show included; this
        // inner clock covers only building the list and Draw.
        auto t0 = std::chrono::steady_clock::now();
        DrawList frame = render::BuildFrameDrawList();
        window->Draw(frame);
        drawMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        window->Show();
    }
    // Building the list and turning it into SDL geometry, without the driver's present.
    state.counters["build_and_submit_ms"] = drawMs / static_cast<double>(state.iterations());
    // Taken from the last frame drawn, not an average; the screen is the same in each frame.
    state.counters["batches"] = window->renderer().lastBatchCount();
}
BENCHMARK(BM_SdlWindow540x960)->Unit(benchmark::kMillisecond);

// The floor of the window path: clearing and presenting an empty frame.
void BM_SdlWindowEmptyFrame(benchmark::State& state) {
    World::Get().Reset();
    std::string why;
    render::SdlWindow::Options o;
    o.vsync = false;
    auto window = render::SdlWindow::Open(o, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    state.SetLabel(window->rendererName());
    // Stays empty, so subtracting this result from the full window benchmark gives a rough cost
    // for the content.
    DrawList empty;
    for (auto _ : state) {
        window->PumpEvents();
        window->Present(empty);
    }
}
BENCHMARK(BM_SdlWindowEmptyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Tear down before the process exits so no driver thread outlives its library.
    World::Get().Reset();
    // Runs after the benchmarks have returned, when their local windows are already destroyed, so
    // SDL_Quit comes last.
    UiSprites::SetLookup(nullptr);
    SDL_Quit();
    return 0;
}
