/*
 * Lets the player rub a picture away or bring it back, and reports how much of it is gone. Each
 * Update polls the pointer and stamps the brush into a coverage grid; FlushProgress then compares
 * the erased count with the last reported one and calls the reporter's Report, which raises the
 * events. Draw turns the same grid into a transparency mask. Code that changes cells must raise
 * _version, or Draw keeps the old mask. The manager's Awake links surface and reporter and pushes
 * its own mode into the surface.
 */
#include "engine/fx/scratch/ScratchCard.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScratchSurface)
ENGINE_REGISTER_COMPONENT(ScratchProgress)
ENGINE_REGISTER_COMPONENT(ScratchManager)

// ---- surface --------------------------------------------------------------------------------

ScratchSurface::ScratchSurface() {
    _raycastTarget = false;
}

void ScratchSurface::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", _sprite);
    v.Field("mode", _mode);
    v.Field("inputEnabled", _inputEnabled, true);
    v.Field("brushRadius", _brushRadius, 40.0f);
    v.Field("cellSize", _cellSize, 4.0f);
    v.Field("scratchOffset", _scratchOffset);
}

// All access to the grid goes through here, so it is built on first use even if Awake has not run.
// A cell size of zero or less falls back to 4.
CoverageGrid& ScratchSurface::EnsureGrid() const {
    Rect r = Transform().rect();
    float cell = _cellSize > 0 ? _cellSize : 4.0f;
    if (!_gridBuilt) {
        _grid.Build(r, cell);
        _gridBuilt = true;
        // Starting from the built grid's own count keeps FlushProgress quiet until that count
        // changes.
        _notifiedCount = _grid.Erased();
    } else if (_grid.Bounds() != r || _grid.CellSize() != cell) {
        // The card's rect changed (layout): keep each spot's state under the new cells.
        _grid.Resample(r, cell);
        // New cells need a new mask although nothing was stamped. Draw comes through here before
        // it compares versions, so it sees the raised number in the same call.
        const_cast<ScratchSurface*>(this)->_version++;
    }
    return _grid;
}

const CoverageGrid& ScratchSurface::Grid() const {
    return EnsureGrid();
}
float ScratchSurface::Progress() const {
    return EnsureGrid().Progress();
}
int ScratchSurface::ErasedCells() const {
    return EnsureGrid().Erased();
}
int ScratchSurface::TotalCells() const {
    return EnsureGrid().Total();
}

// The link set by ScratchManager::Awake comes first; the lookup on the own node covers calls made
// without it.
ScratchManager* ScratchSurface::Manager() const {
    if (ScratchManager* m = _manager.Get()) return m;
    return NodePtr() ? GetComponent<ScratchManager>() : nullptr;
}

ScratchProgress* ScratchSurface::Reporter() const {
    if (ScratchProgress* p = _reporter.Get()) return p;
    return NodePtr() ? GetComponent<ScratchProgress>() : nullptr;
}

void ScratchSurface::Awake() {
    EnsureGrid();
}

void ScratchSurface::SetMode(ScratchMode mode) {
    if (mode == _mode) return;
    _mode = mode;
    Recount();
    Rearm();
}

void ScratchSurface::SetInputEnabled(bool on) {
    _inputEnabled = on;
    if (!on) _wasStamping = false;
}

void ScratchSurface::Rearm() {
    if (ScratchProgress* p = Reporter()) p->Rearm();
}

int ScratchSurface::Recount() {
    CoverageGrid& g = EnsureGrid();
    return g.Recount();
}

void ScratchSurface::FillInstantly() {
    EnsureGrid().Fill();
    ++_version;
    // Re-arming must come before the flush, because Report raises OnCompleted only while armed.
    Rearm();
    FlushProgress();
}

void ScratchSurface::ClearInstantly() {
    EnsureGrid().Clear();
    ++_version;
    Rearm();
    FlushProgress();
}

void ScratchSurface::SetErasedCells(int k) {
    EnsureGrid().SetErasedPrefix(k);
    ++_version;
    FlushProgress();
}

void ScratchSurface::SetErasedShare(float share) {
    CoverageGrid& g = EnsureGrid();
    SetErasedCells(static_cast<int>(std::lround(math::Clamp01(share) * static_cast<float>(g.Total()))));
}

void ScratchSurface::FlushProgress() {
    CoverageGrid& g = EnsureGrid();
    if (g.Erased() == _notifiedCount) return;
    // Stored before Report runs, so a handler that flushes again compares with this count and does
    // not repeat the notification.
    _notifiedCount = g.Erased();
    if (ScratchProgress* p = Reporter()) p->Report(*this);
}

int ScratchSurface::StampAt(Vector2 worldPoint) {
    CoverageGrid& g = EnsureGrid();
    Affine2 m = Transform().WorldMatrix();
    // The radius is in world units but the grid is in local ones, so the brush is built from the
    // world matrix and the point goes through its inverse.
    ScratchBrush brush = ScratchBrush::Make(m, _brushRadius);
    if (!brush.valid) return 0;
    int changed = g.Stamp(m.Inverse().Apply(worldPoint), brush, _mode == ScratchMode::Erase);
    if (changed) ++_version;
    return changed;
}

