#include "game/shell/config/LevelConfig.h"
