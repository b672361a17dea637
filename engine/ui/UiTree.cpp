#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cstdint>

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
    return clip.height > 0 && p.x >= clip.xMin() && p.x < clip.xMax() && p.y >= clip.yMin() &&
           p.y < clip.yMax();
}

namespace {

struct SortRoot {
    Canvas* canvas;
    int treeIndex;
};

Canvas* CanvasOn(const Node& n, bool& disabled) {
    disabled = false;
    if (!n.MayHaveKinds(ComponentKind::Canvas)) return nullptr;
    Canvas* found = nullptr;
    for (auto& c : n.Components()) {
        if (!(c->Kinds() & ComponentKind::Canvas)) continue;
        auto* cv = static_cast<Canvas*>(c.get());
        if (cv->IsDestroyed()) continue;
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
    if (cv && (!underCanvas || cv->overrideSorting())) out.push_back({cv, static_cast<int>(out.size())});
    for (auto& ch : n.Children()) CollectRoots(*ch, out, underCanvas || cv != nullptr);
}

std::vector<SortRoot> SortedRoots() {
    std::vector<SortRoot> roots;
    World::Get().ForEachLiveScene([&](Scene& s) { CollectRoots(s.Root(), roots, false); });
    std::stable_sort(roots.begin(), roots.end(), [](const SortRoot& a, const SortRoot& b) {
        int ma = a.canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
        int mb = b.canvas->renderMode() == CanvasRenderMode::ScreenSpaceOverlay ? 1 : 0;
        if (ma != mb) return ma < mb;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        return a.treeIndex < b.treeIndex;
    });
    return roots;
}

// The UI passes walk a list of the drawn graphics in draw order, rebuilt only when the tree or an
// enabled state changed (World::StructureVersion). What a graphic inherits is a chain of links,
// one per enabled canvas group or rect mask above it (nearest last); the groups' values, the
// masks' rectangles, raycastTarget and the hit tests are read at every pass.
struct Link {
    int parent;                // the link above, -1: none
    const CanvasGroup* group;  // one of the two is set
    const RectMask2D* mask;
};

struct Target {
    Graphic* graphic;
    Canvas* canvas;  // the sort root it is drawn with
    int link;        // the nearest link above it, -1: none
};

struct TargetList {
    std::uint64_t version = 0;
    std::uint64_t builds = 0;
    std::vector<Canvas*> roots;
    std::vector<Link> links;
    std::vector<Target> targets;
};

struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip{0, 0, 0, 0};
};

// The links of a node's enabled groups and masks, in component order; returns the last.
int AddLinks(const Node& n, int link, TargetList& list) {
    if (!n.MayHaveKinds(ComponentKind::CanvasGroup | ComponentKind::RectMask2D)) return link;
    for (auto& c : n.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed() || !comp->IsEnabled()) continue;
        if (comp->Kinds() & ComponentKind::CanvasGroup)
            list.links.push_back({link, static_cast<const CanvasGroup*>(comp), nullptr});
        else if (comp->Kinds() & ComponentKind::RectMask2D)
            list.links.push_back({link, nullptr, static_cast<const RectMask2D*>(comp)});
        else
            continue;
        link = static_cast<int>(list.links.size()) - 1;
    }
    return link;
}

// Links inherited by a sort root from the nodes above it.
int InheritedLinks(const Node& n, TargetList& list) {
    std::vector<const Node*> chain;
    for (const Node* p = n.Parent(); p && !p->IsSceneRoot(); p = p->Parent()) chain.push_back(p);
    int link = -1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) link = AddLinks(**it, link, list);
    return link;
}

