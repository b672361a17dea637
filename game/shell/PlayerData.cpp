#include "game/shell/PlayerData.h"
