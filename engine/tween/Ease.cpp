/*
 * Evaluates keyframed curves by finding the two keys around a time and blending them, and builds
 * simple two-key curves. Evaluate relies on the sorted order that AddKey keeps.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
const char* EaseName(Ease ease) {
    const char* n = EnumTraits<Ease>::Desc().NameOf(static_cast<int>(ease));
    return n ? n : "?";
}

// ---- AnimationCurve ------------------------------------------------------------------------
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. With t strictly between the end keys, a key before it
    // exists.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    // A key with an infinite tangent is a step (the editor's "constant" tangent).
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to s. EaseInOut(0, 0, 1, 10) at 0.25
    // has h01 = 0.15625 and gives 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void AnimationCurve::AddKey(Keyframe k) {
    // A key whose time is already present goes after the existing ones.
    auto it = std::upper_bound(keys.begin(), keys.end(), k.time,
                               [](float x, const Keyframe& e) { return x < e.time; });
    keys.insert(it, k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

}  // namespace engine
