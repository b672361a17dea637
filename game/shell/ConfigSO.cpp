#include "game/shell/ConfigSO.h"
