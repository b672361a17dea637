#include "game/core/monster/StepType.h"
