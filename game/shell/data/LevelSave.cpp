#include "game/shell/data/LevelSave.h"
