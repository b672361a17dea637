#include "game/shell/SceneName.h"
