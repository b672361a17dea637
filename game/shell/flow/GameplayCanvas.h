#pragma once
// GameplayCanvas: its object in the scene "Game" is the parent under which every level template is
// instantiated.

#include "game/framework/singletons/MonoSingleton.h"

class GameplayCanvas : public MonoSingleton<GameplayCanvas> {
    ENGINE_COMPONENT(GameplayCanvas, "GameplayCanvas")
};
