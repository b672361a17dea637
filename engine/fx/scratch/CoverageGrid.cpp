#include "engine/fx/scratch/CoverageGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Sets a run of cells (bytes of 0 or 1) to one value, eight at a time, and returns how many of
// them were set before.
int CountAndFill(std::uint8_t* p, int n, std::uint8_t value) {
    const std::uint64_t pattern = value ? 0x0101010101010101ull : 0;
    auto countWord = [](const std::uint8_t* at) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return static_cast<int>((w * 0x0101010101010101ull) >> 56);
    };
    if (n < 8) {
        int set = 0;
        for (int i = 0; i < n; ++i) {
            set += p[i];
            p[i] = value;
        }
        return set;
    }
    int set = 0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        set += countWord(p + i);
        std::memcpy(p + i, &pattern, 8);
    }
    if (i < n) {
        // The last word overlaps cells already set to the value: count only the new ones.
        int overlap = 8 - (n - i);
        set += countWord(p + n - 8) - overlap * value;
        std::memcpy(p + n - 8, &pattern, 8);
    }
    return set;
}

// floor and ceil of cell coordinates without a library call or a branch (the baseline x86-64
// target has no rounding instruction): shifted to positive first, clamped to the range that
// matters (cells are clamped to the grid by the caller anyway).
constexpr float kShift = 4096.0f;
inline int FloorInt(float x) {
    x = std::clamp(x, -kShift + 1, kShift * 4);
    return static_cast<int>(x + kShift) - static_cast<int>(kShift);
}
inline int CeilInt(float x) {
    return -FloorInt(-x);
}
}  // namespace

ScratchBrush ScratchBrush::Make(const Affine2& m, float worldRadius) {
    ScratchBrush b;
    b.radius = worldRadius;
    // Columns of L are (a, b) and (c, d): G = L^T L.
    b.g11 = m.a * m.a + m.b * m.b;
    b.g12 = m.a * m.c + m.b * m.d;
    b.g22 = m.c * m.c + m.d * m.d;
    float det = m.a * m.d - m.b * m.c;
    if (!(worldRadius > 0) || !(std::fabs(det) > 1e-12f) || !(b.g11 > 0)) return b;
    // The ellipse's half height: radius * |row 2 of L^-1| = radius * sqrt(b^2 + a^2) / |det|.
    b.extentY = worldRadius * std::sqrt(m.b * m.b + m.a * m.a) / std::fabs(det);
    b.invG11 = 1.0f / b.g11;
    b.spanA = b.g12 * b.g12 - b.g11 * b.g22;
    b.spanB = b.g11 * worldRadius * worldRadius;
    b.valid = true;
    return b;
}

void CoverageGrid::Build(Rect localRect, float cellSize) {
    _rect = localRect;
    _cell = cellSize > 0 ? cellSize : 4.0f;
    _cols = localRect.width > 0 ? static_cast<int>(std::ceil(localRect.width / _cell - 1e-4f)) : 0;
    _rows = localRect.height > 0 ? static_cast<int>(std::ceil(localRect.height / _cell - 1e-4f)) : 0;
    _cols = std::max(_cols, localRect.width > 0 ? 1 : 0);
    _rows = std::max(_rows, localRect.height > 0 ? 1 : 0);
    _total = _cols * _rows;
    _erased = 0;
    _cells.assign(static_cast<std::size_t>(_total), 0);
}

void CoverageGrid::Resample(Rect localRect, float cellSize) {
    CoverageGrid old = *this;
    Build(localRect, cellSize);
    if (!old.Built()) return;
    for (int r = 0; r < _rows; ++r) {
        float y = _rect.y + (r + 0.5f) * _cell;
        int orow = std::clamp(static_cast<int>(std::floor((y - old._rect.y) / old._cell)), 0, old._rows - 1);
        for (int c = 0; c < _cols; ++c) {
            float x = _rect.x + (c + 0.5f) * _cell;
            int ocol =
                std::clamp(static_cast<int>(std::floor((x - old._rect.x) / old._cell)), 0, old._cols - 1);
            _cells[static_cast<std::size_t>(r) * _cols + c] = old.IsErased(ocol, orow) ? 1 : 0;
        }
    }
    Recount();
}

int CoverageGrid::Stamp(Vector2 p, const ScratchBrush& brush, bool erase) {
    if (!brush.valid || _total == 0) return 0;
    const float cs = _cell, inv = 1.0f / _cell;
    // Rows whose centres lie within the ellipse's vertical extent.
    int rowMin = std::max(0, CeilInt((p.y - brush.extentY - _rect.y) * inv - 0.5f));
    int rowMax = std::min(_rows - 1, FloorInt((p.y + brush.extentY - _rect.y) * inv - 0.5f));
    const float px = p.x - _rect.x;
    const std::uint8_t value = erase ? 1 : 0;
    int changed = 0;
    for (int row = rowMin; row <= rowMax; ++row) {
        // The row's cells whose centres satisfy g11 dx^2 + 2 g12 dy dx + g22 dy^2 <= r^2:
        // dx = (-g12 dy +- sqrt(disc)) / g11 with disc = spanA dy^2 + spanB.
        float dy = _rect.y + (row + 0.5f) * cs - p.y;
        float disc = brush.spanA * dy * dy + brush.spanB;
        if (disc < 0) continue;
        float sq = std::sqrt(disc);
        float mid = px - brush.g12 * dy * brush.invG11;
        float half = sq * brush.invG11;
        int colMin = std::max(0, CeilInt((mid - half) * inv - 0.5f));
        int colMax = std::min(_cols - 1, FloorInt((mid + half) * inv - 0.5f));
        int span = colMax - colMin + 1;
        if (span <= 0) continue;
        int set = CountAndFill(_cells.data() + static_cast<std::size_t>(row) * _cols + colMin, span, value);
        changed += erase ? span - set : set;
    }
    _erased += erase ? changed : -changed;
    return changed;
}

void CoverageGrid::Fill() {
    std::fill(_cells.begin(), _cells.end(), 1);
    _erased = _total;
}

void CoverageGrid::Clear() {
    std::fill(_cells.begin(), _cells.end(), 0);
    _erased = 0;
}

void CoverageGrid::SetErasedPrefix(int k) {
    k = std::clamp(k, 0, _total);
    std::fill(_cells.begin(), _cells.begin() + k, 1);
    std::fill(_cells.begin() + k, _cells.end(), 0);
    _erased = k;
}

int CoverageGrid::Recount() {
    int n = 0;
    for (std::uint8_t c : _cells) n += c;
    _erased = n;
    return n;
}

}  // namespace engine
