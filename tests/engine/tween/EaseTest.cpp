/*
 * Checks the easing functions at fixed points and through the relations between their families,
 * then the keyed curves that serve as free-form easing. The functions are evaluated directly,
 * without a world or frames. Only the first test reads the value table, so a new ease needs a row
 * there and, where it has a partner or is symmetric, an entry in the lists of the later tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    // An ease and its mirror add up to 1 here, as 0.25 and 0.75 do for the quadratic pair, and the
    // symmetric InOut eases all give 0.5.
    float half;  // value at t = 0.5
};

// Values at 0.5 worked out by hand from the closed forms (Back s = 1.70158, Elastic period 0.3).
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.08769750f},  {Ease::OutBack, 1.08769750f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseIsExactAtTheEndsAndMatchesItsClosedFormAtTheMiddle) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(EaseName(c.ease));
        // Exact equality, not a tolerance: the plain exponential form 2^(10(t-1)) would leave
        // about 0.001 at t = 0, so the ends need handling of their own.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 2e-6f);
        // Out of range and NaN inputs clamp to the ends.
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
        // Comparisons with NaN are false, so a range check can let it through unless it is written
        // with that in mind.
        EXPECT_EQ(EvaluateEase(c.ease, std::nanf("")), 0.0f);
    }
}

TEST(EaseTest, InOutEasesAreSymmetricAndContinuousAroundTheMiddle) {
    const Ease inOut[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(EaseName(e));
        // Points at equal distance from the middle must add up to 1: InOutQuad gives 0.02 at 0.1
        // and 0.98 at 0.9.
        for (float t : {0.1f, 0.23f, 0.37f, 0.49f})
            EXPECT_NEAR(EvaluateEase(e, t) + EvaluateEase(e, 1 - t), 1.0f, 1e-5f);
        // InOutCirc gives about 0.49 and 0.51 at these two points, a gap of 0.02 from its
        // steepness alone, so a tighter limit would reject a correct curve.
        EXPECT_NEAR(EvaluateEase(e, 0.4999f), EvaluateEase(e, 0.5001f),
                    0.03f);  // InOutCirc is vertical there
    }
}

// Turning Out by 180 degrees gives In: InQuad(0.3) is 0.09, and 1 - OutQuad(0.7) is 1 - 0.91.
TEST(EaseTest, InIsTheMirrorOfOut) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},    {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},  {Ease::InQuint, Ease::OutQuint},
        {Ease::InExpo, Ease::OutExpo},    {Ease::InCirc, Ease::OutCirc},
        {Ease::InBack, Ease::OutBack},    {Ease::InElastic, Ease::OutElastic},
        {Ease::InBounce, Ease::OutBounce}};
    for (auto [in, out] : pairs) {
        SCOPED_TRACE(EaseName(in));
        for (float t : {0.05f, 0.3f, 0.6f, 0.85f})
            EXPECT_NEAR(EvaluateEase(in, t), 1 - EvaluateEase(out, 1 - t), 1e-5f);
    }
}

TEST(EaseTest, CurveUsesCubicHermiteSegmentsBetweenKeys) {
    // Flat tangents: the classic smoothstep 3s^2 - 2s^3.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Works out to 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Linear tangents reproduce the line exactly.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    // Three keys with a peak in the middle; outside the key range the curve holds its end values.
    AnimationCurve peak{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(peak.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(peak.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(peak.Evaluate(2.0f), 0.0f);
    // Tangents shape a segment: a steep out tangent overshoots early.
    AnimationCurve steep{{0, 0, 0, 4}, {1, 1, 0, 0}};
    // The end value contributes 0.15625 and the tangent 4 x 0.140625 = 0.5625, together about
    // 0.72, where flat tangents would give only the first part.
    EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
    // A curve without keys has no end value to hold and gives 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

// Keys go in as 1, 0, 0.5 and must come out in time order, because evaluation looks for the
// segment between neighbouring keys.
TEST(EaseTest, AddKeyKeepsKeysSorted) {
    AnimationCurve c;
    c.AddKey({1, 10, 0, 0});
    c.AddKey({0, 0, 0, 0});
    c.AddKey({0.5f, 7, 0, 0});
    ASSERT_EQ(c.keys.size(), 3u);
    EXPECT_EQ(c.keys[0].time, 0);
    EXPECT_EQ(c.keys[1].time, 0.5f);
    EXPECT_EQ(c.keys[2].time, 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 7);
}

}  // namespace