int ScratchSurface::StampSegment(Vector2 from, Vector2 to) {
    CoverageGrid& g = EnsureGrid();
    Affine2 m = Transform().WorldMatrix();
    ScratchBrush brush = ScratchBrush::Make(m, _brushRadius);
    if (!brush.valid) return 0;
    Affine2 inv = m.Inverse();
    bool erase = _mode == ScratchMode::Erase;
    // Stamps at most half a radius apart, so a fast drag leaves no gaps.
    float spacing = std::max(0.5f, _brushRadius * 0.5f);
    float length = Vector2::Distance(from, to);
    // Rounds up to keep steps within the spacing: radius 40 gives a spacing of 20, and a drag of
    // 50 takes ceil(2.5) = 3 stamps, about 16.7 apart. The small subtraction stops rounding noise
    // from adding a stamp when the length is an exact multiple. A zero length still gives one
    // stamp.
    int steps = std::max(1, static_cast<int>(std::ceil(length / spacing - 1e-4f)));
    steps = std::min(steps, 100000);
    int changed = 0;
    for (int i = 1; i <= steps; ++i) {
        Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        changed += g.Stamp(inv.Apply(p), brush, erase);
    }
    if (changed) ++_version;
    return changed;
}

bool ScratchSurface::CanScratch() const {
    if (!_inputEnabled) return false;
    if (ScratchManager* m = Manager())
        if (!m->IsActiveAndEnabled() || !m->InputEnabled()) return false;
    return Input::PrimaryHeld();
}

void ScratchSurface::Update() {
    if (!CanScratch()) {
        // Ending the stroke here makes the next press start with a single stamp instead of a line
        // from where the last one ended.
        _wasStamping = false;
        return;
    }
    Vector2 p = Input::PrimaryPosition() + _scratchOffset;
    if (_wasStamping)
        StampSegment(_lastPoint, p);
    else
        StampAt(p);
    _lastPoint = p;
    _wasStamping = true;
    FlushProgress();
}

void ScratchSurface::OnDisable() {
    _wasStamping = false;
}

void ScratchSurface::Draw(DrawContext& ctx) const {
    if (!ctx.list) return;
    const CoverageGrid& g = EnsureGrid();
    if (g.Total() > 0 && g.Erased() == g.Total()) return;  // scratched away entirely
    DrawItem item;
    item.kind = DrawItem::Kind::Quad;
    item.corners = WorldQuad();
    item.color = DrawColor(ctx);
    item.sprite = _sprite.name;
    item.clip = ctx.clip;
    if (g.Erased() > 0) {
        // The mask is rewritten only if the cells changed since it was last built.
        if (_maskVersion != _version || !_mask) {
            // The draw list may still hold the last mask: write a fresh one then.
            if (!_mask || _mask.use_count() > 1) _mask = std::make_shared<DrawMask>();
            _mask->width = g.Columns();
            _mask->height = g.Rows();
            _mask->cells.resize(g.Cells().size());
            // The grid keeps its bottom row first; draw masks are stored top row first.
            const auto& cells = g.Cells();
            const int cols = g.Columns(), rows = g.Rows();
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    // With 3 rows, grid row 0 lands in mask row 2. An erased cell becomes 0, a
                    // covered one 255.
                    std::size_t from = static_cast<std::size_t>(r) * cols + c;
                    std::size_t to = static_cast<std::size_t>(rows - 1 - r) * cols + c;
                    _mask->cells[to] = cells[from] ? 0 : 255;
                }
            _maskVersion = _version;
        }
        item.mask = _mask;
    }
    ctx.list->Add(std::move(item));
}

// ---- progress reporter ----------------------------------------------------------------------

void ScratchProgress::Fields(FieldVisitor& v) {
    v.Field("completionShare", _completionShare, 1.0f);
    v.Field("card", _card);
}

void ScratchProgress::Awake() {
    if (!_card) _card = GetComponent<ScratchSurface>();
    if (ScratchSurface* s = _card.Get()) s->_reporter = this;
}

ScratchSurface* ScratchProgress::Surface() const {
    if (ScratchSurface* s = _card.Get()) return s;
    return NodePtr() ? GetComponent<ScratchSurface>() : nullptr;
}

float ScratchProgress::Progress() const {
    ScratchSurface* s = Surface();
    return s ? s->Progress() : 0.0f;
}

void ScratchProgress::Recompute() {
    ScratchSurface* s = Surface();
    if (!s) {
        Log::Errorf("{}: Recompute without a scratch surface", Path());
        return;
    }
    s->Recount();
    s->FlushProgress();
}

void ScratchProgress::Report(const ScratchSurface& s) {
    // FlushProgress has already stored the count, so a change made while the reporter is disabled
    // is not reported later.
    if (!IsActiveAndEnabled()) return;
    float value = s.Progress();
    OnProgress.Raise(value);
    if (!_armed) return;
    // Restore mode mirrors the goal: a completionShare of 0.75 completes once the erased share has
    // fallen to 0.25.
    bool done = s.Mode() == ScratchMode::Erase ? value >= _completionShare : value <= 1.0f - _completionShare;
    if (!done) return;
    // Disarmed before the event, so a handler that clears the card, and so re-arms it, is not
    // overruled afterwards.
    _armed = false;
    OnCompleted.Raise(value);
}

// ---- manager --------------------------------------------------------------------------------

void ScratchManager::Fields(FieldVisitor& v) {
    v.Field("card", _card);
    v.Field("progress", _progress);
    v.Field("mode", _mode);
    v.Field("inputEnabled", _inputEnabled, true);
}

void ScratchManager::Awake() {
    if (!_card) _card = GetComponent<ScratchSurface>();
    if (!_progress) _progress = GetComponent<ScratchProgress>();
    if (ScratchSurface* s = _card.Get()) {
        s->_manager = this;
        if (_progress) s->_reporter = _progress;
        // Comes after the reporter link, so that the re-arm in SetMode reaches the reporter set
        // here. The manager's mode replaces the one loaded on the surface.
        s->SetMode(_mode);
    }
}

void ScratchManager::SetMode(ScratchMode mode) {
    _mode = mode;
    if (ScratchSurface* s = _card.Get()) s->SetMode(mode);
}

}  // namespace engine
