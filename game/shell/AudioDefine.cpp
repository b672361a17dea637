#include "game/shell/AudioDefine.h"