void CollectTargets(Node& n, int link, Canvas* root, bool isRoot, TargetList& list) {
    if (!n.ActiveInHierarchy()) return;
    bool disabled = false;
    Canvas* cv = CanvasOn(n, disabled);
    if (disabled) return;
    if (!isRoot && cv && cv->overrideSorting()) return;  // drawn as its own group
    link = AddLinks(n, link, list);
    if (n.MayHaveKinds(ComponentKind::Graphic)) {
        for (auto& c : n.Components()) {
            if (!(c->Kinds() & ComponentKind::Graphic)) continue;
            auto* g = static_cast<Graphic*>(c.get());
            if (g->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            list.targets.push_back({g, root, link});
        }
    }
    for (auto& ch : n.Children()) CollectTargets(*ch, link, root, false, list);
}

void Rebuild(TargetList& list) {
    list.roots.clear();
    list.links.clear();
    list.targets.clear();
    for (auto& r : SortedRoots()) {
        list.roots.push_back(r.canvas);
        if (r.canvas->IsDestroyed() || !r.canvas->IsActiveAndEnabled()) continue;
        Node& n = r.canvas->GetNode();
        CollectTargets(n, InheritedLinks(n, list), r.canvas, true, list);
    }
    list.version = World::Get().StructureVersion();
    ++list.builds;
}

// The list for the tree as it is now, with the root canvases put over the screen.
TargetList& CurrentTargets() {
    static TargetList list;
    if (list.version != World::Get().StructureVersion()) Rebuild(list);
    for (Canvas* cv : list.roots) cv->ApplyScreenRect();
    return list;
}

// The combined state of each link, worked out once per pass when first needed.
class LinkStates {
public:
    explicit LinkStates(const TargetList& list) : _list(list) {}
    void Clear() {
        _states.clear();
        _known.clear();
    }
    WalkState Get(int i) {
        if (i < 0) return WalkState{};
        if (_known.empty()) {  // sized at the first need: most raycasts end before any link
            _states.assign(_list.links.size(), WalkState{});
            _known.assign(_list.links.size(), 0);
        }
        if (_known[i]) return _states[i];
        const Link& l = _list.links[i];
        WalkState s = Get(l.parent);
        if (const CanvasGroup* g = l.group) {
            if (g->ignoreParentGroups()) {
                s.alpha = 1;
                s.interactable = true;
                s.blocksRaycasts = true;
            }
            s.alpha *= g->alpha();
            s.interactable = s.interactable && g->interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
        } else {
            s.clip = IntersectClip(s.clip, l.mask->WorldClip());
        }
        _known[i] = 1;
        _states[i] = s;
        return s;
    }

private:
    const TargetList& _list;
    std::vector<WalkState> _states;
    std::vector<char> _known;
};

// Whether a raycast at p hits the target.
bool Hits(const Target& t, Vector2 p, LinkStates& states) {
    Graphic* g = t.graphic;
    if (!g->raycastTarget()) return false;
    WalkState s = states.Get(t.link);
    if (!s.blocksRaycasts || !ClipContains(s.clip, p)) return false;
    bool hit = false;
    World::Guard(g, "HitTest", [&] { hit = g->HitTest(p); });
    return hit;
}

RaycastResult ResultOf(const Target& t, int depth) {
    RaycastResult r;
    r.node = t.graphic->NodePtr();
    r.graphic = t.graphic;
    r.layer = t.graphic->GetNode().Layer();
    r.depth = depth;
    return r;
}

}  // namespace

void UiTree::ForEachGraphic(const std::function<void(const UiVisit&)>& fn) {
    TargetList& list = CurrentTargets();
    LinkStates states(list);
    std::uint64_t builds = list.builds;
    for (std::size_t i = 0; i < list.targets.size(); ++i) {
        const Target& t = list.targets[i];
        WalkState s = states.Get(t.link);
        UiVisit v;
        v.graphic = t.graphic;
        v.canvas = t.canvas;
        v.alpha = s.alpha;
        v.interactable = s.interactable;
        v.blocksRaycasts = s.blocksRaycasts;
        v.clip = s.clip;
        v.depth = static_cast<int>(i);
        fn(v);
        // A callback that changed the tree: go on over the list of the tree as it is now.
        if (list.version != World::Get().StructureVersion()) Rebuild(list);
        if (list.builds != builds) {
            states.Clear();
            builds = list.builds;
        }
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
    const TargetList& list = CurrentTargets();
    LinkStates states(list);
    std::vector<RaycastResult> hits;
    for (std::size_t i = list.targets.size(); i-- > 0;)
        if (Hits(list.targets[i], p, states)) hits.push_back(ResultOf(list.targets[i], static_cast<int>(i)));
    return hits;
}

RaycastResult UiTree::Raycast(Vector2 p, const std::function<bool(const RaycastResult&)>& accept) {
    const TargetList& list = CurrentTargets();
    LinkStates states(list);
    for (std::size_t i = list.targets.size(); i-- > 0;) {
        if (!Hits(list.targets[i], p, states)) continue;
        RaycastResult r = ResultOf(list.targets[i], static_cast<int>(i));
        if (!accept || accept(r)) return r;
    }
    return {};
}

}  // namespace engine
