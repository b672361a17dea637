#include "game/shell/AudioType.h"
