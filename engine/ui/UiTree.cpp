#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugLabel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

Rect IntersectClip(const Rect& a, const Rect& b) {
    if (a.width <= 0) return b;
    if (b.width <= 0) return a;
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // An empty overlap stays a set clip that contains nothing.
    return {x0, y0, std::max(x1 - x0, 1e-6f), std::max(y1 - y0, 0.0f)};
}

bool ClipContains(const Rect& clip, Vector2 p) {
    if (clip.width <= 0) return true;
    return clip.height > 0 && p.x >= clip.xMin() && p.x < clip.xMax() && p.y >= clip.yMin() && p.y < clip.yMax();
}

namespace {

struct SortRoot {
    Canvas* canvas;
    int treeIndex;
};

Canvas* CanvasOn(const Node& n, bool& disabled) {
    disabled = false;
    Canvas* found = nullptr;
    for (auto& c : n.Components()) {
        auto* cv = dynamic_cast<Canvas*>(c.get());
        if (!cv || cv->IsDestroyed()) continue;
        if (cv->IsEnabled()) return cv;
        found = cv;
    }
    if (found) disabled = true;
    return nullptr;
}

void CollectRoots(Node& n, std::vector<SortRoot>& out, bool underCanvas) {
    if (!n.ActiveInHierarchy()) return;
    bool disabled = false;
    Canvas* cv = n.IsSceneRoot() ? nullptr : CanvasOn(n, disabled);
    if (disabled) return;  // a disabled canvas hides everything below it
    if (cv && (!underCanvas || cv->overrideSorting())) {
        cv->ApplyScreenRect();
        out.push_back({cv, static_cast<int>(out.size())});
    }
    for (auto& ch : n.Children()) CollectRoots(*ch, out, underCanvas || cv != nullptr);
}

std::vector<SortRoot> SortedRoots() {
    std::vector<SortRoot> roots;
    World::Get().ForEachLiveScene([&](Scene& s) { CollectRoots(s.Root(), roots, false); });
    std::stable_sort(roots.begin(), roots.end(), [](const SortRoot& a, const SortRoot& b) {
        int ma = a.canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
        int mb = b.canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
        if (ma != mb) return ma < mb;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        return a.treeIndex < b.treeIndex;
    });
    return roots;
}

struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip{0, 0, 0, 0};
};

void ApplyNode(const Node& n, WalkState& s) {
    for (auto& c : n.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed() || !comp->IsEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            if (g->ignoreParentGroups()) {
                s.alpha = 1;
                s.interactable = true;
                s.blocksRaycasts = true;
            }
            s.alpha *= g->alpha();
            s.interactable = s.interactable && g->interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
        } else if (auto* m = dynamic_cast<RectMask2D*>(comp)) {
            s.clip = IntersectClip(s.clip, m->WorldClip());
        }
    }
}

// State inherited by a sort root from the nodes above it.
WalkState InheritedState(const Node& n) {
    std::vector<const Node*> chain;
    for (const Node* p = n.Parent(); p && !p->IsSceneRoot(); p = p->Parent()) chain.push_back(p);
    WalkState s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) ApplyNode(**it, s);
    return s;
}

void Walk(Node& n, WalkState s, Canvas* root, bool isRoot, int& depth,
          const std::function<void(const UiVisit&)>& fn) {
    if (!n.ActiveInHierarchy()) return;
    bool disabled = false;
    Canvas* cv = CanvasOn(n, disabled);
    if (disabled) return;
    if (!isRoot && cv && cv->overrideSorting()) return;  // drawn as its own group
    ApplyNode(n, s);
    for (auto& c : n.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
        UiVisit v;
        v.graphic = g;
        v.canvas = root;
        v.alpha = s.alpha;
        v.interactable = s.interactable;
        v.blocksRaycasts = s.blocksRaycasts;
        v.clip = s.clip;
        v.depth = depth++;
        fn(v);
    }
    // Children may be added or removed by callbacks of this pass: iterate by index.
    for (std::size_t i = 0; i < n.ChildCount(); ++i)
        if (Node* ch = n.Child(i)) Walk(*ch, s, root, false, depth, fn);
}

}  // namespace

void UiTree::ForEachGraphic(const std::function<void(const UiVisit&)>& fn) {
    int depth = 0;
    for (auto& r : SortedRoots()) {
        if (r.canvas->IsDestroyed() || !r.canvas->IsActiveAndEnabled()) continue;
        Node& n = r.canvas->GetNode();
        Walk(n, InheritedState(n), r.canvas, true, depth, fn);
    }
}

void UiTree::BuildDrawList(DrawList& list) {
    ForEachGraphic([&](const UiVisit& v) {
        DrawContext ctx;
        ctx.list = &list;
        ctx.alpha = v.alpha;
        ctx.clip = v.clip;
        World::Guard(v.graphic, "Draw", [&] { v.graphic->Draw(ctx); });
    });
    DebugLabel::AppendTo(list);
}

std::vector<RaycastResult> UiTree::RaycastAll(Vector2 p) {
    std::vector<RaycastResult> hits;
    ForEachGraphic([&](const UiVisit& v) {
        if (!v.blocksRaycasts || !v.graphic->raycastTarget()) return;
        if (!ClipContains(v.clip, p)) return;
        bool hit = false;
        World::Guard(v.graphic, "HitTest", [&] { hit = v.graphic->HitTest(p); });
        if (!hit) return;
        RaycastResult r;
        r.node = v.graphic->NodePtr();
        r.graphic = v.graphic;
        r.layer = v.graphic->GetNode().Layer();
        r.depth = v.depth;
        hits.push_back(std::move(r));
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
