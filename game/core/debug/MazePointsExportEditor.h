#pragma once
// MazePointsExportEditor: marks where the editor's maze-point exporter is attached; it has no
// fields and does nothing in the game.

#include "engine/core/Component.h"

class MazePointsExportEditor : public engine::Component {
    ENGINE_COMPONENT(MazePointsExportEditor, "MazePointsExportEditor")
};
