#include "game/shell/data/LevelProgress.h"
