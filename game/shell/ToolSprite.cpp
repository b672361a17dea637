#include "game/shell/ToolSprite.h"
