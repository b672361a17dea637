// The blob step on a small scene of its own: placing takes at most one blob per frame, the first
// in list order under the tool, only while detection is on, and reports the last one once;
// removing takes the first blob under the tool's reach, one per call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/dragface/BlobStep.h"
#include "tests/game/core/CoreScene.h"
#include "tests/game/core/FieldSetter.h"

using MorviTransform::Blob;
using MorviTransform::BlobStep;

namespace {

// Opens the placing calls to the test and records what the step reports. Placing works on this
// list itself and takes the placed blobs out of it, so the test can read what remains.
class PlaceProbe : public BlobStep {
    ENGINE_COMPONENT(PlaceProbe, "CoreTest.BlobPlaceProbe")
public:
    void Play() override {}
    void Start(engine::RectTransform* tool) { StartPlacing(blobs, tool); }
    void Stop() { StopPlacing(); }
    BlobList blobs;
    // The remaining count given with each placement: five blobs with one placed gives 4. The
    // length of this vector is therefore the number placed so far.
    std::vector<std::size_t> left;
    int allPlaced = 0;

protected:
    void OnBlobPlaced(std::size_t l) override { left.push_back(l); }
    void OnAllPlaced() override { ++allPlaced; }
};

class BlobStepTest : public coretest::CoreScene {
protected:
    // Builds an unplaced blob, whose picture starts at scale zero; placing grows it to 1. EXPECT
    // is used because a gtest ASSERT cannot stand in a function that returns a value.
    Blob* MakeBlob(const std::string& name, engine::Vector2 at) {
        engine::Node* n = MakeRect(name, at, {80, 80}, {0.5f, 0.5f});
        engine::Node* picture = MakeRect(n, "Picture", {0, 0}, {80, 80}, {0.5f, 0.5f});
        picture->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = picture->AddComponent<engine::Image>();
        picture->Transform().SetLocalScale({0, 0, 1});
        Blob* b = n->AddComponent<Blob>();
        EXPECT_TRUE(coretest::SetField(*b, "_imgSoap", image));
        return b;
    }
    static float ScaleOf(const Blob* b) { return b->RectSoap()->localScale().x; }
};

TEST_F(BlobStepTest, PlacingTakesOneBlobAFrameInListOrderWhileDetectionIsOn) {
    auto* step = canvasNode->CreateChild("Step")->AddComponent<PlaceProbe>();
    // All but one lie under the tool: the list decides the order.
    Blob* c = MakeBlob("C", {560, 500});
    Blob* a = MakeBlob("A", {500, 500});
    Blob* b = MakeBlob("B", {530, 500});
    Blob* d = MakeBlob("D", {545, 520});
    Blob* away = MakeBlob("Away", {900, 1500});
    // The tool covers x 430 to 630 and y 400 to 600, so Away is the one blob out of its reach. It
    // stands second in the list to show that a miss is skipped and does not hold up those behind
    // it.
    step->blobs = {engine::Ref<Blob>(c), engine::Ref<Blob>(away), engine::Ref<Blob>(a), engine::Ref<Blob>(b),
                   engine::Ref<Blob>(d)};
    engine::RectTransform* tool = &MakeRect("Tool", {530, 500}, {200, 200}, {0.5f, 0.5f})->Transform();
    Step();

    step->Start(tool);
    EXPECT_EQ(step->left, (std::vector<std::size_t>{4})) << "the first pass runs in the press frame";
    Step();
    EXPECT_EQ(step->left, (std::vector<std::size_t>{4, 3})) << "one blob per frame";
    // C and A are gone by now, which leaves Away, B and D in their old order.
    step->Stop();
    Step(3);
    EXPECT_EQ(step->left.size(), 2u) << "detection off: nothing more";
    ASSERT_EQ(step->blobs.size(), 3u);
    EXPECT_EQ(step->blobs[0].Get(), away);
    EXPECT_EQ(step->blobs[1].Get(), b);
    // Gives the growing pictures time to finish. B still at zero shows that stopping left the
    // blobs not yet reached untouched.
    Advance(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(c), 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
    EXPECT_FLOAT_EQ(ScaleOf(b), 0);

    step->Start(tool);
    // A second routine would take D in this same frame, and the log would then show 1 as well as
    // 2.
    step->Start(tool);  // begin and drag in one frame: still one routine, one blob a frame
    EXPECT_EQ(step->left, (std::vector<std::size_t>{4, 3, 2}));
    Step();
    EXPECT_EQ(step->left, (std::vector<std::size_t>{4, 3, 2, 1}));
    Step(2);
    EXPECT_EQ(step->left.size(), 4u) << "the last one is not under the tool";
    // The tool goes to the last blob without a new Start, so the running detection must read the
    // tool's position afresh.
    tool->SetPosition(engine::Vector2(900, 1500));
    Step(2);
    EXPECT_EQ(step->left, (std::vector<std::size_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(step->allPlaced, 1);
    // Placing ends by itself once the list is empty; no Stop is called here.
    EXPECT_FALSE(step->IsPlacing());
    Advance(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(d), 1) << "placed too";
}

TEST_F(BlobStepTest, RemovingTakesTheFirstBlobUnderTheReachPerCall) {
    Blob* a = MakeBlob("A", {500, 500});
    Blob* b = MakeBlob("B", {540, 500});
    // MakeBlob leaves the pictures at zero, so they are shown first, or their shrinking could not
    // be seen.
    for (Blob* blob : {a, b}) blob->RectSoap()->SetLocalScale({1, 1, 1});
    BlobStep::BlobList blobs = {engine::Ref<Blob>(b), engine::Ref<Blob>(a)};
    // The reach covers x 490 to 550, while A ends at 540 and B begins at 500. Both are hit, so the
    // order of the list decides.
    engine::RectTransform* reach = &MakeRect("Reach", {520, 500}, {60, 60}, {0.5f, 0.5f})->Transform();
    engine::RectTransform* elsewhere =
        &MakeRect("Elsewhere", {100, 1500}, {60, 60}, {0.5f, 0.5f})->Transform();
    // A miss returns false and must leave the list whole, which the counts below confirm.
    EXPECT_FALSE(BlobStep::RemoveFirstHit(blobs, elsewhere));
    EXPECT_TRUE(BlobStep::RemoveFirstHit(blobs, reach));
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_EQ(blobs[0].Get(), a) << "the first in list order went";
    EXPECT_TRUE(BlobStep::RemoveFirstHit(blobs, reach));
    EXPECT_TRUE(blobs.empty());
    EXPECT_FALSE(BlobStep::RemoveFirstHit(blobs, reach));
    Advance(0.3);
    // The blob leaves the list at once, but its picture needs a moment to shrink to nothing.
    EXPECT_FLOAT_EQ(a->RectSoap()->localScale().x, 0);
    EXPECT_FLOAT_EQ(b->RectSoap()->localScale().x, 0);
}

}  // namespace
