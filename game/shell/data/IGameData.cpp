#include "game/shell/data/IGameData.h"
