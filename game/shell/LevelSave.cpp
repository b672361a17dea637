#include "game/shell/LevelSave.h"
