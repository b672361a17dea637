#pragma once
// The scratch card: three components on one node (ENGINE-SEMANTICS §10).
//
//   ScratchSurface  ("ScratchCardAsset.ScratchCard")        the masked picture and its brush
//   ScratchManager  ("ScratchCardAsset.ScratchCardManager") access, mode field, second input switch
//   ScratchProgress ("ScratchCardAsset.EraseProgress")      erased share 0..1 and its notifications
//
// Surface. A CoverageGrid over the node's rect (cellSize local units, default 4). Mode erase (0)
// or restore (1). In its Update, while surface and manager are active, enabled and input-on and
// the primary pointer is held, the brush (brushRadius, world units) is stamped along the segment
// from the previous stamped point (last frame's, if it was stamping) to the pointer position plus
// scratchOffset (world units), at a spacing of at most half the radius. Erase raises the
// progress, restore lowers it. FillInstantly erases every cell (progress exactly 1: the picture
// is scratched away), ClearInstantly covers every cell (exactly 0: the picture shows whole).
// Drawn as its sprite over the rect with the erased cells transparent (DrawItem::mask, bottom row
// first, 255 = shown).
//
// Progress. Erased cells / all cells as a float, counted per stamp. OnProgress(value) is raised
// only when the erased count really changed: at most once per frame from stamping (at the end of
// the surface's Update), and synchronously inside FillInstantly, ClearInstantly and Recompute;
// never at start or on a mode change. OnCompleted(value) is raised once when the progress reaches
// completionShare (default 1) in erase mode, or falls to 1 - completionShare in restore mode;
// a fill, a clear or a mode change re-arms it. A disabled reporter raises nothing and stays
// readable.
//
// Manager. Surface and reporter of its node; its mode field sets the surface's mode (at Awake and
// on SetMode); its own input switch must be on as well for stamping; while it is disabled or
// hidden nobody can scratch.

#include <memory>

#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/fx/scratch/CoverageGrid.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ScratchMode { Erase = 0, Restore = 1 };

}  // namespace engine

ENGINE_ENUM(engine::ScratchMode, {"Erase", 0}, {"Restore", 1});

namespace engine {

class ScratchManager;
class ScratchProgress;

class ScratchSurface : public Graphic {
    ENGINE_COMPONENT(ScratchSurface, "ScratchCardAsset.ScratchCard")
public:
    ScratchSurface();

    ScratchMode Mode() const { return _mode; }
    // A real change recounts exactly and re-arms completion; it raises no progress notification.
    void SetMode(ScratchMode mode);
    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool on);
    Vector2 ScratchOffset() const { return _scratchOffset; }
    void SetScratchOffset(Vector2 offset) { _scratchOffset = offset; }
    float BrushRadius() const { return _brushRadius; }
    void SetBrushRadius(float radius) { _brushRadius = radius > 0 ? radius : 0; }
    const SpriteName& sprite() const { return _sprite; }
    void SetSprite(SpriteName s) { _sprite = std::move(s); }

    void FillInstantly();
    void ClearInstantly();

    float Progress() const;
    int ErasedCells() const;
    int TotalCells() const;
    const CoverageGrid& Grid() const;

    // Stamps the brush at a world point, or along a world segment (the first point is taken as
    // already stamped), in the surface's mode. Returns the cells changed. Tools and tests; the
    // pointer path goes through these too. No notification by itself (see FlushProgress).
    int StampAt(Vector2 worldPoint);
    int StampSegment(Vector2 fromWorld, Vector2 toWorld);
    // Raises the change notification now if the erased count changed since the last one.
    void FlushProgress();
    // Tests: the first k cells (or that share of the cells) erased, the rest covered; notifies
    // as a stamp would.
    void SetErasedCells(int k);
    void SetErasedShare(float share);

    ScratchManager* Manager() const;
    ScratchProgress* Reporter() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

private:
    friend class ScratchManager;
    friend class ScratchProgress;
    CoverageGrid& EnsureGrid() const;
    bool CanScratch() const;
    void Rearm();
    int Recount();

    SpriteName _sprite;
    ScratchMode _mode = ScratchMode::Erase;
    bool _inputEnabled = true;
    float _brushRadius = 40;
    float _cellSize = 4;
    Vector2 _scratchOffset;

    mutable CoverageGrid _grid;
    mutable bool _gridBuilt = false;
    bool _wasStamping = false;
    Vector2 _lastPoint;
    mutable std::shared_ptr<DrawMask> _mask;
    mutable int _maskVersion = -1;
    int _version = 0;                // bumped whenever cells change
    mutable int _notifiedCount = 0;  // erased count at the last change notification
    Ref<ScratchManager> _manager;
    Ref<ScratchProgress> _reporter;
};

class ScratchProgress : public Component {
    ENGINE_COMPONENT(ScratchProgress, "ScratchCardAsset.EraseProgress")
public:
    // The erased share of the card (0 when there is no surface).
    float Progress() const;
    float GetProgress() const { return Progress(); }
    // Recounts the surface exactly and notifies if the count changed.
    void Recompute();
    float completionShare() const { return _completionShare; }
    void SetCompletionShare(float share) { _completionShare = share; }
    // Completion fired since the last re-arm.
    bool IsCompleted() const { return !_armed; }
    ScratchSurface* Surface() const;

    engine::Event<float> OnProgress;
    engine::Event<float> OnCompleted;

    void Awake() override;
    void Fields(FieldVisitor& v) override;

private:
    friend class ScratchSurface;
    void Report(const ScratchSurface& s);
    void Rearm() { _armed = true; }

    float _completionShare = 1;
    Ref<ScratchSurface> _card;
    bool _armed = true;
};

class ScratchManager : public Component {
    ENGINE_COMPONENT(ScratchManager, "ScratchCardAsset.ScratchCardManager")
public:
    ScratchSurface* Card() const { return _card.Get(); }
    ScratchProgress* Progress() const { return _progress.Get(); }
    ScratchMode Mode() const { return _mode; }
    void SetMode(ScratchMode mode);
    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool on) { _inputEnabled = on; }

    void Awake() override;
    void Fields(FieldVisitor& v) override;

private:
    Ref<ScratchSurface> _card;
    Ref<ScratchProgress> _progress;
    ScratchMode _mode = ScratchMode::Erase;
    bool _inputEnabled = true;
};

}  // namespace engine
