#include "game/core/drag/MoveDirection.h"
