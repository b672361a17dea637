// A scratch card drawn through the real renderer: the erased part of the card must disappear
// where it was erased, not mirrored (the coverage grid and draw masks use different row orders).

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

TEST(ScratchMaskRender, ErasedBottomHalfDisappearsAtTheBottom) {
    World::Get().Reset();
    Scene* scene = World::Get().CreateScene("Test");
    Node* canvas = scene->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->Transform().SetSizeDelta({1080, 1920});
    canvas->Transform().SetAnchoredPosition({540, 960});
    Node* card = canvas->CreateChild("Card");
    card->Transform().SetSizeDelta({400, 400});
    auto* surface = card->AddComponent<ScratchSurface>();
    surface->SetColor({1, 0, 0, 1});
    surface->SetBrushRadius(30);
    World::Get().Frame(1.0 / 60);

    // Card spans world x 340..740, y 760..1160. Erase a band along its bottom edge.
    for (float y = 765; y < 950; y += 20) surface->StampSegment({330, y}, {750, y});
    DrawList list;
    UiTree::BuildDrawList(list);
    render::SoftwareRenderer r(1080, 1920);
    r.SetClearColor({0, 0, 0, 1});
    r.Render(list);
    // Screen pixels are top row first: world y 800 is screen row 1920 - 800.
    Color nearBottom = r.PixelAt(540, 1920 - 800);
    Color nearTop = r.PixelAt(540, 1920 - 1120);
    EXPECT_LT(nearBottom.r, 0.2f) << "the erased bottom band still shows";
    EXPECT_GT(nearTop.r, 0.8f) << "the untouched top band disappeared";
    World::Get().Reset();
}

}  // namespace
