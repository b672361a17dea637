#pragma once
// The UI passes over the live scenes: visiting graphics in draw order (back to front), building
// the frame's draw list and raycasting. The passes walk a list of the drawn graphics kept until
// the tree or an enabled state changes, so a pass costs the graphics, not the nodes. Draw order: canvases by
// render mode (camera, then overlay), sortingOrder and tree order (see Canvas.h); inside a canvas,
// depth-first tree order. Skipped: inactive nodes, disabled graphics, disabled canvases (with everything
// below them) and graphics under no canvas. Canvas groups multiply their alpha down the tree; RectMask2D
// clips.

#include <functional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Canvas;

struct UiVisit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sort root it is drawn with
    float alpha = 1;           // combined canvas-group alpha
    bool interactable = true;
    bool blocksRaycasts = true;
    Rect clip{0, 0, 0, 0};  // width <= 0: none
    int depth = 0;          // draw index, back to front
};

class UiTree {
public:
    static void ForEachGraphic(const std::function<void(const UiVisit&)>& fn);
    // Every graphic's items in draw order, then the debug labels.
    static void BuildDrawList(DrawList& list);
    // Every raycast target under a screen point, front to back.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The first of RaycastAll's hits that accept takes (any when null); invalid when none. Stops
    // at that hit without testing the targets behind it.
    static RaycastResult Raycast(Vector2 screenPoint,
                                 const std::function<bool(const RaycastResult&)>& accept = {});
};

// Clip rectangles: intersection (empty result keeps a zero-size rect at the overlap).
Rect IntersectClip(const Rect& a, const Rect& b);
bool ClipContains(const Rect& clip, Vector2 p);

}  // namespace engine
