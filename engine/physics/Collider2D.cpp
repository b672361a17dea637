/*
 * Answers overlap queries between 2D colliders by turning each into convex pieces in world pixels
 * and testing pairs of pieces with Box2D. Pieces are rebuilt from the node's transform for every
 * query, so there is no cached geometry to refresh when a node moves. Enabled colliders sit in a
 * shared live list that OnEnable and OnDisable maintain and that OverlapCollider and All walk. Box
 * and polygon outlines pass through ConvexPieces, since Box2D polygons must be convex and have few
 * points; circles are handed over as they are.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/anim/LiveList.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D)
ENGINE_REGISTER_COMPONENT(CircleCollider2D)
ENGINE_REGISTER_COMPONENT(PolygonCollider2D)

namespace {
// Box2D works best with shapes of about 0.1 to 10 units: pixels are handed over as centimetres.
constexpr float kToBox2D = 0.01f;
// Points closer than this (pixels) are one point; pieces with less area (square pixels) are dropped.
constexpr float kWeldDistance = 0.5f;
constexpr float kMinArea = 0.25f;

// A function-local static is built on first use, so the list exists whatever order static
// initialisers run in.
LiveList<Collider2D>& Live() {
    static LiveList<Collider2D> list;
    return list;
}
StaticResetRegistrar resetLive([] { Live().Clear(); });

// Positive when b turns counter-clockwise from a (y up), zero when they are parallel: (1,0) and
// (0,1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones. It is summed
// in double because the products of world coordinates can be large while their differences are
// small.
float SignedArea(const std::vector<Vector2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a / 2);
}

// Drops repeated points and points on the line through their neighbours.
void Clean(std::vector<Vector2>& p) {
    // Removing a point gives its neighbours new neighbours, so the scan starts over after each
    // removal until a full pass drops nothing.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            Vector2 prev = p[(i + p.size() - 1) % p.size()];
            Vector2 cur = p[i];
            Vector2 next = p[(i + 1) % p.size()];
            Vector2 a = cur - prev, b = next - cur;
            bool weld = a.Length() < kWeldDistance;
            // Collinear: the triangle prev-cur-next has (almost) no height over prev-next.
            float base = (next - prev).Length();
            // The cross product is base times height, so dividing by the base leaves the height in
            // pixels: (0,0), (5,0), (10,0) gives 0 and the middle point goes. The base test avoids
            // dividing by zero when prev and next coincide.
            bool straight = base > 0 && std::fabs(Cross(a, b)) / base < 0.01f;
            if (weld || straight) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    if (p.size() < 3) p.clear();
}

bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[(i + 1) % p.size()] - p[i];
        Vector2 b = p[(i + 2) % p.size()] - p[(i + 1) % p.size()];
        // A straight corner (zero) fails as well, so points must have been through Clean first.
        if (Cross(a, b) <= 0) return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge or corner count as inside.
bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, q - a) >= 0 && Cross(c - b, q - b) >= 0 && Cross(a - c, q - c) >= 0;
}

// A Box2D shape for a world piece (scaled); returns the one filled in.
const b2Shape* ToBox2D(const WorldShape2D& s, b2PolygonShape& poly, b2CircleShape& circle) {
    // The returned pointer refers to the caller's poly or circle, so both must outlive its use.
    if (s.circle) {
        circle.m_p.Set(s.center.x * kToBox2D, s.center.y * kToBox2D);
        circle.m_radius = s.radius * kToBox2D;
        return &circle;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    // Keeps the copy within the fixed array; pieces from ConvexPieces never exceed this limit.
    int n = static_cast<int>(std::min<std::size_t>(s.points.size(), b2_maxPolygonVertices));
    for (int i = 0; i < n; ++i) pts[i].Set(s.points[i].x * kToBox2D, s.points[i].y * kToBox2D);
    poly.Set(pts, n);
    poly.m_radius = s.radius * kToBox2D;  // exact edges unless the box asks for rounded ones
    return &poly;
}

bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    b2PolygonShape pa, pb;
    b2CircleShape ca, cb;
    const b2Shape* sa = ToBox2D(a, pa, ca);
    const b2Shape* sb = ToBox2D(b, pb, cb);
    // The points are already in world space, so both shapes are tested under the identity
    // transform.
    b2Transform id;
    id.SetIdentity();
    return b2TestOverlap(sa, 0, sb, 0, id, id);
}

Rect BoundsOf(const std::vector<WorldShape2D>& shapes) {
    // Without this the inverted start values below would come out as the rect. Callers that
    // compare bounds check for empty shapes first.
    if (shapes.empty()) return {};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& s : shapes) {
        if (s.circle) {
            x0 = std::min(x0, s.center.x - s.radius);
            y0 = std::min(y0, s.center.y - s.radius);
            x1 = std::max(x1, s.center.x + s.radius);
            y1 = std::max(y1, s.center.y + s.radius);
        } else {
            // The rounding radius widens the box on each side: corners (0,0) and (10,10) with
            // radius 2 give -2 to 12.
            for (Vector2 p : s.points) {
                x0 = std::min(x0, p.x - s.radius);
                y0 = std::min(y0, p.y - s.radius);
                x1 = std::max(x1, p.x + s.radius);
                y1 = std::max(y1, p.y + s.radius);
            }
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Inclusive comparisons let rects that merely touch through, as the exact test also counts
// touching.
bool BoundsTouch(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Takes points already in world space, so the weld distance and minimum area are measured in world
// pixels after scaling.
void AddPolygon(std::vector<Vector2> world, float radius, std::vector<WorldShape2D>& out) {
    for (auto& piece : ConvexPieces(std::move(world))) {
        WorldShape2D s;
        s.points = std::move(piece);
        s.radius = radius;
        out.push_back(std::move(s));
    }
}

// Absolute values keep a mirrored node from giving a negative radius: scale (2,-3) gives 3.
float MaxScale(const RectTransform& rt) {
    Vector3 s = rt.lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

std::unordered_set<std::string>& WarnedLayers() {
    static std::unordered_set<std::string> warned;
    return warned;
}
StaticResetRegistrar resetWarned([] { WarnedLayers().clear(); });
}  // namespace

// ---- polygon pieces ---------------------------------------------------------------------------

std::vector<std::vector<Vector2>> ConvexPieces(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    Clean(p);
    if (p.size() < 3) return out;
    float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) return out;
    // The convexity and ear tests assume counter-clockwise order. Clockwise input arises from the
    // data or from a node mirrored on one axis.
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && IsConvexCcw(p)) {
        out.push_back(std::move(p));
        return out;
    }
    // Ear clipping on the counter-clockwise polygon.
    std::vector<Vector2> rest = p;
    // Each pass removes one point or breaks out, so this count is only a backstop against an
    // endless loop.
    std::size_t guard = rest.size() * rest.size() + 8;
    while (rest.size() > 3 && guard-- > 0) {
        bool clipped = false;
        std::size_t n = rest.size();
        // An ear is a convex corner whose triangle holds no other point of the outline. Clipping
        // one removes its tip, so a clean L-shape of 6 points ends as 4 triangles.
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                // The ear's own corners lie on the triangle's edge and would count as inside.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // A sliver is left out of the result, but its corner is still removed below so that
            // the outline keeps shrinking.
            if (std::fabs(SignedArea({a, b, c})) >= kMinArea * 0.01f) out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was found
    }
    // After an early break more than three points remain, and that remainder is not added.
    if (rest.size() == 3 && std::fabs(SignedArea(rest)) >= kMinArea * 0.01f) out.push_back(rest);
    return out;
}

// ---- contact filter ---------------------------------------------------------------------------

bool ContactFilter2D::IsFilteringTrigger(const Collider2D& c) const {
    return !useTriggers && c.isTrigger();
}

bool ContactFilter2D::IsFilteringLayerMask(const Collider2D& c) const {
    // An unknown layer is -1, which no mask contains, so such a collider is rejected whenever the
    // layer test is on, even with every bit set.
    return useLayerMask && !LayerMask::Contains(layerMask, c.layer());
}

bool ContactFilter2D::IsFilteringDepth(const Collider2D& c) const {
    if (!useDepth) return false;
    float z = c.depth();
    bool inside = z >= minDepth && z <= maxDepth;
    // The range includes its ends. With 0 to 5, a depth of 5 is accepted normally and rejected in
    // outside mode.
    return useOutsideDepth ? inside : !inside;
}

// ---- colliders --------------------------------------------------------------------------------

int Collider2D::layer() const {
    const std::string& name = GetNode().Layer();
    int l = LayerMask::NameToLayer(name);
    // insert reports true only for a name not seen before, which limits the warning to once per
    // name.
    if (l < 0 && WarnedLayers().insert(name).second)
        Log::Warnf("{}: node layer '{}' is not a known layer; layer masks never match it", Path(), name);
    return l;
}

float Collider2D::depth() const {
    return Transform().position().z;
}

void Collider2D::OnEnable() {
    Live().Add(this);
}
void Collider2D::OnDisable() {
    Live().Remove(this);
}

std::vector<Collider2D*> Collider2D::All() {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Live().Members())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

Rect Collider2D::WorldBounds() const {
    std::vector<WorldShape2D> shapes;
    WorldShapes(shapes);
    return BoundsOf(shapes);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return false;
    std::vector<WorldShape2D> a, b;
    WorldShapes(a);
    other.WorldShapes(b);
    // Comparing bounds first spares the pairwise piece tests for colliders that are far apart.
    if (a.empty() || b.empty() || !BoundsTouch(BoundsOf(a), BoundsOf(b))) return false;
    for (const auto& x : a)
        for (const auto& y : b)
            if (ShapesOverlap(x, y)) return true;
    return false;
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (!IsActiveAndEnabled()) return false;
    WorldShape2D dot;
    dot.circle = true;
    dot.center = p;
    // A circle of zero radius stands for the point, so the same shape test serves and the border
    // counts as inside.
    dot.radius = 0;
    std::vector<WorldShape2D> shapes;
    WorldShapes(shapes);
    for (const auto& s : shapes)
        if (ShapesOverlap(s, dot)) return true;
    return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const {
    // An empty span must return here, because the loop writes a slot before it checks whether the
    // results are full.
    if (!IsActiveAndEnabled() || results.empty()) return 0;
    std::vector<WorldShape2D> mine;
    WorldShapes(mine);
    if (mine.empty()) return 0;
    Rect bounds = BoundsOf(mine);
    int count = 0;
    std::vector<WorldShape2D> theirs;
    for (Collider2D* other : Live().Members()) {
        // The filter runs before any geometry is built, so rejected colliders cost little.
        if (other == this || !other->IsActiveAndEnabled() || filter.Rejects(*other)) continue;
        // WorldShapes appends, so the reused vector has to be emptied for each collider.
        theirs.clear();
        other->WorldShapes(theirs);
        if (theirs.empty() || !BoundsTouch(bounds, BoundsOf(theirs))) continue;
        bool hit = false;
        for (const auto& x : mine) {
            for (const auto& y : theirs)
                if (ShapesOverlap(x, y)) {
                    hit = true;
                    break;
                }
            if (hit) break;
        }
        if (!hit) continue;
        results[static_cast<std::size_t>(count++)] = other;
        // A return value equal to the span's size can mean that further overlaps were left out.
        if (static_cast<std::size_t>(count) == results.size()) break;
    }
    return count;
}

void BoxCollider2D::WorldShapes(std::vector<WorldShape2D>& out) const {
    const RectTransform& rt = Transform();
    Rect r = rt.rect();
    Vector2 size = _size, center = _offset;
    // One missing side replaces both: size (100,0) takes the rect's full width and height. The
    // offset then shifts the shape from the rect's centre rather than from the pivot.
    if (size.x <= 0 || size.y <= 0) {
        size = r.size();
        center = r.center() + _offset;
    }
    Vector2 h = size * 0.5f;
    Affine2 m = rt.WorldMatrix();
    // Each corner is transformed on its own, so rotation and uneven scale carry over. The edge
    // radius is a single number and follows the larger scale.
    AddPolygon({m.Apply({center.x - h.x, center.y - h.y}), m.Apply({center.x + h.x, center.y - h.y}),
                m.Apply({center.x + h.x, center.y + h.y}), m.Apply({center.x - h.x, center.y + h.y})},
               _edgeRadius * MaxScale(rt), out);
}

void CircleCollider2D::WorldShapes(std::vector<WorldShape2D>& out) const {
    const RectTransform& rt = Transform();
    float radius = _radius;
    Vector2 center = _offset;
    if (radius <= 0) {
        Rect r = rt.rect();
        // An 80 by 60 rect gives radius 30, which becomes 60 at scale 2.
        radius = std::min(r.width, r.height) * 0.5f;
        center = r.center() + _offset;
    }
    float world = radius * MaxScale(rt);
    // Zero scale, an empty rect or NaN adds no shape, so the collider then overlaps nothing.
    if (!(world > 0)) return;
    WorldShape2D s;
    s.circle = true;
    s.center = rt.WorldMatrix().Apply(center);
    s.radius = world;
    out.push_back(std::move(s));
}

void PolygonCollider2D::WorldShapes(std::vector<WorldShape2D>& out) const {
    const RectTransform& rt = Transform();
    Affine2 m = rt.WorldMatrix();
    std::vector<Vector2> world;
    if (_points.empty()) {
        Rect r = rt.rect();
        // Corners go round the rect in order; any other order would make the outline cross itself.
        for (Vector2 p : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                          Vector2{r.xMax(), r.yMax()}, Vector2{r.xMin(), r.yMax()}})
            world.push_back(m.Apply(p + _offset));
    } else {
        world.reserve(_points.size());
        for (Vector2 p : _points) world.push_back(m.Apply(p + _offset));
    }
    AddPolygon(std::move(world), 0, out);
}

}  // namespace engine
