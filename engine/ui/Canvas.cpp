/*
 * Works out where a canvas stands among the enabled canvases above it and fits root canvases to
 * the reference screen. Parent walks skip disabled canvases, so disabling a parent can turn a
 * nested canvas into a root. The bottom inset is one static value for all canvases; setting it
 * moves nothing until ApplyScreenRect next runs.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
Canvas* EnabledCanvasOn(const Node& n) {
    // A cheap test that spares most nodes the component loop; each component's own Kinds() then
    // decides.
    if (!n.MayHaveKinds(ComponentKind::Canvas)) return nullptr;
    for (auto& c : n.Components())
        if (c->Kinds() & ComponentKind::Canvas)
            if (auto* cv = static_cast<Canvas*>(c.get()); !cv->IsDestroyed() && cv->IsEnabled()) return cv;
    return nullptr;
}
}  // namespace

// The draw order and the raycast targets depend on these: the UI passes rebuild their lists.
void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    World::Get().MarkStructureChanged();
}

void Canvas::SetRenderMode(CanvasRenderMode m) {
    _renderMode = m;
    World::Get().MarkStructureChanged();
}

void Canvas::SetOverrideSorting(bool on) {
    _overrideSorting = on;
    World::Get().MarkStructureChanged();
}

bool Canvas::isRootCanvas() const {
    for (Node* p = GetNode().Parent(); p && !p->IsSceneRoot(); p = p->Parent())
        if (EnabledCanvasOn(*p)) return false;
    return true;
}

// Climbs one enabled canvas at a time until one overrides sorting or none is left. With root A,
// overriding child B and plain grandchild C, C yields B and never reaches A.
Canvas* Canvas::SortRoot() {
    Canvas* c = this;
    while (!c->_overrideSorting) {
        Canvas* up = nullptr;
        for (Node* p = c->GetNode().Parent(); p && !p->IsSceneRoot() && !up; p = p->Parent())
            up = EnabledCanvasOn(*p);
        if (!up) break;
        c = up;
    }
    return c;
}

namespace {
float& Inset() {
    static float inset = 0;
    return inset;
}
StaticResetRegistrar resetInset([] { Inset() = 0; });
}  // namespace

void Canvas::SetBottomInset(float points) {
    Inset() = std::clamp(points, 0.0f, kHeight);
}

float Canvas::BottomInset() {
    return Inset();
}

void Canvas::ApplyScreenRect() {
    // A nested canvas keeps the rect its own data gives it.
    if (!NodePtr() || !isRootCanvas()) return;
    const float inset = _coverWholeScreen ? 0 : Inset();
    RectTransform& rt = Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({kWidth, kHeight - inset});
    rt.SetLocalScale({1, 1, 1});
    rt.SetLocalEulerAngles({0, 0, 0});
    // With an inset of 120 the height is 1800 and the centre y is 120 + 900 = 1020, so the rect
    // spans 120 to 1920.
    rt.SetPosition(Vector3{kWidth / 2, inset + (kHeight - inset) / 2, 0});
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("sortingOrder", _sortingOrder);
    v.Field("renderMode", _renderMode);
    v.Field("overrideSorting", _overrideSorting);
    v.Field("coverWholeScreen", _coverWholeScreen);
    // The visitor is given the members themselves, bypassing the setters, so the change is marked
    // here.
    World::Get().MarkStructureChanged();
}

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
