#pragma once
// UILobbyGridLayout: lays the lobby's tiles out as a grid on the container it sits on. The active
// children, in sibling order, fill rows of `columns` cells from the top left; inactive children
// (hidden native-ad tiles) take no cell. The container's height follows the number of rows, so the
// lobby's scroll view scrolls when the grid is taller than the screen. Re-laid out whenever the
// hierarchy changes (checked in LateUpdate) and on request.

#include "engine/base/Math.h"
#include "engine/core/Component.h"

class UILobbyGridLayout : public engine::Component {
    ENGINE_COMPONENT(UILobbyGridLayout, "UILobbyGridLayout")
public:
    int columns = 3;
    engine::Vector2 cellSize{300, 360};
    engine::Vector2 spacing{40, 40};
    float paddingTop = 40;
    float paddingBottom = 40;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("columns", columns, 3);
        v.Field("cellSize", cellSize, engine::Vector2(300, 360));
        v.Field("spacing", spacing, engine::Vector2(40, 40));
        v.Field("paddingTop", paddingTop, 40.0f);
        v.Field("paddingBottom", paddingBottom, 40.0f);
    }

    void Start() override { Layout(); }
    void LateUpdate() override;
    void Layout();

private:
    std::uint64_t _laidOutVersion = 0;
    int _laidOutCount = -1;
};
