/*
 * Builds one fixed UI screen and measures how far two RGBA pictures differ, so a test can draw the
 * same scene in two ways and compare the results. BuildFixtureScreen installs the sprite lookup
 * first, because the sprites it then names are found through it, places its nodes with Place and
 * ImageAt, and finishes with one harness step. The lookup is set through a static call and nothing
 * here takes it away, so a test that builds the screen sets a null lookup when it is done.
 */
#pragma once
// Shared by the render tests: a small screen that uses every kind of drawing (placeholder and PNG
// sprites, rotation, fills, canvas-group alpha, texts, a run-time texture, a second canvas on
// top), and a picture comparison.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/ImageCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprites.h"
#include "tests/support/GameHarness.h"

namespace render_test {

using namespace engine;

// The process id keeps test programs that run at the same time out of each other's folder.
// Repeated calls in one process give the same path, and an existing folder is not an error, but a
// call after the folder was removed creates it again.
inline std::string TempDir() {
    auto d = std::filesystem::temp_directory_path() / ("makeover-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
}

// Installs a sprite lookup with two sprites: a placeholder and an 8 x 8 checker PNG.
inline void InstallFixtureSprites() {
    std::string png = TempDir() + "/checker.png";
    std::vector<std::uint8_t> px(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &px[(y * 8 + x) * 4];
            // Squares of 2 x 2 pixels: (0,0) sums to 0 and is on, (2,0) sums to 1 and is off,
            // (2,2) sums to 2 and is on again.
            bool on = ((x / 2) + (y / 2)) % 2 == 0;
            p[0] = on ? 220 : 30;
            p[1] = 40;
            p[2] = on ? 40 : 200;
            p[3] = 255;
        }
    render::SavePng(png, 8, 8, px);
    // The file has just been rewritten under the same path, so pictures loaded earlier must not be
    // served in its place.
    render::ImageCache::Clear();
    // The path is captured by value because the lookup is called long after this function has
    // returned.
    UiSprites::SetLookup([png](const std::string& name) -> std::optional<UiSpriteInfo> {
        if (name == "test/crowbar") return UiSpriteInfo{{260, 70}, Color(0.91f, 0.54f, 0.17f, 1), ""};
        if (name == "test/checker") return UiSpriteInfo{{240, 240}, Color::white(), png};
        return std::nullopt;
    });
}

inline Node* Place(Node* parent, const std::string& name, Vector2 centre, Vector2 size) {
    Node* n = parent->CreateChild(name);
    n->Transform().SetSizeDelta(size);
    n->Transform().SetPosition(centre);
    return n;
}

inline Image* ImageAt(Node* parent, const std::string& name, Vector2 centre, Vector2 size, Color c) {
    auto* img = Place(parent, name, centre, size)->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

// Builds the fixture screen in the harness.
inline void BuildFixtureScreen(support::GameHarness& h) {
    InstallFixtureSprites();
    Node* canvas = h.CreateCanvas();
    Node* bg = canvas->CreateChild("Background");
    // Anchors on the parent's corners with a zero size delta make the node exactly as large as its
    // parent.
    bg->Transform().SetAnchors({0, 0}, {1, 1});
    bg->Transform().SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetColor({0.93f, 0.9f, 0.85f, 1});

    ImageAt(canvas, "Header", {540, 1820}, {1080, 200}, {0.1f, 0.55f, 0.6f, 1});
    auto* title = Place(canvas, "Title", {540, 1820}, {1000, 160})->AddComponent<Text>();
    title->SetText("Makeover");
    title->SetFontSize(80);
    title->SetAlignment(TextAlign::MiddleCenter);

    // The 10 x 10 size is only a start: SetNativeSize replaces it with the sprite's 260 x 70, so
    // the sprite has to be set before it.
    auto* crowbar = ImageAt(canvas, "Crowbar", {300, 1450}, {10, 10}, Color::white());
    crowbar->SetSprite("test/crowbar");
    crowbar->SetNativeSize();
    crowbar->Transform().SetLocalEulerAngles({0, 0, 20});

    auto* checker = ImageAt(canvas, "Checker", {800, 1400}, {240, 240}, Color::white());
    checker->SetSprite("test/checker");

    auto* dial = ImageAt(canvas, "Dial", {270, 950}, {320, 320}, {0.2f, 0.7f, 0.3f, 1});
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillOrigin(2);
    dial->SetFillAmount(0.65f);

    auto* bar = ImageAt(canvas, "Bar", {780, 950}, {380, 90}, {0.5f, 0.3f, 0.75f, 1});
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.4f);

    Node* group = canvas->CreateChild("Faded");
    group->Transform().SetAnchors({0, 0}, {1, 1});
    group->Transform().SetSizeDelta({0, 0});
    // Red covers x 330..630, y 460..660 and Blue x 470..770, y 380..580, so they overlap and the
    // picture also shows how group alpha treats stacked children.
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ImageAt(group, "Red", {480, 560}, {300, 200}, {0.9f, 0.1f, 0.1f, 1});
    ImageAt(group, "Blue", {620, 480}, {300, 200}, {0.1f, 0.2f, 0.9f, 1});

    auto tex = std::make_shared<Texture>();
    tex->name = "fixture/stripes";
    tex->width = 4;
    tex->height = 1;
    // Four RGBA pixels in one row; stretched over 800 points, each becomes a stripe about 200
    // wide.
    tex->rgba = {255, 200, 0, 255, 0, 160, 80, 255, 40, 40, 40, 255, 255, 255, 255, 255};
    auto* raw = Place(canvas, "Stripes", {540, 260}, {800, 80})->AddComponent<RawImage>();
    raw->SetTexture(tex);

    auto* note = Place(canvas, "Note", {540, 120}, {1000, 140})->AddComponent<Text>();
    note->SetText("Plain <b>text</b> is never markup");
    note->SetFontSize(44);
    note->SetColor({0.15f, 0.15f, 0.2f, 1});
    note->SetAlignment(TextAlign::UpperLeft);

    Node* top = h.CreateCanvas(World::Get().ActiveScene(), "Overlay", 1);
    // Covers y 1660..1780 and so straddles the header's lower edge at 1720, which makes the order
    // of the two canvases visible.
    ImageAt(top, "Badge", {960, 1720}, {120, 120}, {1, 0.85f, 0.1f, 1});
    // Opaque black over the whole screen and last among its siblings: if a disabled image were
    // drawn, it would blot out this canvas.
    ImageAt(canvas, "Hidden", {540, 960}, {1080, 1920}, {0, 0, 0, 1})->SetEnabled(false);
    h.Step();
}

// The two numbers complement each other: the mean shows a slight shift across the whole picture,
// the fraction a few pixels that are badly wrong.
struct Diff {
    double meanAbs = 0;       // mean absolute channel difference (0..255)
    double fractionOver = 0;  // share of pixels with a channel differing by more than the threshold
};

// Expects RGBA bytes and ignores alpha. Pictures of different sizes, or two empty ones, get the
// worst result, so a failed read-back cannot pass as a match.
inline Diff Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                    int threshold = 64) {
    Diff d;
    if (a.size() != b.size() || a.empty()) {
        d.meanAbs = 255;
        d.fractionOver = 1;
        return d;
    }
    double sum = 0;
    std::size_t over = 0, n = a.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int diff = std::abs(int(a[i * 4 + c]) - int(b[i * 4 + c]));
            sum += diff;
            worst = std::max(worst, diff);
        }
        // Strictly more than the threshold: by default a difference of 64 is tolerated and 65
        // counts, once per pixel however many channels differ.
        if (worst > threshold) ++over;
    }
    d.meanAbs = sum / (n * 3.0);
    d.fractionOver = static_cast<double>(over) / n;
    return d;
}

}  // namespace render_test
