// The fixture screen rendered headless must match the committed golden picture within a small
// tolerance (font rasterisation may differ by a few edge pixels between library versions).
// MAKEOVER_UPDATE_GOLDEN=1 rewrites the golden picture instead (review it before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/ImageCache.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/RenderFixtures.h"
#include "tests/support/SourceTree.h"

using namespace engine;

namespace {

std::filesystem::path GoldenPath() {
    return support::FixturePath("ui/fixture_screen.png");
}

// The sprite lookup is cleared straight after the render because ASSERT and GTEST_SKIP return from
// the test at once, and a lookup left installed would carry over into the next test.
TEST(GoldenScreenshotTest, FixtureScreenMatchesTheGolden) {
    support::GameHarness h;
    render_test::BuildFixtureScreen(h);
    auto shot = h.Render(270, 480);
    UiSprites::SetLookup(nullptr);
    std::filesystem::path golden = GoldenPath();
    // The variable only has to exist: MAKEOVER_UPDATE_GOLDEN=0 rewrites the picture too. The skip
    // keeps a rewritten golden from being reported as a passed comparison.
    if (std::getenv("MAKEOVER_UPDATE_GOLDEN")) {
        ASSERT_TRUE(shot->SavePng(golden.string()));
        GTEST_SKIP() << "golden rewritten: " << golden;
    }
    auto expected = render::LoadPng(golden.string());
    ASSERT_TRUE(expected) << "missing golden " << golden << " (run with MAKEOVER_UPDATE_GOLDEN=1)";
    // Compare gets bare pixel buffers without dimensions, so the size has to be settled first.
    ASSERT_EQ(expected->width, 270);
    ASSERT_EQ(expected->height, 480);
    auto d = render_test::Compare(shot->Pixels(), expected->pixels, 48);
    std::string actual = render_test::TempDir() + "/fixture_screen_actual.png";
    EXPECT_LT(d.meanAbs, 1.5) << "see " << actual;
    EXPECT_LT(d.fractionOver, 0.005) << "see " << actual;
    // The messages above name this path before the picture exists; it is written once a check in
    // this test has failed.
    if (HasFailure()) shot->SavePng(actual);
}

// Four ways of being hidden: a disabled component, an inactive node, a disabled canvas and no
// canvas at all. The shown image proves that the probe can find red.
TEST(GoldenScreenshotTest, HiddenAndDisabledThingsAreNotDrawn) {
    support::GameHarness h;
    Node* canvas = h.CreateCanvas();
    render_test::ImageAt(canvas, "Shown", {540, 960}, {200, 200}, {1, 0, 0, 1});
    render_test::ImageAt(canvas, "Disabled", {200, 960}, {200, 200}, {1, 0, 0, 1})->SetEnabled(false);
    render_test::ImageAt(canvas, "Inactive", {880, 960}, {200, 200}, {1, 0, 0, 1})
        ->GetNode()
        .SetActive(false);
    Node* off = h.CreateCanvas(World::Get().ActiveScene(), "OffCanvas", 3);
    render_test::ImageAt(off, "OnDisabledCanvas", {540, 400}, {200, 200}, {1, 0, 0, 1});
    off->GetComponent<Canvas>()->SetEnabled(false);
    Node* loose = h.CreateScene("Loose")->CreateRoot("NoCanvas");
    loose->AddComponent<Image>()->SetColor({1, 0, 0, 1});
    h.Step();
    auto shot = h.Render(270, 480);
    // Canvas y runs up and picture rows run down, at a quarter of the canvas size: (540, 400)
    // reads column 135, row (1920 - 400) / 4 = 380.
    auto red = [&](Vector2 p) {
        Color c = shot->PixelAt(static_cast<int>(p.x / 4), static_cast<int>((1920 - p.y) / 4));
        return c.r > 0.9f && c.g < 0.1f;
    };
    EXPECT_TRUE(red({540, 960}));
    EXPECT_FALSE(red({200, 960}));
    EXPECT_FALSE(red({880, 960}));
    EXPECT_FALSE(red({540, 400}));
}

TEST(GoldenScreenshotTest, HarnessScreenshotWritesAPng) {
    support::GameHarness h;
    render_test::BuildFixtureScreen(h);
    std::string path = render_test::TempDir() + "/harness_shot.png";
    ASSERT_TRUE(h.Screenshot(path, 108, 192));
    // Reading the file back proves that a decodable picture of the requested size was written,
    // which the return value alone would not.
    auto img = render::LoadPng(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 108);
    EXPECT_EQ(img->height, 192);
    UiSprites::SetLookup(nullptr);
    // An unwritable path fails cleanly.
    EXPECT_FALSE(h.Screenshot("/nonexistent-dir/x/shot.png", 108, 192));
}

}  // namespace
