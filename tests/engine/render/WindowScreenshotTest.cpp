// A real SDL window under a private Xvfb server: the fixture screen drawn in the window and read
// back must look like the software renderer's picture, and window input must arrive in canvas
// points. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/ImageCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderFixtures.h"
#include "tests/support/Xvfb.h"

using namespace engine;

namespace {

using support::FindXvfb;
using support::XvfbServer;

TEST(WindowScreenshotTest, WindowShowsWhatTheSoftwareRendererDraws) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server(xvfb);
    ASSERT_TRUE(server.running()) << "Xvfb did not start";

    support::GameHarness h;
    render_test::BuildFixtureScreen(h);
    std::string why;
    render::SdlWindow::Options o;
    o.vsync = false;
    auto window = render::SdlWindow::Open(o, why);
    if (!window) {
        UiSprites::SetLookup(nullptr);
        GTEST_SKIP() << "no SDL window on " << server.display() << ": " << why;
    }
    DrawList list = render::BuildFrameDrawList();
    window->PumpEvents();
    window->Draw(list);
    auto px = window->ReadPixels();
    window->Show();
    render::SoftwareRenderer sw(540, 960);
    sw.Render(list);
    std::string out = render_test::TempDir() + "/window_shot.png";
    render::SavePng(out, 540, 960, px);
    auto d = render_test::Compare(sw.Pixels(), px);
    EXPECT_LT(d.meanAbs, 4.0) << window->rendererName() << ", see " << out;
    EXPECT_LT(d.fractionOver, 0.03) << window->rendererName() << ", see " << out;

    // More generated pictures than the window's atlas holds: it starts over within the frame and
    // every picture still shows right.
    DrawList big;
    for (int i = 0; i < 40; ++i) {
        DrawItem it;
        float w = 700 + 7 * i, h = 800 + 5 * i;  // 350..490 x 400..500 pixels, all different
        float x = 40 + (i % 4) * 90, y = 60 + (i / 4) * 100;
        it.corners = {Vector2{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
        it.color = {0.2f + 0.02f * i, 0.8f - 0.015f * i, 0.5f, 1};
        it.rounded = true;
        it.label = "item " + std::to_string(i);
        it.fontSize = 40;
        big.Add(it);
    }
    window->Draw(big);
    auto bigPx = window->ReadPixels();
    window->Show();
    render::SoftwareRenderer bigSw(540, 960);
    bigSw.Render(big);
    auto bd = render_test::Compare(bigSw.Pixels(), bigPx);
    EXPECT_LT(bd.meanAbs, 4.0);
    EXPECT_LT(bd.fractionOver, 0.03);

    // Window input: the left button is touch 0 in canvas points (y up); Escape is the back key.
    InputQueue::Drain();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 135;
    e.button.y = 240;
    window->Handle(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = 0;
    window->Handle(e);
    auto events = InputQueue::Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_NEAR(events[0].position.x, 270, 0.01f);
    EXPECT_NEAR(events[0].position.y, 1440, 0.01f);
    EXPECT_EQ(events[1].key, Key::Back);
    window.reset();
    UiSprites::SetLookup(nullptr);
}

// The renderer is made on a worker between Begin and Finish: a window given up before Finish
// (the boot failed) waits for it and closes, and SDL opens again afterwards; Finish twice is the
// same window.
TEST(WindowScreenshotTest, AWindowGivenUpWhileItsRendererIsMadeClosesAndAnotherOpens) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server(xvfb);
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    render::SdlWindow::Options o;
    o.vsync = false;
    o.hidden = true;
    std::string why;
    auto first = render::SdlWindow::Begin(o, why);
    if (!first) GTEST_SKIP() << "no SDL window on " << server.display() << ": " << why;
    first.reset();

    auto second = render::SdlWindow::Begin(o, why);
    ASSERT_NE(second, nullptr) << why;
    ASSERT_TRUE(second->Finish(why)) << why;
    EXPECT_TRUE(second->Finish(why)) << why;
    DrawList list;
    DrawItem fill;
    fill.corners = {Vector2{0, 0}, {0, 1920}, {1080, 1920}, {1080, 0}};
    fill.color = {1, 0, 0, 1};
    list.Add(fill);
    second->Draw(list);
    const std::vector<std::uint8_t> px = second->ReadPixels();
    ASSERT_EQ(px.size(), std::size_t{540} * 960 * 4);
    // Drawn on this thread with the context the worker made: the middle pixel is the fill's.
    const std::size_t mid = (std::size_t{480} * 540 + 270) * 4;
    EXPECT_GT(px[mid], 240) << second->rendererName();
    EXPECT_LT(px[mid + 1], 16) << second->rendererName();
}

}  // namespace
