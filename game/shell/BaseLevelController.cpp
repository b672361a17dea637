#include "game/shell/BaseLevelController.h"
