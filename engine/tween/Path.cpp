// Path tweens: the curve through the start and the given points, and the arc-length table that
// makes the target move at constant speed (ENGINE-SEMANTICS §5.5).

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine::tween_detail {

void PathData::Build(Vector3 start, bool relative) {
    pts.clear();
    pts.push_back(start);
    for (const Vector3& g : given) pts.push_back(relative ? start + g : g);
    segments =
        type == PathType::CubicBezier ? static_cast<int>(given.size() / 3) : static_cast<int>(pts.size()) - 1;
    cum.clear();
    cum.push_back(0.0f);
    total = 0;
    if (segments <= 0) {
        segments = 0;
        return;
    }
    const int res = std::max(1, resolution);
    double length = 0;
    Vector3 prev = SegmentPoint(0, 0.0f);
    for (int seg = 0; seg < segments; ++seg) {
        for (int j = 1; j <= res; ++j) {
            Vector3 q = SegmentPoint(seg, static_cast<float>(j) / static_cast<float>(res));
            length += Vector3::Distance(q, prev);
            cum.push_back(static_cast<float>(length));
            prev = q;
        }
    }
    total = static_cast<float>(length);
}

Vector3 PathData::SegmentPoint(int seg, float u) const {
    const std::size_t n = pts.size();
    switch (type) {
        case PathType::Linear:
            return Vector3::Lerp(pts[seg], pts[seg + 1], u);
        case PathType::CatmullRom: {
            // Phantom points: before the start, the first given point; after the end, the end
            // mirrored about the previous point.
            const Vector3& p1 = pts[seg];
            const Vector3& p2 = pts[seg + 1];
            const Vector3 p0 = seg == 0 ? pts[1] : pts[seg - 1];
            const Vector3 p3 = static_cast<std::size_t>(seg) + 2 < n ? pts[seg + 2] : p2 + (p2 - p1);
            const float u2 = u * u, u3 = u2 * u;
            return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                    (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
                   0.5f;
        }
        case PathType::CubicBezier: {
            // Groups after the start: (waypoint, first control, second control).
            const Vector3& from = seg == 0 ? pts[0] : pts[3 * seg - 2];
            const Vector3& to = pts[3 * seg + 1];
            const Vector3& c1 = pts[3 * seg + 2];
            const Vector3& c2 = pts[3 * seg + 3];
            const float v = 1.0f - u;
            return from * (v * v * v) + c1 * (3.0f * v * v * u) + c2 * (3.0f * v * u * u) + to * (u * u * u);
        }
    }
    return pts[seg];
}

Vector3 PathData::End() const {
    if (pts.empty()) return {};
    if (segments <= 0) return pts[0];
    if (type == PathType::CubicBezier) return pts[3 * (segments - 1) + 1];
    return pts.back();
}

Vector3 PathData::Evaluate(float fraction) const {
    if (pts.empty()) return {};
    if (segments <= 0 || !(fraction > 0.0f)) return pts[0];
    if (fraction >= 1.0f) return End();
    if (!(total > 0.0f)) return pts[0];  // every point on the start: hold still
    const float s = fraction * total;
    // The sample interval holding the travelled length; inside it the curve parameter is linear.
    auto it = std::upper_bound(cum.begin(), cum.end(), s);
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - cum.begin())) - 1;
    if (i >= cum.size() - 1) i = cum.size() - 2;
    const float len = cum[i + 1] - cum[i];
    const float local = len > 0.0f ? std::clamp((s - cum[i]) / len, 0.0f, 1.0f) : 0.0f;
    const int res = std::max(1, resolution);
    const int seg = static_cast<int>(i) / res;
    const float u = (static_cast<float>(static_cast<int>(i) % res) + local) / static_cast<float>(res);
    return SegmentPoint(seg, u);
}

}  // namespace engine::tween_detail
