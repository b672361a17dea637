#include "game/shell/audio/AudioSourcePool.h"
