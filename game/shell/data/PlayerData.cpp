#include "game/shell/data/PlayerData.h"
