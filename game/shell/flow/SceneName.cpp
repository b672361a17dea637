#include "game/shell/flow/SceneName.h"
