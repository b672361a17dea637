#pragma once
// Root component of every level template. The game flow instantiates the level's template under
// the gameplay canvas and calls StartLevel with the level's configuration. The level frameworks of
// the gameplay core derive from it; it sits with the shell because the game flow holds it.

#include "engine/core/Component.h"

class LevelConfig;

class BaseLevelController : public engine::Component {
public:
    // Stores the configuration; derived controllers start their level here.
    virtual void StartLevel(LevelConfig* levelConfig) { _config = levelConfig; }

protected:
    // A shared configuration asset (lives for the whole run), set by StartLevel.
    LevelConfig* _config = nullptr;
};
