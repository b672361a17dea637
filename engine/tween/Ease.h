#pragma once
// Eases and the enums shared by every tween (ENGINE-SEMANTICS §5.2, §5.3).
//
// EvaluateEase(e, t) maps t in [0, 1] to the eased fraction; every ease gives exactly 0 at t <= 0
// and exactly 1 at t >= 1. Back overshoots with s = 1.70158 (InOut: s x 1.525); Elastic has
// amplitude 1 and period 0.3 (InOut 0.45); Bounce uses the four-arc curve (7.5625, 2.75).
// Ease::Custom stands for a keyframed AnimationCurve given with SetEase(curve).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // an AnimationCurve (set with SetEase(curve))
};

// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Restart: every play starts from the start values. Yoyo: every other play runs the previous one
// backwards in time. Incremental: each play starts where the previous ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// Fast: rotate-to takes the short way (|end - start| <= 180 per axis). FastBeyond360: the literal
// difference, so 720 turns twice.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

enum class PathType : std::uint8_t { Linear, CatmullRom, CubicBezier };

// The readable name of an ease ("OutQuad"); "?" for a value outside the enum.
const char* EaseName(Ease ease);

// One key of an AnimationCurve: the value at a time and the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

// An editor-made curve: keys sorted by time, cubic Hermite segments between them (the out
// tangent of the left key and the in tangent of the right key). Before the first key the curve
// holds the first value, after the last key the last value; an empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : keys(keys) {}

    float Evaluate(float t) const;
    // Keeps keys sorted by time.
    void AddKey(Keyframe k);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    std::vector<Keyframe> keys;

    void Fields(FieldVisitor& v) { v.Field("keys", keys); }
};

// ---- evaluation (inline: the tween update calls it for every tween) ----------------------------
namespace ease_detail {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kBackS = 1.70158f;
inline constexpr float kBackS2 = kBackS * 1.525f;
inline constexpr float kElastic = 2.0f * kPi / 3.0f;       // period 0.3 over a unit of 10t
inline constexpr float kElasticInOut = 2.0f * kPi / 4.5f;  // period 0.45

inline float Pow(float b, int n) {
    float r = b;
    for (int i = 1; i < n; ++i) r *= b;
    return r;
}

inline float InPow(float t, int n) {
    return Pow(t, n);
}
inline float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
inline float InOutPow(float t, int n) {
    return t < 0.5f ? static_cast<float>(1 << (n - 1)) * Pow(t, n) : 1.0f - Pow(2.0f - 2.0f * t, n) * 0.5f;
}

inline float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

}  // namespace ease_detail

inline float EvaluateEase(Ease ease, float t) {
    using namespace ease_detail;
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc: {
            if (t < 0.5f) return (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) * 0.5f;
            float u = 2.0f - 2.0f * t;
            return (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f) * 0.5f;
        }
        case Ease::InBack:
            return (kBackS + 1.0f) * t * t * t - kBackS * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBackS + 1.0f) * u * u * u + kBackS * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((kBackS2 + 1.0f) * u - kBackS2) * 0.5f;
            }
            float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackS2 + 1.0f) * u + kBackS2) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f;
            return std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Custom:
            return t;  // the curve is evaluated by the tween itself
    }
    return t;
}

}  // namespace engine

ENGINE_ENUM(engine::Ease, {"Linear", 0}, {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3}, {"InQuad", 4},
            {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9},
            {"InQuart", 10}, {"OutQuart", 11}, {"InOutQuart", 12}, {"InQuint", 13}, {"OutQuint", 14},
            {"InOutQuint", 15}, {"InExpo", 16}, {"OutExpo", 17}, {"InOutExpo", 18}, {"InCirc", 19},
            {"OutCirc", 20}, {"InOutCirc", 21}, {"InBack", 22}, {"OutBack", 23}, {"InOutBack", 24},
            {"InElastic", 25}, {"OutElastic", 26}, {"InOutElastic", 27}, {"InBounce", 28}, {"OutBounce", 29},
            {"InOutBounce", 30}, {"Custom", 31});
ENGINE_ENUM(engine::LoopType, {"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2});
ENGINE_ENUM(engine::RotateMode, {"Fast", 0}, {"FastBeyond360", 1});
ENGINE_ENUM(engine::PathType, {"Linear", 0}, {"CatmullRom", 1}, {"CubicBezier", 2});
