#include "game/core/MoveDirection.h"
