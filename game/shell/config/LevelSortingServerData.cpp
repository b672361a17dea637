#include "game/shell/config/LevelSortingServerData.h"
