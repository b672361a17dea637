#include "game/shell/LevelSortingConfig.h"
