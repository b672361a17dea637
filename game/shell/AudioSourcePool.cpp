#include "game/shell/AudioSourcePool.h"
