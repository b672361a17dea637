#pragma once
// Eases and the enums shared by every tween (ENGINE-SEMANTICS §5.2, §5.3).
//
// EvaluateEase(e, t) maps t in [0, 1] to the eased fraction; every ease gives exactly 0 at t <= 0
// and exactly 1 at t >= 1. Back overshoots with s = 1.70158 (InOut: s x 1.525); Elastic has
// amplitude 1 and period 0.3 (InOut 0.45); Bounce uses the four-arc curve (7.5625, 2.75).
// Ease::Custom stands for a keyframed AnimationCurve given with SetEase(curve).

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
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

float EvaluateEase(Ease ease, float t);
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

}  // namespace engine

ENGINE_ENUM(engine::Ease, {"Linear", 0}, {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3}, {"InQuad", 4},
            {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9}, {"InQuart", 10},
            {"OutQuart", 11}, {"InOutQuart", 12}, {"InQuint", 13}, {"OutQuint", 14}, {"InOutQuint", 15},
            {"InExpo", 16}, {"OutExpo", 17}, {"InOutExpo", 18}, {"InCirc", 19}, {"OutCirc", 20}, {"InOutCirc", 21},
            {"InBack", 22}, {"OutBack", 23}, {"InOutBack", 24}, {"InElastic", 25}, {"OutElastic", 26},
            {"InOutElastic", 27}, {"InBounce", 28}, {"OutBounce", 29}, {"InOutBounce", 30}, {"Custom", 31});
ENGINE_ENUM(engine::LoopType, {"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2});
ENGINE_ENUM(engine::RotateMode, {"Fast", 0}, {"FastBeyond360", 1});
ENGINE_ENUM(engine::PathType, {"Linear", 0}, {"CatmullRom", 1}, {"CubicBezier", 2});
