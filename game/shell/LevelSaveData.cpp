#include "game/shell/LevelSaveData.h"
