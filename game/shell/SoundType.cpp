#include "game/shell/SoundType.h"
