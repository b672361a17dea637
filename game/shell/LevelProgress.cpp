#include "game/shell/LevelProgress.h"
