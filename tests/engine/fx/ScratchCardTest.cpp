/*
 * Tests the scratch card from pointer input down to its grid of cells. A queued pointer event is
 * taken up by the next Frame, the surface stamps its brush into the grid during Update, and the
 * progress component turns the erased cells into a share and raises OnProgress and OnCompleted,
 * which the fixture records. Other tests set the coverage directly and need no frame. The last
 * ones check the grid on its own and the registered type names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// A 400 x 300 card centred at (540, 960): 100 x 75 cells of 4 units.
class ScratchCardTest : public ::testing::Test {
public:
    // Builds the card and subscribes to its events only after it has joined the scene, so nothing
    // raised by adding it is recorded. It does not reset notified, completions or down: a test
    // that calls it again by hand must Release first, or the next Hold sends a move without a
    // press.
    void SetUp() override {
        World::Get().Reset();
        scene = World::Get().CreateScene("Test");
        auto node = Node::Create("Card");
        node->Transform().SetAnchoredPosition(kCentre);
        node->Transform().SetSizeDelta({400, 300});
        surface = node->AddComponent<ScratchSurface>();
        surface->SetBrushRadius(20);
        progress = node->AddComponent<ScratchProgress>();
        manager = node->AddComponent<ScratchManager>();
        scene->Add(std::move(node));
        progress->OnProgress.Add([this](float v) {
            // A notification from outside Update is stored with frame -1. Coming after any other,
            // it breaks the rising frame numbers that the drag test asks for.
            notified.push_back({World::Get().CurrentPhase() == Phase::Update ? FrameNo() : -1, v});
        });
        progress->OnCompleted.Add([this](float) { ++completions; });
    }
    void TearDown() override { World::Get().Reset(); }
    static int FrameNo() { return engine::Time::frameCount(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Frame(1.0 / 60.0);
    }
    // Holds the pointer at a point for one frame (pressing it first when it is up).
    void Hold(Vector2 p) {
        // Events are only queued here and take effect in the Step below. The flag mirrors the
        // pointer's state, so a run of Hold calls is one press followed by moves, that is, one
        // stroke.
        if (!down)
            InputQueue::PointerDown(0, p);
        else
            InputQueue::PointerMove(0, p);
        down = true;
        Step();
    }
    void Release() {
        InputQueue::PointerUp(0, {0, 0});
        down = false;
        Step();
    }
    // A horizontal drag over the card's middle, one frame per point.
    void Drag(float fromX, float toX, int frames, float y = kCentre.y) {
        // Both ends are included, so this holds frames + 1 points: 360 to 720 in 30 makes 31
        // points, 12 units apart.
        for (int i = 0; i <= frames; ++i) Hold({fromX + (toX - fromX) * i / frames, y});
    }

    static constexpr Vector2 kCentre{540, 960};
    Scene* scene = nullptr;
    ScratchSurface* surface = nullptr;
    ScratchProgress* progress = nullptr;
    ScratchManager* manager = nullptr;
    struct Note {
        int frame;
        float value;
    };
    std::vector<Note> notified;
    int completions = 0;
    bool down = false;
};

// No Step anywhere in this test: the share and the notifications have to be there when the call
// returns. The cells are 400 / 4 = 100 by 300 / 4 = 75.
TEST_F(ScratchCardTest, FillAndClearGiveExactlyOneAndZeroSynchronously) {
    ASSERT_EQ(surface->TotalCells(), 7500);
    EXPECT_EQ(progress->Progress(), 0.0f);
    surface->FillInstantly();
    EXPECT_EQ(progress->Progress(), 1.0f);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].value, 1.0f);
    surface->FillInstantly();  // nothing changed: no notification
    EXPECT_EQ(notified.size(), 1u);
    surface->ClearInstantly();
    EXPECT_EQ(progress->Progress(), 0.0f);
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1].value, 0.0f);
}

TEST_F(ScratchCardTest, EraseDragRaisesProgressMonotonicallyAtMostOncePerFrame) {
    // The card spans x 340 to 740, so each 12-unit step uncovers new cells and the share can rise
    // strictly.
    Drag(360, 720, 30);
    ASSERT_GT(notified.size(), 5u);
    for (std::size_t i = 1; i < notified.size(); ++i) {
        EXPECT_GT(notified[i].value, notified[i - 1].value);
        EXPECT_GT(notified[i].frame, notified[i - 1].frame);  // one per frame, from the surface's Update
    }
    EXPECT_EQ(notified.back().value, progress->Progress());
    // Holding still changes nothing: no further notifications.
    std::size_t n = notified.size();
    Hold({720, kCentre.y});
    Hold({720, kCentre.y});
    EXPECT_EQ(notified.size(), n);
    // The incremental count matches a full recount.
    int counted = surface->ErasedCells();
    // Counts the whole grid again. The share comes out the same, so no notification may follow.
    progress->Recompute();
    EXPECT_EQ(surface->ErasedCells(), counted);
    EXPECT_EQ(notified.size(), n);
}

TEST_F(ScratchCardTest, RestoreModeLowersProgress) {
    // Restoring needs something erased to put back; the note of this fill is dropped below so that
    // only the drag's are compared.
    surface->FillInstantly();
    manager->SetMode(ScratchMode::Restore);
    EXPECT_EQ(surface->Mode(), ScratchMode::Restore);
    notified.clear();
    Drag(400, 700, 20);
    ASSERT_FALSE(notified.empty());
    for (std::size_t i = 1; i < notified.size(); ++i) EXPECT_LT(notified[i].value, notified[i - 1].value);
    EXPECT_LT(progress->Progress(), 1.0f);
    // The stroke is 300 long and 40 wide with round ends, about 13,250 of the card's 120,000
    // square units, so roughly 0.89 should remain.
    EXPECT_GT(progress->Progress(), 0.8f);
}

TEST_F(ScratchCardTest, FastDragLeavesNoGaps) {
    // The pointer crosses the whole card in one frame: every cell on the line is erased.
    Hold({330, kCentre.y});
    Hold({750, kCentre.y});
    const CoverageGrid& g = surface->Grid();
    // 75 / 2 gives row 37, whose centre is exactly at the card's middle height. Four rows up is 16
    // units away, inside the radius of 20, and six rows up is 24, outside. Row five would sit
    // right on the rim and is left out.
    int row = g.Rows() / 2;
    for (int c = 0; c < g.Columns(); ++c) EXPECT_TRUE(g.IsErased(c, row)) << "column " << c;
    // The band is the brush's width (radius 20 = 5 cells) and no wider.
    EXPECT_TRUE(g.IsErased(50, row + 4));
    EXPECT_FALSE(g.IsErased(50, row + 6));
}

TEST_F(ScratchCardTest, StampingNeedsBothSwitchesAndAHeldPointer) {
    struct Case {
        const char* name;
        std::function<void(ScratchCardTest&)> setup;
        bool scratches;
    };
    std::vector<Case> cases = {
        {"both switches on", [](ScratchCardTest&) {}, true},
        {"surface input off", [](ScratchCardTest& t) { t.surface->SetInputEnabled(false); }, false},
        {"manager input off", [](ScratchCardTest& t) { t.manager->SetInputEnabled(false); }, false},
        {"manager disabled", [](ScratchCardTest& t) { t.manager->SetEnabled(false); }, false},
        {"surface disabled", [](ScratchCardTest& t) { t.surface->SetEnabled(false); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setup(*this);
        Drag(450, 650, 5);
        EXPECT_EQ(surface->ErasedCells() > 0, c.scratches);
        // Lifts the pointer before the next row rebuilds the World, so that its drag begins with a
        // press again.
        Release();
    }
    // The pointer up: nothing, even with both switches on.
    TearDown();
    SetUp();
    // A move without a press: the pointer is over the card but not held.
    InputQueue::PointerMove(0, kCentre);
    Step(3);
    EXPECT_EQ(surface->ErasedCells(), 0);
}

TEST_F(ScratchCardTest, ReleaseBreaksTheStrokeAndTheOffsetMovesTheBrush) {
    Hold({400, 900});
    Release();
    surface->SetScratchOffset({0, 100});
    Hold({700, 900});  // stamps at (700, 1000) only: no segment from the last stroke
    const CoverageGrid& g = surface->Grid();
    // Turns a world point into a column and row of 4-unit cells. The cast rounds towards zero,
    // which is right only for points on the card, where the distance from the lower corner is not
    // negative.
    auto cellAt = [&](Vector2 world) {
        Vector2 local = surface->Transform().InverseTransformPoint(world);
        return std::pair<int, int>{static_cast<int>((local.x - g.Bounds().x) / 4),
                                   static_cast<int>((local.y - g.Bounds().y) / 4)};
    };
    auto [c1, r1] = cellAt({700, 1000});
    auto [c2, r2] = cellAt({700, 900});
    // Halfway between the first stamp at (400, 900) and the second at (700, 1000): it would be
    // erased if the release had not ended the stroke. The point before it is the pointer's own
    // position, 100 units away from the shifted brush.
    auto [c3, r3] = cellAt({550, 950});
    EXPECT_TRUE(g.IsErased(c1, r1));
    EXPECT_FALSE(g.IsErased(c2, r2));
    EXPECT_FALSE(g.IsErased(c3, r3));
}

TEST_F(ScratchCardTest, CompletionFiresOnceAndIsRearmedByFillClearAndMode) {
    progress->SetCompletionShare(0.5f);
    surface->SetErasedShare(0.6f);
    EXPECT_EQ(completions, 1);
    surface->SetErasedShare(0.7f);
    surface->SetErasedShare(0.9f);
    EXPECT_EQ(completions, 1);
    surface->ClearInstantly();  // re-arms; 0 is not complete in erase mode
    EXPECT_EQ(completions, 1);
    // 0.55 is lower than the 0.9 reached before, yet it completes again because the clear re-armed
    // the event.
    surface->SetErasedShare(0.55f);
    EXPECT_EQ(completions, 2);
    // Restore mode completes at 1 - share; the mode change itself notifies nothing.
    std::size_t n = notified.size();
    // The share is 0.55 here, still above the restore limit of 1 - 0.5, so the switch completes
    // nothing; going down to 0.5 does.
    surface->SetMode(ScratchMode::Restore);
    EXPECT_EQ(notified.size(), n);
    EXPECT_EQ(completions, 2);
    surface->SetErasedShare(0.5f);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(progress->IsCompleted());
}

TEST_F(ScratchCardTest, DefaultShareCompletesOnlyAtTheWholeCard) {
    // 7499 of 7500 cells is about 0.99987, which must not be rounded up to a whole card.
    surface->SetErasedCells(surface->TotalCells() - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(progress->Progress(), 1.0f);
    surface->SetErasedCells(surface->TotalCells());
    EXPECT_EQ(completions, 1);
}

TEST_F(ScratchCardTest, DisabledReporterRaisesNothingButStaysReadable) {
    progress->SetEnabled(false);
    surface->FillInstantly();
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(progress->Progress(), 1.0f);
    // Enabling does not deliver the fill missed in the meantime: the one note that follows belongs
    // to the clear.
    progress->SetEnabled(true);
    surface->ClearInstantly();
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].value, 0.0f);
}

TEST_F(ScratchCardTest, DrawsThePictureMaskedByTheErasedCells) {
    DrawList list;
    DrawContext ctx{&list, 1, {}};
    surface->Draw(ctx);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Items()[0].mask, nullptr);  // nothing erased yet
    // Erases the first three cells in grid order, columns 0 to 2 of the bottom row. In the mask an
    // erased cell is 0 and a kept one 255, so column 2 is the last 0 and column 3 the first 255.
    surface->SetErasedCells(3);
    // Draw appends to the list, so it is emptied for index 0 to be the new item.
    list.Clear();
    surface->Draw(ctx);
    auto mask = list.Items()[0].mask;
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->width, 100);
    EXPECT_EQ(mask->height, 75);
    // Masks are stored top row first; the first grid cells lie along the card's bottom edge.
    const std::size_t bottomRow = static_cast<std::size_t>(mask->height - 1) * mask->width;
    EXPECT_EQ(mask->cells[bottomRow + 2], 0);
    EXPECT_EQ(mask->cells[bottomRow + 3], 255);
    // The list keeps its mask when the card changes afterwards.
    surface->SetErasedCells(10);
    list.Clear();
    DrawList second;
    DrawContext ctx2{&second, 1, {}};
    surface->Draw(ctx2);
    EXPECT_EQ(mask->cells[bottomRow + 5], 255);
    EXPECT_EQ(second.Items()[0].mask->cells[bottomRow + 5], 0);
    surface->FillInstantly();
    second.Clear();
    surface->Draw(ctx2);
    EXPECT_EQ(second.Size(), 0u);  // scratched away entirely
}

TEST(CoverageGridTest, IncrementalCountMatchesARecountUnderRotationAndScale) {
    CoverageGrid g;
    g.Build({-100, -80, 200, 160}, 4);
    Affine2 m;
    float angle = 0.6f;
    // A turn by 0.6 radians with unequal scales, 1.5 and 0.7, so the round world brush becomes a
    // slanted ellipse in the grid's own space.
    m.a = 1.5f * std::cos(angle);
    m.b = 1.5f * std::sin(angle);
    m.c = -0.7f * std::sin(angle);
    m.d = 0.7f * std::cos(angle);
    ScratchBrush brush = ScratchBrush::Make(m, 25);
    // The fixed seed repeats the same stamps on each run. Their range goes 30 units past the grid
    // on every side, so some hang over an edge or miss it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-130, 130), y(-110, 110);
    for (int i = 0; i < 300; ++i) {
        // Two stamps out of three erase and the third restores, so the count is tested going both
        // ways.
        g.Stamp({x(rng), y(rng)}, brush, i % 3 != 0);
        // Read before Recount, so the value compared is the one kept up stamp by stamp.
        int kept = g.Erased();
        ASSERT_EQ(g.Recount(), kept) << "stamp " << i;
    }
    // A stamp erases exactly the cells whose centres lie within the world radius.
    g.Clear();
    g.Stamp({0, 0}, brush, true);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Columns(); ++c) {
            // The centre of the cell in grid space: column 0 gives -100 + 0.5 * 4 = -98.
            Vector2 q{-100 + (c + 0.5f) * 4, -80 + (r + 0.5f) * 4};
            float d = m.ApplyVector(q).Length();
            // Cells within a thousandth of the rim are skipped, since rounding may put them on
            // either side.
            if (std::fabs(d - 25) > 1e-3f) {
                EXPECT_EQ(g.IsErased(c, r), d < 25) << c << "," << r;
            }
        }
}

TEST(ScratchTypes, RegisteredNames) {
    for (const char* t : {"ScratchCardAsset.ScratchCard", "ScratchCardAsset.ScratchCardManager",
                          "ScratchCardAsset.EraseProgress"})
        EXPECT_NE(TypeRegistry::Get().Find(t), nullptr) << t;
}

}  // namespace
