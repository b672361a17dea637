#include "game/shell/JudgeType.h"
