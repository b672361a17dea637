#include "engine/ui/Canvas.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
Canvas* EnabledCanvasOn(const Node& n) {
    for (auto& c : n.Components())
        if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !cv->IsDestroyed() && cv->IsEnabled()) return cv;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (Node* p = GetNode().Parent(); p && !p->IsSceneRoot(); p = p->Parent())
        if (EnabledCanvasOn(*p)) return false;
    return true;
}

Canvas* Canvas::SortRoot() {
    Canvas* c = this;
    while (!c->_overrideSorting) {
        Canvas* up = nullptr;
        for (Node* p = c->GetNode().Parent(); p && !p->IsSceneRoot() && !up; p = p->Parent()) up = EnabledCanvasOn(*p);
        if (!up) break;
        c = up;
    }
    return c;
}

void Canvas::ApplyScreenRect() {
    if (!NodePtr() || !isRootCanvas()) return;
    RectTransform& rt = Transform();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({kWidth, kHeight});
    rt.SetLocalScale({1, 1, 1});
    rt.SetLocalEulerAngles({0, 0, 0});
    rt.SetPosition(Vector3{kWidth / 2, kHeight / 2, 0});
}

void Canvas::Fields(FieldVisitor& v) {
    v.Field("sortingOrder", _sortingOrder);
    v.Field("renderMode", _renderMode);
    v.Field("overrideSorting", _overrideSorting);
}

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
