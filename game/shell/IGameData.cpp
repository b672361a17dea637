#include "game/shell/IGameData.h"
