#include "game/shell/LevelConfig.h"
