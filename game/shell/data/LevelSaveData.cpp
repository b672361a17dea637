#include "game/shell/data/LevelSaveData.h"
