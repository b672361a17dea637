#include "game/core/steps/ILevelController.h"
