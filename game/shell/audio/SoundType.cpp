#include "game/shell/audio/SoundType.h"
