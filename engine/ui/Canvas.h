#pragma once
// Canvas: the root of a drawn UI tree. A root canvas (no canvas above it) covers the 1080 x 1920
// reference screen: its node sits at world (540, 960) with pivot (0.5, 0.5) and scale 1, so
// world units, canvas units, screen points and pointer positions are one unit.
//
// The bottom inset is the strip at the bottom of the screen that a view outside the game covers
// (the banner ad), in points: a root canvas keeps it free, its rect starting above the strip (so
// what is anchored to the bottom stands on it), unless the canvas sets `coverWholeScreen` (views
// that must stay where the screen is, such as the game's own ad overlays).
//
// Draw order: camera canvases first, then overlay canvases; within each, ascending sortingOrder,
// ties in tree order (scenes in load order, the persistent scene last). A nested canvas draws
// with its parent unless it overrides sorting. A disabled canvas is neither drawn nor hit.

#include "engine/core/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas, "Canvas")
public:
    Canvas() { AddKinds(ComponentKind::Canvas); }
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    CanvasRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode m);
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on);

    static void SetBottomInset(float points);
    static float BottomInset();
    bool coverWholeScreen() const { return _coverWholeScreen; }
    void SetCoverWholeScreen(bool on) { _coverWholeScreen = on; }

    // True when no enabled canvas sits above this one.
    bool isRootCanvas() const;
    // The canvas that orders this one's drawing: itself when root or overriding, else the parent's.
    Canvas* SortRoot();
    // Puts a root canvas's rect over the reference screen (done at enabling and by the UI passes).
    void ApplyScreenRect();

    void Awake() override { ApplyScreenRect(); }
    void OnEnable() override { ApplyScreenRect(); }
    void Fields(FieldVisitor& v) override;

private:
    int _sortingOrder = 0;
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    bool _overrideSorting = false;
    bool _coverWholeScreen = false;
};

}  // namespace engine

ENGINE_ENUM(engine::CanvasRenderMode, {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"Overlay", 0},
            {"Camera", 1});
