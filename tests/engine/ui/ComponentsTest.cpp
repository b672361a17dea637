// UI components: stored versus clamped values, native sizes from the sprite catalogue, canvas
// draw order and canvas-group alpha in the draw list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTree.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

// Builds small node trees under a harness canvas, writes component properties and compares what is
// read back with what reaches the draw list. Most cases end in UiTree::BuildDrawList, which turns
// the live tree into ordered items carrying the final colour, fill and label. Sprite data comes
// from a lookup installed before each test and removed after it, so the cases don't depend on real
// image files.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue knows a single name and answers nullopt for others, which gives the tests
        // both a found and a missing sprite.
        UiSprites::SetLookup([](const std::string& name) -> std::optional<UiSpriteInfo> {
            if (name == "ufo/crowbar") return UiSpriteInfo{{260, 70}, Color(0.9f, 0.5f, 0.2f, 1), ""};
            return std::nullopt;
        });
        canvas = h.CreateCanvas();
    }
    // The lookup is static state that outlives the fixture, so it has to be removed here or later
    // tests would still see this catalogue.
    void TearDown() override { UiSprites::SetLookup(nullptr); }
    support::GameHarness h;
    Node* canvas = nullptr;
};

TEST_F(ComponentsTest, CanvasGroupAlphaIsClampedOnWrite) {
    auto* g = canvas->CreateChild("G")->AddComponent<CanvasGroup>();
    // NaN has to come out as 0. A plain std::clamp would let it through, because both of its
    // comparisons with NaN are false.
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto c : cases) {
        g->SetAlpha(c.in);
        EXPECT_EQ(g->alpha(), c.out) << c.in;
    }
}

TEST_F(ComponentsTest, ImageColourIsStoredAsWrittenAndClampedWhenDrawn) {
    Node* n = canvas->CreateChild("I");
    auto* img = n->AddComponent<Image>();
    img->SetColor({1, 0.5f, 0, 1.7f});
    // The getter returns the alpha above 1 unchanged, and the limit shows up later, in the draw
    // item. The fill amount differs: its setter clamps, so 1.4 reads back as 1 and -3 as 0.
    EXPECT_FLOAT_EQ(img->color().a, 1.7f);
    img->SetFillAmount(1.4f);
    EXPECT_EQ(img->fillAmount(), 1.0f);
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    img->SetFillAmount(0.3f);
    DrawList list;
    UiTree::BuildDrawList(list);
    // The canvas node adds no item of its own, so the image is the only entry. The assert also
    // guards the Items()[0] reads below.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].color.a, 1.0f);
    EXPECT_FLOAT_EQ(list.Items()[0].fillAmount, 0.3f);
}

TEST_F(ComponentsTest, NativeSizeComesFromTheCatalogue) {
    Node* n = canvas->CreateChild("Crowbar");
    auto* img = n->AddComponent<Image>();
    img->SetSprite("ufo/crowbar");
    img->SetNativeSize();
    EXPECT_EQ(n->Transform().sizeDelta(), Vector2(260, 70));
    EXPECT_EQ(img->spriteSize(), Vector2(260, 70));
    img->SetSprite("ufo/missing");
    img->SetNativeSize();  // unknown: logged, size kept
    EXPECT_EQ(n->Transform().sizeDelta(), Vector2(260, 70));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "ufo/missing"));

    auto* raw = canvas->CreateChild("Raw")->AddComponent<RawImage>();
    // The texture is registered under the name that the component is given on the next line. Its
    // unequal sides, 512 and 256, would expose a swapped width and height.
    TextureRegistry::Register(Texture::Solid("native512", 512, 256, 1, 2, 3));
    raw->SetTextureName("native512");
    EXPECT_EQ(raw->textureWidth(), 512);
    EXPECT_EQ(raw->textureHeight(), 256);
    raw->SetNativeSize();
    EXPECT_EQ(raw->Transform().sizeDelta(), Vector2(512, 256));
}

TEST_F(ComponentsTest, PlaceholderSpritesDrawAsLabelledRoundedRectangles) {
    auto* img = canvas->CreateChild("Crowbar")->AddComponent<Image>();
    img->SetSprite("ufo/crowbar");
    DrawList list;
    UiTree::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& it = list.Items()[0];
    EXPECT_TRUE(it.rounded);
    EXPECT_EQ(it.label, "ufo/crowbar");
    EXPECT_TRUE(it.sprite.empty());  // no file: nothing to load
    // The image's own colour is left at its default here, so the 0.9 red comes from the catalogue
    // entry.
    EXPECT_NEAR(it.color.r, 0.9f, 1e-5f);
}

