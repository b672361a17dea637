#include "game/shell/LevelSortingServerData.h"
