#include "game/shell/flow/JudgeType.h"
