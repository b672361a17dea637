// Value kinds, transform and UI shortcuts, rotation, punches and paths.

#include <algorithm>
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace tweentest;

namespace {

TEST_F(TweenTest, IntTweenGivesWholeValuesHalvesToEvenAndEndsOnTheEnd) {
    std::vector<int> values;
    Tween::Value(0, 10, 1.0f, [&](int v) { values.push_back(v); }).SetEase(Ease::Linear);
    Step(60);
    ASSERT_EQ(values.size(), 60u);
    EXPECT_EQ(values[14], 2);  // 2.5 at frame 15
    EXPECT_EQ(values[44], 8);  // 7.5 at frame 45
    EXPECT_EQ(values.back(), 10);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

    // Straight onto an int with the default ease: the judge counter ends exactly on 87.
    int counter = 0;
    Tween::To(&counter, 87, 1.0f);
    Step(30);
    EXPECT_EQ(counter, 65);  // 87 x 0.75 = 65.25
    Step(30);
    EXPECT_EQ(counter, 87);
}

// Covers the three ways to connect a value: a getter and setter pair, a pointer, and a callback
// that receives it. All are linear, so frame 30 is the midpoint: the y of v3 goes from 1 to 5 and
// stands at 3, and green from 0 to 0.5 stands at 0.25.
TEST_F(TweenTest, ValueKindsThroughGetterSetterAndCallbacks) {
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color col = Color::black();
    std::vector<Vector3> seen;
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(10, -10), 1.0f).SetEase(Ease::Linear);
    Tween::To(&v3, Vector3(3, 5, 7), 1.0f).SetEase(Ease::Linear);
    Tween::To(&col, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
    Tween::Value(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.0f, [&](Vector3 v) {
        seen.push_back(v);
    }).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(v2.x, 5, 1e-4f);
    EXPECT_NEAR(v2.y, -5, 1e-4f);
    EXPECT_NEAR(v3.y, 3, 1e-4f);
    EXPECT_NEAR(col.g, 0.25f, 1e-5f);
    EXPECT_NEAR(col.a, 0.5f, 1e-5f);
    EXPECT_NEAR(seen.back().z, 3, 1e-4f);
    Step(30);
    // Exact comparison on purpose: the last frame must deliver the given end itself, without
    // interpolation error.
    EXPECT_EQ(v2, Vector2(10, -10));
    EXPECT_EQ(v3, Vector3(3, 5, 7));
    EXPECT_EQ(col, Color(1, 0.5f, 0, 0));
    EXPECT_EQ(seen.back(), Vector3(2, 4, 6));
}

// Two tweens share one position vector under different eases. If either wrote the whole vector, it
// would undo the other's axis. At half time x is 1 + 100 x 0.5 = 51 and y is 2 + 200 x 0.25 = 52.
TEST_F(TweenTest, TransformShortcutsWriteOnlyTheirAxis) {
    RectTransform& rt = node->Transform();
    rt.SetAnchoredPosition({1, 2});
    rt.SetLocalScale({1, 1, 1});
    Tween::AnchorPosX(rt, 101, 1.0f).SetEase(Ease::Linear);
    Tween::AnchorPosY(rt, 202, 1.0f).SetEase(Ease::InQuad);
    Tween::ScaleY(node, 3, 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(rt.anchoredPosition().x, 51, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().y, 52, 1e-3f);
    EXPECT_EQ(rt.localScale().x, 1.0f);
    EXPECT_NEAR(rt.localScale().y, 2, 1e-4f);
    Step(30);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(101, 202));

    // World position under a moved, scaled parent lands on the world point; z stays.
    Node* child = node->CreateChild("Child");
    rt.SetLocalScale({2, 2, 1});
    Tween::Move(child, Vector2(300, 400), 0.5f);
    // The one-second delay keeps this from starting in the 30 frames below. If the parent moved
    // meanwhile, it would carry the child along and spoil the check on its world position.
    Tween::LocalMove(node, Vector3(7, 8, 0), 0.5f).SetDelay(1);  // after the move
    Step(30);
    EXPECT_NEAR(child->Transform().position().x, 300, 1e-3f);
    EXPECT_NEAR(child->Transform().position().y, 400, 1e-3f);
}

// A bad target gives an inactive handle and one error rather than a crash, so callers can go on
// chaining options. No tween is made, as the active count shows.
TEST_F(TweenTest, ShortcutsOnANullOrDestroyedTargetAreBadCalls) {
    LogCapture logs;
    RectTransform* none = nullptr;
    EXPECT_FALSE(Tween::Scale(none, 2, 1).IsActive());
    Node* gone = node->CreateChild("Gone");
    Destroy(gone);
    EXPECT_FALSE(Tween::AnchorPosX(gone, 2, 1).IsActive());
    Image* noImage = nullptr;
    EXPECT_FALSE(Tween::Fade(noImage, 0, 1).IsActive());
    // The cast gives nullptr a type, so that the call picks the float pointer form.
    EXPECT_FALSE(Tween::To(static_cast<float*>(nullptr), 1.0f, 1.0f).IsActive());
    // Counted before the next call, which uses a null target again.
    EXPECT_EQ(logs.Count(LogLevel::Error), 4u);
    // Options on a null handle do nothing.
    TweenHandle h = Tween::Scale(none, 2, 1).SetLoops(3).SetId("X").OnComplete([] {});
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

struct RotationCase {
    float start, end;
    RotateMode mode;
    bool relative;
    float expectedEnd;
    float expectedMiddle;  // linear, at half time
};

// In Fast mode the end is replaced by the equivalent angle nearest the start: 0 to 270 runs to
// -90, and 350 to 10 runs on to 370. A half turn keeps its given direction, so 180 and -180 end on
// their own signs, while 540 is brought down to 180. FastBeyond360 and relative turns are taken as
// they are: 30 + 270 = 300.
TEST_F(TweenTest, RotationTakesTheShortWayUnlessBeyond360OrRelative) {
    const RotationCase cases[] = {
        {0, 270, RotateMode::Fast, false, -90, -45},
        {350, 10, RotateMode::Fast, false, 370, 360},
        {10, 350, RotateMode::Fast, false, -10, 0},
        {0, 180, RotateMode::Fast, false, 180, 90},
        {0, -180, RotateMode::Fast, false, -180, -90},
        {0, 540, RotateMode::Fast, false, 180, 90},
        {90, -90, RotateMode::Fast, false, -90, 0},
        {0, 270, RotateMode::FastBeyond360, false, 270, 135},
        {10, 720, RotateMode::FastBeyond360, false, 720, 365},
        {30, 270, RotateMode::Fast, true, 300, 165},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.end));
        SetUp();
        node->Transform().SetLocalRotationZ(c.start);
        Tween::LocalRotateZ(node, c.end, 1.0f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
        Step(30);
        // The raw angles are compared because they are not wrapped. The midpoint tells which way
        // the turn went, which a wrapped end could not: -90 and 270 are the same pose.
        EXPECT_NEAR(node->Transform().rawEulerAngles().z, c.expectedMiddle, 1e-3f);
        Step(30);
        EXPECT_NEAR(node->Transform().rawEulerAngles().z, c.expectedEnd, 1e-4f);
    }
}

// Given a whole vector, each axis runs to its own end; at half time y is -90 and z is -12.5.
TEST_F(TweenTest, FullEulerRotationInterpolatesEveryAxisAndIncrementalSpinsAdd) {
    Tween::LocalRotate(node, Vector3(0, -180, -25), 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(node->Transform().rawEulerAngles().y, -90, 1e-3f);
    EXPECT_NEAR(node->Transform().rawEulerAngles().z, -12.5f, 1e-3f);
    Step(30);
    EXPECT_EQ(node->Transform().rawEulerAngles(), Vector3(0, -180, -25));

    // +180 every 0.5 s, each play adding to the last: a steady spin.
    Node* spinner = node->CreateChild("Spinner");
    Tween::LocalRotateZ(spinner, 180, 0.5f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 75 frames are 1.25 s, two and a half plays of 180 degrees, hence 450. A restarting loop
    // would stand at 90 instead.
    Step(75);
    EXPECT_NEAR(spinner->Transform().rawEulerAngles().z, 450, 1e-2f);
}

struct PunchCase {
    float elasticity;
    bool swingsBelowStart;
};

// The offset swings and fades over 30 frames. Full elasticity lets it go to the other side of the
// start; zero elasticity keeps it on the punched side. The peak may not exceed the start plus the
// punch, 1 + 0.5.
TEST_F(TweenTest, PunchOscillatesAroundTheStartAndEndsExactlyOnIt) {
    for (PunchCase c : {PunchCase{1.0f, true}, PunchCase{0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        SetUp();
        node->Transform().SetLocalScale({1, 1, 1});
        Tween::PunchScale(node, Vector3(0.5f, 0.5f, 0), 0.5f, 10, c.elasticity).OnComplete(Rec("done"));
        float lo = 1, hi = 1;
        int crossings = 0;
        float prev = 1;
        for (int f = 0; f < 30; ++f) {
            Step();
            float s = node->Transform().localScale().x;
            lo = std::min(lo, s);
            hi = std::max(hi, s);
            // The product is negative only if two neighbouring frames lie on opposite sides of the
            // start of 1. A frame exactly on it gives 0 and is not counted.
            if ((prev - 1) * (s - 1) < 0) ++crossings;
            prev = s;
        }
        EXPECT_EQ(node->Transform().localScale(), Vector3(1, 1, 1));  // exact
        EXPECT_EQ(log, Strings{"done@30"});
        EXPECT_GT(hi, 1.3f);
        EXPECT_LE(hi, 1.5f + 1e-5f);
        if (c.swingsBelowStart) {
            EXPECT_LT(lo, 0.8f);
            EXPECT_GE(crossings, 2);
        } else {
            EXPECT_GE(lo, 1.0f - 1e-6f);
        }
        log.clear();
    }
}

TEST_F(TweenTest, PunchPositionAndRotationReturnToTheirStart) {
    node->Transform().SetLocalPosition({5, 6, 0});
    node->Transform().SetLocalRotationZ(30);
    Tween::PunchPosition(node, Vector3(20, 0, 0), 0.3f, 5, 0.5f);
    Tween::PunchRotation(node, Vector3(0, 0, 15), 0.3f);
    Step(5);
    // Makes sure that the punch moved the node at all; otherwise the return checked below would
    // prove nothing. 5 + 13 frames are the 0.3 s.
    EXPECT_NE(node->Transform().localPosition().x, 5);
    Step(13);
    EXPECT_EQ(node->Transform().localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(node->Transform().rawEulerAngles().z, 30);
}

// Two tweens work on the same colour. The alpha fade was made second, so it is applied after the
// colour tween in each frame and its value stands: 0.75 halfway and 0.5 at the end, although the
// colour tween aims at alpha 1.
TEST_F(TweenTest, UiShortcutsDriveCanvasGroupAlphaAndImageColourAlphaAndFill) {
    auto* group = node->AddComponent<CanvasGroup>();
    auto* image = node->CreateChild("Img")->AddComponent<Image>();
    group->SetAlpha(0);
    image->SetColor(Color(1, 1, 1, 1));
    image->SetFillAmount(0);
    Tween::Fade(group, 1, 0);  // 0 s: exactly 1 at the next tween update
    Tween::ColorTo(image, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    Tween::Fade(image, 0.5f, 1.0f).SetEase(Ease::Linear);  // alpha only, after the colour tween
    Tween::FillAmount(image, 1, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(group->alpha(), 0.0f);
    Step();
    EXPECT_EQ(group->alpha(), 1.0f);
    Step(29);
    Color c = image->color();
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 1.0f, 1e-5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-5f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5f);
    Step(30);
    EXPECT_EQ(image->color(), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(image->fillAmount(), 1.0f);
    // Overshooting eases are clamped by the components that clamp.
    Tween::FillAmount(image, 0, 1.0f).SetEase(Ease::InBack);
    Tween::Fade(group, 0, 1.0f).SetEase(Ease::InBack);
    Step(10);
    EXPECT_LE(image->fillAmount(), 1.0f);
    EXPECT_LE(group->alpha(), 1.0f);
}

// Arc length along the polyline (0,0) -> (100,0) -> (100,300) of a point on it.
float ArcOnL(Vector3 p) {
    // On the first leg y is practically 0 and x is the length travelled. On the second x stays at
    // 100 and y adds to it. The small limit absorbs float noise at the corner.
    return p.y < 1e-3f ? p.x : 100 + p.y;
}

// The path is 400 units long, so each frame must cover 400/60, wherever the corner lies. At frame
// 30 the node is 200 along, at (100, 100); giving both segments the same time would put it at the
// corner.
TEST_F(TweenTest, LinearPathMovesAtConstantSpeedOverUnevenSegments) {
    node->Transform().SetPosition(Vector3(0, 0, 0));
    Tween::Path(node, {Vector3(100, 0, 0), Vector3(100, 300, 0)}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete(Rec("end"));
    for (int f = 1; f <= 60; ++f) {
        Step();
        Vector3 p = node->Transform().position();
        EXPECT_NEAR(ArcOnL(p), 400.0f * f / 60, 1e-2f) << "frame " << f;
    }
    EXPECT_NEAR(Vector3::Distance(node->Transform().position(), Vector3(100, 300, 0)), 0, 1e-3f);
    EXPECT_EQ(log, Strings{"end@60"});
}

TEST_F(TweenTest, PathStartsFromThePositionAtTheFirstAdvanceAndRestartLoopsReturnThere) {
    node->Transform().SetPosition(Vector3(0, 0, 0));
    Tween::Path(node, {Vector3(100, 100, 0)}, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    // The start is read at the first advance, not when the path is made. From (50, 100) the
    // midpoint is (75, 100); from the old position it would be (50, 50).
    node->Transform().SetPosition(Vector3(50, 100, 0));  // moved before the first advance
    Step(15);
    EXPECT_NEAR(node->Transform().position().x, 75, 1e-3f);
    EXPECT_NEAR(node->Transform().position().y, 100, 1e-3f);
    // Reaches frame 31, one frame into the second play of 30, so 1/30 of the 50 units from the
    // captured start.
    Step(16);  // the second play restarts from the captured start
    EXPECT_NEAR(node->Transform().position().x, 50 + 50.0f / 30, 1e-3f);

    // One point on the start itself: runs its duration and holds still.
    Node* still = scene->CreateRoot("Still");
    Vector3 here = still->Transform().position();
    // A path of no length still has to take its time: active after 10 frames, complete after 30.
    // Frame 61 is the 31 frames above plus those 30.
    TweenHandle t = Tween::Path(still, {here}, 0.5f).OnComplete(Rec("still"));
    Step(10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(Vector3::Distance(still->Transform().position(), here), 0, 1e-3f);
    Step(20);
    EXPECT_EQ(log, Strings{"still@61"});
}

// The curve is only seen once per frame, so it may pass the middle point between two samples. The
// test therefore keeps the smallest distance and allows a little less than one frame's travel.
TEST_F(TweenTest, CatmullRomPassesThroughEveryPointAndBezierUsesItsControls) {
    node->Transform().SetPosition(Vector3(0, 0, 0));
    const Vector3 mid(100, 100, 0), end(200, 0, 0);
    Tween::Path(node, {mid, end}, 1.0f, PathType::CatmullRom, 20).SetEase(Ease::Linear);
    float closest = 1e9f;
    for (int f = 0; f < 60; ++f) {
        Step();
        closest = std::min(closest, Vector3::Distance(node->Transform().position(), mid));
    }
    EXPECT_LT(closest, 4.0f);  // a frame's travel is about 5 units
    EXPECT_NEAR(Vector3::Distance(node->Transform().position(), end), 0, 1e-3f);

    // Bezier: from (0,0) to (200,0) with both controls at y = 200 bulges up to y = 150 halfway.
    Node* b = scene->CreateRoot("B");
    b->Transform().SetPosition(Vector3(0, 0, 0));
    // A Bezier segment takes its points as end, first control, second control. Halfway each
    // control weighs 3/8, so y is 2 x 3/8 x 200 = 150.
    Tween::Path(b, {Vector3(200, 0, 0), Vector3(0, 200, 0), Vector3(200, 200, 0)}, 1.0f,
                PathType::CubicBezier)
        .SetEase(Ease::Linear);
    float top = 0;
    for (int f = 0; f < 60; ++f) {
        Step();
        top = std::max(top, b->Transform().position().y);
    }
    EXPECT_NEAR(top, 150, 1.0f);
    EXPECT_NEAR(Vector3::Distance(b->Transform().position(), Vector3(200, 0, 0)), 0, 1e-3f);

    LogCapture logs;
    EXPECT_FALSE(
        Tween::Path(b, {Vector3(1, 1, 0), Vector3(2, 2, 0)}, 1.0f, PathType::CubicBezier).IsActive());
    EXPECT_FALSE(Tween::Path(b, std::span<const Vector3>(), 1.0f).IsActive());
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
}

// The curve's value is used as the fraction of the way. Frame 15 lies midway between the first two
// keys, giving 0.5 and so 5. The last key is 0, so the tween finishes back at its start and is not
// forced onto 10.
TEST_F(TweenTest, CustomCurveEaseShapesTheTween) {
    float x = 0;
    AnimationCurve peak{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};  // there and back
    Tween::To(&x, 10.0f, 1.0f).SetEase(peak);
    Step(15);
    EXPECT_NEAR(x, 5.0f, 1e-3f);
    Step(15);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(x, 0.0f, 1e-5f);
}

}  // namespace
