#include "game/shell/config/ConfigSO.h"
