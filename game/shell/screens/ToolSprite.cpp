#include "game/shell/screens/ToolSprite.h"
