#include "game/shell/flow/BaseLevelController.h"
