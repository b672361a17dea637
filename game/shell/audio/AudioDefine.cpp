#include "game/shell/audio/AudioDefine.h"
