#include "game/shell/FrameWaitHelpers.h"
