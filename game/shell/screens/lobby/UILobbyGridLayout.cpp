/*
 * Places the active children in a centred grid and fits the container's height to the rows.
 * LateUpdate compares the hierarchy version and the active count with those of the last Layout and
 * lays out again if either differs.
 */
#include "game/shell/screens/lobby/UILobbyGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

ENGINE_REGISTER_COMPONENT(UILobbyGridLayout)

void UILobbyGridLayout::LateUpdate() {
    int active = 0;
    for (auto& ch : GetNode().Children())
        if (ch->ActiveSelf() && !ch->IsDestroyed()) ++active;
    if (_laidOutVersion == engine::World::Get().HierarchyVersion() && active == _laidOutCount) return;
    Layout();
}

void UILobbyGridLayout::Layout() {
    const int cols = std::max(1, columns);
    engine::RectTransform& container = Transform();
    const float width = container.Size().x;
    // With the default sizes a row is 3 x 300 + 2 x 40 = 980 wide, so a container 1080 wide leaves
    // 50 on the left.
    const float rowWidth = cols * cellSize.x + (cols - 1) * spacing.x;
    const float left = (width - rowWidth) / 2;
    int i = 0;
    for (auto& ch : GetNode().Children()) {
        if (!ch->ActiveSelf() || ch->IsDestroyed()) continue;
        int col = i % cols, row = i / cols;
        engine::RectTransform& rt = ch->Transform();
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(cellSize);
        // Y is negative because the anchor is the top left corner. With that left of 50, i = 4 is
        // column 1, row 1, centred at (540, -620).
        rt.SetAnchoredPosition({left + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                                -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2)});
        ++i;
    }
    // Rounds up: 7 tiles give 3 rows and a height of 1240. No tiles give 0 rows, leaving only the
    // padding.
    const int rows = (i + cols - 1) / cols;
    const float height = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    engine::Vector2 size = container.sizeDelta();
    // A container stretched vertically keeps its anchors; its height is set through sizeDelta.
    const float anchorSpan = container.ParentSize().y * (container.anchorMax().y - container.anchorMin().y);
    container.SetSizeDelta({size.x, height - anchorSpan});
    _laidOutVersion = engine::World::Get().HierarchyVersion();
    _laidOutCount = i;
}
