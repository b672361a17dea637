#include "game/core/ILevelController.h"