TEST_F(ComponentsTest, DrawOrderFollowsModeSortingOrderAndTree) {
    // Text items carry their text as the label, so the draw order can be read straight from the
    // labels.
    auto mark = [](Node* parent, const char* name) {
        auto* t = parent->CreateChild(name)->AddComponent<Text>();
        t->SetText(name);
    };
    mark(canvas, "base-1");
    Node* nested = canvas->CreateChild("Nested");
    nested->AddComponent<Canvas>()->SetSortingOrder(100);  // no override: draws with its parent
    mark(nested, "base-2");
    Node* over = h.CreateCanvas(World::Get().ActiveScene(), "Over", 5);
    mark(over, "over-5");
    Node* under = h.CreateCanvas(World::Get().ActiveScene(), "Under", -3);
    mark(under, "under--3");
    Node* camera = h.CreateCanvas(World::Get().ActiveScene(), "Camera", 50);
    // Render mode outranks sorting order: this canvas is drawn first although its order of 50 is
    // above those of the other root canvases.
    camera->GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    mark(camera, "camera-50");
    Node* override = nested->CreateChild("Override");
    auto* oc = override->AddComponent<Canvas>();
    // With its own sorting switched on, this canvas leaves its place in the tree. Order 7 puts it
    // after the root canvas with order 5 rather than right after base-2.
    oc->SetOverrideSorting(true);
    oc->SetSortingOrder(7);
    mark(override, "override-7");
    DebugLabel::Show({0, 0, 100, 40}, "debug");
    DrawList list;
    UiTree::BuildDrawList(list);
    std::vector<std::string> order;
    for (auto& it : list.Items()) order.push_back(it.label);
    // The camera canvas comes first, then the rest by order: -3, the base canvas with its nested
    // text, 5 and 7. The debug label goes on top of them all.
    EXPECT_EQ(order, (std::vector<std::string>{"camera-50", "under--3", "base-1", "base-2", "over-5",
                                               "override-7", "debug"}));
}

TEST_F(ComponentsTest, GroupAlphaMultipliesDownTheTree) {
    Node* outer = canvas->CreateChild("Outer");
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* inner = outer->CreateChild("Inner");
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* img = inner->CreateChild("Img")->AddComponent<Image>();
    img->SetColor({1, 1, 1, 0.8f});
    Node* reset = outer->CreateChild("Reset");
    auto* rg = reset->AddComponent<CanvasGroup>();
    rg->SetIgnoreParentGroups(true);
    rg->SetAlpha(0.9f);
    reset->CreateChild("Img2")->AddComponent<Image>();
    DrawList list;
    UiTree::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 2u);
    // The image's alpha is multiplied by both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(list.Items()[0].color.a, 0.2f, 1e-5f);
    // Ignoring parent groups cuts off the outer 0.5, so only the group's own 0.9 applies.
    EXPECT_NEAR(list.Items()[1].color.a, 0.9f, 1e-5f);
    // A disabled group has no effect.
    outer->GetComponent<CanvasGroup>()->SetEnabled(false);
    // Emptied first so that Items()[0] below is sure to come from the new pass.
    list.Clear();
    UiTree::BuildDrawList(list);
    // Only the inner group is left: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(list.Items()[0].color.a, 0.4f, 1e-5f);
}

// A solid texture is every pixel of its colour, whatever its size (the fill copies blocks).
TEST_F(ComponentsTest, SolidTexturesAreTheirColourEverywhere) {
    struct Case {
        int w, h;
    };
    // The sizes cover a single pixel, odd dimensions, a single row and a large image. A zero or
    // negative side must give an empty texture, with the negative one stored as 0.
    for (const Case& c : std::vector<Case>{{1, 1}, {3, 5}, {7, 1}, {1200, 628}, {0, 4}, {-2, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto t = Texture::Solid("solid", c.w, c.h, 10, 20, 30, 40);
        const int w = std::max(c.w, 0), h = std::max(c.h, 0);
        EXPECT_EQ(t->width, w);
        EXPECT_EQ(t->height, h);
        // Four bytes per pixel, so 3 x 5 needs 60. It is an assert because the loop below reads i
        // + 3 and relies on the size being a multiple of 4. The cast comes first so that the
        // product is computed as size_t.
        ASSERT_EQ(t->rgba.size(), static_cast<std::size_t>(w) * h * 4);
        // Mismatches are counted and checked once. An expectation per pixel could print 753,600
        // failures for the 1200 x 628 case.
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < t->rgba.size(); i += 4)
            if (t->rgba[i] != 10 || t->rgba[i + 1] != 20 || t->rgba[i + 2] != 30 || t->rgba[i + 3] != 40)
                ++wrong;
        EXPECT_EQ(wrong, 0u) << "pixels not of the colour";
    }
}

}  // namespace
