#pragma once
// CoverageGrid: the scratch card's mask, a grid of cells over the card's local rectangle (cells of
// about 4 local units; the last column and row may stick out past the rectangle and still count
// as whole cells). Each cell is covered (the picture shows) or erased (scratched away). The
// erased count is kept exact incrementally: a brush stamp costs its own area (row spans of the
// brush ellipse), never a scan of the grid; Fill, Clear and Recount set or recount it exactly.
//
// Cells are stored row by row from the bottom row (local y minimum) up, left to right.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

// A circular brush of a radius in world units, seen in the card's local space (an ellipse when
// the card is scaled or rotated). Made once per frame from the card's world matrix.
struct ScratchBrush {
    float radius = 0;                        // world units
    float g11 = 1, g12 = 0, g22 = 1;         // |L q|^2 = q^T G q for the local-to-world linear part L
    float extentY = 0;                       // half height of the ellipse in local units
    float invG11 = 1, spanA = 0, spanB = 0;  // row span terms (see CoverageGrid::Stamp)
    bool valid = false;
    static ScratchBrush Make(const Affine2& localToWorld, float worldRadius);
};

class CoverageGrid {
public:
    // A grid over the rectangle with every cell covered. A cell size <= 0 is taken as 4.
    void Build(Rect localRect, float cellSize);
    // Builds the new grid and copies every cell's state from the old cell under its centre.
    void Resample(Rect localRect, float cellSize);
    bool Built() const { return _total > 0; }

    int Columns() const { return _cols; }
    int Rows() const { return _rows; }
    int Total() const { return _total; }
    int Erased() const { return _erased; }
    // Erased cells over all cells (0 for an empty grid). Exactly 1 when all are erased.
    float Progress() const {
        return _total > 0 ? static_cast<float>(_erased) / static_cast<float>(_total) : 0.0f;
    }
    Rect Bounds() const { return _rect; }
    float CellSize() const { return _cell; }
    bool IsErased(int col, int row) const { return _cells[static_cast<std::size_t>(row) * _cols + col] != 0; }
    // Cell states (1 = erased), bottom row first.
    const std::vector<std::uint8_t>& Cells() const { return _cells; }

    // Erases (or restores) every cell whose centre lies inside the brush around a local point.
    // Returns how many cells changed state.
    int Stamp(Vector2 localCenter, const ScratchBrush& brush, bool erase);
    // Every cell erased / every cell covered.
    void Fill();
    void Clear();
    // The first k cells erased and the rest covered (tests set a share this way).
    void SetErasedPrefix(int k);
    // Counts the erased cells by scanning the grid; returns the count (now the kept one).
    int Recount();

private:
    Rect _rect;
    float _cell = 4;
    int _cols = 0, _rows = 0, _total = 0, _erased = 0;
    std::vector<std::uint8_t> _cells;
};

}  // namespace engine
