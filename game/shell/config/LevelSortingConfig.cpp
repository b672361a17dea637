#include "game/shell/config/LevelSortingConfig.h"
