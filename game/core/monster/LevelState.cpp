#include "game/core/monster/LevelState.h"
